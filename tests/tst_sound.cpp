#include "platform/Services.h"
#include "platform/sound/WaveFile.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include <sys/stat.h>

namespace {

// The fields of a wave file's header, each of which the player relies on.
struct Wave
{
    quint16 encoding = 1; // PCM
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 blockAlign = 2;
    quint16 bits = 16;
    quint32 samples = 800;
    QByteArray before; // whole chunks between the header and the format chunk
};

QByteArray bytesOf(const Wave &w)
{
    QByteArray body;
    const auto u32 = [&body](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        body.append(reinterpret_cast<const char *>(&le), 4);
    };
    const auto u16 = [&body](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        body.append(reinterpret_cast<const char *>(&le), 2);
    };
    body.append("WAVE");
    body.append(w.before);
    body.append("fmt ");
    u32(16);
    u16(w.encoding);
    u16(w.channels);
    u32(w.rate);
    u32(w.rate * w.blockAlign);
    u16(w.blockAlign);
    u16(w.bits);
    body.append("data");
    const quint32 size = w.samples * w.blockAlign;
    u32(size);
    // A soft tone rather than silence, so a sound server has something to play.
    for (quint32 i = 0; i < size; ++i)
        body.append(char((i * 7) & 0x3F));
    QByteArray file("RIFF");
    const quint32 le = qToLittleEndian(quint32(body.size()));
    file.append(reinterpret_cast<const char *>(&le), 4);
    return file + body;
}

QByteArray chunk(const char *id, const QByteArray &content)
{
    QByteArray c(id, 4);
    const quint32 le = qToLittleEndian(quint32(content.size()));
    c.append(reinterpret_cast<const char *>(&le), 4);
    c.append(content);
    if (content.size() & 1)
        c.append('\0');
    return c;
}

// A private PulseAudio server with one null sink, its log read for the streams played to it.
class NullSoundServer
{
public:
    NullSoundServer()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (server.isEmpty() || !m_runtime.isValid())
            return;
        ::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("HOME"), m_runtime.path());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(server,
                        {"--daemonize=no", "--exit-idle-time=-1", "-n",
                         "--load=module-null-sink sink_name=nullsink",
                         "--load=module-native-protocol-unix", "--log-target=stderr", "-v"});
        const QString socket = m_runtime.filePath(QStringLiteral("pulse/native"));
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(socket) && clock.elapsed() < 5000 &&
               m_process.state() != QProcess::NotRunning)
            QTest::qWait(20);
        m_running = QFile::exists(socket);
        // The program finds the server where a desktop session puts it.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
    }
    ~NullSoundServer()
    {
        qunsetenv("PULSE_SERVER");
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool running() const { return m_running; }

    // The streams the server has been asked to play so far, one line each.
    QStringList streams()
    {
        m_log += m_process.readAll();
        QStringList found;
        for (const QByteArray &line : m_log.split('\n')) {
            if (line.contains("Created input"))
                found << QString::fromUtf8(line);
        }
        return found;
    }

private:
    QTemporaryDir m_runtime;
    QProcess m_process;
    QByteArray m_log;
    bool m_running = false;
};

} // namespace

class TestSound : public QObject
{
    Q_OBJECT
    TestEnvironment env;
    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }

