// A best score once reported as kept is on disk, and a write is all or nothing: a writer killed
// at any moment leaves the old file or the new one, never a damaged or shortened one.
//
// The writer (durability_writer) keeps ever higher scores; this test kills it with SIGKILL at
// random moments, 200 times, and reads the file after each kill. The moments come from a seed
// printed at the start; QUORVANE_DURABILITY_SEED=<seed> replays a run.
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <array>
#include <csignal>

namespace {

constexpr int Rounds = 200;
constexpr int FillerKeys = 200;
// Scores a first writer keeps, unkilled, to time how long one takes once it is under way.
constexpr int CalibrationScores = 5;

QString fillerValue(int i)
{
    return QStringLiteral("a line of the hand-written notes that make the file longer, %1").arg(i);
}

// SIGKILL to a writer still running. A writer that has ended has no process id, and kill(0)
// would strike this test's whole process group.
void killWriter(QProcess &writer)
{
    if (const qint64 pid = writer.processId(); pid > 0 && writer.state() == QProcess::Running)
        ::kill(pid_t(pid), SIGKILL);
}

} // namespace

class TestDurability : public QObject
{
    Q_OBJECT
    TestEnvironment env;

    struct Reading
    {
        QSettings::Status status = QSettings::AccessError;
        bool complete = false; // every other key of the file still there, unchanged
        QString name;
        QString points;
    };

    // Reads the file as a fresh program start would, from a copy so that nothing this process
    // has parsed before is used.
    Reading readFromDisk(const QString &topic = QStringLiteral("NT Books"))
    {
        Reading r;
        QTemporaryDir copyFolder;
        const QString copy = copyFolder.filePath(QStringLiteral("copy.ini"));
        if (!QFile::copy(env.settingsFile(), copy))
            return r;
        QSettings reader(copy, QSettings::IniFormat);
        r.status = reader.status();
        r.name = reader.value(topic + QStringLiteral("/Name"), QStringLiteral("<none>")).toString();
        r.points = reader.value(topic + QStringLiteral("/Points")).toString();
        reader.beginGroup(QStringLiteral("Notes"));
        r.complete = reader.childKeys().size() == FillerKeys;
        for (int i = 0; r.complete && i < FillerKeys; ++i)
            r.complete = reader.value(QString::number(i)).toString() == fillerValue(i);
        return r;
    }

    // A writer keeping its scores in this test's settings file.
    void startWriter(QProcess &writer, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QFileInfo(env.settingsFolder()).path());
        writer.setProcessEnvironment(environment);
        writer.start(QStringLiteral(QUORVANE_DURABILITY_WRITER), arguments);
    }

    struct Run
    {
        QByteArray output; // what the writer printed
        qint64 steady = 0; // microseconds from its first reported score to its last awaited one
    };

    // One writer, from its first score `first`: once it has reported `scores` scores (none:
    // once it is ready), it lives `lifeMicroseconds` longer and is killed.
    Run runWriter(qint64 first, int scores, int lifeMicroseconds)
    {
        QProcess writer;
        startWriter(writer, {QString::number(first)});
        if (!writer.waitForStarted())
            return {"the writer did not start"};
        QByteArray output;
        const auto waitForLines = [&](qsizetype lines) {
            while (output.count('\n') < lines && writer.waitForReadyRead(10000))
                output += writer.readAllStandardOutput();
        };
        QElapsedTimer steady;
        waitForLines(1 + std::min(scores, 1)); // "ready", and the first score if awaited
        steady.start();
        waitForLines(1 + scores);
        const qint64 steadyMicroseconds = steady.nsecsElapsed() / 1000;
        // Real time on purpose: the kill must land wherever the writer happens to be.
        QThread::usleep(ulong(lifeMicroseconds));
        killWriter(writer);
        writer.waitForFinished(10000);
        if (writer.exitStatus() != QProcess::CrashExit)
            return {"the writer stopped by itself: " + writer.readAllStandardError()};
        return {output + writer.readAllStandardOutput(), steadyMicroseconds};
    }

