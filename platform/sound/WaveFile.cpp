#include "platform/sound/WaveFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WaveFile {

namespace {

enum class Encoding
{
    Integer,
    Float,
    ALaw,
    MuLaw
};

// What the header says, once it has been found to hold.
struct Layout
{
    Encoding encoding = Encoding::Integer;
    bool plain = false; // a plain format chunk of 8- or 16-bit integers: played as it is
    int channels = 0;
    quint32 rate = 0;
    int bytesPerSample = 0;
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;
};

constexpr quint16 TagInteger = 1;
constexpr quint16 TagFloat = 3;
constexpr quint16 TagALaw = 6;
constexpr quint16 TagMuLaw = 7;
constexpr quint16 TagExtensible = 0xFFFE;

// The tail every extensible format's sub-format shares; its first two bytes are the plain tag.
constexpr char SubFormatTail[14] = {'\x00', '\x00', '\x00', '\x00', '\x10', '\x00', '\x80',
                                    '\x00', '\x00', '\xaa', '\x00', '\x38', '\x9b', '\x71'};

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

// The encoding for a tag and a sample size, when the two belong together.
std::optional<Encoding> encodingOf(quint16 tag, int bits)
{
    switch (tag) {
    case TagInteger:
        if (bits == 8 || bits == 16 || bits == 24 || bits == 32)
            return Encoding::Integer;
        break;
    case TagFloat:
        if (bits == 32 || bits == 64)
            return Encoding::Float;
        break;
    case TagALaw:
        if (bits == 8)
            return Encoding::ALaw;
        break;
    case TagMuLaw:
        if (bits == 8)
            return Encoding::MuLaw;
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Reads the format chunk's content; nothing when it does not describe a kind played here.
std::optional<Layout> formatOf(const char *format, quint32 size)
{
    if (size < 16)
        return std::nullopt;
    quint16 tag = u16(format);
    const int channels = u16(format + 2);
    const quint32 rate = u32(format + 4);
    const int blockAlign = u16(format + 12);
    const int bits = u16(format + 14);
    if (tag == TagExtensible) {
        // The extension: its size, the bits that carry the sound, the speakers, the sub-format.
        if (size < 40 || u16(format + 16) < 22)
            return std::nullopt;
        const int validBits = u16(format + 18);
        if (validBits < 1 || validBits > bits ||
            std::memcmp(format + 26, SubFormatTail, sizeof SubFormatTail) != 0)
            return std::nullopt;
        tag = u16(format + 24);
    }
    const std::optional<Encoding> encoding = encodingOf(tag, bits);
    if (!encoding || channels < 1 || channels > 2 || rate < 1000 || rate > 192000 ||
        blockAlign != channels * bits / 8)
        return std::nullopt;
    Layout layout;
    layout.encoding = *encoding;
    layout.plain = u16(format) == TagInteger && bits <= 16;
    layout.channels = channels;
    layout.rate = rate;
    layout.bytesPerSample = bits / 8;
    return layout;
}

std::optional<Layout> layoutOf(const QByteArray &bytes)
{
    const char *const file = bytes.constData();
    const qsizetype total = bytes.size();
    if (total < 12 || std::memcmp(file, "RIFF", 4) != 0 || std::memcmp(file + 8, "WAVE", 4) != 0)
        return std::nullopt;
    // Walk the chunks to the data chunk; a few are enough for any wave file.
    std::optional<Layout> layout;
    qsizetype at = 12;
    for (int chunk = 0; chunk < 16; ++chunk) {
        if (total - at < 8)
            return std::nullopt;
        const quint32 size = u32(file + at + 4);
        const qsizetype content = at + 8;
        if (qint64(size) > qint64(total - content))
            return std::nullopt;
        if (std::memcmp(file + at, "data", 4) == 0) {
            if (!layout || size == 0)
                return std::nullopt;
            layout->dataOffset = content;
            layout->dataSize = qsizetype(size);
            return layout;
        }
        if (std::memcmp(file + at, "fmt ", 4) == 0) {
            layout = formatOf(file + content, size);
            if (!layout)
                return std::nullopt;
        }
        at = content + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

// G.711, as the telephone network expands its 8-bit samples to linear ones.
qint16 fromMuLaw(uchar code)
{
    code = uchar(~code);
    const int exponent = (code >> 4) & 7;
    const int magnitude = ((((code & 0x0F) << 3) + 0x84) << exponent) - 0x84;
    return qint16((code & 0x80) ? -magnitude : magnitude);
}

qint16 fromALaw(uchar code)
{
    code ^= 0x55;
    const int exponent = (code >> 4) & 7;
    const int mantissa = code & 0x0F;
    const int magnitude =
        exponent == 0 ? (mantissa << 4) + 8 : ((mantissa << 4) + 0x108) << (exponent - 1);
    return qint16((code & 0x80) ? magnitude : -magnitude);
}

qint16 fromFloat(double value)
{
    if (!(value == value)) // not a number: silence rather than noise
        return 0;
    return qint16(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

qint16 sampleAt(const Layout &layout, const char *p)
{
    const auto byte = [p](int i) { return uchar(p[i]); };
    switch (layout.encoding) {
    case Encoding::ALaw:
        return fromALaw(byte(0));
    case Encoding::MuLaw:
        return fromMuLaw(byte(0));
    case Encoding::Float:
        if (layout.bytesPerSample == 4) {
            float value;
            const quint32 raw = u32(p);
            std::memcpy(&value, &raw, sizeof value);
            return fromFloat(value);
        } else {
            double value;
            const quint64 raw = qFromLittleEndian<quint64>(p);
            std::memcpy(&value, &raw, sizeof value);
            return fromFloat(value);
        }
    case Encoding::Integer:
        break;
    }
    // Integers: 8-bit ones are unsigned, wider ones signed with their highest two bytes last.
    if (layout.bytesPerSample == 1)
        return qint16((int(byte(0)) - 128) << 8);
    const int top = layout.bytesPerSample - 2;
    return qint16(quint16(byte(top) | byte(top + 1) << 8));
}

// A plain 16-bit wave of the same sound, for the kinds the event-sound library does not read.
QByteArray sixteenBit(const QByteArray &bytes, const Layout &layout)
{
    const int frameBytes = layout.channels * layout.bytesPerSample;
    const qsizetype frames = layout.dataSize / frameBytes;
    const quint32 dataSize = quint32(frames * layout.channels * 2);
    QByteArray out;
    out.reserve(44 + qsizetype(dataSize));
    const auto put32 = [&out](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 4);
    };
    const auto put16 = [&out](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 2);
    };
    out.append("RIFF", 4);
    put32(36 + dataSize);
    out.append("WAVEfmt ", 8);
    put32(16);
    put16(TagInteger);
    put16(quint16(layout.channels));
    put32(layout.rate);
    put32(layout.rate * quint32(layout.channels) * 2);
    put16(quint16(layout.channels * 2));
    put16(16);
    out.append("data", 4);
    put32(dataSize);
    const char *sample = bytes.constData() + layout.dataOffset;
    const qsizetype samples = frames * layout.channels;
    for (qsizetype i = 0; i < samples; ++i, sample += layout.bytesPerSample)
        put16(quint16(sampleAt(layout, sample)));
    return out;
}

} // namespace

bool isPlayable(const QByteArray &bytes)
{
    const std::optional<Layout> layout = layoutOf(bytes);
    // At least one whole frame, or there is nothing to hear once made 16-bit.
    return layout && layout->dataSize >= qsizetype(layout->channels * layout->bytesPerSample);
}

std::optional<QByteArray> playableBytes(const QByteArray &bytes)
{
    if (!isPlayable(bytes))
        return std::nullopt;
    const Layout layout = *layoutOf(bytes);
    if (layout.plain)
        return bytes;
    return sixteenBit(bytes, layout);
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
    if (!read)
        return std::nullopt;
    return playableBytes(bytes);
}

bool isPlayable(const QString &path)
{
    return playableBytes(path).has_value();
}

} // namespace WaveFile
