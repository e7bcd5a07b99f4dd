#pragma once

#include <QString>

// The program's two sounds: the system beep of the boards and the applause of the results.
namespace Sound {

void beep();

// Starts playing a wave file and returns at once. A missing, damaged or hostile file, or no
// audio device, means silence and no message.
void playWaveAsync(const QString &path);

} // namespace Sound
