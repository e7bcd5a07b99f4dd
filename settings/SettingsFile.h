#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

// The settings file on the disk: read without trusting what is there, replaced whole in one
// step, one running copy of the program at a time.
namespace SettingsFile {

// A file descriptor closed however the scope is left.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

struct FileText
{
    enum State
    {
        Missing,
        Read,
        NotAFile,
        Unreadable,
    };
    State state = Missing;
    QByteArray bytes;
    mode_t mode = 0;
};

// The file's first MiB, read only when it is a regular file.
FileText readFileText(const QString &path);

// Where a save must go: the settings file itself, or the file its link leads to, so that a
// link stays a link. Empty when the links go round in a loop.
QString saveTarget(const QString &path);

// One writer at a time among the program's running copies: a lock on the settings folder that
// the kernel lets go of when its holder dies, so a killed writer leaves nothing to clear.
class WriterLock
{
public:
    WriterLock(const QString &folder, std::chrono::milliseconds wait);

    Refusal refusal() const { return m_why; }

private:
    Descriptor m_folder;
    Refusal m_why = Refusal::Failed;
};

// Puts the text in place of the target in one step; `mode` is the replaced file's.
Refusal replaceFile(const QString &target, const QByteArray &text, std::optional<mode_t> mode);

Refusal refusalFor(int error);

} // namespace SettingsFile
