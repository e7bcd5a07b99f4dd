#include "platform/sound/WaveFile.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WaveFile {

namespace {

bool holdsPlayableWave(QIODevice &file)
{
    char head[12];
    if (file.read(head, sizeof head) != qint64(sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return false;
    // Walk the chunks to the data chunk; a few are enough for any wave file.
    bool pcm = false;
    for (int chunk = 0; chunk < 16; ++chunk) {
        char header[8];
        if (file.read(header, sizeof header) != qint64(sizeof header))
            return false;
        const quint32 size = qFromLittleEndian<quint32>(header + 4);
        const qint64 end = file.pos() + qint64(size);
        if (end > file.size())
            return false;
        if (std::memcmp(header, "data", 4) == 0)
            return pcm && size > 0;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            char format[16];
            if (size < sizeof format || file.read(format, sizeof format) != qint64(sizeof format))
                return false;
            const quint16 encoding = qFromLittleEndian<quint16>(format);
            const quint16 channels = qFromLittleEndian<quint16>(format + 2);
            const quint32 rate = qFromLittleEndian<quint32>(format + 4);
            const quint16 blockAlign = qFromLittleEndian<quint16>(format + 12);
            const quint16 bits = qFromLittleEndian<quint16>(format + 14);
            pcm = encoding == 1 && channels >= 1 && channels <= 2 && (bits == 8 || bits == 16) &&
                  rate >= 1000 && rate <= 192000 && blockAlign == channels * bits / 8;
            if (!pcm)
                return false;
        }
        if (!file.seek(end + (size & 1)))
            return false;
    }
    return false;
}

} // namespace

bool isPlayable(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && holdsPlayableWave(buffer);
}

std::optional<QByteArray> playableBytes(const QString &path)
{
    // Opened without waiting, and its kind checked on what was opened: a FIFO or a device in
    // its place would block or never end.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st
    {};
    QByteArray bytes;
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MaxBytes;
    if (read)
        bytes.resize(qsizetype(st.st_size));
    for (qsizetype got = 0; read && got < bytes.size();) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Cut short while read: what was read is what is checked.
            bytes.truncate(got);
            read = n == 0;
            break;
        }
        got += n;
    }
    ::close(fd);
    if (!read || !isPlayable(bytes))
        return std::nullopt;
    return bytes;
}

bool isPlayable(const QString &path)
{
    return playableBytes(path).has_value();
}

} // namespace WaveFile
