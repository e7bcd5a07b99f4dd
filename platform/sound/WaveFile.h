#pragma once

#include <QString>

namespace WaveFile {

// Whether the file is a whole PCM wave file, as the event-sound library plays it: a format
// chunk of 8- or 16-bit samples in one or two channels at a real rate, then a data chunk that
// the file really holds. Anything else (cut short, another encoding, sizes that lie) is never
// handed over, so a damaged or hostile file means silence and nothing worse.
bool isPlayable(const QString &path);

} // namespace WaveFile
