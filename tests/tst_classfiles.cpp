// A learner's results file and the results a teacher gathers: the file reads back what was
// written, a file that does not read changes nothing, copies replace each other only forward in
// time, and nothing read from a file reaches this computer's own learners.
#include "tests/TestSupport.h"

#include "base/Learner.h"
#include "classfiles/ClassResults.h"
#include "classfiles/ResultsExport.h"
#include "classfiles/ResultsFile.h"
#include "history/History.h"
#include "learners/ExportResults.h"
#include "learners/Learners.h"
#include "progress/frmClassProgress.h"
#include "settings/LearnerList.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

#ifndef QUORVANE_GENERATED_CASES
// The default number of generated cases, used unless the build defines the macro. It sets the loop
// counts of recordsReadBackEqual and byteSoupsChangeNothing, and the step count of
// operationsAgainstAModel: max(60, 400 / 4) = 100 by default.
#define QUORVANE_GENERATED_CASES 400
#endif

using ResultsFile::Fault;

namespace {

// The single instant every test treats as the present. It is passed to parse, import and read, and
// set as env.now, so all written moments are measured from it. A file written after it, such as
// 2027-01-01, is refused as Future.
const QDateTime Now = QDateTime(QDate(2026, 12, 14), QTime(18, 0), Qt::UTC);
// Two computer identifiers of the 32-lowercase-hex shape. ComputerA is passed to import as this
// computer, so a file claiming it is refused with ThisComputer. ComputerB stands for some other
// computer whose files may be gathered.
const QString ComputerA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString ComputerB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");

// Draws 32 digits, each from the sixteen characters given, so the result has the same shape as
// ComputerA. The generator is seeded, so every run draws the same ids.
QString hexId(QRandomGenerator &random)
{
    QString id;
    for (int i = 0; i < 32; ++i)
        id += QLatin1Char("0123456789abcdef"[random.bounded(16)]);
    return id;
}

// Text of every kind a name or an item may hold: letters of several scripts, markup, quotes,
// a backslash.
QString someText(QRandomGenerator &random, int most)
{
    // Function-local static, built once. One to four pieces are drawn with repetition and joined
    // without separators.
    static const QStringList pieces = {
        QStringLiteral("Ana"),     QStringLiteral("Génesis"),  QStringLiteral("<b>x</b>"),
        QStringLiteral("1 Kings"), QStringLiteral("Иов"),      QStringLiteral("\\"),
        QStringLiteral("\"q\""),   QStringLiteral("=SUM(A1)"), QStringLiteral("伯"),
        QStringLiteral(" "),       QStringLiteral("é"),        QStringLiteral("Zz")};
    QString text;
    // The text is trimmed, cut to `most` characters, then trimmed again, so a cut never leaves an
    // end blank. For example, "Ana" + " " + "Zz" with most = 4 becomes "Ana " and then "Ana". If
    // only the space piece is drawn, the result is empty, so callers that need text must draw
    // again.
    const int parts = 1 + random.bounded(4);
    for (int i = 0; i < parts; ++i)
        text += pieces[random.bounded(int(pieces.size()))];
    return text.trimmed().left(most).trimmed();
}

QDateTime someMoment(QRandomGenerator &random)
{
    // Goes back up to 400,000,000 seconds (about twelve and a half years), never forward. A
    // generated record therefore can never be refused as written in the future.
    return Now.addSecs(-qint64(random.bounded(400000000)));
}

ResultsFile::Record someRecord(QRandomGenerator &random)
{
    ResultsFile::Record r;
    // One record in three uses the id "first" and the rest use a random hex id, so both accepted
    // id shapes are exercised.
    r.learner = random.bounded(3) == 0 ? QStringLiteral("first") : hexId(random);
    // A learner needs a name. someText can return an empty string when it draws only spaces, so
    // this draws again until the name has text.
    do
        r.name = someText(random, ResultsFile::MaxLearnerName);
    while (r.name.isEmpty());
    r.computer = hexId(random);
    // One record in four has no host, to check that an empty host field survives the round trip.
    r.host = random.bounded(4) == 0 ? QString() : someText(random, ResultsFile::MaxHostName);
    r.written = someMoment(random);
    // Zero to seven topics. The "T<n> " prefix makes every key in one record distinct, because the
    // reader refuses a topic that appears twice (see the "topic twice" row).
    const int topics = random.bounded(8);
    for (int t = 0; t < topics; ++t) {
        ResultsFile::Topic topic;
        topic.key = QStringLiteral("T%1 ").arg(t) + someText(random, 100);
        topic.title = random.bounded(2) ? someText(random, 100) : QString();
        // Half the topics leave best unset. The optional must read back unset, not as zero.
        if (random.bounded(2))
            topic.best = qint32(random.bounded(100000));
        topic.quizzes = random.bounded(5000);
        if (random.bounded(3))
            topic.last = someMoment(random);
        // Zero to ten quizzes, the most the format allows; eleven are refused (see the "eleven
        // quizzes" row).
        const int quizzes = random.bounded(11);
        for (int q = 0; q < quizzes; ++q)
            topic.lastTen.append({someMoment(random), random.bounded(100), random.bounded(200)});
        // The "E<n>" prefix keeps every pair in a topic distinct, because a repeated pair is
        // refused. The box is drawn from 0–5 because 6 is refused (see "box 6"). The date goes
        // back up to 899 days.
        const int pairs = random.bounded(12);
        for (int p = 0; p < pairs; ++p)
            topic.pairs.append({QStringLiteral("E%1").arg(p) + someText(random, 50),
                                someText(random, 50) + QStringLiteral("C"), random.bounded(900),
                                random.bounded(6), Now.date().addDays(-random.bounded(900))});
        r.topics.append(topic);
    }
    return r;
}

// A small fixed record: one topic "NT Books" with best 500 and 3 quizzes, a last quiz a minute
// before `written`, two recent quizzes, and one pair with times 2 dated on the day written. Tests
// copy it and change single fields.
ResultsFile::Record plainRecord(const QString &learner, const QString &name,
                                const QString &computer, const QString &host,
                                const QDateTime &written)
{
    ResultsFile::Record r;
    r.learner = learner;
    r.name = name;
    r.computer = computer;
    r.host = host;
    r.written = written;
    ResultsFile::Topic nt;
    nt.key = QStringLiteral("NT Books");
    nt.best = 500;
    nt.quizzes = 3;
    nt.last = written.addSecs(-60);
    nt.lastTen = {{written.addSecs(-60), 27, 30}, {written.addSecs(-3600), 20, 30}};
    nt.pairs = {{QStringLiteral("Mark"), QStringLiteral("Luke"), 2, 1, written.date()}};
    r.topics = {nt};
    return r;
}

// Every file and folder under `root` with its bytes: what "nothing changed" compares.
std::map<QString, QByteArray> snapshot(const QString &root)
{
    // Keys are paths relative to root, so two snapshots of the same tree compare equal. Regular
    // files map to their bytes. Folders, links and special files map to "<other>", so their
    // presence is compared without reading them or following a link.
    std::map<QString, QByteArray> found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        found[QDir(root).relativeFilePath(path)] =
            info.isFile() && !info.isSymLink() ? readFile(path) : QByteArray("<other>");
    }
    return found;
}

