#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/SettingsProperty.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <limits>

#include <time.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The names in the settings folder other than the settings file: nothing may be left there.
QStringList strayFiles(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                               QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("Quorvane.ini"));
    return names;
}

// In a data row: no best stored.
constexpr qint32 NoBest = std::numeric_limits<qint32>::min();

// The processor time this thread has spent, in the kernel too: what a read costs, whatever
// else the machine is doing (under the sanitizers beside two builds the clock on the wall runs
// five times as fast as this one).
qint64 threadCpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
    TestEnvironment env;

    void storeFile(const QByteArray &text)
    {
        QVERIFY(QDir().mkpath(env.settingsFolder()));
        QVERIFY(writeFile(env.settingsFile(), text));
    }

    qint32 bestOf(const QString &topic)
    {
        return bestFromText(ReadSetting(topic, QStringLiteral("Points"), QStringLiteral("-99999")));
    }

private Q_SLOTS:
    void init() { env.reset(); }

    void readingAnEmptyStoreGivesTheDefaultAndCreatesNothing()
    {
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("-99999"));
        QVERIFY(!QFileInfo::exists(env.settingsFile()));
        QVERIFY(!QFileInfo::exists(env.settingsFolder()));
    }

    void writtenValuesReadBack_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("option") << "Settings"
                                << "Sound Option"
                                << "False";
        QTest::newRow("topic with a blank") << "Christ Life"
                                            << "Points"
                                            << "-2";
        QTest::newRow("empty text") << "OT Books"
                                    << "Name"
                                    << "";
        QTest::newRow("path with a comma") << "Settings"
                                           << "App Path"
                                           << "/opt/quorvane, build";
        QTest::newRow("backslashes and quotes") << "Settings"
                                                << "App Path"
                                                << "C:\\Program Files\\\"Q\"";
        QTest::newRow("blanks at both ends") << "Settings"
                                             << "App Path"
                                             << "  two  ";
        QTest::newRow("line breaks and controls") << "Notes"
                                                  << "x"
                                                  << QString("a\nb\rc\td\x01"
                                                             "7\x7f");
        QTest::newRow("beyond Latin-1")
            << QString::fromUtf8("Bücher ✝") << QString::fromUtf8("Schlüssel=;[x]")
            << QString::fromUtf8("Offenbarung 🙏");
        QTest::newRow("typed-looking text") << "NT Books"
                                            << "Points"
                                            << "@Variant(\\0\\0\\0\\n)";
    }
    void writtenValuesReadBack()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QVERIFY(WriteSetting(section, key, value));
        QCOMPARE(ReadSetting(section, key, "default"), value);
        // The file is plain lines: a value never breaks a line.
        QCOMPARE(readFile(env.settingsFile()).count('\n'), 2);
    }

    void sectionsAreKeptApart()
    {
        QVERIFY(WriteSetting("NT Books", "Points", "682"));
        QCOMPARE(ReadSetting("OT Books", "Points", "-99999"), QStringLiteral("-99999"));
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("682"));
    }

    // What a file holds, read as text and nothing else, whatever its lines claim or however
    // they end.
    void fileTextsRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "<absent>" when not there

        QTest::newRow("as earlier versions wrote it")
            << QByteArray("[NT%20Books]\nName=\nPoints=732\n\n[Settings]\nApp%20Path=/opt/q\n")
            << "NT Books"
            << "Points"
            << "732";
        QTest::newRow("CRLF") << QByteArray("[NT%20Books]\r\nPoints=5\r\n") << "NT Books"
                              << "Points"
                              << "5";
        QTest::newRow("CR only, with a backslash line")
            << QByteArray("[Settings]\rApp%20Path=C:\\\\Quorvane\r[NT%20Books]\rPoints=900\r")
            << "NT Books"
            << "Points"
            << "900";
        QTest::newRow("an escaped backslash")
            << QByteArray("[Settings]\nApp%20Path=C:\\\\Program Files\\\\Quorvane\n") << "Settings"
            << "App Path"
            << "C:\\Program Files\\Quorvane";
        QTest::newRow("a lone backslash stands for itself")
            << QByteArray("[Settings]\nApp%20Path=C:\\Program Files\n") << "Settings"
            << "App Path"
            << "C:\\Program Files";
        QTest::newRow("a hand-edited list")
            << QByteArray("[NT%20Books]\nPoints=1,5\n") << "NT Books"
            << "Points"
            << "1,5";
        QTest::newRow("a typed value split by quotes")
            << QByteArray("[NT%20Books]\nPoints=\"@Var\"iant(<00 00 00 02 00 0f 42 3f>)\n")
            << "NT Books"
            << "Points"
            << "@Variant(<00 00 00 02 00 0f 42 3f>)";
        QTest::newRow("a slash in a key is its own key")
            << QByteArray("[NT%20Books]\nPoints/=15\nPoints=7\n") << "NT Books"
            << "Points"
            << "7";
        QTest::newRow("names with blanks written plainly")
            << QByteArray("[NT Books]\n Points = 8 \n") << "NT Books"
            << "Points"
            << "8";
        QTest::newRow("a byte order mark")
            << QByteArray("\xEF\xBB\xBF[NT%20Books]\nPoints=6\n") << "NT Books"
            << "Points"
            << "6";
        QTest::newRow("the last of two lines counts")
            << QByteArray("[NT%20Books]\nPoints=1\n[Settings]\n[NT%20Books]\nPoints=2\n")
            << "NT Books"
            << "Points"
            << "2";
        QTest::newRow("a header without its bracket")
            << QByteArray("[NT%20Books\nPoints=\"500\n") << "NT Books"
            << "Points"
            << "500";
        QTest::newRow("keys under a damaged header are not read")
            << QByteArray("[NT%20Books]\nPoints=1\n[NT\x01]\nPoints=2\n") << "NT Books"
            << "Points"
            << "1";
        static const char nul[] = "[NT%20Books]\nPoi\0nts=3\nPoints=4\n";
        QTest::newRow("a line with a NUL is skipped, not the file")
            << QByteArray::fromRawData(nul, sizeof nul - 1) << "NT Books"
            << "Points"
            << "4";
        QTest::newRow("a comment") << QByteArray("[NT%20Books]\n;Points=3\n") << "NT Books"
                                   << "Points"
                                   << "<absent>";
        QTest::newRow("a wide escape")
            << QByteArray("[%U00DCber]\nk=v\n") << QString::fromUtf8("Über") << "k"
            << "v";
    }
    void fileTextsRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        storeFile(file);
        QCOMPARE(ReadSetting(section, key, "<absent>"), expected);
    }

    // A typed value nested deep used to take the reader down with it.
    void aDeeplyNestedTypedValueIsJustText()
    {
        QByteArray value;
        for (int i = 0; i < 30000; ++i)
            value += "\"@Var\"iant(";
        storeFile("[Settings]\nSound%20Option=" + value + "\n[NT%20Books]\nPoints=500\n");
        QCOMPARE(bestOf("NT Books"), 500);
        QVERIFY(!parseOptionText(ReadSetting("Settings", "Sound Option", "True")));
        QCOMPARE(KeepBest("NT Books", 600).outcome, Outcome::done());
        QCOMPARE(bestOf("NT Books"), 600);
    }

    // A save replaces the whole file and keeps everything it held, known or not, in order.
    void aSaveKeepsEverySectionAndKey()
    {
        storeFile("Loose=1\n[Notes]\nb=2\na=\"x, y\"\n[NT%20Books]\nName=\nPoints=5\n"
                  "Points/=15\n[Settings]\nApp%20Path=C:\\\\Quorvane\r\n");
        QVERIFY(WriteSetting("NT Books", "Points", "9"));
        QVERIFY(WriteSetting("Christ Life", "Points", "3"));
        QCOMPARE(readFile(env.settingsFile()),
                 QByteArray("Loose=1\n\n[Notes]\nb=2\na=\"x, y\"\n\n[NT%20Books]\nName=\nPoints=9\n"
                            "Points%2F=15\n\n[Settings]\nApp%20Path=\"C:\\\\Quorvane\"\n\n"
                            "[Christ%20Life]\nPoints=3\n"));
        QCOMPARE(ReadSetting("Settings", "App Path", ""), QStringLiteral("C:\\Quorvane"));
        QCOMPARE(ReadSetting("NT Books", "Points/", ""), QStringLiteral("15"));
    }

    void theExitSaveIsOneReplacement()
    {
        QStringList seen;
        SettingsFile::hooks().writeObserver = [&seen](const QString &, const QString &key,
                                                      const QString &) { seen << key; };
        storeFile("[NT%20Books]\nPoints=5\n");
        const auto inode = [this] {
            struct stat st
            {};
            return ::stat(QFile::encodeName(env.settingsFile()).constData(), &st) == 0 ? st.st_ino
                                                                                       : ino_t(0);
        };
        const ino_t before = inode();
        QCOMPARE(WriteSettings("Settings", {{"Version", "1.0"}, {"Sound Option", "False"}}),
                 Outcome::done());
        QCOMPARE(seen, QStringList({"Version", "Sound Option"}));
        QVERIFY(inode() != before);
        QCOMPARE(readFile(env.settingsFile()),
                 QByteArray("[NT%20Books]\nPoints=5\n\n[Settings]\nVersion=1.0\n"
                            "Sound%20Option=False\n"));
        QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
    }

    // Forgetting a best: the keys go in one whole-file save, with their section once it is
    // empty; everything else stays as it was, in order.
    void forgettingABest_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("after"); // empty: the file is not written at all
        QTest::newRow("the section goes with its last key")
            << QByteArray(
                   "[Notes]\nb=2\n[NT%20Books]\nName=\nPoints=732\n[Settings]\nVersion=1.0\n")
            << QByteArray("[Notes]\nb=2\n\n[Settings]\nVersion=1.0\n");
        QTest::newRow("other keys of the section stay")
            << QByteArray("[NT%20Books]\nName=\nNote=mine\nPoints=732\n")
            << QByteArray("[NT%20Books]\nNote=mine\n");
        QTest::newRow("nothing to remove writes nothing")
            << QByteArray("[OT%20Books]\nPoints=5\n") << QByteArray();
    }
    void forgettingABest()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, after);
        storeFile(file);
        const struct stat before = [this] {
            struct stat st
            {};
            ::stat(QFile::encodeName(env.settingsFile()).constData(), &st);
            return st;
        }();
        QCOMPARE(ForgetBest("NT Books", 732),
                 after.isEmpty() ? Outcome::notNeeded() : Outcome::done());
        struct stat now
        {};
        ::stat(QFile::encodeName(env.settingsFile()).constData(), &now);
        if (after.isEmpty()) {
            QCOMPARE(now.st_ino, before.st_ino);
            QCOMPARE(readFile(env.settingsFile()), file);
        } else {
            QVERIFY(now.st_ino != before.st_ino); // replaced whole, as every save
            QCOMPARE(readFile(env.settingsFile()), after);
        }
        QCOMPARE(ReadSetting("NT Books", "Points", "absent"), QStringLiteral("absent"));
        QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
    }

    void aRefusedForgetChangesNothing()
    {
        storeFile("[NT%20Books]\nName=\nPoints=732\n");
        const int folder = ::open(QFile::encodeName(env.settingsFolder()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        QCOMPARE(::flock(folder, LOCK_EX), 0);
        SettingsFile::hooks().lockWait = 20ms;
        QCOMPARE(ForgetBest("NT Books", 732), Outcome::refused(Refusal::Busy));
        ::close(folder);
        QCOMPARE(readFile(env.settingsFile()), QByteArray("[NT%20Books]\nName=\nPoints=732\n"));
        // A store with nothing in it has nothing to forget, and creates nothing.
        env.reset();
        QCOMPARE(ForgetBest("NT Books", 732), Outcome::notNeeded());
        QVERIFY(!QFileInfo::exists(env.settingsFile()));
    }

    void keepingABest_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint32>("score");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint32>("best"); // the best stored after the step, or NoBest
        QTest::newRow("first") << QByteArray() << 682 << int(Outcome::Done) << 682;
        QTest::newRow("beaten") << QByteArray("[NT%20Books]\nPoints=500\n") << 501
                                << int(Outcome::Done) << 501;
        QTest::newRow("equal") << QByteArray("[NT%20Books]\nPoints=500\n") << 500
                               << int(Outcome::NotNeeded) << 500;
        QTest::newRow("lower") << QByteArray("[NT%20Books]\nPoints=500\n") << -3
                               << int(Outcome::NotNeeded) << 500;
        QTest::newRow("not a number counts as 0")
            << QByteArray("[NT%20Books]\nPoints=abc\n") << 1 << int(Outcome::Done) << 1;
        QTest::newRow("not beaten by the default, and nothing stored")
            << QByteArray() << -99999 << int(Outcome::NotNeeded) << NoBest;
    }
    void keepingABest()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint32, score);
        QFETCH(int, result);
        QFETCH(qint32, best);
        if (!file.isNull())
            storeFile(file);
        const QByteArray before = readFile(env.settingsFile());
        const Best kept = KeepBest("NT Books", score);
        QCOMPARE(int(kept.outcome.result), result);
        QCOMPARE(kept.points, best == NoBest ? std::nullopt : std::optional(best));
        if (result == Outcome::Done) {
            QCOMPARE(ReadSetting("NT Books", "Points", "?"), QString::number(score));
            QCOMPARE(ReadSetting("NT Books", "Name", "?"), QString());
        } else {
            QCOMPARE(readFile(env.settingsFile()), before);
        }
    }

    // Another copy holds the store: the save waits its limit, then says so, and the best that
    // is on disk is named.
    void aHeldLockIsReportedBusy()
    {
        storeFile("[NT%20Books]\nPoints=500\n");
        const int folder = ::open(QFile::encodeName(env.settingsFolder()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        QCOMPARE(::flock(folder, LOCK_EX), 0);
        SettingsFile::hooks().lockWait = 50ms;
        QElapsedTimer waited;
        waited.start();
        const Best kept = KeepBest("NT Books", 900);
        QVERIFY(!WriteSetting("Settings", "Version", "1.0"));
        QVERIFY(waited.elapsed() < 2000);
        QCOMPARE(kept.outcome, Outcome::refused(Refusal::Busy));
        QCOMPARE(kept.points, 500);
        // No better score needs no save, and a plain read is enough to say so.
        QCOMPARE(KeepBest("NT Books", 400).outcome, Outcome::notNeeded());
        ::close(folder);
        QCOMPARE(KeepBest("NT Books", 900).outcome, Outcome::done());
    }

    // Whatever is in the settings file's place, reading never blocks, never reads without end,
    // and a save never replaces what is not a file.
    void onlyARegularFileIsRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe") << "fifo";
        QTest::newRow("a link to a device") << "/dev/null";
        QTest::newRow("a link to an endless device") << "/dev/zero";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a loop of links") << "loop";
    }
    void onlyARegularFileIsRead()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(env.settingsFolder()));
        const QByteArray file = QFile::encodeName(env.settingsFile());
        if (kind == "fifo")
            QCOMPARE(::mkfifo(file.constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(env.settingsFile()));
        else if (kind == "loop")
            QCOMPARE(::symlink("Quorvane.ini", file.constData()), 0);
        else
            QCOMPARE(::symlink(QFile::encodeName(kind).constData(), file.constData()), 0);
        struct stat before
        {};
        QCOMPARE(::stat(kind.startsWith('/') ? QFile::encodeName(kind).constData() : "/", &before),
                 0);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("-99999"));
        const Best kept = KeepBest("NT Books", 300);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(kept.outcome, Outcome::refused(Refusal::NotAFile));
        QCOMPARE(kept.points, std::nullopt);
        // The store cannot be read: the options are not read either.
        QCOMPARE(ReadSettings("Settings"), std::nullopt);
        QVERIFY(!WriteSetting("Settings", "Version", "1.0"));

        // Still what it was, and nothing staged left beside it.
        const QFileInfo after(env.settingsFile());
        if (kind == "fifo") {
            struct stat st
            {};
            QCOMPARE(::lstat(file.constData(), &st), 0);
            QVERIFY(S_ISFIFO(st.st_mode));
        } else if (kind == "folder") {
            QVERIFY(after.isDir());
        } else {
            QVERIFY(after.isSymLink());
        }
        if (kind.startsWith('/')) {
            struct stat now
            {};
            QCOMPARE(::stat(QFile::encodeName(kind).constData(), &now), 0);
            QVERIFY(S_ISCHR(now.st_mode));
            QCOMPARE(now.st_rdev, before.st_rdev);
        }
        QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
    }

    // A linked settings file stays a link: saves go to its target, whole, staged beside it.
    void aLinkIsSavedThroughToItsTarget_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("a link to a file") << true;
        QTest::newRow("a link to a file not made yet") << false;
    }
    void aLinkIsSavedThroughToItsTarget()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("kept.ini"));
        if (targetExists) {
            QVERIFY(writeFile(target, "[Settings]\nApp%20Path=C:\\\\Quorvane\n[OT%20Books]\n"
                                      "Points=77\n"));
        }
        QVERIFY(QDir().mkpath(env.settingsFolder()));
        QVERIFY(QFile::link(target, env.settingsFile()));

        QCOMPARE(KeepBest("NT Books", 300).outcome, Outcome::done());
        QVERIFY(QFileInfo(env.settingsFile()).isSymLink());
        QCOMPARE(QFileInfo(env.settingsFile()).symLinkTarget(), target);
        QCOMPARE(ReadSetting("NT Books", "Points", "?"), QStringLiteral("300"));
        QVERIFY(readFile(target).contains("Points=300"));
        if (targetExists) {
            QCOMPARE(bestOf("OT Books"), 77);
            QCOMPARE(ReadSetting("Settings", "App Path", ""), QStringLiteral("C:\\Quorvane"));
        }
        QCOMPARE(strayFiles(elsewhere.path()), QStringList({"kept.ini"}));
        QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
    }

    // A file far larger than any this program writes is read no further than its first MiB,
    // at once, and what that MiB holds counts.
    void aHugeFileIsReadOnlyAsFarAsItsFirstMiB()
    {
        storeFile("[NT%20Books]\nPoints=500\n[Settings]\nSound%20Option=False\n");
        QFile file(env.settingsFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(qint64(1) << 30)); // sparse: no disk taken
        file.close();
        const qint64 start = threadCpuMs();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(bestOf("NT Books"), 500);
        QCOMPARE(ReadSetting("Settings", "Sound Option", ""), QStringLiteral("False"));
        const qint64 spent = threadCpuMs() - start;
        QVERIFY2(spent < 2000, qPrintable(QString::number(spent)));
        // A save keeps what could be read and leaves a file of the usual size.
        QCOMPARE(KeepBest("NT Books", 900).outcome, Outcome::done());
        QVERIFY(QFileInfo(env.settingsFile()).size() < 1024);
        QCOMPARE(ReadSetting("Settings", "Sound Option", ""), QStringLiteral("False"));
    }

    // A MiB of short lines names some hundred thousand keys or sections: reading and saving it
    // must stay in proportion to its size, not to its square (minutes).
    void aFileOfManyNamesReadsPromptly_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("fits"); // whether the file as a save writes it is within 1 MiB
        QTest::newRow("keys") << QByteArray("k%1=v\n") << true;
        // A save writes a blank line between sections, and that would pass the read cap.
        QTest::newRow("sections") << QByteArray("[s%1]\nk=v\n") << false;
    }
    void aFileOfManyNamesReadsPromptly()
    {
        QFETCH(QByteArray, line);
        QByteArray text = "[NT%20Books]\nPoints=500\n";
        for (int i = 0; text.size() < (1 << 20) - 64; ++i)
            text += QString::fromLatin1(line).arg(i).toLatin1();
        storeFile(text);
        const qint64 start = threadCpuMs();
        QCOMPARE(bestOf("NT Books"), 500);
        QFETCH(bool, fits);
        QCOMPARE(KeepBest("NT Books", 600).outcome,
                 fits ? Outcome::done() : Outcome::refused(Refusal::TooLarge));
        QCOMPARE(bestOf("NT Books"), fits ? 600 : 500);
        const qint64 spent = threadCpuMs() - start;
        QVERIFY2(spent < 10000, qPrintable(QString::number(spent)));
    }

    // Nothing is staged outside the settings folder: without a usable temporary folder the
    // store reads and saves as ever.
    void noTemporaryFolderIsNeeded()
    {
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/nonexistent/tmp");
        storeFile("[Settings]\nApp%20Path=C:\\\\Program Files\\\\Quorvane\n[NT%20Books]\n"
                  "Points=900\n");
        const Best kept = KeepBest("NT Books", 300);
        qputenv("TMPDIR", saved);
        QCOMPARE(kept.outcome, Outcome::notNeeded());
        QCOMPARE(kept.points, 900);
        QCOMPARE(bestOf("NT Books"), 900);
    }

    // A save killed halfway leaves its staged file behind; the next save clears it, and
    // nothing else: files of the user's own that look like it stay.
    void aKilledSavesLeftoverIsCleared()
    {
        storeFile("[NT%20Books]\nPoints=5\n");
        const QStringList mine = {"Quorvane.ini.new-settings-draft", "Quorvane.ini.new-1",
                                  "Quorvane.ini.new-1-2.bak", "Quorvane.ini.new--1",
                                  "Quorvane.ini.backup"};
        for (const QString &name : mine)
            QVERIFY(writeFile(QDir(env.settingsFolder()).filePath(name), "mine"));
        QVERIFY(writeFile(env.settingsFile() + ".new-99999-1", "[NT%20Books]\nPoints=9"));
        QVERIFY(WriteSetting("Settings", "Version", "1.0"));
        QStringList left = strayFiles(env.settingsFolder());
        left.sort();
        QStringList expected = mine;
        expected.sort();
        QCOMPARE(left, expected);
        QCOMPARE(bestOf("NT Books"), 5);
    }

    void aRefusedWriteIsReportedNotThrown()
    {
        // A file where the settings folder should be: nothing can be written there.
        QVERIFY(writeFile(env.settingsFolder(), "not a folder"));
        QVERIFY(!WriteSetting("Settings", "Version", "1.0"));
        QCOMPARE(WriteSettings("Settings", {{"Version", "1.0"}}),
                 Outcome::refused(Refusal::NotAFile));
        QCOMPARE(readFile(env.settingsFolder()), QByteArray("not a folder"));
    }

    // The file's text survives a save and a read unchanged, for any values.
    void namesAndValuesRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "True";
        QTest::newRow("empty") << "";
        QTest::newRow("percent") << "100%";
        QTest::newRow("percent escape look-alike") << "%41%U0042";
        QTest::newRow("equals and brackets") << "[a]=b";
        QTest::newRow("quotes and backslash at the end") << "\"x\\";
        QTest::newRow("NUL and a digit after it") << QString::fromUtf16(u"a\u00007", 3);
        QTest::newRow("surrogate pair") << QString::fromUtf8("🙏");
        QTest::newRow("lone low surrogate and a hex digit after it")
            << QString(QChar(0xDDDD)) + QLatin1Char('D');
        QTest::newRow("lone high surrogate at the end") << QLatin1String("a") + QChar(0xD800);
        QTest::newRow("byte-order mark at the start") << QChar(0xFEFF) + QLatin1String("@Variant");
    }
    void namesAndValuesRoundTrip()
    {
        QFETCH(QString, text);
        QCOMPARE(Ini::unescapedValue(Ini::escapedValue(text)), text);
        if (!text.isEmpty())
            QCOMPARE(Ini::unescapedName(Ini::escapedName(text)), std::optional(text));
        Ini::Document doc;
        doc.set(text.isEmpty() ? QStringLiteral("s") : text, QStringLiteral("k"), text);
        const Ini::Document again = Ini::Document::parse(doc.text());
        QCOMPARE(again.value(text.isEmpty() ? QStringLiteral("s") : text, QStringLiteral("k")),
                 std::optional(text));
        QCOMPARE(again.text(), doc.text());
    }

    // A header with junk before it (what a crash, a paste or an editor leaves) starts its
    // section; one with damage inside closes the section above. Either way no key under it
    // reaches the section above, so a best there cannot be taken for another topic's.
    void sectionsNeverBleed_data()
    {
        QTest::addColumn<QByteArray>("glue"); // between the two sections
        QTest::addColumn<QString>("events");  // NT Events' Points as read, or "<absent>"
        const QByteArray nul(4, '\0');
        QTest::newRow("NULs a crash left") << nul << "-50";
        QTest::newRow("a byte-order mark of a pasted file") << QByteArray("\xEF\xBB\xBF") << "-50";
        QTest::newRow("an escape byte") << QByteArray("\x1b") << "-50";
        QTest::newRow("blanks and control bytes") << QByteArray(" \x01\t\x7f ") << "-50";
        QTest::newRow("NULs then a mark") << nul + "\xEF\xBB\xBF"
                                          << "-50";
        QTest::newRow("NULs, the header damaged too") << nul + "[NT%20Ev\x01ents]\n"
                                                      << "<absent>";
        QTest::newRow("a header cut short by NULs") << QByteArray("[NT%20Ev") + nul + "\n"
                                                    << "<absent>";
    }
    void sectionsNeverBleed()
    {
        QFETCH(QByteArray, glue);
        QFETCH(QString, events);
        // The damaged-header rows bring their own (broken) header; the others glue the junk
        // straight before a sound one.
        const QByteArray header = glue.contains('[') ? QByteArray() : QByteArray("[NT%20Events]\n");
        storeFile("[NT%20Books]\nName=\nPoints=5000\n" + glue + header + "Name=\nPoints=-50\n");
        QCOMPARE(bestOf("NT Books"), 5000);
        QCOMPARE(ReadSetting("NT Events", "Points", "<absent>"), events);
        // A quiz of 850 is no new best, and a save keeps both sections apart.
        QCOMPARE(KeepBest("NT Books", 850).outcome, Outcome::notNeeded());
        QCOMPARE(KeepBest("NT Events", 10).outcome, Outcome::done());
        QCOMPARE(bestOf("NT Books"), 5000);
        QCOMPARE(bestOf("NT Events"), 10);
    }

    // The reader reads 1 MiB: a save that would write more is refused and leaves the file as it
    // was, readable with every value, rather than be reported kept and lost on the next read.
    void aSaveNeverPassesTheReadCap()
    {
        // Names that grow by half again when written escaped.
        QByteArray text = "[Notes]\n";
        for (int i = 0; text.size() < 450 * 1024; ++i)
            text += "(" + QByteArray::number(i).rightJustified(6, '0') + ")" + QByteArray(40, '!') +
                    "=x\n";
        text += "[NT%20Books]\nPoints=5000\n[Settings]\nSound%20Option=False\n";
        storeFile(text);
        QVERIFY(Ini::Document::parse(text).text().size() > SettingsFile::MaxBytes);

        const Best kept = KeepBest("NT Books", 6000);
        QCOMPARE(kept.outcome, Outcome::refused(Refusal::TooLarge));
        QCOMPARE(kept.points, 5000);
        QCOMPARE(WriteSettings("Settings", {{"Version", "1.0"}}),
                 Outcome::refused(Refusal::TooLarge));
        QCOMPARE(readFile(env.settingsFile()), text);
        QCOMPARE(bestOf("NT Books"), 5000);
        QCOMPARE(ReadSetting("Settings", "Sound Option", ""), QStringLiteral("False"));
    }

    // Forget removes the best the user confirmed and no other: one kept by another copy after
    // the dialog showed stays, and the refusal says so.
    void forgetRemovesOnlyWhatWasConfirmed()
    {
        storeFile("[OT%20Books]\nName=\nPoints=100\n");
        // Another copy keeps 900 while the dialog names 100.
        QCOMPARE(KeepBest("OT Books", 900).outcome, Outcome::done());
        const QByteArray before = readFile(env.settingsFile());
        QCOMPARE(ForgetBest("OT Books", 100), Outcome::refused(Refusal::Changed));
        QCOMPARE(readFile(env.settingsFile()), before);
        QCOMPARE(bestOf("OT Books"), 900);
        QCOMPARE(ForgetBest("OT Books", 900), Outcome::done());
        QCOMPARE(ReadBest("OT Books"), std::nullopt);
    }

    // Permission bits are the user's word, and root is held to them too (these tests run as
    // root in CI, where access() would say yes to everything).
    void readOnlyMeansReadOnly_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("mode");
        QTest::newRow("file 444") << "file" << 0444;
        QTest::newRow("file 400") << "file" << 0400;
        QTest::newRow("folder 555") << "folder" << 0555;
        QTest::newRow("folder 500") << "folder" << 0500;
    }
    void readOnlyMeansReadOnly()
    {
        QFETCH(QString, what);
        QFETCH(int, mode);
        storeFile("[OT%20Books]\nPoints=100\n[Settings]\nSound%20Option=False\n");
        const QByteArray before = readFile(env.settingsFile());
        const QByteArray path =
            QFile::encodeName(what == "file" ? env.settingsFile() : env.settingsFolder());
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
        const Best kept = KeepBest("OT Books", 900);
        const Outcome options = WriteSettings("Settings", {{"Sound Option", "True"}});
        const Outcome forgot = ForgetBest("OT Books", 100);
        ::chmod(path.constData(), what == "file" ? 0600 : 0700);
        QCOMPARE(kept.outcome, Outcome::refused(Refusal::ReadOnly));
        QCOMPARE(kept.points, 100);
        QCOMPARE(options, Outcome::refused(Refusal::ReadOnly));
        QCOMPARE(forgot, Outcome::refused(Refusal::ReadOnly));
        QCOMPARE(readFile(env.settingsFile()), before);
        // Nothing to write is no refusal, read-only or not.
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
        QCOMPARE(KeepBest("OT Books", 50).outcome, Outcome::notNeeded());
        ::chmod(path.constData(), what == "file" ? 0600 : 0700);
    }

    // Whatever keeps the store from being read, the options are not read from it: a file that
    // may not be read (mode 0000, root too), a folder, a pipe in its place.
    void anUnreadableStoreIsNoStore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("mode 0000") << "0000";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a pipe") << "fifo";
    }
    void anUnreadableStoreIsNoStore()
    {
        QFETCH(QString, kind);
        const QByteArray file = QFile::encodeName(env.settingsFile());
        if (kind == "0000") {
            storeFile("[Settings]\nSound%20Option=True\n[NT%20Books]\nPoints=5\n");
            QCOMPARE(::chmod(file.constData(), 0), 0);
        } else {
            QVERIFY(QDir().mkpath(env.settingsFolder()));
            QVERIFY(kind == "folder" ? QDir().mkpath(env.settingsFile())
                                     : ::mkfifo(file.constData(), 0600) == 0);
        }
        QCOMPARE(ReadSettings("Settings"), std::nullopt);
        QCOMPARE(ReadBest("NT Books"), std::nullopt);
        const Best kept = KeepBest("NT Books", 10);
        QCOMPARE(kept.outcome,
                 Outcome::refused(kind == "0000" ? Refusal::Unreadable : Refusal::NotAFile));
        QCOMPARE(kept.points, std::nullopt);
        // A store that is not there yet is an empty one.
        env.reset();
        QCOMPARE(ReadSettings("Settings"), std::optional(QHash<QString, QString>()));
    }

    // The rename is done but the folder cannot be flushed: the new text is in place, yet a power
    // cut may still undo it, so the save is not reported as made. The next save flushes again.
    void aFailedFolderFlushIsNotReportedKept()
    {
        storeFile("[NT%20Books]\nPoints=500\n");
        SettingsFile::hooks().folderFlushFails = true;
        const Best kept = KeepBest("NT Books", 600);
        SettingsFile::hooks().folderFlushFails = false;
        QCOMPARE(kept.outcome, Outcome::refused(Refusal::Failed));
        // The caption may name only what the file holds, and it holds the new text.
        QCOMPARE(kept.points, 600);
        QCOMPARE(bestOf("NT Books"), 600);
        QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
        QCOMPARE(KeepBest("NT Books", 700).outcome, Outcome::done());
    }

    // What a save would not write back (past the read cap, a line the reader could not read or
    // found ambiguous, an earlier value of a key) is kept: the old file whole, beside the new
    // one, once; the next save has nothing more to keep.
    void whatASaveWouldDropIsKeptWhole_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<qint32>("best"); // as read before the save
        QByteArray large = "[Notes]\nlong=" + QByteArray(1 << 20, 'n') + "\n";
        QTest::newRow("a best past the read cap") << large + "[NT%20Books]\nPoints=5000\n"
                                                  << "NT Books" << NoBest;
        QTest::newRow("two files glued, the first without its last line end")
            << QByteArray("[NT%20Books]\nName=\nPoints=5000[NT%20Events]\nPoints=-50\n")
            << "NT Books" << 5000;
        QTest::newRow("text before a header on its line")
            << QByteArray("[NT%20Books]\nPoints=5000\nnotes[NT%20Events]\nPoints=-50\n")
            << "NT Books" << 5000;
        QTest::newRow("a key given twice")
            << QByteArray("[NT%20Books]\nPoints=5000\nPoints=836\n") << "NT Books" << 836;
        QTest::newRow("a comment")
            << QByteArray("; my scores\n[NT%20Books]\nPoints=5000\n") << "NT Books" << 5000;
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("[NT%20Books]\nPoints=5000\nName=\xff\xfe\n") << "NT Books" << 5000;
    }
    void whatASaveWouldDropIsKeptWhole()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, topic);
        QFETCH(qint32, best);
        storeFile(file);
        QCOMPARE(ReadBest(topic), best == NoBest ? std::nullopt : std::optional(best));
        // No key of another section is read into this one.
        QCOMPARE(ReadBest("NT Events"), std::nullopt);
        // A save that changes nothing keeps nothing.
        if (best != NoBest) {
            QCOMPARE(KeepBest(topic, best - 1).outcome, Outcome::notNeeded());
            QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
        }

        const Best kept = KeepBest(topic, 9000);
        QCOMPARE(kept.outcome, Outcome::done());
        QVERIFY(!kept.keptCopy.isEmpty());
        QCOMPARE(strayFiles(env.settingsFolder()),
                 QStringList{QFileInfo(kept.keptCopy).fileName()});
        QVERIFY(QFileInfo(kept.keptCopy).fileName().startsWith("Quorvane.ini.damaged-"));
        QCOMPARE(readFile(kept.keptCopy), file);
        QCOMPARE(bestOf(topic), 9000);
        // Said once: what was written is read whole, and the exit save keeps nothing more.
        QCOMPARE(WriteSettings("Settings", {{"Sound Option", "True"}}), Outcome::done());
        QCOMPARE(KeepBest(topic, 9001).keptCopy, QString());
        QCOMPARE(strayFiles(env.settingsFolder()).size(), 1);
    }

    // A file the program wrote, or one written by hand in the same shapes, is written back
    // without a copy, and a value that would read as a glued header is written quoted.
    void aFileReadWholeIsWrittenBackWithoutACopy()
    {
        storeFile(
            "\xEF\xBB\xBF[NT%20Books]\r\nName = \r\n  Points=5000\r\n\r\n[Notes]\nk=\"a, b\"\n");
        QCOMPARE(WriteSettings("Settings", {{"App Path", "/srv/[old]"}, {"Timer", "x"}}),
                 Outcome::done());
        QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
        QCOMPARE(ReadSetting("Settings", "App Path", ""), QStringLiteral("/srv/[old]"));
        QCOMPARE(ReadSetting("Settings", "Timer", ""), QStringLiteral("x"));
        QCOMPARE(ReadSetting("Notes", "k", ""), QStringLiteral("a, b"));
        QCOMPARE(bestOf("NT Books"), 5000);
        QCOMPARE(KeepBest("NT Books", 6000).keptCopy, QString());
        QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
    }

    // Run as root on a user's files (sudo -E, su -m), the files and folders a save writes keep
    // the user as their owner, so that the user's later runs can still save.
    void aSaveByRootKeepsTheOwner()
    {
        if (::geteuid() != 0)
            QSKIP("needs root");
        const uid_t user = 65534; // nobody
        const gid_t group = 65534;
        const QString config = QFileInfo(env.settingsFolder()).path();
        QVERIFY(QDir().mkpath(config));
        QVERIFY(::chown(QFile::encodeName(config).constData(), user, group) == 0);
        // No folder and no file yet: both are made for the folder's owner.
        QCOMPARE(KeepBest("NT Books", 100).outcome, Outcome::done());
        const auto ownerOf = [](const QString &path) {
            struct stat st
            {};
            return ::lstat(QFile::encodeName(path).constData(), &st) == 0
                       ? std::pair<uint, uint>(st.st_uid, st.st_gid)
                       : std::pair<uint, uint>(0, 0);
        };
        const std::pair<uint, uint> theUser(user, group);
        QCOMPARE(ownerOf(env.settingsFolder()), theUser);
        QCOMPARE(ownerOf(env.settingsFile()), theUser);
        // A file of the user's in a folder of root's: the file keeps its owner, and so does
        // the copy kept of it.
        QVERIFY(::chown(QFile::encodeName(env.settingsFolder()).constData(), 0, 0) == 0);
        storeFile("[NT%20Books]\nPoints=100\n;note\n");
        QVERIFY(::chown(QFile::encodeName(env.settingsFile()).constData(), user, group) == 0);
        const Best kept = KeepBest("NT Books", 200);
        QCOMPARE(kept.outcome, Outcome::done());
        QCOMPARE(ownerOf(env.settingsFile()), theUser);
        QCOMPARE(ownerOf(kept.keptCopy), theUser);
        QCOMPARE(WriteSettings("Settings", {{"Sound Option", "True"}}), Outcome::done());
        QCOMPARE(ownerOf(env.settingsFile()), theUser);
    }

    // Every promise of the store, for generated files and sequences of operations, checked
    // against a model after every step (see SettingsProperty.h): as many as the build chooses
    // (fewer under the sanitizers), or QUORVANE_SETTINGS_CASES; a failing seed prints, and is
    // kept as a row of its own below.
    void generatedCases_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QByteArray>("file"); // null: made from the seed
        const int cases = qEnvironmentVariableIntValue("QUORVANE_SETTINGS_CASES");
        for (quint32 seed = 1; seed <= quint32(cases > 0 ? cases : QUORVANE_GENERATED_CASES);
             ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << QByteArray();
        // What the generator found, kept as files of their own. A header without keys is not
        // written by a save, so a best kept under it later lands at the end of the file: the
        // model once kept its place.
        QTest::newRow("found: a header without keys, filled after a save")
            << 1793u << QByteArray("[Settings]\nVersion=1.0\n[NT%20Events]\n[Notes]\nk=v\n");
        QByteArray grows = "[Notes]\n";
        for (int i = 0; grows.size() < 450 * 1024; ++i)
            grows += "(" + QByteArray::number(i) + ")" + QByteArray(40, '!') + "=x\n";
        QTest::newRow("the exit save past the cap")
            << 7u << grows + "[NT%20Books]\nPoints=5000\n[Settings]\nSound%20Option=False\n";
        QTest::newRow("NULs a crash left before a header")
            << 11u
            << QByteArray("[NT%20Books]\nName=\nPoints=5000\n\0\0\0\0[NT%20Events]\nPoints=-50\n",
                          60);
        QTest::newRow("a best past the read cap")
            << 13u << "[Notes]\nlong=" + QByteArray(1 << 20, 'n') + "\n[NT%20Books]\nPoints=5000\n";
        QTest::newRow("two files glued, the first without its last line end")
            << 17u << QByteArray("[NT%20Books]\nName=\nPoints=5000[NT%20Events]\nPoints=-50\n");
        QTest::newRow("text before a header")
            << 19u << QByteArray("x=1 [NT%20Books]\nPoints=5000\n");
        QTest::newRow("a key given twice")
            << 23u << QByteArray("[NT%20Books]\nPoints=5000\nPoints=836\n");
    }
    void generatedCases()
    {
        QFETCH(quint32, seed);
        QFETCH(QByteArray, file);
        // In memory where the system offers it: these cases prove the store's logic, thousands
        // of times; what reaches the disk is proven by tst_durability.
        static QTemporaryDir memory(
            QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/quorvane-XXXXXX") : QString());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(memory.path()));
        QDir(memory.filePath("Quorvane")).removeRecursively();
        const QString broken =
            (file.isNull() ? SettingsProperty::Case(seed) : SettingsProperty::Case(seed, file))
                .run(8);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    void optionTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // 1 on, 0 off, -1 no conversion
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("False") << "False" << 0;
        QTest::newRow("lower case") << "true" << 1;
        QTest::newRow("upper case") << "FALSE" << 0;
        QTest::newRow("blanks around") << " True " << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("minus one") << "-1" << 1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("word") << "Maybe" << -1;
        QTest::newRow("yes") << "yes" << -1;
        QTest::newRow("fraction") << "0.5" << -1;
    }
    void optionTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<bool> on = parseOptionText(text);
        QCOMPARE(on.has_value() ? int(*on) : -1, expected);
    }

    void optionTextsRoundTrip()
    {
        QCOMPARE(optionText(true), QStringLiteral("True"));
        QCOMPARE(optionText(false), QStringLiteral("False"));
        QCOMPARE(parseOptionText(optionText(true)), std::optional<bool>(true));
        QCOMPARE(parseOptionText(optionText(false)), std::optional<bool>(false));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
