#include "base/StagedFile.h"

#include <cerrno>

StagedFile::StagedFile(const QString &path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        fail();
}

bool StagedFile::write(const QByteArray &bytes)
{
    if (m_ok && m_file.write(bytes) != bytes.size())
        fail();
    return m_ok;
}

void StagedFile::fail()
{
    if (m_ok)
        m_error = errno;
    m_ok = false;
}

Outcome StagedFile::commit()
{
    if (m_ok && m_file.error() != QFileDevice::NoError)
        fail();
    if (m_ok && !m_file.commit())
        fail();
    if (!m_ok) {
        cancel();
        return Outcome::refused(refusalFor(m_error));
    }
    return Outcome::done();
}

void StagedFile::cancel()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}
