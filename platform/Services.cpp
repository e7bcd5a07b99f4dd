/*
 * Builds the real services and keeps one shared table of them, which tests overwrite and
 * useRealServices restores.
 */
#include "platform/Services.h"

#include "platform/services/Clock.h"
#include "platform/services/OpenWithDesktop.h"
#include "platform/services/Random.h"
#include "platform/services/ScreenGrab.h"
#include "platform/services/Sleep.h"
#include "platform/sound/Sound.h"

#include <QCoreApplication>

namespace {

Services realServices()
{
    Services s;
    s.beep = Sound::beep;
    s.playSoundAsync = Sound::playWaveAsync;
    s.openWithDesktop = OpenWithDesktop::open;
    s.programFolder = [] { return QCoreApplication::applicationDirPath(); };
    s.sleep = Sleep::sleep;
    s.yield = Sleep::yield;
    s.quizClock = Clock::steadySeconds;
    s.randomize = Random::reseedFromClock;
    s.random = Random::next;
    s.wallClock = Clock::wallClockUtc;
    s.grabScreen = ScreenGrab::grab;
    return s;
}

} // namespace

Services &services()
{
    // Built on the first call; every caller shares this one object.
    static Services s = realServices();
    return s;
}

void useRealServices()
{
    // Assigns in place, so references already taken see the real services again.
    services() = realServices();
}
