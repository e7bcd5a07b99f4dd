// The learners of one computer account: each learner's best scores and history are theirs
// alone, the first learner keeps the program's own files exactly, and the learner list is read
// as strictly as the settings file.
#include "tests/HistoryLook.h"
#include "tests/TestSupport.h"

#include "app/Language.h"
#include "app/frmMain.h"
#include "base/Learner.h"
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "history/HistoryText.h"
#include "kit/Label.h"
#include "learners/Learners.h"
#include "learners/frmLearners.h"
#include "learners/frmWhoIsLearning.h"
#include "lists/ListStore.h"
#include "play/Play.h"
#include "progress/frmClassProgress.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "results/frmScore.h"
#include "settings/IniText.h"
#include "settings/LearnerList.h"
#include "settings/SettingsStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <map>
#include <optional>

#include <ctime>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using LearnerList::NameProblem;

namespace {

// The most learners the README promises, as the number promised.
constexpr int MostLearners = 100;

// Builds one finished quiz in which only the topic and score vary: 27 items, all 27 right in 29
// tries, 60 seconds, all three options on, and one wrong-click pair, Mark and Luke. The end time
// is a fixed UTC noon, so the class-progress test can rebuild the expected "last played" text from
// it. 27 of 29 rounds to the 93 percent accuracy that test expects.
History::QuizRecord quiz(const QString &topic, int score)
{
    History::QuizRecord q;
    q.topic = topic;
    q.ended = QDateTime(QDate(2024, 6, 7), QTime(12, 0), Qt::UTC);
    q.items = 27;
    q.right = 27;
    q.tries = 29;
    q.seconds = 60;
    q.score = score;
    q.soundOn = q.timerOn = q.scoreOn = true;
    q.wrongClicks = {{QStringLiteral("Mark"), QStringLiteral("Luke")}};
    return q;
}

// Reads one learner's progress for a single topic through History::progressOf and returns its quiz
// count. A failed read, or any result other than exactly one row, gives -1. A comparison with 0 or
// with a model's count then fails instead of passing an unreadable history as an empty one. In
// generatedSequences, two such failures sum to -2.
qint64 quizzesOf(const QString &learner, const QString &topic)
{
    QList<History::TopicProgress> out;
    const History::Result read = History::progressOf(learner, {topic}, out);
    return read.ok() && out.size() == 1 ? out.first().quizzes : -1;
}

// Switches the current learner. History::letGo is called first, so whatever History still holds
// for the learner being left is released before Learners::use changes who is current. cleanup and
// every switch in these tests go through here.
void use(const QString &id)
{
    History::letGo();
    Learners::use(id);
}

// Returns the permission bits of `path` as lstat reports them, with setuid, setgid and sticky
// included. A symbolic link gives its own mode, not its target's. A missing path gives 0, so a
// comparison with 0600u or 0700u also fails when nothing was made. A folder made with mode 0700
// returns 0700u, which is 448.
uint modeOf(const QString &path)
{
    struct stat st
    {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every file and folder under `root`, as paths relative to it.
QStringList tree(const QString &root)
{
    // Hidden and system entries are listed too, so a stray dot file or FIFO left behind shows up
    // in the comparison.
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    // Sorted, so the result compares equal to a literal list whatever order the iterator walked
    // the folders in.
    found.sort();
    return found;
}

// Presses the button named `press` on the next message box, after noting its text.
void answerBox(QStringList &seen, const QString &press)
{
    // The handler records the box's text and then its informative text, so after one box
    // `seen.first()` is the question itself. When no button carries the text `press`, the box is
    // rejected. That closes it as Cancel would, so the click that opened it returns.
    onModal<QMessageBox>([&seen, press](QMessageBox *box) {
        seen << box->text() << box->informativeText();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == press) {
                b->click();
                return;
            }
        }
        box->reject();
    });
}

// Processor time of this thread, in ms: what a loaded machine stretches far less than the
// clock.
double processorMs()
{
    // Zero-initialised, so if clock_gettime fails (its result is not checked), the time reads as 0
    // ms.
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds both turned into ms: 2 s and 500000000 ns give 2000 + 500 = 2500 ms.
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Learners.ini with Ana, `others` learners more, and an entry the list passes over.
QByteArray listWithDamage(int others)
{
    // Two fixed entries come first: Ana under a 32-digit hexadecimal identifier, and Eve under an
    // identifier that is a path, which the reader leaves out, as the "a path for an identifier"
    // row shows. Each further learner gets i + 1 in hexadecimal, zero-padded to 32 digits, and the
    // name "Learner i". So i = 0 gives an identifier ending 0001 and the name "Learner 0"; i = 9
    // gives one ending 000a and "Learner 9".
    QByteArray text = "[Learner 0123456789abcdef0123456789abcdef]\nName=Ana\n"
                      "[Learner ../../etc]\nName=Eve\n";
    for (int i = 0; i < others; ++i)
        text += QStringLiteral("[Learner %1]\nName=Learner %2\n")
                    .arg(i + 1, 32, 16, QLatin1Char('0'))
                    .arg(i)
                    .toUtf8();
    // With `others` = 998, the file holds 1000 readable entries besides the damaged one. A reader
    // capped at 100 keeps the first learner, Ana and the next 98.
    return text;
}

// The two topics the tests keep bests and quizzes under and read progress for. generatedSequences
// draws each best's topic from them and sums quizzesOf over both.
const QStringList Topics = {QStringLiteral("NT Books"), QStringLiteral("OT Events")};

} // namespace

// Each private slot is one test function. QtTest runs init before each one and cleanup after, once
// per data row for slots with a _data function, so every run starts from a reset environment.
class tst_learners : public QObject
{
    Q_OBJECT

private:
    // Supplies the settings file, history file and settings folder the checks compare against. It
    // is reset before every test and, in generatedSequences, before every generated case.
    TestEnvironment env;

private Q_SLOTS:
    void init() { env.reset(); }
    // Leaves the first learner current whatever learner a test switched to or failed under. It
    // goes through use() so the other learner's history is released as well.
    void cleanup() { use(QLatin1String(Learner::First)); }

    // With no learner ever added, keeping a best, a quiz and an option must leave only the files
    // the program kept without learners: one settings file holding both the best and the option,
    // and one history file.
    void oneLearnerKeepsTodaysFiles()
    {
        // A fresh environment reads as a list of one, the first learner, although the listing
        // below shows no list file is ever written here.
        QCOMPARE(LearnerList::read().learners.size(), 1);
        QCOMPARE(KeepBest(QStringLiteral("NT Books"), 732).outcome, Outcome::done());
        QVERIFY(History::record(quiz(QStringLiteral("NT Books"), 732)).ok());
        QCOMPARE(WriteSettings(QStringLiteral("Settings"),
                               {{QStringLiteral("Sound Option"), QStringLiteral("False")}}),
                 Outcome::done());
        // History is let go before the listings below, so the data root is listed while this
        // process holds none of the history.
        History::letGo();
        // The same file, byte for byte, as before learners existed, and nothing else.
        QCOMPARE(
            readFile(env.settingsFile()),
            QByteArray("[NT%20Books]\nName=\nPoints=732\n\n[Settings]\nSound%20Option=False\n"));
        // Only the settings file: neither reading the list nor keeping a best made a learner list
        // or a learners folder.
        QCOMPARE(tree(Learner::configRoot()), QStringList{QStringLiteral("Quorvane.ini")});
        QCOMPARE(History::filePath(), env.historyFile());
        QCOMPARE(tree(Learner::dataRoot()), QStringList{QStringLiteral("history.sqlite")});
        // The last learner reads as the first one, although none was ever remembered.
        QCOMPARE(LearnerList::read().last, QString::fromLatin1(Learner::First));
    }

