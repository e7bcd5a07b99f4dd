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
    // For an extensible format (encoding 0xFFFE): the plain tag it names, the bits that carry
    // the sound, and the sub-format's identifier after that tag.
    quint16 subFormat = 1;
    quint16 validBits = 16;
    quint16 extensionSize = 22;
    QByteArray subFormatTail = QByteArray::fromHex("000000001000800000aa00389b71");
    QByteArray samplesBytes; // the samples themselves, when the test says what they are
};

constexpr quint16 Extensible = 0xFFFE;

// A wave of the given kind, its header as wave editors write it.
Wave kind(quint16 encoding, quint16 bits, quint16 channels = 1)
{
    Wave w;
    w.encoding = encoding;
    w.bits = bits;
    w.channels = channels;
    w.blockAlign = quint16(channels * bits / 8);
    w.validBits = bits;
    return w;
}

Wave extensible(quint16 subFormat, quint16 bits, quint16 channels = 1)
{
    Wave w = kind(Extensible, bits, channels);
    w.subFormat = subFormat;
    return w;
}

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
    u32(w.encoding == Extensible ? 40 : 16);
    u16(w.encoding);
    u16(w.channels);
    u32(w.rate);
    u32(w.rate * w.blockAlign);
    u16(w.blockAlign);
    u16(w.bits);
    if (w.encoding == Extensible) {
        u16(w.extensionSize);
        u16(w.validBits);
        u32(w.channels == 1 ? 0x4 : 0x3); // front centre; front left and right
        u16(w.subFormat);
        body.append(w.subFormatTail);
    }
    body.append("data");
    if (!w.samplesBytes.isEmpty()) {
        u32(quint32(w.samplesBytes.size()));
        body.append(w.samplesBytes);
        if (w.samplesBytes.size() & 1)
            body.append('\0');
    } else {
        const quint32 size = w.samples * w.blockAlign;
        u32(size);
        // A soft tone rather than silence, so a sound server has something to play.
        for (quint32 i = 0; i < size; ++i)
            body.append(char((i * 7) & 0x3F));
    }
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

// One wave of every kind editors write, and what the sound server is asked to play for it:
// 8- and 16-bit integers as they are, every other kind made 16-bit.
struct Kind
{
    const char *name;
    Wave wave;
    const char *stream;
};

QList<Kind> everyKind()
{
    Wave stereo24 = kind(1, 24, 2);
    stereo24.rate = 44100;
    return {
        {"8-bit integers", kind(1, 8), "u8 1ch 8000Hz"},
        {"16-bit integers", kind(1, 16), "s16le 1ch 8000Hz"},
        {"24-bit integers, stereo at 44.1 kHz", stereo24, "s16le 2ch 44100Hz"},
        {"32-bit integers", kind(1, 32), "s16le 1ch 8000Hz"},
        {"32-bit floats", kind(3, 32), "s16le 1ch 8000Hz"},
        {"64-bit floats", kind(3, 64), "s16le 1ch 8000Hz"},
        {"A-law", kind(6, 8), "s16le 1ch 8000Hz"},
        {"mu-law", kind(7, 8), "s16le 1ch 8000Hz"},
        {"extensible, 8-bit integers", extensible(1, 8), "s16le 1ch 8000Hz"},
        {"extensible, 16-bit integers", extensible(1, 16), "s16le 1ch 8000Hz"},
        {"extensible, 24-bit integers, stereo", extensible(1, 24, 2), "s16le 2ch 8000Hz"},
        {"extensible, 20 bits in 24",
         [] {
             Wave w = extensible(1, 24);
             w.validBits = 20;
             return w;
         }(),
         "s16le 1ch 8000Hz"},
        {"extensible, 32-bit integers", extensible(1, 32), "s16le 1ch 8000Hz"},
        {"extensible, 32-bit floats", extensible(3, 32), "s16le 1ch 8000Hz"},
        {"extensible, 64-bit floats", extensible(3, 64), "s16le 1ch 8000Hz"},
        {"extensible, A-law", extensible(6, 8), "s16le 1ch 8000Hz"},
        {"extensible, mu-law", extensible(7, 8), "s16le 1ch 8000Hz"},
    };
}

QByteArray samplesOf(const QByteArray &wave)
{
    const qsizetype data = wave.indexOf("data");
    return data < 0 ? QByteArray() : wave.mid(data + 8);
}

