#include "platform/sound/WaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace WaveFile {

bool isPlayable(const QString &path)
{
    // Only a regular file: a FIFO or a device in its place would block or never end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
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

} // namespace WaveFile
