#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace WaveFile {

// Whether the file is a whole wave file of a kind that wave editors write: integer samples of
// 8, 16, 24 or 32 bits, floating-point samples of 32 or 64 bits, A-law or µ-law, in a plain
// format chunk or an extensible one naming one of these, in one or two channels at a real rate,
// then a data chunk that the file really holds. Anything else (cut short, another encoding,
// sizes that lie) is never handed over, so a damaged or hostile file means silence and nothing
// worse.
bool isPlayable(const QString &path);
bool isPlayable(const QByteArray &bytes);

// The sound as a wave the event-sound library plays, read through one open of the file: only a
// regular file (a FIFO or a device in its place is never waited for), at most MaxBytes. The
// library itself reads 8- and 16-bit integer samples only, so a wave of any other kind comes
// back with its samples made 16-bit, same channels and rate. Whatever then stands at the path,
// these bytes come from what was checked.
std::optional<QByteArray> playableBytes(const QString &path);

// The same for bytes already read.
std::optional<QByteArray> playableBytes(const QByteArray &bytes);

// Far more than any sound of this program.
inline constexpr qint64 MaxBytes = qint64(64) << 20;

} // namespace WaveFile
