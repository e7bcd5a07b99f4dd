#pragma once

#include "base/Outcome.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file the user saves (a CSV, a PDF), written beside its target and renamed over it by
// commit(): a file that cannot be written whole is not written at all, and what stood there
// stays. The reason of the first step that fails is taken from the system (errno) at once,
// before anything else can change it, and is what commit() answers with.
class StagedFile
{
public:
    explicit StagedFile(const QString &path);
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // False once any step has failed: nothing more is written then.
    bool write(const QByteArray &bytes);
    // The file, for a writer that takes a device (QPdfWriter); see ok() first.
    QIODevice *device() { return &m_file; }
    // A step of the caller's on device() failed, errno saying why.
    void fail();
    bool ok() const { return m_ok; }

    // Puts the file in its target's place: done, or refused with the first failure's reason
    // and the target as it was.
    Outcome commit();
    // Writes nothing: the target stays as it was.
    void cancel();

private:
    QSaveFile m_file;
    int m_error = 0;
    bool m_ok = true;
};
