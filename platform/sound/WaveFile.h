#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace WaveFile {

// Whether the file is a whole PCM wave file, as the event-sound library plays it: a format
// chunk of 8- or 16-bit samples in one or two channels at a real rate, then a data chunk that
// the file really holds. Anything else (cut short, another encoding, sizes that lie) is never
// handed over, so a damaged or hostile file means silence and nothing worse.
bool isPlayable(const QString &path);
bool isPlayable(const QByteArray &bytes);

// The file's bytes when they are a playable wave, read through one open of the file: only a
// regular file (a FIFO or a device in its place is never waited for), at most MaxBytes.
// Whatever then stands at the path, these bytes are what was checked.
std::optional<QByteArray> playableBytes(const QString &path);

// Far more than any sound of this program.
inline constexpr qint64 MaxBytes = qint64(64) << 20;

} // namespace WaveFile
