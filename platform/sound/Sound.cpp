#include "platform/sound/Sound.h"

#include "platform/sound/EventSound.h"
#include "platform/sound/WaveFile.h"

#include <QApplication>
#include <QFileInfo>

namespace Sound {

void beep()
{
    QApplication::beep();
}

void playWaveAsync(const QString &path)
{
    if (!qApp || !WaveFile::isPlayable(path))
        return;
    EventSound::play(QFileInfo(path).absoluteFilePath());
}

} // namespace Sound