private Q_SLOTS:
    void init() { env.reset(); }

    void aKilledWriterNeverLosesAKeptScore()
    {
        for (int i = 0; i < FillerKeys; ++i)
            QVERIFY(WriteSetting("Notes", QString::number(i), fillerValue(i)));
        QVERIFY(WriteSetting("NT Books", "Name", ""));
        QVERIFY(WriteSetting("NT Books", "Points", "0"));

        // How long a score takes to keep here (the sanitizer build is several times slower).
        const Run calibration = runWriter(1, 1 + CalibrationScores, 0);
        QVERIFY2(calibration.output.startsWith("ready\n"), calibration.output.constData());
        const int scoreMicroseconds =
            int(std::max<qint64>(1000, calibration.steady / CalibrationScores));
        qint64 onDisk = readFromDisk().points.toLongLong();
        QVERIFY(onDisk > CalibrationScores);

        bool fixed = false;
        quint32 seed = qEnvironmentVariable("QUORVANE_DURABILITY_SEED").toUInt(&fixed);
        if (!fixed)
            seed = QRandomGenerator::system()->generate();
        qInfo("seed %u (QUORVANE_DURABILITY_SEED=%u replays this run); a score takes %d us", seed,
              seed, scoreMicroseconds);
        QRandomGenerator moments(seed);

        int roundsThatKept = 0;
        int killedBetweenSaveAndReport = 0;
        for (int round = 0; round < Rounds; ++round) {
            const QString context = QStringLiteral("seed %1, round %2").arg(seed).arg(round);
            // Killed during its first score, or after one or two, anywhere within a score and a
            // half.
            const int scores = int(moments.bounded(3));
            const int life = int(moments.bounded(quint32(scoreMicroseconds * 3 / 2)));
            const QByteArray output = runWriter(onDisk + 1, scores, life).output;
            QVERIFY2(output.startsWith("ready\n"), qPrintable(context + ": " + output));

            // The last complete line is the last score reported as kept.
            qint64 reported = onDisk;
            const QList<QByteArray> lines = output.split('\n');
            for (int i = 1; i + 1 < lines.size(); ++i)
                reported = lines[i].toLongLong();
            if (reported != onDisk)
                ++roundsThatKept;

            const Reading file = readFromDisk();
            QVERIFY2(file.status == QSettings::NoError, qPrintable(context));
            QVERIFY2(file.complete, qPrintable(context));
            QVERIFY2(file.name.isEmpty(), qPrintable(context));
            const qint64 points = file.points.toLongLong();
            // The kept score, or the one being saved when the kill came.
            QVERIFY2(
                points == reported || points == reported + 1,
                qPrintable(
                    context +
                    QStringLiteral(": %1 on disk, %2 reported").arg(file.points).arg(reported)));
            if (points == reported + 1)
                ++killedBetweenSaveAndReport;
            onDisk = points;
        }
        const QStringList leftovers = QDir(env.settingsFolder())
                                          .entryList(QDir::Files | QDir::Hidden)
                                          .filter(QRegularExpression("^Quorvane\\.ini\\..+"));
        qInfo("%d of %d writers kept a score before the kill; %d were killed between a save and "
              "its report; %d scores kept in all; left in the folder: %s",
              roundsThatKept, Rounds, killedBetweenSaveAndReport, int(onDisk),
              qPrintable(leftovers.join(", ")));
    }

    // Two copies of the program keeping scores at the same time must not save over each other's:
    // each save starts from the file the other left.
    void twoWritersAtOnceKeepBothScores()
    {
        const QStringList topics = {QStringLiteral("OT Books"), QStringLiteral("NT Books")};
        constexpr int ScoresEach = 40;
        std::array<QProcess, 2> writers;
        std::array<QByteArray, 2> outputs;
        for (int w = 0; w < 2; ++w) {
            startWriter(writers[w], {QStringLiteral("1"), topics[w]});
            QVERIFY(writers[w].waitForStarted());
        }
        const auto scoresReported = [&](int w) { return outputs[w].count('\n') - 1; };
        for (int w = 0; w < 2; ++w) {
            while (scoresReported(w) < ScoresEach && writers[w].waitForReadyRead(10000)) {
                outputs[w] += writers[w].readAllStandardOutput();
                // Keep the other pipe drained so that it never blocks its writer.
                outputs[1 - w] += writers[1 - w].readAllStandardOutput();
            }
        }
        for (int w = 0; w < 2; ++w) {
            killWriter(writers[w]);
            writers[w].waitForFinished(10000);
            outputs[w] += writers[w].readAllStandardOutput();
            QVERIFY2(writers[w].exitStatus() == QProcess::CrashExit,
                     writers[w].readAllStandardError().constData());
            QVERIFY2(scoresReported(w) >= ScoresEach, outputs[w].constData());
        }

        for (int w = 0; w < 2; ++w) {
            const QList<QByteArray> lines = outputs[w].split('\n');
            const qint64 reported = lines[lines.size() - 2].toLongLong();
            const Reading file = readFromDisk(topics[w]);
            QCOMPARE(file.status, QSettings::NoError);
            const qint64 points = file.points.toLongLong();
            QVERIFY2(points == reported || points == reported + 1,
                     qPrintable(QStringLiteral("%1: %2 on disk, %3 reported")
                                    .arg(topics[w])
                                    .arg(points)
                                    .arg(reported)));
        }
    }

    // Two copies finishing the same topic at the same moment: whichever saves first, the higher
    // score is the one stored, and the copy with it says it was kept.
    void twoCopiesBeatingOneBestKeepTheHigher()
    {
        constexpr int Rounds = 50;
        for (int round = 0; round < Rounds; ++round) {
            const QString context = QStringLiteral("round %1").arg(round);
            QVERIFY(WriteSetting("NT Books", "Points", "100"));
            std::array<QProcess, 2> copies;
            const std::array<int, 2> scores = {round % 2 ? 300 : 500, round % 2 ? 500 : 300};
            for (int c = 0; c < 2; ++c) {
                startWriter(copies[c], {QStringLiteral("--once"), QString::number(scores[c])});
                QVERIFY2(copies[c].waitForStarted(), qPrintable(context));
            }
            for (QProcess &copy : copies) {
                while (!copy.canReadLine() && copy.waitForReadyRead(10000)) {
                }
                QCOMPARE(copy.readLine(), QByteArray("ready\n"));
            }
            for (QProcess &copy : copies)
                copy.write("go\n");
            for (int c = 0; c < 2; ++c) {
                QVERIFY2(copies[c].waitForFinished(10000), qPrintable(context));
                const QByteArray said = copies[c].readAllStandardOutput().trimmed();
                if (scores[c] == 500)
                    QCOMPARE(said, QByteArray("kept 500"));
                else
                    QVERIFY2(said == "kept 300" || said == "not-better 500",
                             qPrintable(context + ": " + said));
            }
            QCOMPARE(ReadSetting("NT Books", "Points", "?"), QStringLiteral("500"));
        }
    }
};

QTEST_MAIN(TestDurability)
#include "tst_durability.moc"
