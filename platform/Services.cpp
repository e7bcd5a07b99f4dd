#include "platform/Services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>
#include <QRandomGenerator>
#include <QThread>

#include <chrono>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {

double steadySeconds()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(clock.nsecsElapsed()) / 1e9;
}

QRandomGenerator &generator()
{
    static QRandomGenerator g;
    return g;
}

void reseedFromClock()
{
    // Two shuffles within one clock tick must still differ, hence the counter.
    static quint64 counter = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    generator().seed(quint32(quint64(now) ^ (quint64(now) >> 32) ^ (++counter * 0x9E3779B9u)));
}

void sleepMs(int milliseconds)
{
#ifdef Q_OS_LINUX
    // Linux lets a sleeper wake up to its timer slack (50 us unless set) late, to batch wake-ups.
    // The slides sleep 5 ms per step and should cost little more than that, so for the length
    // of the sleep the slack is the least the kernel allows.
    const int slack = prctl(PR_GET_TIMERSLACK);
    prctl(PR_SET_TIMERSLACK, 1UL);
    QThread::msleep(ulong(milliseconds));
    if (slack > 0)
        prctl(PR_SET_TIMERSLACK, ulong(slack));
#else
    QThread::msleep(ulong(milliseconds));
#endif
}

using PlayWave = void (*)(const QString &);

// The sound module, looked for beside the program and then in the build folder (for the tests,
// which run from a folder of their own). Loaded once; without it the program is silent.
PlayWave soundModule()
{
    static const PlayWave play = [] {
        const QStringList folders = {QCoreApplication::applicationDirPath(),
                                     QStringLiteral(QUORVANE_BUILD_MODULE_DIR)};
        for (const QString &folder : folders) {
            QLibrary module(folder + QStringLiteral("/quorvane_sound"));
            if (auto play = reinterpret_cast<PlayWave>(module.resolve("quorvanePlayWave")))
                return play;
        }
        return PlayWave(nullptr);
    }();
    return play;
}

void playWave(const QString &path)
{
    // The sound engine is only started when a sound is first wanted, not at start-up.
    const QFileInfo file(path);
    if (!file.isFile() || file.size() <= 44 || !qApp)
        return;
    if (PlayWave play = soundModule())
        play(file.absoluteFilePath());
}

Services realServices()
{
    Services s;
    s.beep = [] { QApplication::beep(); };
    s.playSoundAsync = playWave;
    s.openWithDesktop = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    s.sleep = sleepMs;
    s.yield = [] { QCoreApplication::processEvents(); };
    s.quizClock = steadySeconds;
    s.randomize = reseedFromClock;
    s.random = [] { return generator().generateDouble(); };
    return s;
}

} // namespace

Services &services()
{
    static Services s = realServices();
    return s;
}

void useRealServices()
{
    services() = realServices();
}
