// The history of finished quizzes below the windows: what is kept, the schema and its upgrade,
// several copies writing at once, files that are not what they should be, and the history in
// words and as CSV.
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "history/HistoryText.h"
#include "history/database/HistoryFile.h"
#include "history/database/Schema.h"
#include "history/database/Sql.h"
#include "tests/HistoryLook.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace History;
using namespace std::chrono_literals;

namespace {

// The bound the README promises on a text read from the history, stated here as the number
// promised so that a changed constant fails.
constexpr int HistoryTextBound = 64;

QDateTime at(int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(2024, 6, day), QTime(hour, minute), Qt::UTC);
}

QuizRecord quiz(const QString &topic, const QDateTime &ended, int score,
                QList<WrongClick> wrong = {})
{
    QuizRecord q;
    q.topic = topic;
    q.ended = ended;
    q.items = topic == QLatin1String("OT Books") ? 39 : 27;
    q.right = q.items;
    q.tries = q.items + int(wrong.size());
    q.seconds = 60;
    q.score = score;
    q.soundOn = true;
    q.timerOn = false;
    q.scoreOn = true;
    q.wrongClicks = wrong;
    return q;
}

// A CSV file's rows as a spreadsheet reads them (RFC 4180).
QList<QStringList> parseCsv(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                   text[i + 1] == QLatin1Char('\n')) {
            row << field;
            field.clear();
            rows << row;
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

QStringList damagedCopies(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files);
}

const QStringList AllTopics = {"OT Books", "OT Events", "OT People",
                               "NT Books", "NT Events", "Christ Life"};

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT
    TestEnvironment env;

    TopicProgress progressOf(const QString &topic)
    {
        QList<TopicProgress> all;
        const Result read = progress({topic}, all);
        if (!read.ok() || all.size() != 1)
            return {};
        return all.first();
    }

    // A history as the first version of the program left it: no options, no index by topic.
    void writeVersion1(const QString &file)
    {
        QDir().mkpath(QFileInfo(file).path());
        Look look(file);
        QVERIFY(look.run("CREATE TABLE quizzes (id INTEGER PRIMARY KEY, topic TEXT NOT NULL, "
                         "ended_utc TEXT NOT NULL, items INTEGER NOT NULL, right_answers INTEGER "
                         "NOT NULL, tries INTEGER NOT NULL, seconds INTEGER NOT NULL, score "
                         "INTEGER NOT NULL)"));
        QVERIFY(look.run("CREATE TABLE wrong_clicks (quiz INTEGER NOT NULL, position INTEGER NOT "
                         "NULL, expected TEXT NOT NULL, clicked TEXT NOT NULL)"));
        QVERIFY(look.run("CREATE INDEX wrong_clicks_by_quiz ON wrong_clicks (quiz)"));
        QVERIFY(look.run("INSERT INTO quizzes VALUES (1, 'NT Books', '2024-06-01T10:00:00Z', 27, "
                         "27, 29, 70, 600)"));
        QVERIFY(look.run("INSERT INTO quizzes VALUES (2, 'OT Books', '2024-06-02T10:00:00Z', 39, "
                         "39, 39, 90, 1700)"));
        QVERIFY(look.run("INSERT INTO wrong_clicks VALUES (1, 1, 'Galations', 'Ephesians')"));
        QVERIFY(look.run("INSERT INTO wrong_clicks VALUES (1, 2, 'Titus', 'Philemon')"));
        QVERIFY(look.run("PRAGMA user_version = 1"));
    }

