#include "platform/Services.h"

#include "platform/Modules.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <chrono>
#include <cstring>
#include <memory>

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

// The sound module, loaded once; without it the program is silent.
PlayWave soundModule()
{
    static const auto play =
        reinterpret_cast<PlayWave>(Modules::entry("quorvane_sound", "quorvanePlayWave"));
    return play;
}

// Whether the file is laid out as a PCM wave file is: a format chunk the engine can play, then a
// data chunk that the file really holds. The sound engine of Qt 6.4 can hang for good when it is
// handed anything else: a wave cut short never finishes loading, and then changing or closing any
// sound hangs, leaving the program included. So anything that is not plainly whole is never given
// to it.
bool looksLikePcmWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char head[12];
    if (file.read(head, sizeof head) != qint64(sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return false;
    // Walk the chunks to the data chunk; a few are enough for any wave file.
    bool pcm = false;
    for (int chunk = 0; chunk < 16; ++chunk) {
        char header[8];
        if (file.read(header, sizeof header) != qint64(sizeof header))
            return false;
        const quint32 size = qFromLittleEndian<quint32>(header + 4);
        const qint64 end = file.pos() + qint64(size);
        if (end > file.size())
            return false;
        if (std::memcmp(header, "data", 4) == 0)
            return pcm && size > 0;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            char format[16];
            if (size < sizeof format || file.read(format, sizeof format) != qint64(sizeof format))
                return false;
            const quint16 encoding = qFromLittleEndian<quint16>(format);
            const quint16 channels = qFromLittleEndian<quint16>(format + 2);
            const quint16 bits = qFromLittleEndian<quint16>(format + 14);
            pcm = encoding == 1 && channels >= 1 && channels <= 2 && (bits == 8 || bits == 16);
            if (!pcm)
                return false;
        }
        if (!file.seek(end + (size & 1)))
            return false;
    }
    return false;
}

void playWave(const QString &path)
{
    // The sound engine is only started when a sound is first wanted, not at start-up.
    const QFileInfo file(path);
    if (!file.isFile() || !qApp || !looksLikePcmWave(path))
        return;
    if (PlayWave play = soundModule())
        play(file.absoluteFilePath());
}

// The desktop's opener says whether it found a program for the file or address only in its exit
// status. An opener that is still running after this long has started one that stays in the
// foreground; what that program does later is no failure to open.
constexpr int OpenerVerdictMs = 10000;

void openWithDesktop(const QUrl &url, std::function<void()> failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url) && failed)
            failed();
        return;
    }
    // Never parented nor deleted while running: a program it started in the foreground must not
    // be ended when this program ends.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments(
        {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(process, &QProcess::finished, process,
                     [process, started, failed](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) &&
                             started->elapsed() < OpenerVerdictMs && failed)
                             failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         if (failed)
                             failed();
                         process->deleteLater();
                     });
    process->start();
}

QPixmap grabScreen(const QRect &area)
{
    // Wayland shows no client what the others draw, so the screen is not even asked there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return {};
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Window 0 is the whole desktop, addressed in desktop coordinates.
    return screen ? screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                  : QPixmap();
}

Services realServices()
{
    Services s;
    s.beep = [] { QApplication::beep(); };
    s.playSoundAsync = playWave;
    s.openWithDesktop = openWithDesktop;
    s.programFolder = [] { return QCoreApplication::applicationDirPath(); };
    s.sleep = sleepMs;
    s.yield = [] { QCoreApplication::processEvents(); };
    s.quizClock = steadySeconds;
    s.randomize = reseedFromClock;
    s.random = [] { return generator().generateDouble(); };
    s.wallClock = [] { return QDateTime::currentDateTimeUtc(); };
    s.grabScreen = grabScreen;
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
