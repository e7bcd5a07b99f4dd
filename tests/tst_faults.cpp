// What the program meets on real machines and must live through: a settings store the disk
// refuses, a damaged settings file, a bad or missing applause, no audio device, no help file and
// a player who clicks without end. In each: no crash, no hang, no message box, nothing lost that
// was on disk, and Exit still closes the program.
//
// Tests run as root in CI, and root ignores file permissions: a read-only folder or file is made
// with the immutable attribute (as chattr +i does), which stops root too. Where that attribute
// cannot be set (no CAP_LINUX_IMMUTABLE, a file system without it), the permission bits are used
// when not root, and the row is skipped, saying why, when root.
#include "app/frmMain.h"
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "lists/ListStore.h"
#include "progress/frmClassProgress.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "results/frmScore.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"
#include "worksheets/Worksheet.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Game;
using namespace std::chrono_literals;

using SaveTo = std::function<Outcome(const QString &path)>;
Q_DECLARE_METATYPE(SaveTo)

namespace {

// Every step a user takes under a fault must come back well within this; a hang is cut short by
// the watchdog after HangLimit and then fails here.
constexpr qint64 PromptMs = 5000;
constexpr auto HangLimit = 20s;

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// A fault laid on the disk for one test and taken off again however the test ends. Should the
// program hang on it, a watchdog takes it off after HangLimit: the hang then ends and shows as a
// failing test, and nothing is left behind that the temporary folder cannot delete.
class Fault
{
public:
    Fault() = default;
    Fault(const Fault &) = delete;
    Fault &operator=(const Fault &) = delete;
    ~Fault() { clear(); }

    void lay(std::function<void()> takeOff)
    {
        clear();
        m_undo = std::move(takeOff);
        m_undone = false;
        m_done = false;
        m_watchdog = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait_for(lock, HangLimit, [this] { return m_done; })) {
                lock.unlock();
                undo();
            }
        });
    }

    void clear()
    {
        if (m_watchdog.joinable()) {
            {
                std::lock_guard lock(m_mutex);
                m_done = true;
            }
            m_wake.notify_all();
            m_watchdog.join();
        }
        undo();
    }

private:
    void undo()
    {
        if (m_undo && !m_undone.exchange(true))
            m_undo();
    }

    std::function<void()> m_undo;
    std::atomic<bool> m_undone{true};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_watchdog;
};

// Answers any dialog or message box that opens, so that the test goes on, and remembers it.
class DialogSentry : public QObject
{
public:
    DialogSentry()
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &DialogSentry::look);
        m_poll.start();
    }

    QStringList seen()
    {
        look();
        return m_seen;
    }

private:
    void look()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            if (!dialog)
                continue;
            const QString name =
                QLatin1String(dialog->metaObject()->className()) + ": " + dialog->windowTitle();
            if (!m_seen.contains(name))
                m_seen << name;
            if (dialog->isVisible())
                dialog->reject();
        }
    }

    QTimer m_poll;
    QStringList m_seen;
};

// A mono 16-bit PCM wave of `samples` samples of silence; `claimed` is the sample count the
// header announces.
QByteArray waveFile(quint32 samples, quint32 claimed)
{
    QByteArray bytes;
    const auto u32 = [&bytes](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char *>(&le), 4);
    };
    const auto u16 = [&bytes](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char *>(&le), 2);
    };
    bytes.append("RIFF");
    u32(36 + claimed * 2);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(1);     // PCM
    u16(1);     // mono
    u32(8000);  // samples per second
    u32(16000); // bytes per second
    u16(2);     // bytes per sample frame
    u16(16);    // bits per sample
    bytes.append("data");
    u32(claimed * 2);
    bytes.append(QByteArray(int(samples * 2), '\0'));
    return bytes;
}