QString writeResults(const QString &folder, const QString &name, const ResultsFile::Record &r)
{
    // Writes ResultsFile::text of the record to folder/name and returns the path. The result of
    // writeFile is not checked here.
    const QString path = folder + QLatin1Char('/') + name;
    writeFile(path, ResultsFile::text(r));
    return path;
}

uint modeOf(const QString &path)
{
    struct stat st
    {};
    // lstat reports a link's own mode rather than its target's. Masking with 0777 keeps only the
    // permission bits. A failed call gives 0, which can never equal 0600.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

} // namespace

class tst_classfiles : public QObject
{
    Q_OBJECT

private:
    // Reset in init, so each slot starts with fresh folders and settings.
    TestEnvironment env;
    // It is created under the settings folder in init. Tests write results files here and check
    // afterwards what is still in it.
    QString outside; // where a teacher's USB stick would be

private Q_SLOTS:
    // Order matters: reset first, then pin the clock to Now, then create the stick folder inside
    // the new settings folder.
    void init()
    {
        env.reset();
        env.now = Now;
        outside = env.settingsFolder() + QStringLiteral("/stick");
        QVERIFY(QDir().mkpath(outside));
    }

    // Releases History and makes "first" the current learner again, so a test that recorded
    // quizzes or switched learners leaves nothing for the next test.
    void cleanup()
    {
        History::letGo();
        Learners::use(QLatin1String(Learner::First));
    }

    // Generated records, written and read back, are the records written.
    void recordsReadBackEqual()
    {
        // A fixed seed makes every generated record, and so any failure, repeat from run to run.
        QRandomGenerator random(34);
        for (int i = 0; i < QUORVANE_GENERATED_CASES; ++i) {
            // The record is bounded before writing, because the read-back record can only equal
            // what the file can hold. An unbounded name that is too long would read back shorter,
            // and the equality check would fail.
            const ResultsFile::Record r = ResultsFile::bounded(someRecord(random));
            const QByteArray text = ResultsFile::text(r);
            QVERIFY(text.startsWith("Quorvane results\nversion\t1\n"));
            const ResultsFile::Read read = ResultsFile::parse(text, Now);
            QVERIFY2(read.problem.ok(), text.constData());
            QVERIFY2(read.record == r, text.constData());
            // read.bytes must be exactly the bytes parsed, with nothing added or dropped.
            QCOMPARE(read.bytes, text);
        }
    }

