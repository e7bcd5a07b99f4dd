#include "platform/Services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QThread>

#include <chrono>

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

void playWave(const QString &path)
{
    // The sound engine is only started when a sound is first wanted, not at start-up.
    static QPointer<QSoundEffect> effect;
    const QFileInfo file(path);
    if (!file.isFile() || file.size() <= 44 || !qApp)
        return;
    if (!effect)
        effect = new QSoundEffect(qApp);
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    if (effect->source() != url)
        effect->setSource(url);
    else
        effect->stop();
    effect->play();
}

Services realServices()
{
    Services s;
    s.beep = [] { QApplication::beep(); };
    s.playSoundAsync = playWave;
    s.openWithDesktop = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    s.sleep = [](int ms) { QThread::msleep(ulong(ms)); };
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
