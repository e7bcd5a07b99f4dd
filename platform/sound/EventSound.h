#pragma once

#include <QString>

// The desktop's event-sound library (libcanberra), loaded the first time a sound is played:
// starting the program maps none of it, nor the sound server's client it brings.
namespace EventSound {

// Starts playing the wave file and returns at once; a sound of this program still playing is
// stopped first, so two plays never overlap. Without the library or an audio device nothing is
// heard and nothing is said.
void play(const QString &absolutePath);

} // namespace EventSound