private Q_SLOTS:
    // Runs first, before this process's sound library has met any sound server. A whole wave
    // reaches the server as one stream in its own format, and the call returns at once; a
    // damaged one never reaches it.
    void theApplauseReachesAWorkingSoundServer()
    {
        NullSoundServer server;
        if (!server.running())
            QSKIP("no PulseAudio server can be started here");
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            QSKIP("no PulseAudio here");
        RealServices real;

        const QString cut = write(QStringLiteral("cut.wav"), bytesOf(Wave{}).chopped(100));
        services().playSoundAsync(cut);
        QTest::qWait(500);
        QCOMPARE(server.streams(), QStringList());

        Wave stereo;
        stereo.channels = 2;
        stereo.blockAlign = 4;
        stereo.rate = 22050;
        stereo.samples = 22050; // one second
        const QString whole = write(QStringLiteral("Applause.wav"), bytesOf(stereo));
        QElapsedTimer clock;
        clock.start();
        services().playSoundAsync(whole);
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(server.streams().size(), 1, 5000);
        QVERIFY2(server.streams().constFirst().contains("s16le 2ch 22050Hz"),
                 qPrintable(server.streams().constFirst()));
        QTest::qWait(300);
        QCOMPARE(server.streams().size(), 1);
    }

    // The header fields the player relies on, each wrong in turn.
    void aWaveIsPlayableOnlyWhenItsHeaderHolds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("playable");
        QTest::newRow("16-bit mono") << bytesOf(Wave{}) << true;
        Wave w;
        w.bits = 8;
        w.blockAlign = 1;
        QTest::newRow("8-bit mono") << bytesOf(w) << true;
        w = Wave{};
        w.channels = 2;
        w.blockAlign = 4;
        QTest::newRow("16-bit stereo") << bytesOf(w) << true;
        w = Wave{};
        w.before = chunk("LIST", QByteArray(5, 'x'));
        QTest::newRow("an odd-sized chunk before, padded") << bytesOf(w) << true;
        w = Wave{};
        w.encoding = 3;
        QTest::newRow("floating-point samples") << bytesOf(w) << false;
        w = Wave{};
        w.bits = 24;
        w.blockAlign = 3;
        QTest::newRow("24-bit samples") << bytesOf(w) << false;
        w = Wave{};
        w.channels = 0;
        QTest::newRow("no channels") << bytesOf(w) << false;
        w = Wave{};
        w.channels = 6;
        w.blockAlign = 12;
        QTest::newRow("six channels") << bytesOf(w) << false;
        w = Wave{};
        w.rate = 0;
        QTest::newRow("a rate of 0") << bytesOf(w) << false;
        w = Wave{};
        w.rate = 4000000;
        QTest::newRow("a rate of 4 MHz") << bytesOf(w) << false;
        w = Wave{};
        w.blockAlign = 3;
        QTest::newRow("frames that do not match the samples") << bytesOf(w) << false;
        w = Wave{};
        w.samples = 0;
        QTest::newRow("no samples") << bytesOf(w) << false;
        w = Wave{};
        w.before =
            chunk("LIST", QByteArray(4, 'x')).replace(4, 4, QByteArray("\xff\xff\xff\x7f", 4));
        QTest::newRow("a chunk that claims 2 GB") << bytesOf(w) << false;
        QByteArray many;
        for (int i = 0; i < 20; ++i)
            many += chunk("junk", QByteArray(2, 'x'));
        w = Wave{};
        w.before = many;
        QTest::newRow("twenty chunks before the samples") << bytesOf(w) << false;
        QTest::newRow("RIFF of another kind") << bytesOf(Wave{}).replace(8, 4, "AVI ") << false;
    }
    void aWaveIsPlayableOnlyWhenItsHeaderHolds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playable);
        QCOMPARE(WaveFile::isPlayable(write(QStringLiteral("test.wav"), bytes)), playable);
    }

    // Every file cut short of a whole wave is refused, wherever the cut falls: in the header,
    // in the format, or in the samples.
    void everyCutOfAWaveIsRefused()
    {
        Wave w;
        w.samples = 40;
        const QByteArray whole = bytesOf(w);
        QVERIFY(WaveFile::isPlayable(write(QStringLiteral("whole.wav"), whole)));
        for (qsizetype length = 0; length < whole.size(); ++length) {
            const QString path = write(QStringLiteral("cut.wav"), whole.left(length));
            QVERIFY2(!WaveFile::isPlayable(path), qPrintable(QString::number(length)));
        }
    }

    // Seeded damage to the header: a file is taken only when the fields it was damaged in still
    // describe a playable wave that the file holds, as a small model of the header says.
    void aDamagedHeaderIsTakenOnlyWhenItStillHolds()
    {
        const QByteArray whole = bytesOf(Wave{});
        QRandomGenerator random(2026);
        for (int round = 0; round < 2000; ++round) {
            // The header in a plain array: the model reads it byte by byte.
            std::array<uchar, 44> header{};
            std::copy_n(whole.cbegin(), header.size(), header.begin());
            const int at = int(random.bounded(44));
            header[at] = uchar(random.bounded(256));
            QByteArray bytes = whole;
            bytes[at] = char(header[at]);
            // The model: the fields read back from the damaged bytes.
            const auto u16 = [&header](int i) { return quint16(header[i] | header[i + 1] << 8); };
            const auto u32 = [&header](int i) {
                return quint32(header[i]) | quint32(header[i + 1]) << 8 |
                       quint32(header[i + 2]) << 16 | quint32(header[i + 3]) << 24;
            };
            const quint16 channels = u16(22);
            const quint16 bits = u16(34);
            const bool expected =
                bytes.startsWith("RIFF") && bytes.mid(8, 8) == "WAVEfmt " && u32(16) == 16 &&
                u16(20) == 1 && channels >= 1 && channels <= 2 && (bits == 8 || bits == 16) &&
                u32(24) >= 1000 && u32(24) <= 192000 && u16(32) == channels * bits / 8 &&
                bytes.mid(36, 4) == "data" && u32(40) > 0 && u32(40) <= quint32(bytes.size() - 44);
            const QString path = write(QStringLiteral("damaged.wav"), bytes);
            QVERIFY2(WaveFile::isPlayable(path) == expected,
                     qPrintable(QStringLiteral("byte %1 set to %2").arg(at).arg(uchar(bytes[at]))));
        }
    }

    // The applause is swapped for a FIFO, again and again, while quizzes end: the file is
    // checked and played from one open of it, so neither the check nor the sound library ever
    // opens the FIFO, and no play waits.
    void aWaveSwappedForAFifoNeverBlocks()
    {
        NullSoundServer server; // the library plays, where a server can be started
        RealServices real;
        const QString target = dir.filePath(QStringLiteral("Applause.wav"));
        const QString wave = dir.filePath(QStringLiteral("wave.tmp"));
        const QString fifo = dir.filePath(QStringLiteral("fifo.tmp"));
        const QByteArray bytes = bytesOf(Wave{});
        QVERIFY(writeFile(target, bytes));
        std::atomic<bool> stop = false;
        std::thread swapper([&] {
            while (!stop) {
                writeFile(wave, bytes);
                ::rename(QFile::encodeName(wave).constData(),
                         QFile::encodeName(target).constData());
                ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
                ::rename(QFile::encodeName(fifo).constData(),
                         QFile::encodeName(target).constData());
            }
        });
        qint64 slowest = 0;
        for (int quiz = 0; quiz < 200; ++quiz) {
            QElapsedTimer clock;
            clock.start();
            services().playSoundAsync(target);
            slowest = std::max(slowest, clock.elapsed());
        }
        stop = true;
        swapper.join();
        QVERIFY2(slowest < 500, qPrintable(QString::number(slowest)));
        // What the library is handed is a copy of the bytes checked, so even a FIFO left in
        // place after the check is never opened by it.
        QTest::qWait(200);
    }

    void neitherAFolderNorAFifoIsRead()
    {
        const QString folder = dir.filePath(QStringLiteral("folder.wav"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!WaveFile::isPlayable(folder));
        const QString fifo = dir.filePath(QStringLiteral("fifo.wav"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!WaveFile::isPlayable(fifo));
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!WaveFile::isPlayable(dir.filePath(QStringLiteral("missing.wav"))));
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