// A settings file as the program leaves it, with a long hand-written section so that a rewrite
// is larger than the file size limit of the row that has no room on the disk.
QByteArray settingsFixture()
{
    QByteArray text = "[NT%20Books]\nName=\nPoints=500\n\n"
                      "[Settings]\nScore%20Option=True\nSound%20Option=False\n"
                      "Timer%20Option=False\n\n[Notes]\n";
    for (int i = 0; i < 40; ++i)
        text += "line" + QByteArray::number(i) + "=" + QByteArray(40, 'n') + "\n";
    return text;
}

// How the disk refuses the settings store.
enum DiskFault
{
    FolderReadOnly,
    FileReadOnly,
    FolderWhereTheFileGoes,
    FileWhereTheFolderGoes,
    StaleLockInReadOnlyFolder,
    NoRoomOnTheDisk,
    FolderWithoutWriteBits, // chmod 555, which the store holds root to as well
    FileWithoutWriteBits,   // chmod 444
};

// How the history of finished quizzes is out of reach, or not what it should be.
enum HistoryFault
{
    HistoryFolderReadOnly,
    HistoryFileReadOnly,
    HistoryDiskFull,
    HistoryHeldTooLong,
    HistoryDamaged,
    HistoryFolderInItsPlace,
    HistoryPipeInItsPlace,
};

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT
    TestEnvironment env;
    Fault fault;

    // Makes `path` refuse every change, for root too where the system allows it. Returns why
    // the row cannot run, if it cannot.
    std::optional<QString> makeReadOnly(const QString &path)
    {
        if (setImmutable(path, true)) {
            fault.lay([path] { setImmutable(path, false); });
            return std::nullopt;
        }
        if (runningAsRoot()) {
            return QStringLiteral("root ignores permissions, and the immutable attribute cannot be "
                                  "set here (it needs CAP_LINUX_IMMUTABLE and ext4, xfs or btrfs)");
        }
        const QFile::Permissions before = QFile::permissions(path);
        QFile::setPermissions(path, QFileInfo(path).isDir() ? QFile::ReadOwner | QFile::ExeOwner
                                                            : QFile::Permissions(QFile::ReadOwner));
        fault.lay([path, before] { QFile::setPermissions(path, before); });
        return std::nullopt;
    }

    std::optional<QString> refuse(DiskFault how)
    {
        const QString folder = env.settingsFolder();
        const QString file = env.settingsFile();
        switch (how) {
        case FolderReadOnly:
            return makeReadOnly(folder);
        case FileReadOnly:
            return makeReadOnly(file);
        case FolderWhereTheFileGoes:
            QDir().mkpath(file);
            fault.lay([file] { QDir(file).removeRecursively(); });
            return std::nullopt;
        case FileWhereTheFolderGoes:
            writeFile(folder, "not a folder");
            fault.lay([folder] { QFile::remove(folder); });
            return std::nullopt;
        case StaleLockInReadOnlyFolder:
            // Left by a writer that was killed: its process is gone, so the lock is stale, but
            // the folder no longer lets anybody delete it.
            writeFile(file + ".lock", "2147483646\nquorvane\n\n");
            return makeReadOnly(folder);
        case FolderWithoutWriteBits:
        case FileWithoutWriteBits: {
            const QString path = how == FolderWithoutWriteBits ? folder : file;
            const QFile::Permissions before = QFile::permissions(path);
            QFile::setPermissions(path,
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther |
                                      (how == FolderWithoutWriteBits
                                           ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther
                                           : QFile::Permissions()));
            fault.lay([path, before] { QFile::setPermissions(path, before); });
            return std::nullopt;
        }
        case NoRoomOnTheDisk: {
            // The file size limit fails writes as a full disk does, for root as well.
            rlimit before{};
            ::getrlimit(RLIMIT_FSIZE, &before);
            rlimit tight = before;
            tight.rlim_cur = 1024;
            std::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &tight);
            fault.lay([before] {
                ::setrlimit(RLIMIT_FSIZE, &before);
                std::signal(SIGXFSZ, SIG_DFL);
            });
            return std::nullopt;
        }
        }
        return QStringLiteral("unknown refusal");
    }

    // The settings file as a fresh reader sees it, away from the parsed copy QSettings keeps
    // for this process.
    std::pair<QSettings::Status, QString> onDisk(const QString &section, const QString &key)
    {
        QTemporaryDir copyFolder;
        const QString copy = copyFolder.filePath(QStringLiteral("copy.ini"));
        if (!QFile::copy(env.settingsFile(), copy))
            return {QSettings::AccessError, QString()};
        QSettings reader(copy, QSettings::IniFormat);
        const QString value = reader.value(section + '/' + key).toString();
        return {reader.status(), value};
    }

    // Exit closes the program: the window is gone once its deferred deletion has run.
    static bool leavesByExit(frmMain *main)
    {
        QPointer<frmMain> alive(main);
        main->cmdQuit_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return alive.isNull();
    }

    // The program starts, shows its window and leaves by Exit.
    static bool startsAndLeavesByExit()
    {
        auto *main = new frmMain;
        main->Show();
        return leavesByExit(main);
    }

    // A finished quiz that beats the stored best, through the results window.
    static void reportNewBest(qint32 score)
    {
        gTopic = QStringLiteral("NT Books");
        gAccuracy = 100;
        gSeconds = 30;
        gScore = score;
        gScoreOn = true;
        frmScore results(nullptr, Game::finishedRound(), Game::KeepRoundBest());
        results.Load();
        results.ScrollTimer_Timer();
        results.cmdOK_Click();
    }

    static void damagedFiles()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint32>("best"); // the best score that can still be read

        QByteArray noise(64 * 1024, '\0');
        QRandomGenerator bytes(20240607);
        for (char &c : noise)
            c = char(bytes.bounded(256));
        QTest::newRow("binary garbage") << noise << -99999;
        // Only the first MiB is read: what comes after a 10 MB line is out of reach, what comes
        // before it counts.
        QTest::newRow("a 10 MB line before the best")
            << QByteArray("[Settings]\n" + QByteArray(10 * 1024 * 1024, 'x') +
                          "\n[NT%20Books]\nPoints=500\n")
            << -99999;
        QTest::newRow("a 10 MB line after the best")
            << QByteArray("[NT%20Books]\nPoints=500\n[Notes]\nline=" +
                          QByteArray(10 * 1024 * 1024, 'x') + "\n")
            << 500;
        static const char nul[] = "[NT%20Books]\nPoi\0\0nts=7\n\0[\0";
        QTest::newRow("NUL bytes") << QByteArray(nul, sizeof nul - 1) << -99999;
        QTest::newRow("cut off mid-line") << QByteArray("[NT%20Books]\nPoints=5") << 5;
        // A typed value whose bytes ask QSettings for a list of some thousand million entries,
        // in the section of the options and in that of the best score; the best stays readable.
        const QByteArray typedValue("@Variant(\\0\\0\\0\\\x01\x0b"
                                    "0\\\xfe\xff\xff\xbd"
                                    "0\\b\\0T\\0r\\0u\\0e)\n");
        QTest::newRow("a typed value asking for gigabytes")
            << QByteArray("[Settings]\nSound%20Option=" + typedValue +
                          "[NT%20Books]\nPoints=500\nName=" + typedValue)
            << 500;
        // A header without its bracket still names its section; an open quote ends with its line.
        QTest::newRow("an unclosed section header and quote")
            << QByteArray("[NT%20Books\nPoints=\"500\n[Settings]\nSound%20Option=False\n") << 500;
    }