    // What a file cannot hold is bounded before it is written, and the bounded record reads.
    void boundedRecordsRead()
    {
        // The name has outer spaces, two bidi controls, a tab and 60 x's. The expected bounded
        // name shows the controls and the tab dropped, the outer blanks trimmed, and the name cut
        // to "AnaB " plus 34 x's, which is 39 characters. The host loses its newline: "lab\n1"
        // becomes "lab1".
        ResultsFile::Record r =
            plainRecord(QStringLiteral("first"),
                        QStringLiteral(" \u202EAna\tB\u2066 ") + QString(60, QLatin1Char('x')),
                        ComputerA, QStringLiteral("lab\n1"), Now);
        // Adds 300 topics to the existing one, 301 in all. Bounding keeps 256.
        for (int t = 0; t < 300; ++t) {
            ResultsFile::Topic topic = r.topics.first();
            topic.key = QStringLiteral("Topic %1").arg(t);
            r.topics.append(topic);
        }
        // Adds 600 pairs to topic 0's single pair, 601 in all. Bounding keeps 500, and the test
        // expects the kept first pair to be the one with the most times (599).
        for (int p = 0; p < 600; ++p)
            r.topics[0].pairs.append(
                {QStringLiteral("E%1").arg(p), QStringLiteral("C"), p, 0, Now.date()});
        const ResultsFile::Record b = ResultsFile::bounded(r);
        QCOMPARE(b.name, QStringLiteral("AnaB ") + QString(34, QLatin1Char('x')));
        QCOMPARE(b.host, QStringLiteral("lab1"));
        QCOMPARE(b.topics.size(), 256);
        QCOMPARE(b.topics[0].pairs.size(), 500);
        QCOMPARE(b.topics[0].pairs.first().times, 599); // the most confused are kept
        const ResultsFile::Read read = ResultsFile::parse(ResultsFile::text(b), Now);
        QVERIFY(read.problem.ok());
        QCOMPARE(read.record, b);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("line");
        const QByteArray head = "Quorvane results\nversion\t1\nlearner\tfirst\tAna\ncomputer\t" +
                                ComputerA.toLatin1() + "\tlab\nwritten\t2026-12-14T17:00:00Z\n";
        QTest::newRow("empty") << QByteArray() << int(Fault::NotResults) << 1;
        QTest::newRow("another file") << QByteArray("[Settings]\n") << int(Fault::NotResults) << 1;
        QTest::newRow("newer version")
            << QByteArray("Quorvane results\nversion\t2\n") << int(Fault::Newer) << 2;
        QTest::newRow("cut short") << head + "topic\tNT Books\t\nquizzes\t3\n"
                                   << int(Fault::Incomplete) << 0;
        QTest::newRow("no end") << head << int(Fault::Incomplete) << 0;
        QTest::newRow("after end") << head + "end\nmore\n" << int(Fault::BadLine) << 7;
        // After a topic line, a "last" line where "quizzes" is expected is refused as BadLine at
        // that line (7).
        QTest::newRow("quizzes missing")
            << head + "topic\tNT Books\t\nlast\t2026-12-14T17:00:00Z\nend\n"
            << int(Fault::BadLine) << 7;
        QTest::newRow("topic twice")
            << head + "topic\tA\t\nquizzes\t1\ntopic\tA\t\nquizzes\t1\nend\n"
            << int(Fault::Duplicate) << 8;
        QTest::newRow("pair twice")
            << head +
                   "topic\tA\t\nquizzes\t1\npair\tx\ty\t1\t0\t2026-12-01\npair\tx\ty\t2\t0\t2026-"
                   "12-01\nend\n"
            << int(Fault::Duplicate) << 9;
        QTest::newRow("box 6") << head +
                                      "topic\tA\t\nquizzes\t1\npair\tx\ty\t1\t6\t2026-12-01\nend\n"
                               << int(Fault::BadValue) << 8;
        QTest::newRow("negative") << head + "topic\tA\t\nquizzes\t-1\nend\n"
                                  << int(Fault::BadValue) << 7;
        // Numbers must be written without leading zeros and fit 32 bits. "01" and 2147483648 are
        // each refused on their own line.
        QTest::newRow("leading zero") << head + "topic\tA\t\nquizzes\t01\nend\n"
                                      << int(Fault::BadValue) << 7;
        QTest::newRow("best past 32 bits")
            << head + "topic\tA\t\nbest\t2147483648\nquizzes\t1\nend\n"
            << int(Fault::BadValue) << 7;
        QTest::newRow("eleven quizzes")
            << head + "topic\tA\t\nquizzes\t11\nlast\t2026-12-14T17:00:00Z\n" +
                   QByteArray("quiz\t2026-12-14T17:00:00Z\t1\t1\n").repeated(11) + "end\n"
            << int(Fault::BadValue) << 19;
        QTest::newRow("bad moment")
            << head + "topic\tA\t\nquizzes\t1\nlast\t2026-02-30T17:00:00Z\nend\n"
            << int(Fault::BadValue) << 8;
        QTest::newRow("not UTF-8") << head + "topic\tA\xff\t\nquizzes\t1\nend\n"
                                   << int(Fault::NotUtf8) << 6;
        QTest::newRow("bidi in a name")
            << QByteArray("Quorvane results\nversion\t1\nlearner\tfirst\tAna\xe2\x80\xae\n")
            << int(Fault::BadValue) << 3;
        QTest::newRow("bidi in an item")
            << head + "topic\tA\t\nquizzes\t1\npair\tx\xe2\x81\xa6\ty\t1\t0\t2026-12-01\nend\n"
            << int(Fault::BadValue) << 8;
        QTest::newRow("learner id of another shape")
            << QByteArray("Quorvane results\nversion\t1\nlearner\t../first\tAna\n")
            << int(Fault::BadValue) << 3;
        QTest::newRow("name too long")
            << QByteArray("Quorvane results\nversion\t1\nlearner\tfirst\t") + QByteArray(41, 'a') +
                   "\n"
            << int(Fault::BadValue) << 3;
        // A CRLF line ending is not read as the title, so the file counts as not a results file at
        // all.
        QTest::newRow("carriage return")
            << QByteArray("Quorvane results\r\nversion\t1\n") << int(Fault::NotResults) << 1;
        QTest::newRow("future") << QByteArray("Quorvane results\nversion\t1\nlearner\tfirst\tAna\n"
                                              "computer\t") +
                                       ComputerA.toLatin1() +
                                       "\t\nwritten\t2027-01-01T00:00:00Z\nend\n"
                                << int(Fault::Future) << 5;
    }

