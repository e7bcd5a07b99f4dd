#include "platform/sound/Sound.h"

#include "platform/sound/EventSound.h"
#include "platform/sound/WaveFile.h"

#include <QApplication>

#include <algorithm>
#include <cerrno>

#include <sys/mman.h>
#include <unistd.h>

namespace Sound {

void beep()
{
    QApplication::beep();
}

void playWaveAsync(const QString &path)
{
    if (!qApp)
        return;
    const std::optional<QByteArray> bytes = WaveFile::playableBytes(path);
    if (!bytes)
        return;
    // The library is handed the bytes that were checked, in a file of this process's own that
    // nothing else can reach or replace, never the path again: a file swapped after the check
    // (for a FIFO that would block the library's open, or for other bytes) is not what plays.
    // It stays open until the next sound replaces it.
    static int playing = -1;
    const int fd = ::memfd_create("quorvane-sound", MFD_CLOEXEC);
    if (fd < 0)
        return;
    bool written = true;
    for (qsizetype done = 0; written && done < bytes->size();) {
        const ssize_t n = ::write(fd, bytes->constData() + done, size_t(bytes->size() - done));
        written = n > 0 || (n < 0 && errno == EINTR);
        done += std::max<ssize_t>(n, 0);
    }
    if (!written) {
        ::close(fd);
        return;
    }
    EventSound::play(QStringLiteral("/proc/self/fd/%1").arg(fd));
    if (playing >= 0)
        ::close(playing);
    playing = fd;
}

} // namespace Sound
