#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QUrl>

#include <functional>

// What the program asks of the machine beyond drawing windows, each real service in a file of
// its own under services/ and sound/. The real services are installed at start; a test swaps in
// recorders or a hand-moved clock and checks "a beep sounds" or "12 seconds" without real time,
// sound or desktop. Everything goes through here, so a test sees all of it.
struct Services
{
    std::function<void()> beep;
    // Starts playing a wave file and returns at once; a missing, damaged or hostile file, or no
    // audio device, is silently ignored.
    std::function<void(const QString &path)> playSoundAsync;
    // Hands a file or a web or mailto: address to the program the desktop associates with it.
    // `failed` runs, now or later, when the desktop reports that it could not open it (no program
    // for it, no opener at all); it may outlive whoever asked, so it must check that.
    std::function<void(const QUrl &url, std::function<void()> failed)> openWithDesktop;
    // The folder that holds the program file, where the applause and the help file are.
    std::function<QString()> programFolder;
    std::function<void(int milliseconds)> sleep;
    // Processes the pending events of the event loop, then returns.
    std::function<void()> yield;
    // Seconds with a fraction from a steady clock: never jumps with the wall clock.
    std::function<double()> quizClock;
    // Re-seeds the generator from the clock.
    std::function<void()> randomize;
    // Evenly distributed, 0 <= u < 1.
    std::function<double()> random;
    // The date and time now, in UTC: when a finished quiz is recorded.
    std::function<QDateTime()> wallClock;
    // What the screen shows in `area` (desktop pixels). Null where the screen cannot be read:
    // under Wayland, which lets a program neither read the screen nor put a window at a place
    // on it, and wherever the platform gives no picture.
    std::function<QPixmap(const QRect &area)> grabScreen;
};

Services &services();

// Installs the real services (done on first use as well).
void useRealServices();
