// Past 400 lines: The history's quizzes in SQL: schema, record, reads and the CSV's rows, each over
// the same file checks.

// The quiz history in SQLite, through Qt SQL.
//
// The file is trusted no more than the settings file: only a regular file is opened, with
// regular files or nothing beside it (a pipe in a journal's place would block the first read),
// its schema must be exactly one this program wrote (no triggers, views or odd columns that
// would run anything of the file's own), and a file SQLite finds damaged, or one that is not
// this program's, is moved aside under a dated name, never deleted. Several copies of the
// program share the file in WAL mode and wait a bounded time for each other. What the Progress
// window reads is bounded: a topic's count is kept as quizzes are recorded, and the rest comes
// from its latest quizzes through the index by topic.

#include "history/database/HistoryDatabase.h"

#include "history/database/HistoryFile.h"
#include "history/database/PracticeDatabase.h"
#include "history/database/Schema.h"
#include "history/database/Sql.h"
#include "history/database/SqliteCalls.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace History::Database {

namespace {

// Counts a file of this program's own never holds below zero or beyond what a quiz can.
qint64 count(qint64 value)
{
    return std::clamp<qint64>(value, 0, 1 << 20);
}

std::optional<Stop> insertQuiz(const QSqlDatabase &db, const QuizRecord &quiz)
{
    Statement insert(
        db, QStringLiteral("INSERT INTO quizzes (topic, ended_utc, items, right_answers, "
                           "tries, seconds, score, sound_option, timer_option, score_option) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.bind(notNull(quiz.topic))
        .bind(notNull(endedText(quiz.ended)))
        .bind(quiz.items)
        .bind(quiz.right)
        .bind(quiz.tries)
        .bind(quiz.seconds)
        .bind(quiz.score)
        .bind(flagValue(quiz.soundOn))
        .bind(flagValue(quiz.timerOn))
        .bind(flagValue(quiz.scoreOn));
    if (!insert.run())
        return insert.stop();
    const qint64 id = insert.query().lastInsertId().toLongLong();

    Statement total(db, QStringLiteral("INSERT INTO topic_totals (topic, quizzes) VALUES (?, 1) "
                                       "ON CONFLICT (topic) DO UPDATE SET quizzes = quizzes + 1"));
    total.bind(notNull(quiz.topic));
    if (!total.run())
        return total.stop();

    if (auto stop = quizMissed(db, quiz))
        return stop;
    if (quiz.wrongClicks.isEmpty())
        return std::nullopt;
    // One statement for every wrong click, bound as columns.
    QVariantList ids, positions, expected, clicked;
    for (qsizetype i = 0; i < quiz.wrongClicks.size(); ++i) {
        ids << id;
        positions << qint64(i + 1);
        expected << notNull(keptText(quiz.wrongClicks[i].expected));
        clicked << notNull(keptText(quiz.wrongClicks[i].clicked));
    }
    QSqlQuery clicks(db);
    if (!clicks.prepare(QStringLiteral("INSERT INTO wrong_clicks (quiz, position, expected, "
                                       "clicked) VALUES (?, ?, ?, ?)")))
        return stopFor(clicks.lastError());
    clicks.addBindValue(ids);
    clicks.addBindValue(positions);
    clicks.addBindValue(expected);
    clicks.addBindValue(clicked);
    if (!clicks.execBatch())
        return stopFor(clicks.lastError());
    return std::nullopt;
}

std::optional<Stop> readTopic(const QSqlDatabase &db, const Found &found, TopicProgress &topic)
{
    // A file of an older version, read without a change, has no totals; it is a small one.
    Statement quizzes(db, found.version >= 3
                              ? QStringLiteral("SELECT quizzes FROM topic_totals WHERE topic = ?")
                              : QStringLiteral("SELECT count(*) FROM quizzes WHERE topic = ?"));
    quizzes.bind(topic.topic);
    if (!quizzes.run())
        return quizzes.stop();
    if (quizzes.next())
        topic.quizzes = std::max<qint64>(0, quizzes.number(0));
    if (quizzes.stop())
        return quizzes.stop();

    Statement latest(db, QStringLiteral("SELECT ended_utc, CAST(score AS INTEGER), "
                                        "CAST(right_answers AS INTEGER), CAST(tries AS INTEGER) "
                                        "FROM quizzes WHERE topic = ? "
                                        "ORDER BY ended_utc DESC, id DESC LIMIT ?"));
    latest.bind(topic.topic).bind(RecentQuizzes);
    if (!latest.run())
        return latest.stop();
    int row = 0;
    while (latest.next()) {
        const ScorePoint point{endedFrom(latest.text(0)), clampToInt(latest.number(1))};
        if (row == 0)
            topic.last = point;
        if (row < 10) {
            ++topic.lastTenQuizzes;
            topic.lastTenRight += count(latest.number(2));
            topic.lastTenTries += count(latest.number(3));
            topic.lastTen.append({point.ended, count(latest.number(2)), count(latest.number(3))});
        }
        topic.scores.prepend(point);
        ++row;
    }
    if (latest.stop())
        return latest.stop();
    // A total out of step with the rows (a file edited by hand) says at least what is there.
    topic.quizzes = std::max<qint64>(topic.quizzes, row);

    Statement confusions(
        db, QStringLiteral("SELECT substr(expected, 1, ?) AS e, substr(clicked, 1, ?) AS c, "
                           "count(*) AS times FROM wrong_clicks WHERE quiz IN (SELECT id FROM "
                           "quizzes WHERE topic = ? ORDER BY ended_utc DESC, id DESC LIMIT ?) "
                           "GROUP BY e, c ORDER BY times DESC, e, c"));
    confusions.bind(TextLimit).bind(TextLimit).bind(topic.topic).bind(RecentQuizzes);
    if (!confusions.run())
        return confusions.stop();
    const QHash<QString, QString> items = keptItems(topic.topic);
    while (confusions.next()) {
        if (topic.confusions.size() < TopConfusions)
            topic.confusions.append({{items.value(confusions.text(0), confusions.text(0)),
                                      items.value(confusions.text(1), confusions.text(1))},
                                     std::max<qint64>(1, confusions.number(2))});
        else
            ++topic.moreConfusions;
    }
    return confusions.stop();
}

} // namespace

Result record(const QString &path, std::chrono::milliseconds wait, const QuizRecord &quiz)
{
    return withFile(path, wait, Mode::Write,
                    [&](const QSqlDatabase &db, const Found &) { return insertQuiz(db, quiz); });
}

Result progress(const QString &path, std::chrono::milliseconds wait, const QStringList &topics,
                QDate today, QList<TopicProgress> &out)
{
    const auto empty = [&] { out = noProgress(topics); };
    empty();
    Result result = withFile(path, wait, Mode::Read, [&](const QSqlDatabase &db, const Found &f) {
        empty();
        for (TopicProgress &topic : out) {
            if (auto stop = readTopic(db, f, topic))
                return stop;
            if (auto stop = readPractice(db, f, today, topic))
                return stop;
        }
        return std::optional<Stop>();
    });
    // A failed read shows nothing rather than part of it, and so does a file found damaged
    // part of the way through.
    if (!result.ok() || !result.movedAside.isEmpty())
        empty();
    return result;
}

namespace {

// The keys of the topics with quizzes kept, through the totals or the index by topic: a key at a
// time, never the quizzes.
std::optional<Stop> readTopicKeys(const QSqlDatabase &db, const Found &f, int limit,
                                  QStringList &out)
{
    out.clear();
    Statement keys(db, f.version >= 3
                           ? QStringLiteral("SELECT DISTINCT substr(topic, 1, ?) FROM "
                                            "topic_totals WHERE quizzes > 0 ORDER BY 1 LIMIT ?")
                           : QStringLiteral("SELECT DISTINCT substr(topic, 1, ?) FROM quizzes "
                                            "ORDER BY 1 LIMIT ?"));
    keys.bind(TextLimit).bind(limit);
    if (!keys.run())
        return keys.stop();
    while (keys.next())
        out << keys.text(0);
    return keys.stop();
}

} // namespace

Result topics(const QString &path, std::chrono::milliseconds wait, int limit, QStringList &out)
{
    out.clear();
    Result result = withFile(path, wait, Mode::Read, [&](const QSqlDatabase &db, const Found &f) {
        return readTopicKeys(db, f, limit, out);
    });
    if (!result.ok() || !result.movedAside.isEmpty())
        out.clear();
    return result;
}

Result peekTopics(const QString &path, std::chrono::milliseconds wait, int limit, QStringList &out)
{
    out.clear();
    Result result = peekFile(path, wait, [&](const QSqlDatabase &db, const Found &f) {
        return readTopicKeys(db, f, limit, out);
    });
    if (!result.ok())
        out.clear();
    return result;
}

Result peekProgress(const QString &path, std::chrono::milliseconds wait, const QStringList &topics,
                    QDate today, QList<TopicProgress> &out)
{
    const auto empty = [&] { out = noProgress(topics); };
    empty();
    Result result = peekFile(path, wait, [&](const QSqlDatabase &db, const Found &f) {
        for (TopicProgress &topic : out) {
            if (auto stop = readTopic(db, f, topic))
                return stop;
            if (auto stop = readPractice(db, f, today, topic))
                return stop;
        }
        return std::optional<Stop>();
    });
    if (!result.ok())
        empty();
    return result;
}

Result eachQuiz(const QString &path, std::chrono::milliseconds wait,
                const std::function<bool(const QuizRecord &quiz)> &row)
{
    return withFile(path, wait, Mode::Read, [&](const QSqlDatabase &db, const Found &found) {
        // Every row of the history is read here, through SQLite's own calls rather than Qt
        // SQL, which would wrap each value. Two passes side by side, each in an order SQLite
        // keeps without sorting: the quizzes in the order they were kept, oldest first, and
        // the wrong clicks by quiz through their index, a quiz's own few put in order here. A
        // quiz is handed on with the clicks of its number; a click of no quiz is passed over.
        DirectRows quizzes(db, found.version >= 2
                                   ? "SELECT id, topic, ended_utc, CAST(items AS INTEGER), "
                                     "CAST(right_answers AS INTEGER), CAST(tries AS INTEGER), "
                                     "CAST(seconds AS INTEGER), CAST(score AS INTEGER), "
                                     "CAST(sound_option AS INTEGER), CAST(timer_option AS "
                                     "INTEGER), CAST(score_option AS INTEGER) FROM quizzes "
                                     "ORDER BY id"
                                   : "SELECT id, topic, ended_utc, CAST(items AS INTEGER), "
                                     "CAST(right_answers AS INTEGER), CAST(tries AS INTEGER), "
                                     "CAST(seconds AS INTEGER), CAST(score AS INTEGER), NULL, "
                                     "NULL, NULL FROM quizzes ORDER BY id");
        DirectRows clicks(db, "SELECT quiz, CAST(position AS INTEGER), expected, clicked "
                              "FROM wrong_clicks ORDER BY quiz");
        if (quizzes.stop())
            return quizzes.stop();
        if (clicks.stop())
            return clicks.stop();
        const auto flag = [&quizzes](int column) {
            return quizzes.isNull(column) ? std::nullopt
                                          : std::optional<bool>(quizzes.number(column) != 0);
        };
        // A quiz's clicks with their positions, in the order the index gives them.
        QList<std::pair<qint64, WrongClick>> quizClicks;
        QHash<QString, QHash<QString, QString>> itemsOf; // by topic, as each is first met
        bool clickRead = clicks.next();
        bool more = true;
        std::optional<qint64> id;
        QuizRecord r;
        while (more && quizzes.next()) {
            const qint64 quiz = quizzes.number(0);
            // Ids are unique and ascending; a file that says otherwise is not read past.
            if (id && quiz <= *id)
                return std::optional<Stop>(damage());
            id = quiz;
            r = QuizRecord();
            r.topic = boundedText(quizzes.utf8(1));
            r.ended = endedFrom(quizzes.utf8(2));
            r.items = clampToInt(quizzes.number(3));
            r.right = clampToInt(quizzes.number(4));
            r.tries = clampToInt(quizzes.number(5));
            r.seconds = clampToInt(quizzes.number(6));
            r.score = clampToInt(quizzes.number(7));
            r.soundOn = flag(8);
            r.timerOn = flag(9);
            r.scoreOn = flag(10);
            quizClicks.clear();
            while (clickRead && clicks.number(0) <= quiz) {
                if (clicks.number(0) == quiz)
                    quizClicks.append({clicks.number(1),
                                       {boundedText(clicks.utf8(2)), boundedText(clicks.utf8(3))}});
                clickRead = clicks.next();
            }
            if (clicks.stop())
                return clicks.stop();
            std::stable_sort(quizClicks.begin(), quizClicks.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            for (auto &click : quizClicks) {
                WrongClick &c = click.second;
                // A shortened item's kept text is turned back into its item, whole.
                if (c.expected.size() >= TextLimit - 1 || c.clicked.size() >= TextLimit - 1) {
                    auto items = itemsOf.constFind(r.topic);
                    if (items == itemsOf.cend())
                        items = itemsOf.insert(r.topic, keptItems(r.topic));
                    c.expected = items->value(c.expected, c.expected);
                    c.clicked = items->value(c.clicked, c.clicked);
                }
                r.wrongClicks.append(std::move(c));
            }
            more = row(r);
        }
        if (quizzes.stop())
            return quizzes.stop();
        return std::optional<Stop>();
    });
}

Result recordDrill(const QString &path, std::chrono::milliseconds wait, const DrillRecord &drill)
{
    return withFile(path, wait, Mode::Write, [&](const QSqlDatabase &db, const Found &) {
        Statement insert(db, QStringLiteral("INSERT INTO drills (topic, ended_utc, items, calls, "
                                            "right_pairs, seconds_per_call) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"));
        insert.bind(notNull(drill.topic))
            .bind(notNull(endedText(drill.ended)))
            .bind(drill.items)
            .bind(drill.calls)
            .bind(drill.right)
            .bind(drill.secondsPerCall);
        if (!insert.run())
            return insert.stop();
        const qint64 id = insert.query().lastInsertId().toLongLong();
        for (qsizetype i = 0; i < drill.misses.size(); ++i) {
            Statement miss(db, QStringLiteral("INSERT INTO drill_misses (drill, position, "
                                              "expected, clicked) VALUES (?, ?, ?, ?)"));
            miss.bind(id)
                .bind(qint64(i + 1))
                .bind(notNull(keptText(drill.misses[i].expected)))
                .bind(notNull(keptText(drill.misses[i].clicked)));
            if (!miss.run())
                return miss.stop();
        }
        return pairsMissed(db, drill.topic, drill.ended, drill.misses);
    });
}

Result drillsKept(const QString &path, std::chrono::milliseconds wait, const QString &topic,
                  qint64 &out)
{
    out = 0;
    return withFile(path, wait, Mode::Read,
                    [&](const QSqlDatabase &db, const Found &found) -> std::optional<Stop> {
                        if (found.shape == Shape::Fresh || found.version < DrillVersion)
                            return std::nullopt;
                        Statement s(db,
                                    QStringLiteral("SELECT count(*) FROM drills WHERE topic = ?"));
                        s.bind(topic);
                        if (!s.run())
                            return s.stop();
                        if (s.next())
                            out = count(s.number(0));
                        return s.stop();
                    });
}

Result clear(const QString &path, std::chrono::milliseconds wait)
{
    // A missing history is cleared already, and clearing creates nothing.
    struct stat st
    {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT)
        return {Outcome::notNeeded(), QString()};
    Result result = withFile(path, wait, Mode::Write, [](const QSqlDatabase &db, const Found &) {
        // What is cleared is overwritten on the disk, not only let go of.
        return runAll(
            db, {QStringLiteral("PRAGMA secure_delete = ON"),
                 QStringLiteral("DELETE FROM wrong_clicks"), QStringLiteral("DELETE FROM quizzes"),
                 QStringLiteral("DELETE FROM topic_totals"),
                 QStringLiteral("DELETE FROM practice_pairs"),
                 QStringLiteral("DELETE FROM practice_rounds"),
                 QStringLiteral("DELETE FROM drill_misses"), QStringLiteral("DELETE FROM drills")});
    });
    // The cleared pages leave the journal too.
    if (result.ok())
        cutJournal();
    return result;
}

} // namespace History::Database
