#include "base/StagedFile.h"

#include "base/FileOwner.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

StagedFile::StagedFile(const QString &path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly)) {
        fail();
        return;
    }
    // Run as root over a user's file, the new file is theirs as the old one was (or its
    // folder's owner's, when there was none), so that they can still replace it.
    if (FileOwner::isRoot()) {
        struct stat st
        {};
        const QByteArray target = QFile::encodeName(path);
        if ((::stat(target.constData(), &st) == 0 && S_ISREG(st.st_mode)) ||
            ::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &st) == 0)
            FileOwner::give(m_file.handle(), st);
    }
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