    void furtherLearnersFilesAreTheirs()
    {
        // Adding writes only the list file, with mode 0600, and makes no folders for the new
        // learner.
        const LearnerList::Change ana = LearnerList::add(QStringLiteral("Ana"));
        QCOMPARE(ana.outcome, Outcome::done());
        QVERIFY(Learner::isId(ana.id));
        // Added, a learner has no files until they keep something.
        QVERIFY(!QFileInfo::exists(Learner::configFolder(ana.id)));
        QVERIFY(!QFileInfo::exists(Learner::dataFolder(ana.id)));
        QCOMPARE(modeOf(LearnerList::filePath()), 0600u);

        // Kept as the first learner before switching. Ana must then read no best for the same
        // topic, and the first learner's 500 must still read back after she keeps 300.
        QCOMPARE(KeepBest(QStringLiteral("NT Books"), 500).outcome, Outcome::done());
        use(ana.id);
        QCOMPARE(ReadBest(QStringLiteral("NT Books")), std::nullopt);
        QCOMPARE(KeepBest(QStringLiteral("NT Books"), 300).outcome, Outcome::done());
        QVERIFY(History::record(quiz(QStringLiteral("NT Books"), 300)).ok());
        QCOMPARE(ReadBest(QStringLiteral("NT Books")), 300);
        // The options stay the computer's.
        QCOMPARE(WriteSettings(QStringLiteral("Settings"),
                               {{QStringLiteral("Timer Option"), QStringLiteral("False")}}),
                 Outcome::done());
        // Written while Ana is current, the option still lands in the computer's settings file.
        // Ana's own file, read next, holds her best alone with no Settings section.
        QVERIFY(readFile(env.settingsFile()).contains("Timer%20Option=False"));
        const QString file = Learner::configFolder(ana.id) + QStringLiteral("/Quorvane.ini");
        QCOMPARE(readFile(file), QByteArray("[NT%20Books]\nName=\nPoints=300\n"));
        QCOMPARE(modeOf(Learner::configFolder(ana.id)), 0700u);
        // The folder holding the learner folders is made 0700 too, not only Ana's own.
        QCOMPARE(modeOf(QFileInfo(Learner::configFolder(ana.id)).path()), 0700u);
        QCOMPARE(modeOf(file), 0600u);
        QCOMPARE(modeOf(Learner::dataFolder(ana.id)), 0700u);
        QCOMPARE(modeOf(History::filePath()), 0600u);
        // History::filePath follows the current learner: while Ana is current, it lies inside her
        // data folder.
        QVERIFY(History::filePath().startsWith(Learner::dataFolder(ana.id) + QLatin1Char('/')));

        use(QLatin1String(Learner::First));
        QCOMPARE(ReadBest(QStringLiteral("NT Books")), 500);
        // progressOf reads another learner's history without switching: the first learner has no
        // NT Books quiz, and Ana has her one.
        QCOMPARE(quizzesOf(QLatin1String(Learner::First), QStringLiteral("NT Books")), 0);
        QCOMPARE(quizzesOf(ana.id, QStringLiteral("NT Books")), 1);
        QList<History::TopicProgress> mine;
        // History::progress reads the current learner's history, here the first learner's, while
        // ReadBestsOf below reads Ana's bests without a switch.
        QVERIFY(History::progress({QStringLiteral("NT Books")}, mine).ok());
        QCOMPARE(mine.first().quizzes, 0);
        QCOMPARE(ReadBestsOf(ana.id, Topics).value(QStringLiteral("NT Books")), 300);
    }

    // Looking at a learner who has kept nothing, as a class view does, returns no bests and 0
    // quizzes. It must make neither of their folders, nor the learners folder above the data one.
    void classViewCreatesNothing()
    {
        const LearnerList::Change ben = LearnerList::add(QStringLiteral("Ben"));
        QCOMPARE(ben.outcome, Outcome::done());
        QCOMPARE(ReadBestsOf(ben.id, Topics), (QHash<QString, qint32>()));
        QCOMPARE(quizzesOf(ben.id, QStringLiteral("NT Books")), 0);
        QVERIFY(!QFileInfo::exists(Learner::configFolder(ben.id)));
        QVERIFY(!QFileInfo::exists(Learner::dataFolder(ben.id)));
        QVERIFY(!QFileInfo::exists(QFileInfo(Learner::dataFolder(ben.id)).path()));
    }

    // Each row gives a name to add, the problem expected, and for an accepted name the name as
    // stored once trimmed. `kept` is not read on refused rows.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<NameProblem>("problem");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << "Ana" << NameProblem::None << "Ana";
        QTest::newRow("trimmed") << "  Ana María \t" << NameProblem::None << "Ana María";
        QTest::newRow("markup is text")
            << "<b>Ben</b> & <i>Co</i>" << NameProblem::None << "<b>Ben</b> & <i>Co</i>";
        // 40 characters is accepted and 41 refused, so the limit is 40 inclusive. The
        // 10000-character row is refused the same way.
        QTest::newRow("forty") << QString(40, QLatin1Char('x')) << NameProblem::None
                               << QString(40, QLatin1Char('x'));
        QTest::newRow("forty-one") << QString(41, QLatin1Char('x')) << NameProblem::TooLong << "";
        QTest::newRow("ten thousand")
            << QString(10000, QLatin1Char('a')) << NameProblem::TooLong << "";
        // Only spaces, so it is empty once trimmed.
        QTest::newRow("empty") << "   " << NameProblem::Empty << "";
        QTest::newRow("line end") << "Ana\nBen" << NameProblem::ControlCharacters << "";
        QTest::newRow("escape") << "Ana\x1b[31m" << NameProblem::ControlCharacters << "";
        // Built with an explicit length of 5 so the zero character stays inside the string instead
        // of ending it.
        QTest::newRow("NUL") << QString::fromUtf16(u"Ana\u0000x", 5)
                             << NameProblem::ControlCharacters << "";
        // U+202E, a bidirectional override, counts as a control character although it lies outside
        // ASCII.
        QTest::newRow("turned round")
            << QString::fromUtf16(u"Ana\u202Enimda") << NameProblem::ControlCharacters << "";
        // names() first renames the first learner to Firstname, so this row is taken only because
        // names are compared without regard to case.
        QTest::newRow("same, other case") << "FIRSTNAME" << NameProblem::Taken << "";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(NameProblem, problem);
        QFETCH(QString, kept);
        // Done in each row, since init resets the list before every row.
        QVERIFY(LearnerList::rename(QLatin1String(Learner::First), QStringLiteral("Firstname"))
                    .outcome == Outcome::done());
        // Captured before the add, so a refused add must leave the list file byte for byte as it
        // was.
        const QByteArray before = readFile(LearnerList::filePath());
        const LearnerList::Change change = LearnerList::add(name);
        QCOMPARE(change.problem, problem);
        const LearnerList::List list = LearnerList::read();
        if (problem != NameProblem::None) {
            QVERIFY(change.outcome.refused());
            QCOMPARE(readFile(LearnerList::filePath()), before);
            return;
        }
        QCOMPARE(change.outcome, Outcome::done());
        QCOMPARE(list.learners.size(), 2);
        QCOMPARE(list.learners.last().name, kept);
        // An accepted name is appended after the first learner, and the list reads back undamaged.
        QVERIFY(!list.damaged);
    }

    void renameAndRemove()
    {
        const QString ana = LearnerList::add(QStringLiteral("Ana")).id;
        const QString ben = LearnerList::add(QStringLiteral("Ben")).id;
        // "ana" collides with Ana although Ben is the one renamed: the check ignores case.
        QCOMPARE(LearnerList::rename(ben, QStringLiteral("ana")).problem, NameProblem::Taken);
        QCOMPARE(LearnerList::rename(ben, QStringLiteral("Benjamin")).outcome, Outcome::done());
        // Renaming to the name already held changes nothing and reports notNeeded.
        QCOMPARE(LearnerList::rename(ben, QStringLiteral("Benjamin")).outcome,
                 Outcome::notNeeded());
        // Remembered as last, so removing Ben below shows the last learner falling back to the
        // first.
        QCOMPARE(LearnerList::remember(ben), Outcome::done());
        QCOMPARE(LearnerList::read().last, ben);
        // The first learner holds the computer's options: it is never removed.
        QVERIFY(LearnerList::remove(QLatin1String(Learner::First)).outcome.refused());

        // Ben keeps a best and a quiz, so he has both a config folder and a data folder to be
        // moved aside.
        use(ben);
        QCOMPARE(KeepBest(QStringLiteral("OT Events"), 900).outcome, Outcome::done());
        QVERIFY(History::record(quiz(QStringLiteral("OT Events"), 900)).ok());
        // Switched away first, so Ben is not the current learner when he is removed.
        use(QLatin1String(Learner::First));
        const QByteArray bests =
            readFile(Learner::configFolder(ben) + QStringLiteral("/Quorvane.ini"));
        const LearnerList::Change gone = LearnerList::remove(ben);
        QCOMPARE(gone.outcome, Outcome::done());
        // One entry per folder: the checks below read the config folder from the first entry and
        // the data folder from the last.
        QCOMPARE(gone.movedAside.size(), 2);
        // Moved aside whole, never deleted.
        QCOMPARE(readFile(gone.movedAside.first() + QStringLiteral("/Quorvane.ini")), bests);
        QVERIFY(QFileInfo(gone.movedAside.last() + QStringLiteral("/history.sqlite")).isFile());
        QVERIFY(gone.movedAside.first().contains(QStringLiteral(".removed-")));
        // Nothing is left at Ben's own config folder path; his bests survive only under the
        // .removed- name.
        QVERIFY(!QFileInfo::exists(Learner::configFolder(ben)));
        const LearnerList::List list = LearnerList::read();
        QCOMPARE(list.learners.size(), 2);
        QCOMPARE(list.learners.last().id, ana);
        // Ben was last; with him gone, the first learner is last again.
        QCOMPARE(list.last, QString::fromLatin1(Learner::First));
        // Removing an identifier no longer on the list is not an error: it reports notNeeded.
        QCOMPARE(LearnerList::remove(ben).outcome, Outcome::notNeeded());
    }

