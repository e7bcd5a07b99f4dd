#include "settings/IniText.h"
#include "settings/SettingsStore.h"
#include "settings/StoredBest.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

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
        return storedBest(ReadSetting(topic, QStringLiteral("Points"), QStringLiteral("-99999")));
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
        QCOMPARE(KeepBest("NT Books", 600).outcome, BestKept::Kept);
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
        setSettingsWriteObserver(
            [&seen](const QString &, const QString &key, const QString &) { seen << key; });
        storeFile("[NT%20Books]\nPoints=5\n");
        const auto inode = [this] {
            struct stat st
            {};
            return ::stat(QFile::encodeName(env.settingsFile()).constData(), &st) == 0 ? st.st_ino
                                                                                       : ino_t(0);
        };
        const ino_t before = inode();
        QCOMPARE(WriteSettings("Settings", {{"Version", "1.0"}, {"Sound Option", "False"}}),
                 Refusal::None);
        QCOMPARE(seen, QStringList({"Version", "Sound Option"}));
        QVERIFY(inode() != before);
        QCOMPARE(readFile(env.settingsFile()),
                 QByteArray("[NT%20Books]\nPoints=5\n\n[Settings]\nVersion=1.0\n"
                            "Sound%20Option=False\n"));
        QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
    }

    // Forgetting a best: the keys go in one whole-file save, with their section once it is
    // empty; everything else stays as it was, in order.
    void removingKeys_data()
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
    void removingKeys()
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
        QCOMPARE(RemoveSettings("NT Books", {"Points", "Name"}), Refusal::None);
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

    void aRefusedRemovalChangesNothing()
    {
        storeFile("[NT%20Books]\nName=\nPoints=732\n");
        const int folder = ::open(QFile::encodeName(env.settingsFolder()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        QCOMPARE(::flock(folder, LOCK_EX), 0);
        setSettingsLockWait(20ms);
        QCOMPARE(RemoveSettings("NT Books", {"Points", "Name"}), Refusal::Busy);
        ::close(folder);
        QCOMPARE(readFile(env.settingsFile()), QByteArray("[NT%20Books]\nName=\nPoints=732\n"));
        // A store with nothing in it has nothing to remove, and creates nothing.
        env.reset();
        QCOMPARE(RemoveSettings("NT Books", {"Points"}), Refusal::None);
        QVERIFY(!QFileInfo::exists(env.settingsFile()));
    }

    void keepingABest_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint32>("score");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<qint32>("best"); // the best stored after the step
        QTest::newRow("first") << QByteArray() << 682 << int(BestKept::Kept) << 682;
        QTest::newRow("beaten") << QByteArray("[NT%20Books]\nPoints=500\n") << 501
                                << int(BestKept::Kept) << 501;
        QTest::newRow("equal") << QByteArray("[NT%20Books]\nPoints=500\n") << 500
                               << int(BestKept::NotBetter) << 500;
        QTest::newRow("lower") << QByteArray("[NT%20Books]\nPoints=500\n") << -3
                               << int(BestKept::NotBetter) << 500;
        QTest::newRow("not a number counts as 0")
            << QByteArray("[NT%20Books]\nPoints=abc\n") << 1 << int(BestKept::Kept) << 1;
        QTest::newRow("not beaten by the default")
            << QByteArray() << -99999 << int(BestKept::NotBetter) << -99999;
    }
    void keepingABest()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint32, score);
        QFETCH(int, outcome);
        QFETCH(qint32, best);
        if (!file.isNull())
            storeFile(file);
        const QByteArray before = readFile(env.settingsFile());
        const BestKept kept = KeepBest("NT Books", score);
        QCOMPARE(int(kept.outcome), outcome);
        QCOMPARE(kept.best, best);
        QCOMPARE(kept.why, Refusal::None);
        if (outcome == BestKept::Kept) {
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
        setSettingsLockWait(50ms);
        QElapsedTimer waited;
        waited.start();
        const BestKept kept = KeepBest("NT Books", 900);
        QVERIFY(!WriteSetting("Settings", "Version", "1.0"));
        QVERIFY(waited.elapsed() < 2000);
        ::close(folder);
        QCOMPARE(kept.outcome, BestKept::Refused);
        QCOMPARE(kept.why, Refusal::Busy);
        QCOMPARE(kept.best, 500);
        QCOMPARE(KeepBest("NT Books", 400).outcome, BestKept::NotBetter);
        QCOMPARE(KeepBest("NT Books", 900).outcome, BestKept::Kept);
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
        const BestKept kept = KeepBest("NT Books", 300);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(kept.outcome, BestKept::Refused);
        QCOMPARE(kept.why, Refusal::NotAFile);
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

        QCOMPARE(KeepBest("NT Books", 300).outcome, BestKept::Kept);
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
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(bestOf("NT Books"), 500);
        QCOMPARE(ReadSetting("Settings", "Sound Option", ""), QStringLiteral("False"));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // A save keeps what could be read and leaves a file of the usual size.
        QCOMPARE(KeepBest("NT Books", 900).outcome, BestKept::Kept);
        QVERIFY(QFileInfo(env.settingsFile()).size() < 1024);
        QCOMPARE(ReadSetting("Settings", "Sound Option", ""), QStringLiteral("False"));
    }

    // A MiB of short lines names some hundred thousand keys or sections: reading and saving it
    // must stay in proportion to its size, not to its square (minutes).
    void aFileOfManyNamesReadsPromptly_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("keys") << QByteArray("k%1=v\n");
        QTest::newRow("sections") << QByteArray("[s%1]\nk=v\n");
    }
    void aFileOfManyNamesReadsPromptly()
    {
        QFETCH(QByteArray, line);
        QByteArray text = "[NT%20Books]\nPoints=500\n";
        for (int i = 0; text.size() < (1 << 20) - 64; ++i)
            text += QString::fromLatin1(line).arg(i).toLatin1();
        storeFile(text);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(bestOf("NT Books"), 500);
        QCOMPARE(KeepBest("NT Books", 600).outcome, BestKept::Kept);
        QCOMPARE(bestOf("NT Books"), 600);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    // Nothing is staged outside the settings folder: without a usable temporary folder the
    // store reads and saves as ever.
    void noTemporaryFolderIsNeeded()
    {
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/nonexistent/tmp");
        storeFile("[Settings]\nApp%20Path=C:\\\\Program Files\\\\Quorvane\n[NT%20Books]\n"
                  "Points=900\n");
        const BestKept kept = KeepBest("NT Books", 300);
        qputenv("TMPDIR", saved);
        QCOMPARE(kept.outcome, BestKept::NotBetter);
        QCOMPARE(kept.best, 900);
        QCOMPARE(bestOf("NT Books"), 900);
    }

    // A save killed halfway leaves its staged file behind; the next save clears it.
    void aKilledSavesLeftoverIsCleared()
    {
        storeFile("[NT%20Books]\nPoints=5\n");
        QVERIFY(writeFile(env.settingsFile() + ".new-99999-1", "[NT%20Books]\nPoints=9"));
        QVERIFY(WriteSetting("Settings", "Version", "1.0"));
        QCOMPARE(strayFiles(env.settingsFolder()), QStringList());
        QCOMPARE(bestOf("NT Books"), 5);
    }

    void aRefusedWriteIsReportedNotThrown()
    {
        // A file where the settings folder should be: nothing can be written there.
        QVERIFY(writeFile(env.settingsFolder(), "not a folder"));
        QVERIFY(!WriteSetting("Settings", "Version", "1.0"));
        QCOMPARE(WriteSettings("Settings", {{"Version", "1.0"}}), Refusal::NotAFile);
        QCOMPARE(readFile(env.settingsFolder()), QByteArray("not a folder"));
    }

    void refusalsAreExplainedInPlainWords_data()
    {
        QTest::addColumn<int>("why");
        for (const Refusal why : {Refusal::ReadOnly, Refusal::DiskFull, Refusal::Busy,
                                  Refusal::NotAFile, Refusal::Unreadable, Refusal::Failed})
            QTest::newRow(qPrintable(refusalText(why))) << int(why);
    }
    void refusalsAreExplainedInPlainWords()
    {
        QFETCH(int, why);
        const QString text = refusalText(Refusal(why));
        QVERIFY(!text.isEmpty());
        QVERIFY(text.front().isLower()); // it follows "could not be saved: "
        QVERIFY(!text.endsWith('.'));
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