QByteArray le16(std::initializer_list<qint16> values)
{
    QByteArray out;
    for (qint16 v : values) {
        const qint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 2);
    }
    return out;
}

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

        // Then a wave of every kind, each reaching the server as a stream it can play.
        int played = 1;
        for (const Kind &k : everyKind()) {
            services().playSoundAsync(write(QStringLiteral("Applause.wav"), bytesOf(k.wave)));
            ++played;
            QTRY_COMPARE_WITH_TIMEOUT(server.streams().size(), played, 5000);
            QVERIFY2(server.streams().constLast().contains(k.stream),
                     qPrintable(QString::fromUtf8(k.name) + QStringLiteral(": ") +
                                server.streams().constLast()));
        }
        // And the hostile ones never do.
        for (const QByteArray &bytes :
             {bytesOf(extensible(2, 16)), bytesOf(kind(3, 16)), bytesOf(kind(1, 24)).chopped(1)})
            services().playSoundAsync(write(QStringLiteral("Applause.wav"), bytes));
        QTest::qWait(500);
        QCOMPARE(server.streams().size(), played);
    }

    void everyKindIsPlayable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const Kind &k : everyKind())
            QTest::newRow(k.name) << bytesOf(k.wave);
    }
    void everyKindIsPlayable()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(WaveFile::isPlayable(write(QStringLiteral("test.wav"), bytes)));
        const std::optional<QByteArray> played = WaveFile::playableBytes(bytes);
        QVERIFY(played);
        // What is handed over is itself a wave the library reads: 8- or 16-bit integers.
        QVERIFY(WaveFile::playableBytes(*played) == played);
        QVERIFY(played->size() >= 44);
        // Read by index: GCC takes a constant offset into constData() for one into the empty
        // array's single byte and refuses to build.
        const auto word = [&bytes = *played](qsizetype at) {
            return quint16(uchar(bytes.at(at)) | uchar(bytes.at(at + 1)) << 8);
        };
        const quint16 bits = word(34);
        QCOMPARE(word(20), quint16(1));
        QVERIFY(bits == 8 || bits == 16);
    }

    // Each kind's samples, made 16-bit, keep their sound: the loudest, silence, the quietest.
    void samplesAreMadeSixteenBitFaithfully_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("samples");
        const auto with = [](Wave w, const QByteArray &samples) {
            w.samplesBytes = samples;
            return bytesOf(w);
        };
        QTest::newRow("24-bit integers")
            << with(kind(1, 24), QByteArray::fromHex("ffff7f 000000 000080 ff0000"))
            << le16({32767, 0, -32768, 0});
        QTest::newRow("32-bit integers")
            << with(kind(1, 32), QByteArray::fromHex("ffffff7f 00000000 00000080 00000100"))
            << le16({32767, 0, -32768, 1});
        QTest::newRow("extensible 8-bit integers")
            << with(extensible(1, 8), QByteArray::fromHex("ff 80 00 81"))
            << le16({32512, 0, -32768, 256});
        QTest::newRow("32-bit floats")
            << with(kind(3, 32), QByteArray::fromHex("0000803f 00000000 000080bf 0000c07f "
                                                     "00000040 0000003f"))
            << le16({32767, 0, -32767, 0, 32767, 16384});
        QTest::newRow("64-bit floats")
            << with(kind(3, 64), QByteArray::fromHex("000000000000f03f 000000000000f0bf"))
            << le16({32767, -32767});
        QTest::newRow("mu-law") << with(kind(7, 8), QByteArray::fromHex("ff 7f 00 80"))
                                << le16({0, 0, -32124, 32124});
        QTest::newRow("A-law") << with(kind(6, 8), QByteArray::fromHex("d5 55 aa 2a"))
                               << le16({8, -8, 32256, -32256});
    }
    void samplesAreMadeSixteenBitFaithfully()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, samples);
        const std::optional<QByteArray> played = WaveFile::playableBytes(bytes);
        QVERIFY(played);
        QCOMPARE(samplesOf(*played).toHex(' '), samples.toHex(' '));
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
        QTest::newRow("24-bit samples") << bytesOf(kind(1, 24)) << true;
        QTest::newRow("extensible 16-bit samples") << bytesOf(extensible(1, 16)) << true;
        QTest::newRow("16-bit floats") << bytesOf(kind(3, 16)) << false;
        QTest::newRow("12-bit integers") << bytesOf(kind(1, 12)) << false;
        QTest::newRow("40-bit integers") << bytesOf(kind(1, 40)) << false;
        QTest::newRow("16-bit A-law") << bytesOf(kind(6, 16)) << false;
        QTest::newRow("ADPCM") << bytesOf(kind(2, 4)) << false;
        QTest::newRow("extensible ADPCM") << bytesOf(extensible(2, 16)) << false;
        QTest::newRow("extensible naming itself") << bytesOf(extensible(Extensible, 16)) << false;
        w = extensible(1, 16);
        w.subFormatTail[13] = 'x';
        QTest::newRow("extensible with a foreign sub-format") << bytesOf(w) << false;
        w = extensible(1, 16);
        w.validBits = 17;
        QTest::newRow("extensible, more valid bits than stored") << bytesOf(w) << false;
        w = extensible(1, 16);
        w.validBits = 0;
        QTest::newRow("extensible, no valid bits") << bytesOf(w) << false;
        w = extensible(1, 16);
        w.extensionSize = 0;
        QTest::newRow("extensible without its extension") << bytesOf(w) << false;
        w = extensible(1, 24);
        w.samplesBytes = QByteArray(2, 'x');
        QTest::newRow("not one whole frame") << bytesOf(w) << false;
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
            const quint16 encoding = u16(20);
            const quint16 channels = u16(22);
            const quint16 bits = u16(34);
            const bool kindKnown =
                (encoding == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                (encoding == 3 && (bits == 32 || bits == 64)) ||
                ((encoding == 6 || encoding == 7) && bits == 8);
            const bool expected = bytes.startsWith("RIFF") && bytes.mid(8, 8) == "WAVEfmt " &&
                                  u32(16) == 16 && kindKnown && channels >= 1 && channels <= 2 &&
                                  u32(24) >= 1000 && u32(24) <= 192000 &&
                                  u16(32) == channels * bits / 8 && bytes.mid(36, 4) == "data" &&
                                  u32(40) >= u16(32) && u32(40) <= quint32(bytes.size() - 44);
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