    // Each row names what stands where a learner folder should be. The choices are a symbolic link
    // to another folder, a FIFO, a plain file, or a folder with mode 0. For parent-link, the
    // learners folder itself is a link.
    void learnerFolderNotAFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link") << "link";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("file") << "file";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("learners is a link") << "parent-link";
    }

    void learnerFolderNotAFolder()
    {
        QFETCH(QString, kind);
        const QString ana = LearnerList::add(QStringLiteral("Ana")).id;
        // The target of every link. It must still be empty at the end.
        const QString elsewhere = env.settingsFolder() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        // The same damage is placed at both the config folder and the data folder, so both bests
        // and history meet it.
        for (const QString &folder : {Learner::configFolder(ana), Learner::dataFolder(ana)}) {
            const QString learners = QFileInfo(folder).path();
            const QByteArray at = QFile::encodeName(folder);
            if (kind == QLatin1String("parent-link")) {
                // Makes the folder above the learners folder, then puts a link where the learners
                // folder would be. Every learner folder path then leads through the link.
                QVERIFY(QDir().mkpath(QFileInfo(learners).path()));
                QVERIFY(QFile::link(elsewhere, learners));
                continue;
            }
            // makeFolder then rmdir leaves the learners folder as makeFolder made it, with the
            // learner's own name free for the damage placed next.
            QVERIFY(Learner::makeFolder(folder));
            QVERIFY(QDir().rmdir(folder));
            if (kind == QLatin1String("link"))
                QVERIFY(QFile::link(elsewhere, folder));
            else if (kind == QLatin1String("fifo"))
                QCOMPARE(::mkfifo(at.constData(), 0600), 0);
            else if (kind == QLatin1String("file"))
                QVERIFY(writeFile(folder, "x"));
            else {
                QVERIFY(QDir().mkpath(folder));
                QCOMPARE(::chmod(at.constData(), 0), 0);
            }
        }
        use(ana);
        // Skipped only after the damage is in place. Running as root, a mode 0 folder does not
        // stop reading, so the refusals below would not follow.
        if (kind == QLatin1String("unreadable") && ::geteuid() == 0)
            QSKIP("root reads a folder whatever its bits say");
        // Each keeping is refused and each read comes back empty or failed.
        const Best kept = KeepBest(QStringLiteral("NT Books"), 100);
        QVERIFY(kept.outcome.refused());
        QCOMPARE(ReadBest(QStringLiteral("NT Books")), std::nullopt);
        QVERIFY(!History::record(quiz(QStringLiteral("NT Books"), 100)).ok());
        QList<History::TopicProgress> out;
        QVERIFY(!History::progress(Topics, out).ok());
        QVERIFY(!History::progressOf(ana, Topics, out).ok());
        // A failed progress read still leaves `out` with one entry per topic asked for.
        QCOMPARE(out.size(), Topics.size());
        // Nothing was written where the link leads.
        QCOMPARE(tree(elsewhere), QStringList());
        // Gives a mode 0 folder back its owner's bits. The result is ignored, since for the other
        // kinds the path is not such a folder.
        for (const QString &folder : {Learner::configFolder(ana), Learner::dataFolder(ana)})
            (void)::chmod(QFile::encodeName(folder).constData(), 0700);
    }

    // Each row is raw bytes written as the list file, and the names the reader must return, in
    // order.
    void hostileList_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        const QString first = LearnerList::firstName();
        // Unparseable bytes, a zero byte among them, leave only the first learner.
        QTest::newRow("junk") << QByteArray("\x00\xff\xfe[[[\n=\n\x01", 10) << QStringList{first};
        QTest::newRow("markup kept as text")
            << QByteArray("[Learner 0123456789abcdef0123456789abcdef]\nName=<b>Ana</b>\n")
            << QStringList{first, QStringLiteral("<b>Ana</b>")};
        // The first entry's quoted value carries an escape for a control character. That entry is
        // dropped, while Ben, after it, is still read.
        QTest::newRow("control characters")
            << QByteArray("[Learner 0123456789abcdef0123456789abcdef]\nName=\"A\\x1bna\"\n"
                          "[Learner 1123456789abcdef0123456789abcdef]\nName=Ben\n")
            << QStringList{first, QStringLiteral("Ben")};
        QTest::newRow("too long") << (QByteArray(
                                          "[Learner 0123456789abcdef0123456789abcdef]\nName=") +
                                      QByteArray(10000, 'a') + "\n")
                                  << QStringList{first};
        // Of two names that differ only in case, the first one read is kept and the second
        // dropped.
        QTest::newRow("duplicate names")
            << QByteArray("[Learner 0123456789abcdef0123456789abcdef]\nName=Ana\n"
                          "[Learner 1123456789abcdef0123456789abcdef]\nName=ANA\n")
            << QStringList{first, QStringLiteral("Ana")};
        // Both path-like identifiers are dropped, leaving only the first learner.
        QTest::newRow("a path for an identifier")
            << QByteArray("[Learner ../../../etc]\nName=Eve\n[Learner first/..]\nName=Mal\n")
            << QStringList{first};
        // A section for the first learner names it Teacher. That name is read although the section
        // comes after Ana, and the first learner still leads the list.
        QTest::newRow("first named")
            << QByteArray("[Learners]\nLast=0123456789abcdef0123456789abcdef\n"
                          "[Learner 0123456789abcdef0123456789abcdef]\nName=Ana\n"
                          "[Learner first]\nName=Teacher\n")
            << QStringList{QStringLiteral("Teacher"), QStringLiteral("Ana")};
        // 300 entries with identifiers 0 to 299 in 32 zero-padded hexadecimal digits. The reader
        // keeps the first learner and the first 99 of them, L0 to L98, which makes MostLearners.
        QByteArray many;
        for (int i = 0; i < 300; ++i)
            many += QStringLiteral("[Learner %1]\nName=L%2\n")
                        .arg(i, 32, 16, QLatin1Char('0'))
                        .arg(i)
                        .toLatin1();
        QStringList hundred{first};
        for (int i = 0; i < MostLearners - 1; ++i)
            hundred << QStringLiteral("L%1").arg(i);
        QTest::newRow("too many") << many << hundred;
    }

    void hostileList()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, names);
        // Made first so the raw text can be written where the list file lives.
        QVERIFY(QDir().mkpath(Learner::configRoot()));
        QVERIFY(writeFile(LearnerList::filePath(), text));
        const LearnerList::List list = LearnerList::read();
        QStringList got;
        for (const LearnerList::Entry &e : list.learners)
            got << e.name;
        QCOMPARE(got, names);
        // Whatever the file holds, the first learner's entry leads.
        QCOMPARE(list.learners.first().id, QString::fromLatin1(Learner::First));
        // A save keeps what it could not read: in the file, or whole in a copy beside it.
        const LearnerList::Change added = LearnerList::add(QStringLiteral("Zoë"));
        // A full list refuses the add and leaves the raw file untouched.
        if (names.size() >= MostLearners) {
            QCOMPARE(added.problem, NameProblem::TooMany);
            QCOMPARE(readFile(LearnerList::filePath()), text);
            return;
        }
        QCOMPARE(added.outcome, Outcome::done());
        // Where the add could not carry the unread parts over, it leaves the original bytes whole
        // in keptCopy. Otherwise every parsed section and key of the original must read back with
        // its value from the rewritten file.
        if (!added.keptCopy.isEmpty()) {
            QCOMPARE(readFile(added.keptCopy), text);
        } else {
            // Every section and key the file held is still in it.
            const Ini::Document now = Ini::Document::parse(readFile(LearnerList::filePath()));
            for (const Ini::Section &section : Ini::Document::parse(text).sections()) {
                for (const Ini::Entry &e : section.entries)
                    QCOMPARE(now.value(section.name, e.key), std::optional(e.value));
            }
        }
        // The added learner reads back alongside all the earlier ones.
        QCOMPARE(LearnerList::read().learners.size(), names.size() + 1);
    }

    // Rows that put something other than a readable file at the list's path: a FIFO, a folder, or
    // a file with mode 0.
    void listNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("unreadable") << "unreadable";
    }

    void listNotAFile()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(Learner::configRoot()));
        const QByteArray at = QFile::encodeName(LearnerList::filePath());
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(at.constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(LearnerList::filePath()));
        else {
            QVERIFY(writeFile(LearnerList::filePath(), "[Learner first]\nName=Ana\n"));
            QCOMPARE(::chmod(at.constData(), 0), 0);
        }
        // Timed because opening a FIFO for reading waits for a writer: the read must be over
        // within 2 s instead of hanging.
        QElapsedTimer took;
        took.start();
        const LearnerList::List list = LearnerList::read();
        QVERIFY(took.elapsed() < 2000);
        // The list reports itself unreadable, still offers the first learner, and refuses an add
        // instead of writing over what it could not read.
        QVERIFY(!list.readable);
        QCOMPARE(list.learners.size(), 1);
        QVERIFY(LearnerList::add(QStringLiteral("Ben")).outcome.refused());
        (void)::chmod(at.constData(), 0600);
    }

    // Four helper processes add the same name at once. The helper's path comes from the string
    // macro QUORVANE_LEARNER_ADDER.
    void twoCopiesAddTheSameName()
    {
        QVERIFY(QDir().mkpath(env.settingsFolder()));
        const QString go = env.settingsFolder() + QStringLiteral("/go");
        // Parented to the test object, so the QProcess objects are deleted with it.
        QList<QProcess *> copies;
        for (int i = 0; i < 4; ++i) {
            auto *p = new QProcess(this);
            // Each copy is given the name and the path of a go file. That file is written only
            // after all four have started.
            p->start(QStringLiteral(QUORVANE_LEARNER_ADDER), {QStringLiteral("Ana"), go});
            QVERIFY(p->waitForStarted());
            copies << p;
        }
        QVERIFY(writeFile(go, ""));
        int added = 0, taken = 0;
        for (QProcess *p : copies) {
            QVERIFY(p->waitForFinished(20000));
            QCOMPARE(p->exitCode(), 0);
            const QByteArray said = p->readAllStandardOutput();
            // Each copy reports with the first word of its standard output. Exactly one may add
            // the name, and the other three must find it taken.
            added += said.startsWith("added");
            taken += said.startsWith("taken");
        }
        QCOMPARE(added, 1);
        QCOMPARE(taken, 3);
        // The list ends with the first learner and one Ana.
        QCOMPARE(LearnerList::read().learners.size(), 2);
    }

    // One copy plays as Ana while another removes her. Every best and quiz reported kept is in
    // her folders put aside; once she is off the list nothing is kept of her (a best, a quiz, a
    // practice round, Forget, Clear), nothing is made under her identifier, and a quiz played
    // to its end tells her so before the results.
    void aRemovedLearnersQuizIsNeverStranded()
    {
        // Ana starts with one best and one quiz kept; the counters below begin from these.
        const QString ana = LearnerList::add(QStringLiteral("Ana")).id;
        use(ana);
        const QString topic = QStringLiteral("NT Books");
        QCOMPARE(KeepBest(topic, 100).outcome, Outcome::done());
        QVERIFY(History::record(quiz(topic, 100)).ok());
        qint32 lastKept = 100;
        qint64 quizzesKept = 1;

        const QString go = env.settingsFolder() + QStringLiteral("/go");
        QProcess remover;
        // The remover gets Ana's identifier and the go file. Writing that file lets it start while
        // this process keeps writing as Ana.
        remover.start(QStringLiteral(QUORVANE_LEARNER_REMOVER), {ana, go});
        QVERIFY(remover.waitForStarted());
        QVERIFY(writeFile(go, ""));
        QElapsedTimer clock;
        clock.start();
        // Each pass keeps a higher best and records a quiz, and any write not done must be refused
        // as Removed. lastKept and quizzesKept follow only what was reported kept. The loop ends
        // at the first pass where both writes are refused, and must get there within 20 s.
        for (qint32 score = 101;; ++score) {
            QVERIFY(clock.elapsed() < 20000);
            const Best best = KeepBest(topic, score);
            const History::Result recorded = History::record(quiz(topic, score));
            if (best.outcome == Outcome::done())
                lastKept = score;
            else
                QCOMPARE(best.outcome, Outcome::refused(Refusal::Removed));
            if (recorded.ok())
                ++quizzesKept;
            else
                QCOMPARE(recorded.why(), Refusal::Removed);
            // Once she is removed, she stays removed.
            if (best.outcome.refused() && recorded.ok())
                QFAIL("a quiz kept after a refused best");
            // A pass with the best refused but the quiz kept has already failed above, so stopping
            // here means both were refused together.
            if (best.outcome.refused() && !recorded.ok())
                break;
        }
        QVERIFY(remover.waitForFinished(20000));
        QCOMPARE(remover.exitCode(), 0);
        QCOMPARE(remover.readAllStandardOutput(), QByteArray("removed\n"));

        // Everything else a removed learner's copy may write is refused the same way.
        std::optional<Practice::PairState> practised;
        // A practice round for the same topic, filled in as a finished round, to show that
        // practice is refused too.
        Practice::RoundRecord round;
        round.topic = topic;
        round.at = QDateTime(QDate(2024, 6, 8), QTime(9, 0), Qt::UTC);
        round.shown = {QStringLiteral("Mark"), QStringLiteral("Luke")};
        round.pair = Practice::Pair{topic, QStringLiteral("Mark"), QStringLiteral("Luke")};
        round.clicks = round.shown;
        round.rightFirstTime = true;
        QCOMPARE(History::recordPractice(round, practised).why(), Refusal::Removed);
        QCOMPARE(ForgetBest(topic, lastKept), Outcome::refused(Refusal::Removed));
        QCOMPARE(History::clear().why(), Refusal::Removed);

        // Played to its end on the board, the quiz says so before the results, and the
        // results window says why the score was not saved.
        Game::gScoreOn = true;
        auto board = loadedBoard(topic);
        QStringList told;
        QString notSaved;
        // A zero-interval timer fires whenever the event loop turns, including inside the board's
        // modal windows, and answers whatever modal is active. Message boxes are accepted with
        // their text noted. The results window, once reached, stops the timer, is advanced and
        // read, and is closed.
        QTimer answer;
        answer.setInterval(0);
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                told << box->text();
                box->accept();
            } else if (auto *results = qobject_cast<frmScore *>(modal)) {
                answer.stop();
                // Called directly, as its timer would be, before the label is read.
                results->ScrollTimer_Timer();
                notSaved = results->lblNotSaved->Caption();
                results->cmdOK_Click();
            }
        });
        answer.start();
        board->cmdStart_Click();
        // Each click goes to the slot of the item after the gRight already answered, so every
        // answer is right and the quiz runs to its end while Ana is already removed.
        while (Game::gQuizActive)
            board->cb_Click(Game::gItems(Game::gRight + 1).Slot - 1);
        // Exactly one message box, and it came before the results window.
        QCOMPARE(told, QStringList{QStringLiteral(
                           "This quiz was not kept, nor its score: this learner was removed on "
                           "this computer while the quiz was played.")});
        QCOMPARE(notSaved, QStringLiteral("This score could not be saved: this learner was "
                                          "removed on this computer."));

        // History is let go before looking for her folders, which must both be gone from their
        // usual places.
        History::letGo();
        QVERIFY(!QFileInfo::exists(Learner::configFolder(ana)));
        QVERIFY(!QFileInfo::exists(Learner::dataFolder(ana)));
        // Returns the one folder under a root's learners folder whose name is Ana's identifier
        // plus .removed-, or an empty string when there is none or more than one. A second
        // set-aside folder therefore also fails.
        const auto aside = [&](const QString &root) {
            const QStringList found =
                QDir(root + QStringLiteral("/learners"))
                    .entryList({ana + QStringLiteral(".removed-*")}, QDir::Dirs);
            return found.size() == 1 ? root + QStringLiteral("/learners/") + found.first()
                                     : QString();
        };
        const QString config = aside(Learner::configRoot());
        const QString data = aside(Learner::dataRoot());
        QVERIFY(!config.isEmpty() && !data.isEmpty());
        // The best set aside is the last one reported kept. Its quiz table holds exactly the
        // quizzes reported kept, the first one included.
        QVERIFY(readFile(config + QStringLiteral("/Quorvane.ini"))
                    .contains(QStringLiteral("Points=%1\n").arg(lastKept).toLatin1()));
        Look look(data + QStringLiteral("/history.sqlite"));
        QCOMPARE(look.value(QStringLiteral("SELECT count(*) FROM quizzes")).toLongLong(),
                 quizzesKept);
    }

    // The Learners window, driven as a user would drive it, down to a confirmed removal.
    void learnersWindow()
    {
        frmLearners window;
        window.Load();
        window.show();
        // The title starts with a space, as every window title checked in these tests does.
        QCOMPARE(window.windowTitle(), QStringLiteral(" Learners"));
        QCOMPARE(window.lstLearners->count(), 1);
        // Typed and added with the keyboard alone: the name, then Enter.
        window.txtName->setFocus();
        window.txtName->setText(QStringLiteral("<b>Ana</b>"));
        // Enter in the name box adds, so the keyboard alone is enough.
        QTest::keyClick(window.txtName, Qt::Key_Return);
        QCOMPARE(window.lstLearners->count(), 2);
        QCOMPARE(window.lstLearners->currentItem()->text(), QStringLiteral("<b>Ana</b>"));
        QCOMPARE(window.lblStatus->text(), QStringLiteral("<b>Ana</b> was added."));
        // Plain text, so the typed markup shows as characters instead of being rendered.
        QCOMPARE(window.lblStatus->textFormat(), Qt::PlainText);
        // Equal to the added name when case is ignored, so it is refused and the list stays at
        // two.
        window.txtName->setText(QStringLiteral("<B>ANA</B>"));
        window.cmdAdd->click();
        QCOMPARE(window.lstLearners->count(), 2);
        QCOMPARE(window.lblStatus->text(),
                 QStringLiteral("There is already a learner named <B>ANA</B>."));
        // The refusal states the limit, 40, whatever length was typed.
        window.txtName->setText(QString(10000, QLatin1Char('a')));
        window.cmdAdd->click();
        QCOMPARE(window.lblStatus->text(),
                 QStringLiteral("A name may be at most 40 characters long."));

        // Row 1 is the learner just added, renamed here from the markup name to Ana.
        window.lstLearners->setCurrentRow(1);
        window.txtName->setText(QStringLiteral("Ana"));
        window.cmdRename->click();
        QCOMPARE(window.lstLearners->item(1)->text(), QStringLiteral("Ana"));

        // The first learner is renamed, never removed.
        window.lstLearners->setCurrentRow(0);
        // Row 0 is the first learner.
        window.cmdRemove->click();
        QVERIFY(window.lblStatus->text().contains(QStringLiteral("can be renamed, not removed")));
        QCOMPARE(window.lstLearners->count(), 2);

        // Removing asks first, naming who goes, and Cancel keeps everything.
        const QString ana = LearnerList::read().learners.last().id;
        use(ana);
        QCOMPARE(KeepBest(QStringLiteral("NT Books"), 321).outcome, Outcome::done());
        use(QLatin1String(Learner::First));
        window.lstLearners->setCurrentRow(1);
        QStringList seen;
        // With Cancel the list keeps two learners, and the question names Ana by her current name.
        answerBox(seen, QStringLiteral("Cancel"));
        window.cmdRemove->click();
        QCOMPARE(seen.first(), QStringLiteral("Remove Ana from the learners?"));
        QCOMPARE(window.lstLearners->count(), 2);
        seen.clear();
        answerBox(seen, QStringLiteral("Remove"));
        window.cmdRemove->click();
        QCOMPARE(window.lstLearners->count(), 1);
        // Said by the learner's name; the folder put aside is at hand in the tooltip.
        QCOMPARE(window.lblStatus->text(),
                 QStringLiteral("Ana was removed. Their best scores, history and practice are "
                                "kept, set aside with today's date."));
        QVERIFY(window.lblStatus->toolTip().contains(QStringLiteral(".removed-")));
    }

    // A refused name's reason stays on the screen until the next action, whatever the list's
    // own state says beside it: a damaged entry is in the list throughout. Nothing is written.
    void refusalsStayVisible_data()
    {
        // Each row gives the name typed, how many further learners the damaged list holds, and the
        // refusal expected.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("others");
        QTest::addColumn<QString>("said");
        QTest::newRow("taken") << QStringLiteral("ana") << 0
                               << QStringLiteral("There is already a learner named ana.");
        QTest::newRow("41 characters")
            << QString(41, QLatin1Char('x')) << 0
            << QStringLiteral("A name may be at most 40 characters long.");
        // The first learner, Ana and 98 more: 100 learners.
        QTest::newRow("100 learners") << QStringLiteral("Zed") << 98
                                      << QStringLiteral("The list is full: it holds 100 learners.");
    }
    void refusalsStayVisible()
    {
        QFETCH(QString, name);
        QFETCH(int, others);
        QFETCH(QString, said);
        QVERIFY(QDir().mkpath(Learner::configRoot()));
        // The file carries the first learner's company of Ana, a passed-over entry and `others`
        // more, so the window opens with the damage message.
        QVERIFY(writeFile(LearnerList::filePath(), listWithDamage(others)));
        const QByteArray before = readFile(LearnerList::filePath());
        const QString damaged = QStringLiteral("Some entries of the list of learners could not be "
                                               "read. They are kept as they are.");
        frmLearners window;
        window.Load();
        window.show();
        // The first learner, Ana and the others; the damaged entry is not shown.
        QCOMPARE(window.lstLearners->count(), 2 + others);
        QCOMPARE(window.lblListState->text(), damaged);

        window.txtName->setFocus();
        window.txtName->setText(name);
        QTest::keyClick(window.txtName, Qt::Key_Return);
        // The refusal leaves the damage message in place: both labels show at once, visible and
        // not overlapping.
        QCOMPARE(window.lblStatus->text(), said);
        QCOMPARE(window.lblListState->text(), damaged);
        QVERIFY(window.lblStatus->isVisible());
        QVERIFY(!window.lblStatus->geometry().intersects(window.lblListState->geometry()));
        // What was typed stays, to be corrected.
        QCOMPARE(window.txtName->text(), name);
        // Nothing was added, and the list file is byte for byte as before.
        QCOMPARE(window.lstLearners->count(), 2 + others);
        QCOMPARE(readFile(LearnerList::filePath()), before);
        // Renamed to a name that is taken: the same.
        window.lstLearners->setCurrentRow(0);
        // Row 0 is the first learner, and "ANA" matches Ana when case is ignored.
        window.txtName->setText(QStringLiteral("ANA"));
        window.cmdRename->click();
        QCOMPARE(window.lblStatus->text(), QStringLiteral("There is already a learner named ANA."));
        QCOMPARE(window.lblListState->text(), damaged);
        QCOMPARE(readFile(LearnerList::filePath()), before);

        // The next action says what came of it, and the list's state stays beside it.
        window.lstLearners->setCurrentRow(1);
        // Row 1 is Ana. A rename that succeeds replaces the refusal with its own message.
        window.txtName->setText(QStringLiteral("Anna"));
        window.cmdRename->click();
        QCOMPARE(window.lblStatus->text(), QStringLiteral("Ana is now called Anna."));
        QCOMPARE(window.lblListState->text(), damaged);
    }

    // "Who is learning?" with the most learners the list reads (100), in a file that holds 900
    // entries more past them: every learner listed, within a bound far above what it takes
    // (see bench/README.md), in processor time.
    void whoIsLearningIsQuickAtTheCap()
    {
        QVERIFY(QDir().mkpath(Learner::configRoot()));
        // Ana, 998 further learners and the first learner: far more entries than the window may
        // list.
        QVERIFY(writeFile(LearnerList::filePath(), listWithDamage(998)));
        // Processor time covers construction, load, show and, through the inner scope, destruction
        // of the window.
        double took = processorMs();
        {
            frmWhoIsLearning who(nullptr, true);
            who.Load();
            who.show();
            // The first learner plus 99 entries from the file, the reader's cap of 100.
            QCOMPARE(who.lstLearners->count(), 100);
            QVERIFY(who.lblStatus->text().startsWith(QStringLiteral("Some entries")));
        }
        took = processorMs() - took;
        // The measured time is printed on failure.
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
    }

    void whoIsLearningAndTheCaption()
    {
        const QString ana = LearnerList::add(QStringLiteral("Ana")).id;
        const QString ben = LearnerList::add(QStringLiteral("Ben")).id;
        // Ben is remembered as last so the window can mark him.
        QCOMPARE(LearnerList::remember(ben), Outcome::done());
        QString chosen;
        {
            // Built as at start, with a callback that receives the chosen identifier.
            frmWhoIsLearning who(nullptr, true, [&chosen](const QString &id) { chosen = id; });
            who.Load();
            who.show();
            QCOMPARE(who.windowTitle(), QStringLiteral(" Who is learning?"));
            // Nobody chosen in advance: the last learner is marked, and a stray Enter chooses
            // nobody. The list has the focus for the arrow keys.
            QVERIFY(QTest::qWaitForWindowActive(&who));
            QCOMPARE(QApplication::focusWidget(), who.lstLearners);
            QCOMPARE(who.selectedId(), QString());
            // Nothing is selected, so OK is off and the Enter presses below must do nothing.
            QVERIFY(!who.cmdOK->isEnabled());
            QCOMPARE(who.lstLearners->count(), 3);
            QCOMPARE(who.lstLearners->item(1)->text(), QStringLiteral("Ana"));
            QCOMPARE(who.lstLearners->item(2)->text(), QStringLiteral("Ben (last)"));
            QVERIFY(who.lstLearners->item(2)->font().bold());
            QVERIFY(!who.lstLearners->item(1)->font().bold());
            QTest::keyClick(who.lstLearners, Qt::Key_Return);
            // Both the main Enter and the keypad Enter are tried.
            QTest::keyClick(who.lstLearners, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY(!who.IsUnloading());
            QVERIFY(chosen.isEmpty());
            // Either the list carries its own accessible name, or the prompt label is its buddy.
            // The expression yields the list in both of those cases and something else otherwise.
            QCOMPARE(who.lstLearners->accessibleName().isEmpty() ? who.lblPrompt->buddy()
                                                                 : who.lstLearners,
                     who.lstLearners);
            // The first arrow key picks the first learner, the next the one below.
            QTest::keyClick(who.lstLearners, Qt::Key_Down);
            // With nothing selected, the first Down selects row 0.
            QCOMPARE(who.selectedId(), QLatin1String(Learner::First));
            QTest::keyClick(who.lstLearners, Qt::Key_Down);
            QCOMPARE(who.selectedId(), ana);
            QVERIFY(who.cmdOK->isEnabled());
            // With a learner selected, Enter chooses and closes the window.
            QTest::keyClick(who.lstLearners, Qt::Key_Return);
            QVERIFY(who.IsUnloading());
        }
        // The choice reaches the callback, becomes the current learner, and is remembered as last.
        QCOMPARE(chosen, ana);
        QCOMPARE(Learners::current(), ana);
        QCOMPARE(LearnerList::read().last, ana);
        // Asked again later from the File menu: the learner of this run is marked, not chosen.
        {
            // Built with defaults, as from the File menu: the current learner is marked "(now)"
            // and nothing is selected in advance.
            frmWhoIsLearning who;
            who.Load();
            QCOMPARE(who.lstLearners->item(1)->text(), QStringLiteral("Ana (now)"));
            QCOMPARE(who.selectedId(), QString());
            QVERIFY(!who.cmdOK->isEnabled());
        }

        frmMain main;
        main.Load();
        // With more than one learner, the caption names the current one and Change Learner is
        // enabled.
        QCOMPARE(main.windowTitle(), QStringLiteral(" Quorvane - Ana"));
        QVERIFY(main.mnuChangeLearner->isEnabled());
        // The File menu's order.
        QStringList items;
        // Separators are written as "-" so the whole menu compares as one list.
        for (QAction *a : main.mnuFile->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(items,
                 (QStringList{"&Progress...", "&Class Progress...", "Export &My Results...", "-",
                              "&Learners...", "C&hange Learner...", "-", "&Before and After...",
                              "Play a &Section...", "-", "Lists of &Your Own...",
                              "Print &Worksheet...", "-", "&Exit"}));
        // Closed without a choice at start: no learner is chosen, and the caller is told.
        chosen = QStringLiteral("untouched");
        {
            // `chosen` was set to a non-empty value just before, so finding it empty afterwards
            // shows the callback ran with an empty identifier.
            frmWhoIsLearning who(nullptr, true, [&chosen](const QString &id) { chosen = id; });
            who.Load();
            who.show();
            // Built as at start, Cancel reads Exit.
            QCOMPARE(who.cmdCancel->text(), QStringLiteral("Exit"));
            who.cmdCancel_Click();
        }
        QVERIFY(chosen.isEmpty());
        // Closing without a choice leaves the current learner unchanged.
        QCOMPARE(Learners::current(), ana);
    }

    // With only the first learner, the caption has no name in it and Change Learner is disabled.
    void oneLearnerCaptionAsEver()
    {
        frmMain main;
        main.Load();
        QCOMPARE(main.windowTitle(), QStringLiteral(" Quorvane"));
        QVERIFY(!main.mnuChangeLearner->isEnabled());
    }

    void classProgress()
    {
        // The first learner is named Teacher so its row can be found by name.
        QVERIFY(
            LearnerList::rename(QLatin1String(Learner::First), QStringLiteral("Teacher")).outcome ==
            Outcome::done());
        // A name built like a spreadsheet formula, with markup, a comma and a semicolon, so that
        // every output's escaping is put to the test.
        const QString hostile =
            LearnerList::add(QStringLiteral("=HYPERLINK(\"x\"), <b>Al</b>; ok")).id;
        const QString zed = LearnerList::add(QStringLiteral("Zed")).id;
        QVERIFY(!hostile.isEmpty() && !zed.isEmpty());
        use(hostile);
        // Two quizzes, 900 and 500, give this learner an NT Books best of 900 and 2 quizzes.
        QCOMPARE(KeepBest(QStringLiteral("NT Books"), 900).outcome, Outcome::done());
        QVERIFY(History::record(quiz(QStringLiteral("NT Books"), 900)).ok());
        QVERIFY(History::record(quiz(QStringLiteral("NT Books"), 500)).ok());
        // A list played by one learner is shown for the class, by its title.
        const OwnList judges =
            ListStore::save({QString(), "Judges", "Click.", 10, {"Othniel", "Ehud", "Deborah"}})
                .list;
        // The own list is played by this learner only. Its quiz ends a day before the NT Books
        // ones, so NT Books is the topic played last.
        QVERIFY(!judges.id.isEmpty());
        History::QuizRecord early = quiz(judges.id, 30);
        early.ended = early.ended.addDays(-1);
        QVERIFY(History::record(early).ok());
        use(QLatin1String(Learner::First));
        // The first learner keeps only an OT Books best and records no quiz.
        QCOMPARE(KeepBest(QStringLiteral("OT Books"), 40).outcome, Outcome::done());

        // One row per listed learner in list order: Teacher, the formula-like name, Zed.
        const QList<frmClassProgress::Row> rows = frmClassProgress::readRows();
        QCOMPARE(rows.size(), 3);
        // Six built-in topics, plus the own list last for the learner who played it.
        QCOMPARE(rows[1].topics.size(), 7);
        QCOMPARE(rows[1].topics[6].topic, judges.id);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QByteArray csv = frmClassProgress::csvText(rows, english);
        const QList<QByteArray> lines = csv.split('\n');
        // A header, three learner lines, and the empty piece after the final line end.
        QCOMPARE(lines.size(), 5);
        // Headed in the program's language, a topic and its field in each column.
        QVERIFY2(lines[0].startsWith("\xEF\xBB\xBFLearner,Old Testament Books: Best,"
                                     "Old Testament Books: Quizzes,Old Testament Books: Last "
                                     "played,"),
                 lines[0].constData());
        // 38 cells: 37 separators, and one more comma within each quoted "Accuracy, last ten";
        // the last two say where the row came from and when its file was written.
        QCOMPARE(lines[0].count(','), 37 + 7);
        QVERIFY(lines[0].endsWith(",Judges: Best,Judges: Quizzes,Judges: Last played,"
                                  "\"Judges: Accuracy, last ten\",Judges: To practise,From,"
                                  "Written\r"));
        // Teacher's line gives 40 and 0 quizzes for the first topic, with the rest empty. Lines
        // end in a carriage return because they are split on the line feed alone.
        QVERIFY(lines[1].startsWith("Teacher,40,0,,,"));
        // For rows read here, From says "this computer", and Written is empty.
        QVERIFY(lines[1].endsWith(",this computer,\r"));
        // A name a spreadsheet would take for a formula starts with an apostrophe, and one with
        // a separator in it is quoted.
        QVERIFY2(lines[2].startsWith("\"'=HYPERLINK(\"\"x\"\"), <b>Al</b>; ok\","),
                 lines[2].constData());
        // Times are shown in local time, so the fixed UTC end of quiz() is converted before it is
        // formatted.
        const QDateTime ended = quiz(QStringLiteral("NT Books"), 0).ended.toLocalTime();
        // For NT Books the line gives best 900, 2 quizzes, the end time in US English format, and
        // accuracy 93.
        QVERIFY2(lines[2].contains(",900,2," +
                                   QLocale(QLocale::English, QLocale::UnitedStates)
                                       .toString(ended, QStringLiteral("M/d/yyyy h:mm AP"))
                                       .toUtf8() +
                                   ",93,"),
                 lines[2].constData());
        // Zed has no best and 0 quizzes.
        QVERIFY(lines[3].startsWith("Zed,,0,,,"));
        // German: semicolons, German dates and headings, as a German spreadsheet opens it.
        {
            // The guard installs English again when the block ends, even when a check inside
            // returns early.
            Language::install(QStringLiteral("de"));
            const auto back = qScopeGuard([] { Language::install(QStringLiteral("en")); });
            const QList<QByteArray> de =
                frmClassProgress::csvText(rows, QLocale(QLocale::German, QLocale::Germany))
                    .split('\n');
            // The heading is the installed translation of "Learner", and the next check ensures
            // the translation is not the English word.
            QVERIFY2(
                de[0].startsWith("\xEF\xBB\xBF" + frmClassProgress::tr("Learner").toUtf8() + ';'),
                de[0].constData());
            QVERIFY(!de[0].startsWith("\xEF\xBB\xBFLearner;"));
            // Six topics of five fields, then where the row came from and when it was written.
            QCOMPARE(de[0].count(';'), 37);
            // The same numbers as in English, separated by semicolons.
            QVERIFY(de[1].startsWith("Teacher;40;0;;;"));
            // German dates run day.month.year with a 24-hour time.
            QVERIFY2(
                de[2].contains(";900;2;" + ended.toString("dd.MM.yyyy HH:mm").toUtf8() + ";93;"),
                de[2].constData());
            // A cell holding the separator is quoted in it too.
            QVERIFY(de[2].startsWith("\"'=HYPERLINK(\"\"x\"\"), <b>Al</b>; ok\";"));
        }
        // Nothing was made for Zed, who has kept nothing.
        QVERIFY(!QFileInfo::exists(Learner::configFolder(zed)));
        QVERIFY(!QFileInfo::exists(Learner::dataFolder(zed)));

        const QString path = env.settingsFolder() + QStringLiteral("/class.csv");
        // Saved without a locale argument, the file holds exactly what csvText gives without one.
        QCOMPARE(frmClassProgress::saveCsv(path, rows), Outcome::done());
        QCOMPARE(readFile(path), frmClassProgress::csvText(rows));
        // A folder standing at the target path makes the save refuse.
        QVERIFY(QDir().mkpath(env.settingsFolder() + QStringLiteral("/folder.csv")));
        QVERIFY(
            frmClassProgress::saveCsv(env.settingsFolder() + QStringLiteral("/folder.csv"), rows)
                .refused());
        // The printout escapes every name.
        const QString html = frmClassProgress::printHtml(rows);
        // The markup in the name appears escaped, never as tags.
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;Al&lt;/b&gt;")));
        QVERIFY(!html.contains(QStringLiteral("<b>Al")));

        frmClassProgress window;
        window.Load();
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral(" Class Progress"));
        QCOMPARE(window.tblLearners->rowCount(), 3);
        QCOMPARE(window.tblLearners->columnCount(), 7);
        // Opened by name, A to Z.
        QCOMPARE(window.tblLearners->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(window.tblLearners->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // Sorted by name, the formula-like name, which begins with "=", comes before Teacher and
        // Zed. That is why Teacher is row 1.
        QCOMPARE(window.tblLearners->item(1, 0)->text(), QStringLiteral("Teacher"));
        QCOMPARE(window.tblLearners->item(2, 0)->text(), QStringLiteral("Zed"));
        // Opened on the topic played last by anyone; the list is offered after the six.
        QCOMPARE(window.cboTopic->currentText(), QStringLiteral("New Testament Books"));
        QCOMPARE(window.cboTopic->count(), 7);
        QCOMPARE(window.cboTopic->itemText(6), QStringLiteral("Judges"));
        // Index 0 shows Old Testament Books, where Teacher's 40 stands.
        window.cboTopic->setCurrentIndex(0);
        const QTableWidgetItem *teacher =
            window.tblLearners->findItems(QStringLiteral("Teacher"), Qt::MatchExactly).value(0);
        QVERIFY(teacher);
        QCOMPARE(window.tblLearners->item(teacher->row(), 1)->text(), QStringLiteral("40"));
        // Sorted by the New Testament Books best, highest first: the learner with none last.
        window.cboTopic->setCurrentIndex(3);
        // A topic's fields follow the name column, so a field sits at 1 plus its index.
        const int ntBest = 1 + frmClassProgress::BestField;
        QCOMPARE(window.tblLearners->horizontalHeaderItem(ntBest)->text(), QStringLiteral("Best"));
        // Sorted by best, highest first, the 900 comes first. Teacher and Zed both lack an NT
        // Books best, so either may be row 2, which is why row 2's name is read back below instead
        // of being given.
        window.tblLearners->sortItems(ntBest, Qt::DescendingOrder);
        QCOMPARE(window.tblLearners->item(0, 0)->text(),
                 QStringLiteral("=HYPERLINK(\"x\"), <b>Al</b>; ok"));
        QCOMPARE(window.tblLearners->item(0, ntBest)->text(), QStringLiteral("900"));
        QCOMPARE(window.tblLearners->item(0, 1 + frmClassProgress::QuizzesField)->text(),
                 QStringLiteral("2"));
        QCOMPARE(window.tblLearners->item(2, ntBest)->text(), QString());
        // The CSV and the printout list the learners as the table shows them.
        const QList<frmClassProgress::Row> shown = window.rowsAsShown();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].name, QStringLiteral("=HYPERLINK(\"x\"), <b>Al</b>; ok"));
        QCOMPARE(shown[2].name, window.tblLearners->item(2, 0)->text());
        const QString saved = env.settingsFolder() + QStringLiteral("/shown.csv");
        // The dialog gets the file name and is accepted through the meta-object, as if the user
        // confirmed it.
        onModal<QFileDialog>([&](QFileDialog *dialog) {
            dialog->selectFile(saved);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        window.cmdCsv->click();
        const QList<QByteArray> savedLines = readFile(saved).split('\n');
        QVERIFY(savedLines.value(1).startsWith("\"'=HYPERLINK("));
        // After re-sorting by name, rowsAsShown follows the table again.
        window.tblLearners->sortItems(0, Qt::AscendingOrder);
        QCOMPARE(window.tblLearners->item(2, 0)->text(), QStringLiteral("Zed"));
        QCOMPARE(window.rowsAsShown()[2].name, QStringLiteral("Zed"));
        QVERIFY(window.lblStatus->text().startsWith(QStringLiteral("Saved as shown.csv")));
    }

    void classProgressLeavesDamageAlone()
    {
        const QString ana = LearnerList::add(QStringLiteral("Ana")).id;
        // The data folder is made, and a history file of 8192 bytes of "x" is put in it before
        // anything reads it.
        QVERIFY(Learner::makeFolder(Learner::dataFolder(ana)));
        const QByteArray junk(8192, 'x');
        const QString file = Learner::dataFolder(ana) + QStringLiteral("/history.sqlite");
        QVERIFY(writeFile(file, junk));
        const QList<frmClassProgress::Row> rows = frmClassProgress::readRows();
        // Only Ana's history fails to read, and both rows are still given.
        QCOMPARE(rows.size(), 2);
        QVERIFY(!rows[1].read.ok());
        QVERIFY(rows[0].read.ok());
        // Read, not acted on: the file is where it was, as it was.
        QCOMPARE(readFile(file), junk);
        frmClassProgress window;
        window.Load();
        QCOMPARE(window.lblStatus->text(),
                 QStringLiteral("The history of Ana could not be read; it is left as it is."));
    }

    // A learner whose history cannot be read is never shown as one who has not played: the
    // table, the CSV and the printout say "unreadable" where the count of quizzes stands, and
    // leave the rest of the history empty; the best, read from elsewhere, still shows.
    void classProgressNeverCountsAnUnreadableHistory_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("held by another copy") << QStringLiteral("held");
        QTest::newRow("damaged") << QStringLiteral("damaged");
        QTest::newRow("a wrong click of 200 MB") << QStringLiteral("huge");
    }

    // Ben's history is made unreadable in one of three ways while his best stays readable; every
    // output is then checked.
    void classProgressNeverCountsAnUnreadableHistory()
    {
        QFETCH(QString, fault);
        const QString ben = LearnerList::add(QStringLiteral("Ben")).id;
        use(ben);
        // Ben keeps an NT Books best of 640 and two quizzes. His history path is noted before
        // switching back.
        QCOMPARE(KeepBest(QStringLiteral("NT Books"), 640).outcome, Outcome::done());
        QVERIFY(History::record(quiz(QStringLiteral("NT Books"), 640)).ok());
        QVERIFY(History::record(quiz(QStringLiteral("NT Books"), 500)).ok());
        const QString file = History::filePath();
        use(QLatin1String(Learner::First));
        // Declared outside the branch, so the holder keeps the file until the test function
        // returns.
        std::unique_ptr<HistoryHolder> holder;
        if (fault == QLatin1String("held")) {
            // Kept in a rollback journal, as another program may leave it, the file cannot be
            // read at all while a writer holds it.
            {
                // Switches the file to a rollback journal inside its own scope, so the Look is
                // gone before the holder takes the file.
                Look look(file);
                QVERIFY(look.run(QStringLiteral("PRAGMA journal_mode = DELETE")));
            }
            // Shortens the wait on a busy history to 200 ms so the blocked read gives up quickly.
            // The end of the test sets it back to 1000 ms.
            History::setWait(std::chrono::milliseconds(200));
            holder = std::make_unique<HistoryHolder>(file);
            QVERIFY(holder->holds());
        } else if (fault == QLatin1String("damaged")) {
            QVERIFY(writeFile(file, QByteArray(8192, 'x')));
        } else {
            // Written by a child process, as another program would, so that this one holds
            // none of it.
            const pid_t child = ::fork();
            if (child == 0) {
                bool written = false;
                {
                    Look look(file);
                    written = look.run(QStringLiteral("PRAGMA journal_mode = DELETE")) &&
                              look.run(QStringLiteral(
                                  "INSERT INTO wrong_clicks (quiz, position, expected, clicked) "
                                  "VALUES (1, 2, 'Jude' || CAST(zeroblob(200000000) AS TEXT), "
                                  "'3 John')"));
                }
                ::_exit(written ? 0 : 1);
            }
            int status = -1;
            QVERIFY(child > 0 && ::waitpid(child, &status, 0) == child);
            // A raw wait status of 0 means the child exited normally with code 0.
            QCOMPARE(status, 0);
        }
        // The 200 MB file is not read back, and the unchanged check near the end is then skipped.
        const QByteArray before = fault == QLatin1String("huge") ? QByteArray() : readFile(file);

        const QList<frmClassProgress::Row> rows = frmClassProgress::readRows();
        QCOMPARE(rows.size(), 2);
        // Row 0 is the first learner and row 1 is Ben.
        QVERIFY(rows[0].read.ok());
        QVERIFY(!rows[1].read.ok());
        const QList<QByteArray> lines = frmClassProgress::csvText(rows).split('\n');
        // The first learner's line, whose readable history gives 0 quizzes.
        QVERIFY(lines[1].contains(",0,"));
        // For each of the six topics: the best, "unreadable", and three empty cells.
        QVERIFY(lines[0].startsWith("\xEF\xBB\xBFLearner,"));
        QByteArray expected = "Ben";
        // The fourth topic, index 3, is NT Books, where Ben's best of 640 stands. Every topic's
        // quizzes cell reads "unreadable".
        for (int t = 0; t < 6; ++t)
            expected += t == 3 ? ",640,unreadable,,," : ",,unreadable,,,";
        // Then where the row came from, and when a gathered file was written (none here).
        expected += ",this computer,";
        QCOMPARE(lines[2], expected + '\r');
        const QString html = frmClassProgress::printHtml(rows);
        // One "unreadable" cell per topic in the printout, six in all.
        QCOMPARE(html.count(QStringLiteral(">unreadable<")), 6);
        QVERIFY(html.contains(
            QStringLiteral("The history of Ben could not be read; it is left as it is.")));

        frmClassProgress window;
        window.Load();
        // Index 3 shows NT Books.
        window.cboTopic->setCurrentIndex(3);
        const QTableWidgetItem *name =
            window.tblLearners->findItems(QStringLiteral("Ben"), Qt::MatchExactly).value(0);
        QVERIFY(name);
        const auto cell = [&](int field) {
            return window.tblLearners->item(name->row(), 1 + field)->text();
        };
        QCOMPARE(cell(frmClassProgress::BestField), QStringLiteral("640"));
        QCOMPARE(cell(frmClassProgress::QuizzesField), QStringLiteral("unreadable"));
        QCOMPARE(cell(frmClassProgress::LastPlayedField), QString());
        QCOMPARE(cell(frmClassProgress::AccuracyField), QString());
        QCOMPARE(cell(frmClassProgress::PractiseField), QString());
        QCOMPARE(window.lblStatus->text(),
                 QStringLiteral("The history of Ben could not be read; it is left as it is."));
        // Looked at, not acted on.
        if (!before.isEmpty())
            QCOMPARE(readFile(file), before);
        // Sets the wait back to 1000 ms for the tests after this one.
        History::setWait(std::chrono::milliseconds(1000));
    }

    // Generated sequences of adding, renaming, removing, switching and keeping a best, checked
    // after every step against a small model: a best kept reads back for its learner only,
    // nothing of another learner changes, and a removal keeps the files aside.
    void generatedSequences()
    {
        // The number of cases comes from QUORVANE_LEARNER_CASES when it is positive, and is 30
        // otherwise.
        const int cases = qEnvironmentVariableIntValue("QUORVANE_LEARNER_CASES") > 0
                              ? qEnvironmentVariableIntValue("QUORVANE_LEARNER_CASES")
                              : 30;
        const QStringList pool = {QStringLiteral("Ana"),  QStringLiteral("ana"),
                                  QStringLiteral("Ben"),  QStringLiteral("Caleb"),
                                  QStringLiteral("Dora"), QStringLiteral("<i>Eli</i>"),
                                  QStringLiteral("Zoë"),  QStringLiteral("ZOË")};
        for (int c = 0; c < cases; ++c) {
            env.reset();
            // The seed is 1000 plus the case number and is printed in every failure, so a failing
            // sequence can be run again exactly.
            const quint32 seed = 1000 + quint32(c);
            QRandomGenerator random(seed);
            // The model of one live learner: their name, their best per topic, and how many
            // quizzes they recorded.
            struct Model
            {
                QString name;
                std::map<QString, qint32> bests;
                qint64 quizzes = 0;
            };
            // `live` maps identifiers to models, `order` mirrors the list's order, and `current`
            // is the learner this process plays as.
            std::map<QString, Model> live{{QLatin1String(Learner::First), {}}};
            QStringList order{QLatin1String(Learner::First)};
            QString current = QLatin1String(Learner::First);
            live[current].name = LearnerList::firstName();
            QStringList removedAside;
            for (int step = 0; step < 24; ++step) {
                const QString what = QStringLiteral("seed %1 step %2").arg(seed).arg(step);
                // op 0 adds, 1 renames, 2 removes, 3 switches, 4 keeps a best, and 5 keeps a best
                // and records a quiz. A 2 drawn for the first learner falls through to the last
                // branch and keeps a best instead.
                const int op = int(random.bounded(6));
                const QString someone = order[int(random.bounded(quint32(order.size())))];
                // The pool holds names equal but for case, so adds and renames often meet Taken.
                const QString name = pool[int(random.bounded(quint32(pool.size())))];
                // Taken means another live learner holds the name when case is ignored. Renaming a
                // learner to their own name, in any case, is not taken.
                const auto isTaken = [&](const QString &except) {
                    for (const auto &[id, m] : live) {
                        if (id != except && m.name.compare(name, Qt::CaseInsensitive) == 0)
                            return true;
                    }
                    return false;
                };
                if (op == 0) {
                    const LearnerList::Change added = LearnerList::add(name);
                    if (isTaken(QString())) {
                        QVERIFY2(added.problem == NameProblem::Taken, qPrintable(what));
                    } else {
                        QVERIFY2(added.outcome == Outcome::done(), qPrintable(what));
                        live[added.id].name = name;
                        order << added.id;
                    }
                } else if (op == 1) {
                    const LearnerList::Change renamed = LearnerList::rename(someone, name);
                    if (isTaken(someone)) {
                        QVERIFY2(renamed.problem == NameProblem::Taken, qPrintable(what));
                    } else {
                        // Either done, or notNeeded when the name is already theirs.
                        QVERIFY2(!renamed.outcome.refused(), qPrintable(what));
                        live[someone].name = name;
                    }
                } else if (op == 2 && someone != QLatin1String(Learner::First)) {
                    // Checked before the removal; only a learner who had a config folder must have
                    // something moved aside.
                    const bool hadFiles = QFileInfo::exists(Learner::configFolder(someone));
                    const LearnerList::Change gone = LearnerList::remove(someone);
                    QVERIFY2(gone.outcome == Outcome::done(), qPrintable(what));
                    QVERIFY2(!QFileInfo::exists(Learner::configFolder(someone)), qPrintable(what));
                    if (hadFiles) {
                        QVERIFY2(!gone.movedAside.isEmpty(), qPrintable(what));
                        // Every best the model holds for them must be in the config folder set
                        // aside.
                        const QString aside =
                            gone.movedAside.first() + QStringLiteral("/Quorvane.ini");
                        // What the learner had kept, whole, aside.
                        for (const auto &[topic, best] : live[someone].bests)
                            QVERIFY2(readFile(aside).contains(
                                         QStringLiteral("Points=%1").arg(best).toLatin1()),
                                     qPrintable(what));
                        removedAside << gone.movedAside;
                    }
                    // A copy still playing as them keeps nothing, and makes nothing.
                    use(someone);
                    // Playing as the removed learner, as a stale copy would, a best and a quiz are
                    // both refused as Removed, and neither folder is made again.
                    QVERIFY2(KeepBest(Topics.first(), 5000).outcome ==
                                 Outcome::refused(Refusal::Removed),
                             qPrintable(what));
                    QVERIFY2(History::record(quiz(Topics.first(), 5000)).why() == Refusal::Removed,
                             qPrintable(what));
                    QVERIFY2(!QFileInfo::exists(Learner::configFolder(someone)) &&
                                 !QFileInfo::exists(Learner::dataFolder(someone)),
                             qPrintable(what));
                    use(current);
                    live.erase(someone);
                    order.removeAll(someone);
                    // Removing the current learner moves play back to the first learner.
                    if (current == someone) {
                        current = QLatin1String(Learner::First);
                        use(current);
                    }
                } else if (op == 3) {
                    current = someone;
                    use(current);
                } else {
                    const QString topic = Topics[int(random.bounded(2))];
                    // Scores run from -100 to 1899, so negative scores are kept and compared too.
                    // The model keeps the highest per topic, and the first one kept whatever its
                    // value.
                    const qint32 score = qint32(random.bounded(2000)) - 100;
                    const Best kept = KeepBest(topic, score);
                    QVERIFY2(!kept.outcome.refused(), qPrintable(what));
                    auto &bests = live[current].bests;
                    if (!bests.count(topic) || score > bests[topic])
                        bests[topic] = score;
                    if (op == 5) {
                        QVERIFY2(History::record(quiz(topic, score)).ok(), qPrintable(what));
                        ++live[current].quizzes;
                    }
                }
                // The model, learner by learner.
                const LearnerList::List list = LearnerList::read();
                // After every step, the list is undamaged and matches the model's order and names.
                QVERIFY2(!list.damaged, qPrintable(what));
                QStringList ids, names, modelNames;
                for (const LearnerList::Entry &e : list.learners) {
                    ids << e.id;
                    names << e.name;
                }
                for (const QString &id : order)
                    modelNames << live[id].name;
                QCOMPARE(ids, order);
                QCOMPARE(names, modelNames);
                for (const auto &[id, m] : live) {
                    // Each live learner's stored bests equal the model's exactly, so no learner's
                    // keeping shows up in another's.
                    const QHash<QString, qint32> stored = ReadBestsOf(id, Topics);
                    QHash<QString, qint32> expected;
                    for (const auto &[topic, best] : m.bests)
                        expected.insert(topic, best);
                    QVERIFY2(stored == expected, qPrintable(what + QStringLiteral(" ") + id));
                    // The quiz counts of the two topics together equal the model's count.
                    QCOMPARE(quizzesOf(id, Topics.first()) + quizzesOf(id, Topics.last()),
                             m.quizzes);
                }
                // Every folder set aside by an earlier removal is still there.
                for (const QString &aside : std::as_const(removedAside))
                    QVERIFY2(QFileInfo(aside).isDir(), qPrintable(what));
            }
        }
    }
};

// QTEST_MAIN builds the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_learners)
#include "tst_learners.moc"