private Q_SLOTS:
    void init() { env.reset(); }
    void cleanup() { fault.clear(); }

    void aRefusedStoreNeverStopsTheProgram_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("readable"); // whether the file as it was can still be read
        QTest::newRow("settings folder read-only") << int(FolderReadOnly) << true;
        QTest::newRow("settings file read-only") << int(FileReadOnly) << true;
        QTest::newRow("a folder named Quorvane.ini") << int(FolderWhereTheFileGoes) << false;
        QTest::newRow("a file where the folder goes") << int(FileWhereTheFolderGoes) << false;
        QTest::newRow("a stale lock in a read-only folder")
            << int(StaleLockInReadOnlyFolder) << true;
        QTest::newRow("no room on the disk") << int(NoRoomOnTheDisk) << true;
        QTest::newRow("settings folder without write bits") << int(FolderWithoutWriteBits) << true;
        QTest::newRow("settings file without write bits") << int(FileWithoutWriteBits) << true;
    }
    void aRefusedStoreNeverStopsTheProgram()
    {
        QFETCH(int, how);
        QFETCH(bool, readable);
        if (readable) {
            QVERIFY(QDir().mkpath(env.settingsFolder()));
            QVERIFY(writeFile(env.settingsFile(), settingsFixture()));
        }
        const QByteArray before = readFile(env.settingsFile());
        if (const auto why = refuse(DiskFault(how)))
            QSKIP(qPrintable(*why));

        DialogSentry sentry;
        QElapsedTimer clock;
        clock.start();
        auto *main = new frmMain;
        main->Show();
        // The options come from the file while it can be read; a store that cannot be read
        // stops the reading before the first, and all three stay off as at start.
        QVERIFY(!gSoundOn);
        QVERIFY(!gTimerOn);
        QCOMPARE(gScoreOn, readable);
        QVERIFY(clock.elapsed() < PromptMs);

        const QString stored = readable ? QStringLiteral("500") : QStringLiteral("-99999");
        clock.restart();
        reportNewBest(900);
        QVERIFY2(clock.elapsed() < PromptMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!WriteSetting("NT Books", "Points", "901"));
        // Refused means the file as it was, whole.
        QCOMPARE(readFile(env.settingsFile()), before);
        // The session goes on with what the disk holds, not with the refused score.
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), stored);

        clock.restart();
        QVERIFY(leavesByExit(main));
        QVERIFY2(clock.elapsed() < PromptMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(sentry.seen(), QStringList());
        QCOMPARE(readFile(env.settingsFile()), before);

        // Once the disk takes writes again, so does the store, and nothing else was lost.
        fault.clear();
        QVERIFY(WriteSetting("NT Books", "Points", "900"));
        QCOMPARE(onDisk("NT Books", "Points"), std::pair(QSettings::NoError, QString("900")));
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("900"));
        if (readable) {
            QCOMPARE(onDisk("Settings", "Sound Option"),
                     std::pair(QSettings::NoError, QString("False")));
        }
    }

    // The history is an extra: whatever keeps it from being written, the quiz, its results and
    // its best score are exactly those of a quiz with a sound history, shown as promptly, and
    // nothing says anything. A damaged file is kept aside and the quiz recorded in a new one.
    void aHistoryThatCannotBeWrittenNeverTouchesTheQuiz_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("kept"); // whether the quiz is recorded all the same
        QTest::newRow("history folder read-only") << int(HistoryFolderReadOnly) << false;
        QTest::newRow("history file read-only") << int(HistoryFileReadOnly) << false;
        QTest::newRow("no room on the disk") << int(HistoryDiskFull) << false;
        QTest::newRow("another copy holds it too long") << int(HistoryHeldTooLong) << false;
        QTest::newRow("a damaged file") << int(HistoryDamaged) << true;
        QTest::newRow("a folder in its place") << int(HistoryFolderInItsPlace) << false;
        QTest::newRow("a pipe in its place") << int(HistoryPipeInItsPlace) << false;
    }
    void aHistoryThatCannotBeWrittenNeverTouchesTheQuiz()
    {
        QFETCH(int, how);
        QFETCH(bool, kept);
        const QString file = env.historyFile();
        QByteArray damaged;
        std::unique_ptr<HistoryHolder> holder;
        switch (HistoryFault(how)) {
        case HistoryFolderReadOnly:
            QVERIFY(QDir().mkpath(env.dataFolder()));
            if (const auto why = makeReadOnly(env.dataFolder()))
                QSKIP(qPrintable(*why));
            break;
        case HistoryFileReadOnly:
            QVERIFY(History::record(History::QuizRecord{}).ok());
            if (const auto why = makeReadOnly(file))
                QSKIP(qPrintable(*why));
            // As a program started with it so finds it.
            History::close();
            break;
        case HistoryDiskFull:
            QVERIFY(refuse(NoRoomOnTheDisk) == std::nullopt);
            break;
        case HistoryHeldTooLong:
            QVERIFY(History::record(History::QuizRecord{}).ok());
            History::setWait(200ms);
            holder = std::make_unique<HistoryHolder>(file);
            QVERIFY(holder->holds());
            break;
        case HistoryDamaged: {
            QVERIFY(QDir().mkpath(env.dataFolder()));
            damaged = QByteArray(16384, '\0');
            QRandomGenerator bytes(99);
            for (char &c : damaged)
                c = char(bytes.bounded(256));
            QVERIFY(writeFile(file, damaged));
            break;
        }
        case HistoryFolderInItsPlace:
            QVERIFY(QDir().mkpath(file));
            break;
        case HistoryPipeInItsPlace:
            QVERIFY(QDir().mkpath(env.dataFolder()));
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            break;
        }
        const int before =
            HistoryFault(how) == HistoryFileReadOnly || HistoryFault(how) == HistoryHeldTooLong ? 1
                                                                                                : 0;

        DialogSentry sentry;
        auto *main = new frmMain;
        main->Show();
        QStringList seen;
        qint64 resultsAfter = -1;
        QElapsedTimer clock;
        onModal<frmNT>([&](frmNT *board) {
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            QTest::mouseClick(board->cb[wrongFirstSlot()], Qt::LeftButton);
            onModal<frmScore>([&](frmScore *results) {
                resultsAfter = clock.elapsed();
                results->ScrollTimer_Timer();
                seen = QStringList{results->lblAccuracy->Caption(), results->lblTime->Caption(),
                                   results->lblScore->Caption(), results->windowTitle(),
                                   results->lblCongrats->Caption()};
                results->cmdOK_Click();
            });
            // From the last click on, the results window must follow at once.
            clickTheRestInOrder(board, env, 2.0, [&clock] { clock.start(); });
            board->cmdDone_Click();
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);
        QVERIFY2(resultsAfter >= 0 && resultsAfter < 1500,
                 qPrintable(QString::number(resultsAfter)));
        QCOMPARE(seen, QStringList({" Your Accuracy was 96% ", " Your Time was 54 seconds ",
                                    " Your Score was 732 points ",
                                    " NT Books - High Score is 732 points", "New High Score"}));
        QCOMPARE(ReadSetting("NT Books", "Points", "absent"), QStringLiteral("732"));
        QVERIFY(leavesByExit(main));
        QCOMPARE(sentry.seen(), QStringList());

        holder.reset();
        fault.clear();
        if (HistoryFault(how) == HistoryFolderInItsPlace)
            QVERIFY(QDir(file).removeRecursively());
        if (HistoryFault(how) == HistoryPipeInItsPlace)
            QVERIFY(QFile::remove(file));
        QList<History::QuizRecord> all;
        const History::Result read = History::everything(all);
        QVERIFY(read.ok());
        QCOMPARE(all.size(), before + (kept ? 1 : 0));
        if (kept)
            QCOMPARE(all.last().score, 732);
        const QStringList aside =
            QDir(env.dataFolder())
                .entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files);
        if (HistoryFault(how) == HistoryDamaged) {
            QCOMPARE(aside.size(), 1);
            QCOMPARE(readFile(env.dataFolder() + '/' + aside.first()), damaged);
        } else {
            QCOMPARE(aside, QStringList());
        }
        // Once the disk takes it again, so does the history.
        QVERIFY(History::record(History::QuizRecord{}).ok());
    }

    // QSettings waits for its lock file without end while it is not stale, and for ever when it
    // cannot be removed.
    void aStuckLockDoesNotStopWrites_data()
    {
        QTest::addColumn<bool>("folder"); // a folder in the lock's place, else a lock file
        QTest::newRow("a folder where the lock goes") << true;
        QTest::newRow("a lock of no known process, just made") << false;
    }
    void aStuckLockDoesNotStopWrites()
    {
        QFETCH(bool, folder);
        QVERIFY(WriteSetting("NT Books", "Points", "500"));
        const QString lock = env.settingsFile() + ".lock";
        if (folder)
            QVERIFY(QDir().mkpath(lock));
        else
            QVERIFY(writeFile(lock, "not a lock\n"));
        fault.lay([lock] {
            QFile::remove(lock);
            QDir(lock).removeRecursively();
        });

        DialogSentry sentry;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(WriteSetting("NT Books", "Points", "900"));
        QVERIFY(startsAndLeavesByExit());
        QVERIFY2(clock.elapsed() < PromptMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(onDisk("NT Books", "Points"), std::pair(QSettings::NoError, QString("900")));
        QCOMPARE(sentry.seen(), QStringList());
    }

    // Another copy holds the store: Exit waits for it once, not once per save it would make,
    // and then leaves.
    void aBusyStoreIsWaitedForOnceAtExit()
    {
        QVERIFY(WriteSetting("Settings", "Sound Option", "False"));
        const QByteArray before = readFile(env.settingsFile());
        const int held = ::open(QFile::encodeName(env.settingsFolder()).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        SettingsFile::hooks().lockWait = std::chrono::milliseconds(400);
        auto *main = new frmMain;
        main->Show();
        QElapsedTimer clock;
        clock.start();
        const bool left = leavesByExit(main);
        const qint64 waited = clock.elapsed();
        ::close(held);
        QVERIFY(left);
        QVERIFY2(waited >= 400 && waited < 750, qPrintable(QString::number(waited)));
        QCOMPARE(readFile(env.settingsFile()), before);
    }

    // Start-up reads the file once for all three options, however large it is, and the list
    // of learners once for the caption.
    void theOptionsAreReadOnceAtStart()
    {
        QVERIFY(WriteSetting("Settings", "Timer Option", "False"));
        const int before = SettingsFile::hooks().reads;
        frmMain main;
        main.Load();
        QCOMPARE(SettingsFile::hooks().reads - before, 2);
        QVERIFY(gSoundOn);
        QVERIFY(!gTimerOn);
        QVERIFY(gScoreOn);
    }

    void aDamagedFileIsReadAsFarAsItGoes_data() { damagedFiles(); }
    void aDamagedFileIsReadAsFarAsItGoes()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint32, best);
        QVERIFY(QDir().mkpath(env.settingsFolder()));
        QVERIFY(writeFile(env.settingsFile(), content));

        DialogSentry sentry;
        QElapsedTimer clock;
        clock.start();
        auto *main = new frmMain;
        main->Show();
        QCOMPARE(bestFromText(ReadSetting("NT Books", "Points", "-99999")), best);
        // A new best replaces the damaged file with a clean one, and is reported as kept.
        reportNewBest(900);
        QCOMPARE(onDisk("NT Books", "Points"), std::pair(QSettings::NoError, QString("900")));
        QVERIFY(WriteSetting("NT Books", "Name", "again"));
        QVERIFY(leavesByExit(main));
        QVERIFY2(clock.elapsed() < PromptMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(sentry.seen(), QStringList());
        QCOMPARE(onDisk("Settings", "Version"), std::pair(QSettings::NoError, QString("1.0")));
    }

    // QSettings reports a damaged file once and keeps that status through a good save. Here the
    // file is damaged (by hand, or by another program) after the program read it, so the save
    // itself meets the damage.
    void aWriteOverADamagedFileIsReportedKept_data() { damagedFiles(); }
    void aWriteOverADamagedFileIsReportedKept()
    {
        QVERIFY(WriteSetting("Settings", "Version", "1.0"));
        QFETCH(QByteArray, content);
        QVERIFY(writeFile(env.settingsFile(), content));
        QVERIFY(WriteSetting("NT Books", "Points", "900"));
        QCOMPARE(onDisk("NT Books", "Points"), std::pair(QSettings::NoError, QString("900")));
    }

    void aBadApplauseIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder"); // a folder in the file's place
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("not a wave")
            << QByteArray("These are not the sounds of applause.\n") << false;
        QTest::newRow("a header and no samples") << waveFile(0, 0) << false;
        QTest::newRow("a header promising more than there is") << waveFile(50, 1000000) << false;
        QByteArray noise(4096, '\0');
        QRandomGenerator bytes(7);
        for (char &c : noise)
            c = char(bytes.bounded(256));
        QTest::newRow("noise") << noise << false;
        QTest::newRow("a folder") << QByteArray() << true;
        // The test machines have no audio device: a good wave must not hang either.
        QTest::newRow("a good wave, no audio device") << waveFile(8000, 8000) << false;
    }
    void aBadApplauseIsIgnored()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Applause.wav"));
        if (folder)
            QVERIFY(QDir().mkpath(path));
        else if (!content.isNull())
            QVERIFY(writeFile(path, content));

        RealServices real;
        DialogSentry sentry;
        QElapsedTimer clock;
        clock.start();
        services().playSoundAsync(path);
        services().playSoundAsync(path); // again at once, as a second quiz may
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // The sound engine reads the file on its own thread and reports back through the event
        // loop; only real time lets it get that far.
        QTest::qWait(200);
        QVERIFY(startsAndLeavesByExit());
        QCOMPARE(sentry.seen(), QStringList());
    }

    // The applause beside the test program is whatever the build left there; none, here.
    void theResultsWindowWithRealSound()
    {
        RealServices real;
        DialogSentry sentry;
        gSoundOn = true;
        gTopic = QStringLiteral("OT Books");
        gScore = 10;
        QElapsedTimer clock;
        clock.start();
        {
            frmScore results(nullptr, Game::finishedRound(), Game::KeepRoundBest());
            results.Load();
            QVERIFY(results.ScrollTimer->Enabled());
            results.cmdOK_Click();
        }
        QVERIFY2(clock.elapsed() < PromptMs, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(200);
        QVERIFY(startsAndLeavesByExit());
        QCOMPARE(sentry.seen(), QStringList());
    }

    void noHelpFileOpensNothing_data()
    {
        QTest::addColumn<bool>("folder"); // a folder named as the help file
        QTest::newRow("missing") << false;
        QTest::newRow("a folder in its place") << true;
    }
    void noHelpFileOpensNothing()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        if (folder)
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Quorvane.hlp")));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        DialogSentry sentry;
        auto *main = new frmMain;
        main->Show();
        main->mnuContents->trigger();
        QDir::setCurrent(previous);
        QVERIFY(env.opened.isEmpty());
        QVERIFY(leavesByExit(main));
        QCOMPARE(sentry.seen(), QStringList());
    }

    void fortyThousandClicksInOneQuiz()
    {
        DialogSentry sentry;
        auto *main = new frmMain;
        main->Show();
        int triesAfterClicks = 0;
        QString countAfterClicks, accuracy;
        bool results = false;
        onModal<frmNT>([&](frmNT *board) {
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            const int wrong = wrongFirstSlot();
            for (int i = 0; i < 40000; ++i)
                QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
            triesAfterClicks = gTries;
            countAfterClicks = board->lblNum->Caption();
            onModal<frmScore>([&](frmScore *window) {
                results = true;
                window->ScrollTimer_Timer();
                accuracy = window->lblAccuracy->Caption();
                QTest::mouseClick(window->cmdOK, Qt::LeftButton);
            });
            clickTheRestInOrder(board, env, 1.0);
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);

        QCOMPARE(triesAfterClicks, int(MaxTries));
        QCOMPARE(countAfterClicks, QStringLiteral("0 Right out of 32767 Tries"));
        QVERIFY(results);
        QCOMPARE(accuracy, QStringLiteral(" Your Accuracy was 0% "));
        QCOMPARE(int(gTries), int(MaxTries));
        QVERIFY(leavesByExit(main));
        QCOMPARE(sentry.seen(), QStringList());
    }

    // Run as root on a user's files (sudo -E, su -m), a file the user asked to save over stays
    // theirs: its owner, group and permission bits are those of the file it replaces, and a new
    // one is its folder owner's.
    void aSaveByRootKeepsTheOwner_data()
    {
        QTest::addColumn<SaveTo>("save");
        QTest::newRow("Class Progress, Save as CSV") << SaveTo([](const QString &path) {
            return frmClassProgress::saveCsv(path, frmClassProgress::readRows());
        });
        QTest::newRow("Progress, Save as CSV") << SaveTo([](const QString &path) {
            const History::CsvResult saved = History::saveCsv(path);
            return saved.read.ok() ? saved.written : saved.read.outcome;
        });
        QTest::newRow("Print Worksheet, Save as PDF") << SaveTo([](const QString &path) {
            return Worksheet::savePdf(
                path, QPageSize::A4,
                {QStringLiteral("Plagues"),
                 {QStringLiteral("Blood"), QStringLiteral("Frogs"), QStringLiteral("Gnats")}},
                Worksheet::pages(Worksheet::Kind::Sheet, 1, 1, true));
        });
        QTest::newRow("Lists, Export") << SaveTo([](const QString &path) {
            OwnList list;
            list.title = QStringLiteral("Plagues");
            list.items = {QStringLiteral("Blood"), QStringLiteral("Frogs"),
                          QStringLiteral("Gnats")};
            return ListStore::exportFile(list, path).outcome;
        });
    }

    void aSaveByRootKeepsTheOwner()
    {
        if (!runningAsRoot())
            QSKIP("needs root");
        QFETCH(SaveTo, save);
        History::QuizRecord quiz;
        quiz.topic = QStringLiteral("NT Books");
        quiz.ended = QDateTime(QDate(2024, 6, 7), QTime(12, 0), Qt::UTC);
        QVERIFY(History::record(quiz).ok());
        const uid_t user = 4321;
        const gid_t group = 8765;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The user's own folder, and a file of theirs in it, readable by the group.
        const QByteArray folder = QFile::encodeName(dir.path());
        QVERIFY(::chown(folder.constData(), user, group) == 0);
        const QString path = dir.filePath(QStringLiteral("theirs"));
        QVERIFY(writeFile(path, "the user's"));
        const QByteArray file = QFile::encodeName(path);
        QVERIFY(::chown(file.constData(), user, group) == 0);
        QVERIFY(::chmod(file.constData(), 0640) == 0);

        QCOMPARE(save(path), Outcome::done());
        struct stat st
        {};
        QVERIFY(::lstat(file.constData(), &st) == 0);
        QVERIFY(readFile(path) != "the user's");
        QCOMPARE(st.st_uid, user);
        QCOMPARE(st.st_gid, group);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));

        // A new file in the user's folder is the folder owner's.
        const QString fresh = dir.filePath(QStringLiteral("new"));
        QCOMPARE(save(fresh), Outcome::done());
        QVERIFY(::lstat(QFile::encodeName(fresh).constData(), &st) == 0);
        QCOMPARE(st.st_uid, user);
        QCOMPARE(st.st_gid, group);
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