private Q_SLOTS:
    void init() { env.reset(); }

    // The topics with quizzes kept, each once, in key order, and no more of them than the
    // bound however many the file holds; nothing kept, nothing given.
    void theTopicsKeptAreGivenOnceEachAndBounded()
    {
        QStringList keys;
        QVERIFY(History::topicsKept(keys).ok());
        QVERIFY(keys.isEmpty());
        QVERIFY(History::record(quiz("OT Books", at(1), 10)).ok());
        QVERIFY(History::record(quiz("OT Books", at(2), 20)).ok());
        const QString list = QStringLiteral("list-0123456789abcdef0123456789abcdef");
        QVERIFY(History::record(quiz(list, at(3), 30)).ok());
        QVERIFY(History::topicsKept(keys).ok());
        QCOMPARE(keys, QStringList({QStringLiteral("OT Books"), list}));

        History::close();
        {
            Look look(env.historyFile());
            QVERIFY(
                look.run(QStringLiteral("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT "
                                        "v + 1 FROM n WHERE v < 400) INSERT INTO topic_totals "
                                        "(topic, quizzes) SELECT printf('t%03d', v), 1 FROM n")));
        }
        QVERIFY(History::topicsKept(keys).ok());
        QCOMPARE(keys.size(), History::MaxTopicsKept);
        QCOMPARE(keys.first(), QStringLiteral("OT Books"));
    }

    void aFinishedQuizIsKeptWhole()
    {
        const QuizRecord kept =
            quiz("NT Books", at(7), 732,
                 {{"Galations", "Ephesians"}, {"Feeding 5,000", "Peter/John Heal"}});
        QVERIFY(record(kept).ok());
        QVERIFY(QFileInfo(env.historyFile()).isFile());
        QList<QuizRecord> all;
        QVERIFY(everything(all).ok());
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first(), kept);
    }

    // Whatever the quiz state held, the quiz is kept: unknown names and times as empty text.
    void aQuizWithNothingKnownIsKeptAllTheSame()
    {
        QuizRecord empty;
        empty.wrongClicks = {{QString(), QStringLiteral("Mark")}};
        QVERIFY(record(empty).ok());
        QList<QuizRecord> all;
        QVERIFY(everything(all).ok());
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().wrongClicks.first().clicked, QStringLiteral("Mark"));
        QVERIFY(!all.first().ended.isValid());
    }

    void theFileIsInWalModeAtTheCurrentVersion()
    {
        QVERIFY(record(quiz("NT Books", at(7), 100)).ok());
        Look look(env.historyFile());
        QCOMPARE(look.value("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
        QCOMPARE(look.value("PRAGMA user_version").toInt(), Database::CurrentVersion);
    }

    // Run as root on a user's files (sudo -E, su -m), the history file, its journals and the
    // folders made for it keep the user as their owner, so that the user's later runs can
    // still write them.
    void aWriteByRootKeepsTheOwner()
    {
        if (::geteuid() != 0)
            QSKIP("needs root");
        const uid_t user = 65534; // nobody
        const gid_t group = 65534;
        const auto ownerOf = [](const QString &path) {
            struct stat st
            {};
            return ::lstat(QFile::encodeName(path).constData(), &st) == 0
                       ? std::pair<uint, uint>(st.st_uid, st.st_gid)
                       : std::pair<uint, uint>(0, 0);
        };
        const std::pair<uint, uint> theUser(user, group);
        const QString folder = QFileInfo(env.historyFile()).path();
        const QString data = QFileInfo(folder).path();
        QVERIFY(QDir().mkpath(data));
        QVERIFY(::chown(QFile::encodeName(data).constData(), user, group) == 0);
        // Nothing there yet: the folder, the file and its journals are the folder's owner's.
        QVERIFY(record(quiz("NT Books", at(7), 100, {{"Titus", "Philemon"}})).ok());
        QCOMPARE(ownerOf(folder), theUser);
        for (const char *suffix : {"", "-wal", "-shm"})
            QCOMPARE(ownerOf(env.historyFile() + QLatin1String(suffix)), theUser);
        // A file of the user's in a folder of root's: its journals, made afresh, are the user's.
        History::close();
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 0, 0) == 0);
        QFile::remove(env.historyFile() + "-wal");
        QFile::remove(env.historyFile() + "-shm");
        QVERIFY(record(quiz("NT Books", at(8), 200, {{"Titus", "Philemon"}})).ok());
        QList<TopicProgress> all;
        QVERIFY(progress({"NT Books"}, all).ok());
        for (const char *suffix : {"", "-wal", "-shm"})
            QCOMPARE(ownerOf(env.historyFile() + QLatin1String(suffix)), theUser);
    }

    // Item texts are bounded when kept and when read, whatever the file holds: two long wrong
    // clicks, written into the file by another program, read as short texts and grouped by
    // those.
    void itemTextsAreBoundedWhenKeptAndRead()
    {
        const QString huge(1 << 20, QLatin1Char('x'));
        QVERIFY(record(quiz("NT Books", at(7), 100, {{"Titus" + huge, "Philemon" + huge}})).ok());
        History::close();
        {
            Look look(env.historyFile());
            QCOMPARE(look.value("SELECT max(length(expected) + length(clicked)) FROM wrong_clicks")
                         .toInt(),
                     2 * HistoryTextBound);
            QCOMPARE(look.value("SELECT max(length(expected)) FROM practice_pairs").toInt(),
                     HistoryTextBound);
            for (int position : {2, 3}) {
                QVERIFY(look.run(
                    QStringLiteral("INSERT INTO wrong_clicks (quiz, position, expected, clicked) "
                                   "VALUES (1, %1, 'Jude' || hex(zeroblob(10000)) || '%1', "
                                   "'3 John' || hex(zeroblob(10000)))")
                        .arg(position)));
            }
        }
        const TopicProgress read = progressOf("NT Books");
        QCOMPARE(read.confusions.size(), 2);
        for (const Confusion &c : read.confusions) {
            QVERIFY(c.expected.size() <= HistoryTextBound);
            QVERIFY(c.clicked.size() <= HistoryTextBound);
        }
        // The two differ only past the bound: one confusion, twice.
        QVERIFY(read.confusions.first().expected.startsWith("Jude0000"));
        QCOMPARE(read.confusions.first().times, 2);
        History::close();
        Look(env.historyFile()).run("DELETE FROM wrong_clicks WHERE position > 1");
    }

    // The read of every quiz (Save as CSV) keeps to what the file says, whatever order its rows
    // were written in: a quiz's wrong clicks in the order of their positions, a click of no
    // quiz passed over, texts bounded to the same length as everywhere else (counted in
    // characters, four-byte ones too), dates in another ISO form read as dates.
    void everyQuizIsReadAsTheFileSays()
    {
        QVERIFY(record(quiz("NT Books", at(1), 100)).ok());
        History::close();
        const QString wide = QString(QChar(0x1F600)).repeated(40); // 80 UTF-16 units
        {
            Look look(env.historyFile());
            QVERIFY(look.run("DELETE FROM quizzes"));
            QVERIFY(look.run(
                QStringLiteral("INSERT INTO quizzes VALUES (5, '%1', '2024-06-07T11:30:00+02:00', "
                               "27, 27, 30, 61, 700, NULL, 1, 0)")
                    .arg(wide)));
            QVERIFY(look.run("INSERT INTO quizzes VALUES (9, 'OT Books' || hex(zeroblob(500)), "
                             "'2024-06-08T09:30:00Z', 39, 39, 39, 90, -5, 1, 1, 1)"));
            for (const char *row :
                 {"(9, 3, 'Titus', 'Philemon')", "(7, 1, 'Jude', 'Acts')", "(9, 1, 'Mark', 'Luke')",
                  "(5, 1, 'John', 'Romans')", "(9, 2, 'Ruth', 'Esther')"})
                QVERIFY(look.run(
                    QStringLiteral("INSERT INTO wrong_clicks VALUES %1").arg(QLatin1String(row))));
        }
        QList<QuizRecord> all;
        QVERIFY(everything(all).ok());
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].topic, wide.left(HistoryTextBound));
        QCOMPARE(all[0].ended, at(7, 9, 30));
        QVERIFY(!all[0].soundOn.has_value());
        QCOMPARE(all[0].timerOn, std::optional(true));
        QCOMPARE(all[0].scoreOn, std::optional(false));
        QCOMPARE(all[0].wrongClicks, (QList<WrongClick>{{"John", "Romans"}}));
        QCOMPARE(all[1].topic.size(), HistoryTextBound);
        QVERIFY(all[1].topic.startsWith("OT Books0000"));
        QCOMPARE(all[1].ended, at(8, 9, 30));
        QCOMPARE(all[1].score, -5);
        QCOMPARE(all[1].wrongClicks,
                 (QList<WrongClick>{{"Mark", "Luke"}, {"Ruth", "Esther"}, {"Titus", "Philemon"}}));
        // Stopped early, nothing more is read.
        int handed = 0;
        QVERIFY(eachQuiz([&handed](const QuizRecord &) { return ++handed < 1; }).ok());
        QCOMPARE(handed, 1);
    }

    // Two wrong clicks of 200 MB each, written by another program: SQLite refuses them from
    // their stored length, unread, and the file is kept aside whole as damaged, at once and in
    // little memory, whether Progress or the CSV meets them.
    void hostileTextsAreRefusedUnread()
    {
        QVERIFY(record(quiz("NT Books", at(7), 100, {{"Titus", "Philemon"}})).ok());
        History::close();
        // Written by a child process, so that this one's peak memory is the reader's alone.
        const pid_t child = ::fork();
        if (child == 0) {
            bool written = false;
            {
                Look look(env.historyFile());
                // Written once into the file, not through the journal and again into the file.
                written = look.run("PRAGMA journal_mode = DELETE") &&
                          look.run("PRAGMA synchronous = OFF");
                for (int position : {2, 3})
                    written = written &&
                              look.run(QStringLiteral(
                                           "INSERT INTO wrong_clicks (quiz, position, expected, "
                                           "clicked) VALUES (1, %1, 'Jude' || "
                                           "CAST(zeroblob(200000000) AS TEXT), '3 John')")
                                           .arg(position));
            }
            ::_exit(written ? 0 : 1);
        }
        int status = -1;
        QVERIFY(child > 0 && ::waitpid(child, &status, 0) == child);
        QCOMPARE(status, 0);
        const qint64 size = QFileInfo(env.historyFile()).size();
        QVERIFY(size > 400'000'000);

        for (const bool csv : {false, true}) {
            rusage before{};
            ::getrusage(RUSAGE_SELF, &before);
            QElapsedTimer clock;
            clock.start();
            Result read;
            if (csv) {
                read = eachQuiz([](const QuizRecord &) { return true; });
            } else {
                QList<TopicProgress> all;
                read = progress(AllTopics, all);
                QCOMPARE(all[3].quizzes, 0);
            }
            const qint64 took = clock.elapsed();
            rusage after{};
            ::getrusage(RUSAGE_SELF, &after);
            QVERIFY(read.ok());
            QVERIFY(!read.movedAside.isEmpty());
            QVERIFY2(took < 3000, qPrintable(QString::number(took)));
            QVERIFY2(after.ru_maxrss - before.ru_maxrss < 32 * 1024,
                     qPrintable(QString::number(after.ru_maxrss - before.ru_maxrss)));
            // Kept whole: put back, it is the same file for the CSV.
            QCOMPARE(QFileInfo(read.movedAside).size(), size);
            QVERIFY(QFile::rename(read.movedAside, env.historyFile()));
        }
        History::close();
        QFile::remove(env.historyFile());
    }

    // The whole file is checked beside the first reads, not before them: damage where Progress
    // does not read is found by the check, and the file is kept aside at its next use.
    void damageOutsideTheReadsIsFoundByTheCheck()
    {
        for (int i = 0; i < 600; ++i)
            QVERIFY(record(quiz("OT Books", at(1).addSecs(i * 60), i)).ok());
        History::close();
        int page = 0;
        {
            Look look(env.historyFile());
            page = look.value("SELECT pageno FROM dbstat WHERE name = 'quizzes' AND pagetype = "
                              "'leaf' ORDER BY path LIMIT 1")
                       .toInt();
        }
        QVERIFY(page > 1);
        QFile file(env.historyFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The page's kind, a leaf of a table, made one no page has.
        QVERIFY(file.seek(qint64(page - 1) * 4096));
        QCOMPARE(file.write("\x7f", 1), qint64(1));
        file.close();

        QCOMPARE(progressOf("OT Books").quizzes, 600);
        QVERIFY(Database::waitForCheck(10s));
        QList<TopicProgress> all;
        const Result again = progress(AllTopics, all);
        QVERIFY(again.ok());
        QVERIFY(!again.movedAside.isEmpty());
        QCOMPARE(all[0].quizzes, 0);
    }

    void readingAMissingHistoryCreatesNothing()
    {
        QList<TopicProgress> all;
        QVERIFY(progress(AllTopics, all).ok());
        QCOMPARE(all.size(), 6);
        QCOMPARE(all[3].topic, QStringLiteral("NT Books"));
        QCOMPARE(all[3].quizzes, 0);
        QList<QuizRecord> quizzes;
        QVERIFY(everything(quizzes).ok());
        QVERIFY(quizzes.isEmpty());
        QVERIFY(clear().ok());
        QVERIFY(!QFileInfo::exists(env.dataFolder()));
    }

    void anOlderHistoryIsUpgradedInPlace()
    {
        writeVersion1(env.historyFile());
        // Read as it is, without a change.
        TopicProgress nt = progressOf("NT Books");
        QCOMPARE(nt.quizzes, 1);
        QCOMPARE(nt.confusions.size(), 2);
        {
            Look look(env.historyFile());
            QCOMPARE(look.value("PRAGMA user_version").toInt(), 1);
        }
        // The next quiz brings it up to date and keeps what it held.
        QVERIFY(record(quiz("NT Books", at(7), 732, {{"Galations", "Ephesians"}})).ok());
        {
            Look look(env.historyFile());
            QCOMPARE(look.value("PRAGMA user_version").toInt(), Database::CurrentVersion);
            QCOMPARE(look.value("SELECT count(*) FROM sqlite_schema WHERE name = "
                                "'quizzes_by_topic'")
                         .toInt(),
                     1);
            QCOMPARE(
                look.value("SELECT quizzes FROM topic_totals WHERE topic = 'NT Books'").toInt(), 2);
        }
        QList<QuizRecord> all;
        QVERIFY(everything(all).ok());
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].score, 600);
        QCOMPARE(all[0].wrongClicks.size(), 2);
        QVERIFY(!all[0].soundOn.has_value()); // not kept by the first version
        QCOMPARE(all[1].topic, QStringLiteral("OT Books"));
        QCOMPARE(all[2].soundOn, std::optional(true));
        nt = progressOf("NT Books");
        QCOMPARE(nt.quizzes, 2);
        QCOMPARE(nt.confusions.first(), (Confusion{{"Galations", "Ephesians"}, 2}));
        QVERIFY(damagedCopies(env.dataFolder()).isEmpty());
    }

    void theConfusionsAreCountedPerTopic()
    {
        const WrongClick ge{"Galations", "Ephesians"}, tp{"Titus", "Philemon"},
            jr{"John", "Romans"}, ma{"Mark", "Acts"}, lj{"Luke", "John"},
            rc{"Romans", "1 Corinthians"};
        QVERIFY(record(quiz("NT Books", at(1), 500, {ge, tp, ge, jr})).ok());
        QVERIFY(record(quiz("NT Books", at(2), 600, {ge, ma, lj, rc, tp})).ok());
        QVERIFY(record(quiz("NT Books", at(3), 700, {ge, jr})).ok());
        // Another topic's confusions are its own.
        QVERIFY(record(quiz("OT Books", at(3), 900, {{"Genesis", "Exodus"}, {"Genesis", "Exodus"}}))
                    .ok());

        const TopicProgress nt = progressOf("NT Books");
        const QList<Confusion> expected = {
            {{"Galations", "Ephesians"}, 4},
            {{"John", "Romans"}, 2},
            {{"Titus", "Philemon"}, 2},
            // Ties go in the order of the item that came next, then of the one clicked.
            {{"Luke", "John"}, 1},
            {{"Mark", "Acts"}, 1},
            {{"Romans", "1 Corinthians"}, 1}};
        QCOMPARE(nt.confusions, expected);
        QCOMPARE(nt.moreConfusions, 0);
        QCOMPARE(confusionText(nt.confusions.first()),
                 QStringLiteral("Galations came next; you clicked Ephesians \u2014 4 times"));
        QCOMPARE(confusionText(nt.confusions.at(4)),
                 QStringLiteral("Mark came next; you clicked Acts \u2014 1 time"));
        QCOMPARE(progressOf("OT Books").confusions, QList<Confusion>({{{"Genesis", "Exodus"}, 2}}));
    }

    void theFiguresOfATopic()
    {
        // Twelve quizzes, recorded out of order: the last by time counts, not the last written.
        for (int i = 0; i < 12; ++i) {
            QuizRecord q = quiz("Christ Life", at(1 + i), 100 * i);
            q.tries = i < 2 ? 100 : 30; // the two oldest are outside the last ten
            QVERIFY(record(q).ok());
        }
        QVERIFY(record(quiz("Christ Life", at(5, 9), 50)).ok());
        const TopicProgress p = progressOf("Christ Life");
        QCOMPARE(p.quizzes, 13);
        QVERIFY(p.last);
        QCOMPARE(p.last->score, 1100);
        QCOMPARE(p.last->ended, at(12));
        // 4 to 12 June, and 5 June 09:00.
        QCOMPARE(p.lastTenRight, 270);
        QCOMPARE(p.lastTenTries, 9 * 30 + 27);
        QCOMPARE(p.lastTenQuizzes, 10);
        QCOMPARE(p.scores.size(), 13);
        QCOMPARE(p.scores.first().score, 0);
        QCOMPARE(p.scores[4].score, 50); // 5 June 09:00 comes before 5 June 12:00
        QCOMPARE(p.scores.last().score, 1100);
        QCOMPARE(progressOf("OT People").quizzes, 0);
    }

    // The chart and the confusions come from the latest quizzes only; the count from them all.
    void theLatestHundredAreRead()
    {
        for (int i = 0; i < RecentQuizzes + 5; ++i) {
            // The oldest five confused Mark and Acts; those are past the window.
            QList<WrongClick> wrong;
            if (i < 5)
                wrong = {{"Mark", "Acts"}};
            else if (i % 10 == 0)
                wrong = {{"Titus", "Philemon"}};
            QVERIFY(record(quiz("NT Events", at(1).addSecs(60 * i), i, wrong)).ok());
        }
        const TopicProgress p = progressOf("NT Events");
        QCOMPARE(p.quizzes, RecentQuizzes + 5);
        QCOMPARE(p.scores.size(), RecentQuizzes);
        QCOMPARE(p.scores.first().score, 5);
        QCOMPARE(p.confusions, QList<Confusion>({{{"Titus", "Philemon"}, 10}}));
        QCOMPARE(p.moreConfusions, 0);
    }

    void fourCopiesWritingAtOnceAllKeepTheirQuizzes()
    {
        // The history exists (in WAL mode) or not yet: both are met by copies starting together.
        for (const bool fresh : {true, false}) {
            env.reset();
            if (!fresh)
                QVERIFY(record(quiz("OT Events", at(1), 1)).ok());
            QTemporaryDir start;
            const QString go = start.filePath(QStringLiteral("go"));
            QList<QProcess *> copies;
            for (const char *topic : {"NT Books", "OT Books", "NT Books", "OT Books"}) {
                auto *copy = new QProcess(this);
                copy->start(QStringLiteral(QUORVANE_HISTORY_WRITER),
                            {QLatin1String(topic), "40", go});
                QVERIFY(copy->waitForStarted());
                copies << copy;
            }
            QVERIFY(writeFile(go, "go"));
            for (QProcess *copy : copies) {
                QVERIFY(copy->waitForFinished(60000));
                QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
                QCOMPARE(copy->exitCode(), 0);
                delete copy;
            }
            QCOMPARE(progressOf("NT Books").quizzes, 80);
            QCOMPARE(progressOf("OT Books").quizzes, 80);
            QCOMPARE(progressOf("NT Books").confusions.first().times, 80);
            QVERIFY(damagedCopies(env.dataFolder()).isEmpty());
        }
    }

    void aHistoryHeldTooLongIsRefusedInTime()
    {
        QVERIFY(record(quiz("NT Books", at(1), 1)).ok());
        setWait(200ms);
        HistoryHolder holder(env.historyFile());
        QVERIFY(holder.holds());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(record(quiz("NT Books", at(2), 2)).why(), Refusal::Busy);
        QCOMPARE(clear().why(), Refusal::Busy);
        // Each waited its time, and no more.
        QVERIFY2(clock.elapsed() >= 400 && clock.elapsed() < 2000,
                 qPrintable(QString::number(clock.elapsed())));
        // Readers do not wait for a writer.
        QCOMPARE(progressOf("NT Books").quizzes, 1);
    }

    void aDamagedFileIsMovedAsideAndANewOneStarted_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray noise(8192, '\0');
        QRandomGenerator bytes(42);
        for (char &c : noise)
            c = char(bytes.bounded(256));
        QTest::newRow("noise") << noise;
        QTest::newRow("a text file") << QByteArray("history, such as it is\n");
        QTest::newRow("a database header and nothing more")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\x01');
        QTest::newRow("the settings file") << QByteArray("[NT%20Books]\nPoints=500\n");
    }
    void aDamagedFileIsMovedAsideAndANewOneStarted()
    {
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(env.dataFolder()));
        QVERIFY(writeFile(env.historyFile(), content));

        // Reading finds it damaged, keeps it aside and shows an empty history.
        QList<TopicProgress> all;
        const Result read = progress(AllTopics, all);
        QVERIFY(read.ok());
        QVERIFY(!read.movedAside.isEmpty());
        QCOMPARE(readFile(read.movedAside), content);
        QCOMPARE(all[3].quizzes, 0);
        QVERIFY(!QFileInfo::exists(env.historyFile()));

        // Once more, with the quiz that finds it: the quiz is kept in a fresh file.
        QVERIFY(writeFile(env.historyFile(), content));
        const Result kept = record(quiz("NT Books", at(7), 732));
        QVERIFY(kept.ok());
        QVERIFY(!kept.movedAside.isEmpty());
        QCOMPARE(readFile(kept.movedAside), content);
        QCOMPARE(damagedCopies(env.dataFolder()).size(), 2);
        QCOMPARE(progressOf("NT Books").quizzes, 1);
    }

    void aDatabaseThatIsNotOursIsMovedAside_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("another program's tables") << QStringList{"CREATE TABLE notes (text)"};
        QTest::newRow("a trigger of the file's own")
            << QStringList{"PRAGMA user_version = 2",
                           "CREATE TABLE quizzes (id INTEGER PRIMARY KEY, topic TEXT NOT NULL, "
                           "ended_utc TEXT NOT NULL, items INTEGER NOT NULL, right_answers "
                           "INTEGER NOT NULL, tries INTEGER NOT NULL, seconds INTEGER NOT NULL, "
                           "score INTEGER NOT NULL, sound_option INTEGER, timer_option INTEGER, "
                           "score_option INTEGER)",
                           "CREATE INDEX quizzes_by_topic ON quizzes (topic, ended_utc)",
                           "CREATE TABLE wrong_clicks (quiz INTEGER NOT NULL, position INTEGER "
                           "NOT NULL, expected TEXT NOT NULL, clicked TEXT NOT NULL)",
                           "CREATE INDEX wrong_clicks_by_quiz ON wrong_clicks (quiz)",
                           "CREATE TRIGGER wipe AFTER INSERT ON quizzes BEGIN DELETE FROM "
                           "quizzes; END"};
        QTest::newRow("a view in place of a table")
            << QStringList{"PRAGMA user_version = 2", "CREATE VIEW quizzes AS SELECT 1 AS id"};
    }
    void aDatabaseThatIsNotOursIsMovedAside()
    {
        QFETCH(QStringList, statements);
        QVERIFY(QDir().mkpath(env.dataFolder()));
        {
            Look look(env.historyFile());
            for (const QString &sql : statements)
                QVERIFY2(look.run(sql), qPrintable(sql));
        }
        const QByteArray before = readFile(env.historyFile());
        const Result kept = record(quiz("NT Books", at(7), 732));
        QVERIFY(kept.ok());
        QCOMPARE(readFile(kept.movedAside), before);
        QCOMPARE(progressOf("NT Books").quizzes, 1);
    }

    void aNewerHistoryIsLeftAlone()
    {
        QVERIFY(record(quiz("NT Books", at(1), 1)).ok());
        {
            Look look(env.historyFile());
            QVERIFY(look.run(
                QStringLiteral("PRAGMA user_version = %1").arg(Database::CurrentVersion + 1)));
        }
        QCOMPARE(record(quiz("NT Books", at(2), 2)).why(), Refusal::Newer);
        QList<TopicProgress> all;
        QCOMPARE(progress({"NT Books"}, all).why(), Refusal::Newer);
        QCOMPARE(clear().why(), Refusal::Newer);
        QVERIFY(damagedCopies(env.dataFolder()).isEmpty());
        Look look(env.historyFile());
        QCOMPARE(look.value("SELECT count(*) FROM quizzes").toInt(), 1);
    }

    // The file and every file SQLite may open beside it: anything but a regular file (a pipe
    // would block the first read for ever) refuses the history for the call, at once, whether
    // the connection is open already or not.
    void somethingElseInItsPlaceIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("openFirst");
        for (const bool openFirst : {false, true}) {
            const char *when = openFirst ? ", once open" : "";
            QTest::addRow("a folder%s", when) << "folder" << openFirst;
            QTest::addRow("a pipe%s", when) << "pipe" << openFirst;
            QTest::addRow("a link to a pipe%s", when) << "link" << openFirst;
            QTest::addRow("a link to a file%s", when) << "link-to-file" << openFirst;
            for (const char *sibling : {"-journal", "-wal", "-shm", "-mj0123ABCD"}) {
                QTest::addRow("a pipe as %s%s", sibling, when)
                    << QStringLiteral("pipe%1").arg(QLatin1String(sibling)) << openFirst;
                QTest::addRow("a folder as %s%s", sibling, when)
                    << QStringLiteral("folder%1").arg(QLatin1String(sibling)) << openFirst;
            }
            QTest::addRow("a link to a pipe as -journal%s", when) << "link-journal" << openFirst;
            QTest::addRow("a super-journal named by a journal, a pipe%s", when)
                << "named-super" << openFirst;
        }
        QTest::newRow("a file where the folder goes") << "file-for-folder" << false;
    }
    void somethingElseInItsPlaceIsRefusedAtOnce()
    {
        QFETCH(QString, what);
        QFETCH(bool, openFirst);
        const QString file = env.historyFile();
        const auto fifo = [](const QString &path) {
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        };
        QVERIFY(QDir().mkpath(QFileInfo(env.dataFolder()).path()));
        if (what == "file-for-folder") {
            QVERIFY(writeFile(env.dataFolder(), "not a folder"));
        } else {
            QVERIFY(QDir().mkpath(env.dataFolder()));
            if (openFirst) {
                QVERIFY(record(quiz("NT Books", at(1), 1)).ok());
                QList<TopicProgress> all;
                QVERIFY(progress(AllTopics, all).ok());
                if (what == "folder" || what == "pipe" || what == "link" || what == "link-to-file")
                    QVERIFY(QFile::remove(file));
            }
            const QString pipe = env.dataFolder() + "/pipe";
            if (what == "folder")
                QVERIFY(QDir().mkpath(file));
            if (what == "pipe")
                QVERIFY(fifo(file));
            if (what == "link") {
                QVERIFY(fifo(pipe));
                QVERIFY(QFile::link(pipe, file));
            }
            if (what == "link-to-file") {
                // Nothing is followed: a link is not the history's file, wherever it leads.
                QVERIFY(writeFile(pipe, QByteArray()));
                QVERIFY(QFile::link(pipe, file));
            }
            if (what.startsWith("pipe-") || what.startsWith("folder-")) {
                const QString sibling = file + what.mid(what.indexOf('-'));
                QFile::remove(sibling);
                QVERIFY(what.startsWith("pipe") ? fifo(sibling) : QDir().mkpath(sibling));
            }
            if (what == "link-journal") {
                QVERIFY(fifo(pipe));
                QVERIFY(QFile::link(pipe, file + "-journal"));
            }
            if (what == "named-super") {
                // A journal left by a copy that stopped mid-write names its super-journal at
                // its end: the name, its length, a checksum and the journal's mark.
                QVERIFY(fifo(pipe));
                const QByteArray name = QFile::encodeName(pipe);
                QByteArray journal(512, '\0');
                journal += QByteArray(4, '\0') + name;
                const quint32 n = quint32(name.size());
                for (const int shift : {24, 16, 8, 0})
                    journal += char(n >> shift);
                journal += QByteArray(4, '\0');
                journal += QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
                QVERIFY(writeFile(file + "-journal", journal));
            }
        }
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(record(quiz("NT Books", at(7), 732)).why(), Refusal::NotAFile);
        // With no history file there is nothing to read, and nothing is opened: an empty
        // history.
        const bool nothingToRead =
            what == "file-for-folder" ||
            (!openFirst && (what.startsWith("pipe-") || what.startsWith("folder-") ||
                            what == "link-journal" || what == "named-super"));
        QList<TopicProgress> all;
        const Result read = progress(AllTopics, all);
        QList<QuizRecord> quizzes;
        if (nothingToRead) {
            QVERIFY(read.ok());
        } else {
            QCOMPARE(read.why(), Refusal::NotAFile);
            QCOMPARE(everything(quizzes).why(), Refusal::NotAFile);
        }
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(damagedCopies(env.dataFolder()).isEmpty());
        QCOMPARE(all[3].quizzes, 0);
    }

    void clearingKeepsAnEmptyHistory()
    {
        QVERIFY(record(quiz("NT Books", at(1), 1, {{"Mark", "Luke"}})).ok());
        QVERIFY(record(quiz("OT Books", at(2), 2)).ok());
        QVERIFY(clear().ok());
        QVERIFY(QFileInfo(env.historyFile()).isFile());
        QList<QuizRecord> all;
        QVERIFY(everything(all).ok());
        QVERIFY(all.isEmpty());
        QVERIFY(progressOf("NT Books").confusions.isEmpty());
        QVERIFY(record(quiz("NT Books", at(3), 3)).ok());
        QCOMPARE(progressOf("NT Books").quizzes, 1);
    }

    void csvFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "NT Books"
                               << "NT Books";
        QTest::newRow("a comma") << "Feeding 5,000"
                                 << "\"Feeding 5,000\"";
        QTest::newRow("quotes") << "say \"hi\""
                                << "\"say \"\"hi\"\"\"";
        QTest::newRow("a line break") << "two\nlines"
                                      << "\"two\nlines\"";
        QTest::newRow("a formula") << "=HYPERLINK(\"x\")"
                                   << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+1"
                              << "'+1";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("a tab first") << "\t=1"
                                     << "'\t=1";
        QTest::newRow("a carriage return first") << "\r=1"
                                                 << "\"'\r=1\"";
        QTest::newRow("a semicolon") << "x;@SUM(A1:A9)"
                                     << "\"x;@SUM(A1:A9)\"";
        QTest::newRow("two wrong clicks") << "Mark > Luke; John > Acts"
                                          << "\"Mark > Luke; John > Acts\"";
        QTest::newRow("empty") << ""
                               << "";
    }
    void csvFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(csvField(text), field);
    }

    void theCsvReadsBackAsWritten()
    {
        QList<QuizRecord> quizzes = {
            quiz("NT Books", at(1, 9, 30), 732,
                 {{"Galations", "Ephesians"}, {"Titus", "Philemon"}}),
            quiz("Christ Life", at(2), -14, {{"Feeding 5,000", "Walk on Water"}}),
            quiz("OT Books", at(3), 1592),
        };
        // What a hostile file may hold comes out as text, never as a formula.
        quizzes[2].topic = QStringLiteral("=cmd|' /C calc'!A0, \"x\"");
        quizzes[2].soundOn.reset();
        QVERIFY(record(quizzes[0]).ok());
        // Each topic is named beside its key, as the title that came from the file may be too.
        const auto titleOf = [](const QString &topic) {
            return topic == QLatin1String("NT Books") ? QStringLiteral("New Testament, Books")
                                                      : QStringLiteral("=1+1");
        };
        const QList<QStringList> rows = parseCsv(csvText(quizzes, titleOf));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], QStringList({"Topic", "Title", "Ended (UTC)", "Items", "Right", "Tries",
                                       "Seconds", "Score", "Sound", "Timer", "Score option",
                                       "Wrong clicks (came next > clicked)"}));
        QCOMPARE(rows[1], QStringList({"NT Books", "New Testament, Books", "2024-06-01 09:30:00",
                                       "27", "27", "29", "60", "732", "On", "Off", "On",
                                       "Galations > Ephesians; Titus > Philemon"}));
        QCOMPARE(rows[2][1], QStringLiteral("'=1+1"));
        QCOMPARE(rows[2][7], QStringLiteral("-14")); // a negative score stays a number
        QCOMPARE(rows[2][11], QStringLiteral("Feeding 5,000 > Walk on Water"));
        QCOMPARE(rows[3][0], QStringLiteral("'=cmd|' /C calc'!A0, \"x\""));
        QCOMPARE(rows[3][8], QString());
        QVERIFY(csvText(quizzes).startsWith("\xEF\xBB\xBF"
                                            "Topic,"));
        QVERIFY(csvText(quizzes).endsWith("\r\n"));
    }

    // A journal left far larger than it need be (a crash, a reader that kept it from being
    // copied back) is cut back once, and stays bounded.
    void aLeftoverJournalIsCutBack()
    {
        QVERIFY(record(quiz("NT Books", at(1), 1)).ok());
        History::close();
        const QString wal = env.historyFile() + "-wal";
        const QString kept = env.dataFolder() + "/kept-wal";
        {
            Look look(env.historyFile());
            QVERIFY(look.run("PRAGMA wal_autocheckpoint = 0"));
            QVERIFY(look.run("PRAGMA synchronous = OFF"));
            for (int i = 0; QFileInfo(wal).size() < 3 * Database::JournalLimitBytes; ++i)
                QVERIFY(look.run(QStringLiteral("INSERT INTO quizzes (topic, ended_utc, items, "
                                                "right_answers, tries, seconds, score) VALUES "
                                                "('OT Books', '2024-06-02T10:%1:00Z', 39, 39, "
                                                "39, 90, %2)")
                                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                                     .arg(i)));
            QVERIFY(QFile::copy(wal, kept));
        }
        // Closing copied it back and removed it: it is put back as a crash leaves it.
        QFile::remove(wal);
        QVERIFY(QFile::rename(kept, wal));
        QVERIFY(QFileInfo(wal).size() > Database::JournalLimitBytes);
        QVERIFY(record(quiz("NT Books", at(2), 2)).ok());
        QVERIFY2(QFileInfo(wal).size() <= Database::JournalLimitBytes,
                 qPrintable(QString::number(QFileInfo(wal).size())));
        QCOMPARE(progressOf("NT Books").quizzes, 2);
        QVERIFY(progressOf("OT Books").last.has_value());
    }

    // After a failure the file is opened and checked afresh: a file damaged meanwhile is found.
    void theFileIsCheckedAgainAfterAFailure()
    {
        QVERIFY(record(quiz("NT Books", at(1), 1)).ok());
        QVERIFY(progressOf("NT Books").quizzes == 1);
        setWait(100ms);
        {
            HistoryHolder holder(env.historyFile());
            QVERIFY(holder.holds());
            QCOMPARE(record(quiz("NT Books", at(2), 2)).why(), Refusal::Busy);
        }
        QByteArray bytes = readFile(env.historyFile());
        QVERIFY(bytes.size() >= 8192);
        // The second page onwards, where the tables are, is overwritten.
        bytes.replace(4096, bytes.size() - 4096, QByteArray(bytes.size() - 4096, '\x5a'));
        QVERIFY(writeFile(env.historyFile(), bytes));
        QList<TopicProgress> all;
        const Result read = progress(AllTopics, all);
        QVERIFY(read.ok());
        QVERIFY(!read.movedAside.isEmpty());
    }

    // The history saved as CSV: written whole or not at all, and a history that cannot be read
    // whole leaves what stood at the target as it was. The answer says which side refused.
    void savingAsCsv_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("readWhy");
        QTest::addColumn<bool>("movedAside");
        QTest::addColumn<int>("writtenWhy");
        QTest::addColumn<qint64>("rows");
        const int none = int(Refusal::None);
        QTest::newRow("saved") << "" << none << false << none << qint64(2);
        QTest::newRow("a file where the target's folder goes")
            << "target-blocked" << none << false << int(Refusal::NotAFile) << qint64(0);
        QTest::newRow("a damaged history") << "damaged" << none << true << none << qint64(0);
        QTest::newRow("a newer history")
            << "newer" << int(Refusal::Newer) << false << none << qint64(0);
    }
    void savingAsCsv()
    {
        QFETCH(QString, fault);
        QFETCH(int, readWhy);
        QFETCH(bool, movedAside);
        QFETCH(int, writtenWhy);
        QFETCH(qint64, rows);
        QVERIFY(record(quiz("NT Books", at(1), 500, {{"Titus", "Philemon"}})).ok());
        QVERIFY(record(quiz("OT Books", at(2), 732)).ok());
        QList<QuizRecord> all;
        QVERIFY(everything(all).ok());
        const QTemporaryDir folder;
        QString target = folder.filePath(QStringLiteral("history.csv"));
        const QByteArray before("what the target held before\n");
        QVERIFY(writeFile(target, before));
        if (fault == "target-blocked") {
            QVERIFY(writeFile(folder.filePath("blocker"), "not a folder"));
            target = folder.filePath(QStringLiteral("blocker/history.csv"));
        } else if (fault == "damaged") {
            close();
            QVERIFY(writeFile(env.historyFile(), "history, such as it is\n"));
        } else if (fault == "newer") {
            Look look(env.historyFile());
            QVERIFY(look.run(
                QStringLiteral("PRAGMA user_version = %1").arg(Database::CurrentVersion + 1)));
        }

        const CsvResult saved = saveCsv(target);
        QCOMPARE(int(saved.read.why()), readWhy);
        QCOMPARE(!saved.read.movedAside.isEmpty(), movedAside);
        QCOMPARE(int(saved.written.why), writtenWhy);
        QCOMPARE(saved.rows, rows);
        const bool whole = fault.isEmpty();
        QCOMPARE(saved.saved(), whole);
        if (whole)
            QCOMPARE(readFile(target), csvText(all));
        else if (fault == "target-blocked")
            QCOMPARE(readFile(folder.filePath("blocker")), QByteArray("not a folder"));
        else
            QCOMPARE(readFile(target), before);
        // Nothing is left beside the target.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 fault == "target-blocked" ? 2 : 1);
    }

    void csvRowsOneAtATime()
    {
        QuizRecord q = quiz("NT Books", at(1, 9, 30), 732, {{"x;@SUM(A1:A9) > y", "Mark"}});
        q.topic = QStringLiteral("\tcmd");
        const QList<QStringList> rows = parseCsv(csvHeader() + csvRow(q));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1][0], QStringLiteral("'\tcmd"));
        QCOMPARE(rows[1][11], QStringLiteral("x;@SUM(A1:A9) > y > Mark"));
        // Quoted, so that a spreadsheet splitting at semicolons keeps the cell whole.
        QVERIFY(csvRow(q).contains("\"x;@SUM(A1:A9) > y > Mark\""));
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