    // Every refusal names its line, and reads nothing of the record.
    void refusals()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, fault);
        QFETCH(int, line);
        // Parsed against the same Now as the rows, so "future" and "bad moment" are judged against
        // a fixed present.
        const ResultsFile::Read read = ResultsFile::parse(text, Now);
        QCOMPARE(int(read.problem.fault), fault);
        QCOMPARE(read.problem.line, line);
        // A refused file yields an empty record: no field read before the bad line leaks through.
        QCOMPARE(read.record, ResultsFile::Record());
        QVERIFY(!ResultsFile::describe(read.problem).isEmpty());
        // Only faults tied to one line must begin their message with "Line N: ". Whole-file faults
        // (Incomplete, Newer, NotResults, Future) are only required to have some message.
        if (line > 0 && fault != int(Fault::Incomplete) && fault != int(Fault::Newer) &&
            fault != int(Fault::NotResults) && fault != int(Fault::Future))
            QVERIFY(ResultsFile::describe(read.problem)
                        .startsWith(QStringLiteral("Line %1: ").arg(line)));
    }

    // Byte soups, and valid files cut, flipped and shuffled: never a crash, never a hang, and an
    // import of one that does not read changes nothing kept.
    void byteSoupsChangeNothing()
    {
        QRandomGenerator random(3434);
        const QString good =
            writeResults(outside, QStringLiteral("good.qvresults"),
                         plainRecord(QStringLiteral("first"), QStringLiteral("Kept"), ComputerB,
                                     QStringLiteral("b"), Now));
        // A good copy is gathered first, so the class folder holds something that a refused import
        // could disturb. The snapshots below would catch that.
        QCOMPARE(ClassResults::import({good}, ComputerA, Now).first().what,
                 ClassResults::Imported::Added);
        const QString soup = outside + QStringLiteral("/soup.qvresults");
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < QUORVANE_GENERATED_CASES; ++i) {
            QByteArray bytes = ResultsFile::text(ResultsFile::bounded(someRecord(random)));
            // Each mutation of a valid file is equally likely.
            switch (random.bounded(4)) {
            case 0: // noise
                // Replaces the file with 0–399 random bytes; zero bytes gives an empty file.
                bytes.resize(random.bounded(400));
                for (char &c : bytes)
                    c = char(random.bounded(256));
                break;
            case 1: // cut short
                // Keeps fewer bytes than the file had, so the file is always cut somewhere.
                bytes.truncate(random.bounded(int(bytes.size())));
                break;
            case 2: // a few bytes changed
                for (int n = 0; n < 1 + random.bounded(4); ++n)
                    bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
                break;
            default: { // two lines swapped
                // Both indexes may be the same, leaving the file unchanged, which then reads fine.
                QList<QByteArray> lines = bytes.split('\n');
                lines.swapItemsAt(random.bounded(int(lines.size())),
                                  random.bounded(int(lines.size())));
                bytes = lines.join('\n');
            }
            }
            const ResultsFile::Read read = ResultsFile::parse(bytes, Now);
            // Some mutations still read, for example a swap of a line with itself or a changed
            // byte inside free text. The check is then only that the record survives being written
            // and read again.
            if (read.problem.ok()) {
                // What reads is a whole record: written again, it reads the same.
                QCOMPARE(ResultsFile::parse(ResultsFile::text(read.record), Now).record,
                         read.record);
                continue;
            }
            QVERIFY(writeFile(soup, bytes));
            // Snapshots of the whole data root before and after the refused import must match byte
            // for byte, with nothing added or removed.
            const auto before = snapshot(Learner::dataRoot());
            const auto imported = ClassResults::import({soup}, ComputerA, Now);
            QCOMPARE(imported.first().what, ClassResults::Imported::Refused);
            QCOMPARE(snapshot(Learner::dataRoot()), before);
        }
        // A ceiling on the whole loop, so a reader that slowed down badly on some input would fail
        // here.
        QVERIFY2(clock.elapsed() < 60000, "byte soups took over a minute");
    }

    // Import, re-import, an older file and remove, generated, checked against a model after every
    // step: a copy is the newest file of its learner and computer, and nothing is ever deleted.
    void operationsAgainstAModel()
    {
        QRandomGenerator random(343434);
        const QStringList learners = {QStringLiteral("first"),
                                      QStringLiteral("0123456789abcdef0123456789abcdef")};
        const QStringList computers = {ComputerB,
                                       QStringLiteral("cccccccccccccccccccccccccccccccc")};
        // The model maps each (learner, computer) pair to the written time of the copy expected to
        // be kept.
        std::map<std::pair<QString, QString>, QDateTime> model;
        qsizetype asideBefore = 0;
        const int steps = std::max(60, QUORVANE_GENERATED_CASES / 4);
        for (int step = 0; step < steps; ++step) {
            const QString learner = learners[random.bounded(2)];
            const QString computer = computers[random.bounded(2)];
            const auto key = std::make_pair(learner, computer);
            // Times fall on whole hours 0–19 before Now, so the same time repeats often. A repeat
            // is not strictly later, so the model counts it as Older.
            const QDateTime when = Now.addSecs(-qint64(random.bounded(20)) * 3600);
            const QDateTime stepNow = Now.addSecs(step); // removals at distinct moments
            QString what;
            // One step in five removes. This can hit a pair with no copy, and even that must not
            // be refused.
            if (random.bounded(5) == 0) {
                what = QStringLiteral("remove");
                const Outcome removed = ClassResults::remove(learner, computer, stepNow);
                QCOMPARE(removed.refused(), false);
                model.erase(key);
            } else {
                what = QStringLiteral("import %1").arg(when.toString(Qt::ISODate));
                const QString path =
                    writeResults(outside, QStringLiteral("f%1.qvresults").arg(step),
                                 plainRecord(learner, QStringLiteral("L ") + learner.left(4),
                                             computer, QStringLiteral("h"), when));
                const auto imported = ClassResults::import({path}, ComputerA, stepNow);
                const auto found = model.find(key);
                // Newer only if nothing is kept for the pair yet, or the file is strictly later
                // than the kept copy.
                const bool newer = found == model.end() || when > found->second;
                // The expected outcome: Older when not newer; Added when the pair had no copy;
                // Replaced when a later file displaced one.
                QCOMPARE(imported.first().what, !newer ? ClassResults::Imported::Older
                                                : found == model.end()
                                                    ? ClassResults::Imported::Added
                                                    : ClassResults::Imported::Replaced);
                if (newer)
                    model[key] = when;
            }
            // After every step, all kept copies must read without refusal, and exactly one copy
            // per model key must be present with the model's time.
            const ClassResults::Gathered gathered = ClassResults::read(Now);
            QVERIFY(gathered.refused.isEmpty());
            std::map<std::pair<QString, QString>, QDateTime> kept;
            for (const ClassResults::Copy &copy : gathered.copies)
                kept[{copy.record.learner, copy.record.computer}] = copy.record.written;
            QVERIFY2(kept == model, qPrintable(QStringLiteral("step %1: %2").arg(step).arg(what)));
            // Counts files moved aside. The count may only grow, so neither a remove nor a replace
            // deletes a file.
            const qsizetype aside = QDir(ClassResults::folder())
                                        .entryList({QStringLiteral("*.removed-*")}, QDir::Files)
                                        .size();
            QVERIFY(aside >= asideBefore);
            asideBefore = aside;
        }
        // Where the files came from was only read.
        for (const QString &name : QDir(outside).entryList(QDir::Files))
            QVERIFY(name.startsWith(QLatin1Char('f')));
    }

    // Two computers' files of one learner are one row: the best of both, counts added, the
    // latest ten by time, both computers named.
    void twoComputersOneRow()
    {
        // The two files differ in learner id and in the case of the name, yet the test expects a
        // single row for them. School's file was written a day ago and home's two minutes ago.
        ResultsFile::Record school =
            plainRecord(QStringLiteral("first"), QStringLiteral("Ana"), ComputerB,
                        QStringLiteral("school"), Now.addDays(-1));
        ResultsFile::Record home =
            plainRecord(QStringLiteral("0123456789abcdef0123456789abcdef"), QStringLiteral("ANA"),
                        QStringLiteral("cccccccccccccccccccccccccccccccc"), QStringLiteral("home"),
                        Now.addSecs(-120));
        // Home's best of 700 beats school's 500. Quizzes add to 9 + 3 = 12.
        home.topics[0].best = 700;
        home.topics[0].quizzes = 9;
        home.topics[0].lastTen.clear();
        // Home's nine quizzes end 600, 660, ..., 1080 seconds before Now. School's two end a day
        // ago, so the latest ten are home's nine and then school's newer one.
        for (int i = 0; i < 9; ++i)
            home.topics[0].lastTen.append({Now.addSecs(-600 - i * 60), 30, 30});
        // Home's pair dates from three days ago and school's from yesterday. The merged pair adds
        // times (2 + 2 = 4) and keeps school's later date.
        home.topics[0].pairs.first().since = Now.date().addDays(-3);
        const auto imported =
            ClassResults::import({writeResults(outside, QStringLiteral("school.qvresults"), school),
                                  writeResults(outside, QStringLiteral("home.qvresults"), home)},
                                 ComputerA, Now);
        QCOMPARE(imported.size(), 2);
        const QList<ClassResults::Row> rows = ClassResults::rows(ClassResults::read(Now).copies);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].name, QStringLiteral("ANA")); // as the latest file writes it
        QCOMPARE(rows[0].origins.size(), 2);
        // The origins are listed newest file first: home, then school.
        QCOMPARE(rows[0].origins[0].host, QStringLiteral("home"));
        QCOMPARE(rows[0].origins[1].host, QStringLiteral("school"));
        const ResultsFile::Topic &nt = rows[0].topics.first();
        QCOMPARE(nt.best, std::optional<qint32>(700));
        QCOMPARE(nt.quizzes, 12);
        // Home's last quiz, 180 seconds before Now, is later than school's, which is a day old.
        QCOMPARE(nt.last, home.topics[0].last);
        QCOMPARE(nt.lastTen.size(), 10);
        // Home's nine, then school's latest: by time, whichever computer.
        QCOMPARE(nt.lastTen[0].ended, Now.addSecs(-600));
        QCOMPARE(nt.lastTen[9], school.topics[0].lastTen[0]);
        QCOMPARE(nt.pairs.size(), 1);
        QCOMPARE(nt.pairs[0].times, 4);
        QCOMPARE(nt.pairs[0].since, school.topics[0].pairs[0].since); // practised there last

        // The window: one row, both computers named, and the CSV and printout say so too.
        frmClassProgress window;
        window.Load();
        // The window lists this computer's learners before the gathered rows, so Ana is the second
        // row.
        QCOMPARE(window.rows().size(), 2); // this computer's learner, and Ana
        const frmClassProgress::Row &ana = window.rows()[1];
        QCOMPARE(ana.origins.size(), 2);
        QCOMPARE(ana.bests.value(QStringLiteral("NT Books")), 700);
        const QString from = frmClassProgress::originText(ana);
        // The origin text joins each computer as "host, written ..." separated by "; ", newest
        // first. The table must hold exactly that text in one cell.
        QVERIFY(from.startsWith(QStringLiteral("home, written ")));
        QVERIFY(from.contains(QStringLiteral("; school, written ")));
        QVERIFY(window.tblLearners->findItems(from, Qt::MatchExactly).size() == 1);
        const QByteArray csv = frmClassProgress::csvText(window.rows());
        // In the CSV, the hosts alone are joined with "; " inside one quoted field.
        QVERIFY2(csv.contains(",\"home; school\","), csv.constData());
        QVERIFY(frmClassProgress::printHtml(window.rows()).contains(from.toHtmlEscaped()));
    }

    void hostileFiles()
    {
        // Markup in a name is text; a bidi control is refused, naming the file and the line.
        const QString markup =
            writeResults(outside, QStringLiteral("markup.qvresults"),
                         plainRecord(QStringLiteral("first"), QStringLiteral("<img src=x>&amp;"),
                                     ComputerB, QStringLiteral("<b>lab</b>"), Now));
        // A name made of markup is accepted; it is only text.
        QCOMPARE(ClassResults::import({markup}, ComputerA, Now).first().what,
                 ClassResults::Imported::Added);
        frmClassProgress window;
        window.Load();
        // The table shows the name exactly as written, with no markup rendered, while the printout
        // must escape it so that no "<img" tag reaches the HTML.
        QVERIFY(!window.tblLearners->findItems(QStringLiteral("<img src=x>&amp;"), Qt::MatchExactly)
                     .isEmpty());
        QVERIFY(!frmClassProgress::printHtml(window.rows()).contains(QStringLiteral("<img")));

        QByteArray bidi = ResultsFile::text(plainRecord(
            QStringLiteral("first"), QStringLiteral("Ana"), ComputerB, QStringLiteral("lab"), Now));
        bidi.replace("lab", "l\xe2\x80\xae"
                            "ab");
        QVERIFY(writeFile(outside + QStringLiteral("/bidi.qvresults"), bidi));

        // 100 MB, without writing them: refused by its size, unread.
        const QString huge = outside + QStringLiteral("/huge.qvresults");
        {
            QFile f(huge);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Resizing sets the size without writing 100 MB of bytes. Import must refuse by size
            // (TooLarge) before reading.
            QVERIFY(f.resize(qint64(100) * 1024 * 1024));
        }
        // A FIFO nobody writes to would hang a reader that opened it.
        const QString fifo = outside + QStringLiteral("/fifo.qvresults");
        // mkfifo returns 0 on success. 0600 limits the FIFO to its owner.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A link to a good file is not followed.
        const QString link = outside + QStringLiteral("/link.qvresults");
        // A symbolic link to the accepted markup file. Import must refuse it as NotAFile rather
        // than reach the good file through it.
        QVERIFY(QFile::link(markup, link));
        // A file that says it was written next year.
        const QString future =
            writeResults(outside, QStringLiteral("future.qvresults"),
                         plainRecord(QStringLiteral("first"), QStringLiteral("Fut"), ComputerB,
                                     QStringLiteral("lab"), Now.addYears(1)));
        // One that says it was written on this very computer.
        const QString here = writeResults(outside, QStringLiteral("here.qvresults"),
                                          plainRecord(QStringLiteral("first"), QStringLiteral("Me"),
                                                      ComputerA, QStringLiteral("lab"), Now));

        const auto before = snapshot(Learner::dataRoot());
        QElapsedTimer clock;
        clock.start();
        // The results come back in the order the paths were given, which is the order of
        // `expected` below.
        const auto imported = ClassResults::import(
            {outside + QStringLiteral("/bidi.qvresults"), huge, fifo, link, future, here},
            ComputerA, Now);
        // Under five seconds, so the FIFO was never opened for reading and the 100 MB file was
        // never read.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(snapshot(Learner::dataRoot()), before);
        const QList<std::pair<Fault, int>> expected = {
            {Fault::BadValue, 4}, {Fault::TooLarge, 0}, {Fault::NotAFile, 0},
            {Fault::NotAFile, 0}, {Fault::Future, 5},   {Fault::ThisComputer, 0}};
        QCOMPARE(imported.size(), expected.size());
        for (int i = 0; i < imported.size(); ++i) {
            QCOMPARE(imported[i].what, ClassResults::Imported::Refused);
            QCOMPARE(imported[i].problem.fault, expected[i].first);
            QCOMPARE(imported[i].problem.line, expected[i].second);
        }
        // A folder import passes over the FIFO and the link, never opening them.
        const QStringList inFolder = ClassResults::filesIn(outside);
        QVERIFY(!inFolder.contains(fifo));
        QVERIFY(!inFolder.contains(link));
        QVERIFY(inFolder.contains(markup));
    }

    // Two files with one learner id and different names, and a file whose id names a learner of
    // this computer: rows of their own, and this computer's learners are never touched.
    void identifiersLeadNowhere()
    {
        // Adds a learner to this computer's list. Its id is then reused by two files from other
        // computers.
        const QString zed = LearnerList::add(QStringLiteral("Zed")).id;
        QVERIFY(!zed.isEmpty());
        // The data root, the config entries and the learner list are all recorded, so any trace an
        // import leaves in them shows up.
        const auto before = snapshot(Learner::dataRoot());
        const QStringList configBefore =
            QDir(Learner::configRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QByteArray listBefore = readFile(LearnerList::filePath());
        const auto imported = ClassResults::import(
            {writeResults(
                 outside, QStringLiteral("1.qvresults"),
                 plainRecord(zed, QStringLiteral("Bo"), ComputerB, QStringLiteral("b"), Now)),
             writeResults(outside, QStringLiteral("2.qvresults"),
                          plainRecord(zed, QStringLiteral("Cy"),
                                      QStringLiteral("cccccccccccccccccccccccccccccccc"),
                                      QStringLiteral("c"), Now)),
             writeResults(outside, QStringLiteral("3.qvresults"),
                          plainRecord(QStringLiteral("first"), QStringLiteral("Zed"),
                                      QStringLiteral("dddddddddddddddddddddddddddddddd"),
                                      QStringLiteral("d"), Now))},
            ComputerA, Now);
        for (const auto &one : imported)
            QCOMPARE(one.what, ClassResults::Imported::Added);
        // Only the class folder is new; no learner's folder was made or changed.
        auto after = snapshot(Learner::dataRoot());
        // Drops entries under "class", the one place import writes. Everything else must be
        // unchanged.
        std::erase_if(after,
                      [](const auto &e) { return e.first.startsWith(QStringLiteral("class")); });
        QCOMPARE(after, before);
        QVERIFY(!QFileInfo::exists(Learner::dataFolder(zed)));
        QCOMPARE(QDir(Learner::configRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 configBefore);
        QCOMPARE(readFile(LearnerList::filePath()), listBefore);
        const QList<frmClassProgress::Row> rows = frmClassProgress::readRows();
        QStringList names;
        for (const frmClassProgress::Row &row : rows)
            names << row.name + QLatin1Char('/') + frmClassProgress::originText(row).left(1);
        // Zed of this computer and Zed of computer d are two rows; Bo and Cy are two rows.
        QCOMPARE(names.size(), 5);
        QVERIFY(names.contains(QStringLiteral("Zed/t")));
        QVERIFY(names.contains(QStringLiteral("Zed/d")));
        QVERIFY(names.contains(QStringLiteral("Bo/b")));
        QVERIFY(names.contains(QStringLiteral("Cy/c")));
    }

    // Export: this learner's record from the history, owner-only, read back by the strict
    // reader, with the computer's identifier made once and kept.
    void exportWritesTheRecord()
    {
        History::QuizRecord quiz;
        quiz.topic = QStringLiteral("NT Books");
        quiz.items = 27;
        quiz.right = 27;
        quiz.tries = 29;
        quiz.seconds = 60;
        quiz.score = 800;
        quiz.wrongClicks = {{QStringLiteral("Mark"), QStringLiteral("Luke")}};
        for (int i = 0; i < 12; ++i) {
            // Twelve quizzes an hour apart, from 12 hours before Now to 1 hour before, so the ten
            // kept are the latest and the first of them is 1 hour before Now.
            quiz.ended = Now.addSecs(-3600 * (12 - i));
            QVERIFY(History::record(quiz).ok());
        }
        // Stores 800 as the best for the topic, which the export reads back as best.
        QCOMPARE(KeepBest(QStringLiteral("NT Books"), 800).outcome, Outcome::done());
        const QString path = outside + QStringLiteral("/Ana.qvresults");
        const ResultsExport::Written written = ResultsExport::write(
            path, QStringLiteral("first"), QStringLiteral("Ana"), ExportResults::topics(), Now);
        QVERIFY(written.ok());
        // The export is readable and writable only by its owner.
        QCOMPARE(modeOf(path), 0600u);
        const ResultsFile::Read read = ResultsFile::readFile(path, Now);
        QVERIFY(read.problem.ok());
        QCOMPARE(read.record.name, QStringLiteral("Ana"));
        QCOMPARE(read.record.learner, QStringLiteral("first"));
        // The identifier has the computer-id shape and equals computerId(), so it was made and
        // kept, not drawn anew for each file.
        QVERIFY(ResultsFile::isComputerId(read.record.computer));
        QCOMPARE(read.record.computer, ResultsExport::computerId());
        QCOMPARE(read.record.written, Now);
        QCOMPARE(read.record.topics.size(), 1); // only what was played
        const ResultsFile::Topic &nt = read.record.topics.first();
        QCOMPARE(nt.key, QStringLiteral("NT Books"));
        QCOMPARE(nt.best, std::optional<qint32>(800));
        QCOMPARE(nt.quizzes, 12);
        QCOMPARE(nt.lastTen.size(), 10);
        // The last ten run newest first: the first is the quiz that ended 1 hour before Now.
        QCOMPARE(nt.lastTen.first().ended, Now.addSecs(-3600));
        QCOMPARE(nt.lastTen.first().right, 27);
        QCOMPARE(nt.pairs.size(), 1);
        QCOMPARE(nt.pairs.first().expected, QStringLiteral("Mark"));
        // This computer's own file is refused here: its learners are read as they are.
        QCOMPARE(
            ClassResults::import({path}, ResultsExport::computerId(), Now).first().problem.fault,
            Fault::ThisComputer);
        // A save that cannot be made leaves nothing half written.
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/folder.qvresults")));
        // A folder stands where the file should go, so the write must report failure.
        QVERIFY(!ResultsExport::write(outside + QStringLiteral("/folder.qvresults"),
                                      QStringLiteral("first"), QStringLiteral("Ana"),
                                      ExportResults::topics(), Now)
                     .ok());
        // A name never leads the proposed file elsewhere.
        QCOMPARE(ResultsExport::fileName(QStringLiteral("../.Ana/B")),
                 QStringLiteral("AnaB.qvresults"));
    }

    // Without the settings file, where the computer's identifier is kept, nothing is written:
    // a file of no computer could never be told from another's.
    void exportNeedsTheComputer()
    {
        // A folder at the settings file's path stops the identifier from being kept. The export
        // must then report noComputer, write no file, and leave computerId() empty.
        QVERIFY(QDir().mkpath(env.settingsFile())); // a folder where the file belongs
        const QString path = outside + QStringLiteral("/Ana.qvresults");
        const ResultsExport::Written written = ResultsExport::write(
            path, QStringLiteral("first"), QStringLiteral("Ana"), ExportResults::topics(), Now);
        QVERIFY(written.noComputer);
        QVERIFY(!written.ok());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(ResultsExport::computerId().isEmpty());
    }

    // Import from the window: what was gathered is in the table at once, and a refusal names
    // the file and the line, as plain text.
    void importFromTheWindow()
    {
        const QString good =
            writeResults(outside, QStringLiteral("good.qvresults"),
                         plainRecord(QStringLiteral("first"), QStringLiteral("Ana"), ComputerB,
                                     QStringLiteral("school"), Now));
        QByteArray broken = ResultsFile::text(plainRecord(
            QStringLiteral("first"), QStringLiteral("Bo"), ComputerB, QStringLiteral("b"), Now));
        broken.replace("quizzes\t3", "quizzes\tmany");
        // Markup in the file name checks that the message box shows it as plain text, not
        // rendered.
        const QString bad = outside + QStringLiteral("/<b>bad<i>.qvresults");
        QVERIFY(writeFile(bad, broken));
        frmClassProgress window;
        window.Load();
        // Before the import only this computer's learner is listed.
        QCOMPARE(window.rows().size(), 1);
        QStringList told;
        // Every message box that opens is recorded as its text and text format, then accepted. Two
        // entries mean exactly one box was shown.
        onModal<QMessageBox>([&told](QMessageBox *box) {
            told << box->text() << QString::number(int(box->textFormat()));
            box->accept();
        });
        window.importPaths({good, bad});
        QCOMPARE(told.size(), 2);
        QVERIFY2(told[0].contains(QStringLiteral(
                     "<b>bad<i>.qvresults was not imported. Line 8: a value is out of its "
                     "bounds or of the wrong shape.")),
                 qPrintable(told[0]));
        QCOMPARE(told[1].toInt(), int(Qt::PlainText));
        // The status counts only gathered files: the good one is 1, and the refused file is
        // counted in neither number.
        QCOMPARE(window.lblStatus->text(),
                 QStringLiteral("Files gathered: 1. Left out as no newer than the copy kept: 0."));
        QCOMPARE(window.rows().size(), 2);
        QCOMPARE(window.rows()[1].name, QStringLiteral("Ana"));
        QCOMPARE(window.tblLearners->rowCount(), 2);
        // The folder the files came from holds what it held.
        QCOMPARE(QDir(outside).entryList(QDir::Files).size(), 2);
    }

    // Remove, from the window: asks, then moves the copy aside; the row goes.
    void removeMovesAside()
    {
        // Ana's copy is gathered before the window loads, so the window lists it.
        QVERIFY(ClassResults::import(
                    {writeResults(outside, QStringLiteral("a.qvresults"),
                                  plainRecord(QStringLiteral("first"), QStringLiteral("Ana"),
                                              ComputerB, QStringLiteral("b"), Now))},
                    ComputerA, Now)
                    .first()
                    .what == ClassResults::Imported::Added);
        frmClassProgress window;
        window.Load();
        const QTableWidgetItem *ana =
            window.tblLearners->findItems(QStringLiteral("Ana"), Qt::MatchExactly).value(0);
        QVERIFY(ana);
        // Selecting a gathered row enables Remove.
        window.tblLearners->setCurrentCell(ana->row(), 0);
        QVERIFY(window.cmdRemove->isEnabled());
        // Confirms the question by clicking the button labelled Remove.
        onModal<QMessageBox>([](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == QStringLiteral("Remove"))
                    b->click();
            }
        });
        window.cmdRemove_Click();
        QCOMPARE(window.rows().size(), 1);
        // The class folder now holds only the moved-aside file, with the gathered name followed by
        // ".removed-".
        const QStringList left = QDir(ClassResults::folder()).entryList(QDir::Files);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.first().contains(QStringLiteral(".qvresults.removed-")));
        window.tblLearners->setCurrentCell(0, 0); // this computer's learner: nothing to remove
        QVERIFY(!window.cmdRemove->isEnabled());
    }
};

// QTEST_MAIN supplies a main that runs each private slot, with init before and cleanup after each
// one. The moc include is needed because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(tst_classfiles)
#include "tst_classfiles.moc"
