// The quiz history in SQLite, through Qt SQL. Kept out of the program's own link, as the sound
// engine is: Qt SQL and its SQLite driver are mapped the first time a quiz ends or the Progress
// window opens, never at start-up.
//
// The file is trusted no more than the settings file: only a regular file is opened (a pipe in
// its place would block the first read), its schema must be exactly one this program wrote (no
// triggers, views or odd columns that would run anything of the file's own), and a file SQLite
// finds damaged, or one that is not this program's, is moved aside under a dated name, never
// deleted. Several copies of the program share the file in WAL mode and wait a bounded time for
// each other.

#include "history/database/HistoryDatabase.h"

#include "history/database/HistoryFile.h"
#include "history/database/Schema.h"
#include "history/database/Sql.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace History::Database {

namespace {

Outcome record(const QString &path, const QuizRecord &quiz, int waitMs)
{
    return withFile(path, waitMs, Mode::Write, [&](const QSqlDatabase &db, Shape) {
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
        if (quiz.wrongClicks.isEmpty())
            return std::optional<Stop>();
        // One statement for every wrong click, bound as columns.
        QVariantList ids, positions, expected, clicked;
        for (qsizetype i = 0; i < quiz.wrongClicks.size(); ++i) {
            ids << id;
            positions << qint64(i + 1);
            expected << notNull(quiz.wrongClicks[i].expected);
            clicked << notNull(quiz.wrongClicks[i].clicked);
        }
        QSqlQuery clicks(db);
        if (!clicks.prepare(QStringLiteral("INSERT INTO wrong_clicks (quiz, position, expected, "
                                           "clicked) VALUES (?, ?, ?, ?)")))
            return std::optional<Stop>(stopFor(clicks.lastError()));
        clicks.addBindValue(ids);
        clicks.addBindValue(positions);
        clicks.addBindValue(expected);
        clicks.addBindValue(clicked);
        if (!clicks.execBatch())
            return std::optional<Stop>(stopFor(clicks.lastError()));
        return std::optional<Stop>();
    });
}

std::optional<Stop> readTopic(const QSqlDatabase &db, TopicProgress &topic)
{
    Statement count(db, QStringLiteral("SELECT count(*) FROM quizzes WHERE topic = ?"));
    count.bind(topic.topic);
    if (!count.run() || !count.next())
        return count.stop();
    topic.quizzes = count.number(0);

    Statement latest(db, QStringLiteral("SELECT ended_utc, CAST(score AS INTEGER), "
                                        "CAST(right_answers AS INTEGER), CAST(tries AS INTEGER) "
                                        "FROM quizzes WHERE topic = ? "
                                        "ORDER BY ended_utc DESC, id DESC LIMIT ?"));
    latest.bind(topic.topic).bind(ChartPoints);
    if (!latest.run())
        return latest.stop();
    int row = 0;
    while (latest.next()) {
        const ScorePoint point{endedFrom(latest.text(0)), clampToInt(latest.number(1))};
        if (row == 0)
            topic.last = point;
        if (row < 10) {
            // Negative counts are no counts; a file this program wrote has none.
            topic.lastTenRight += std::clamp<qint64>(latest.number(2), 0, 1 << 20);
            topic.lastTenTries += std::clamp<qint64>(latest.number(3), 0, 1 << 20);
        }
        topic.scores.prepend(point);
        ++row;
    }
    if (latest.stop())
        return latest.stop();

    Statement confusions(db,
                         QStringLiteral("SELECT substr(w.expected, 1, ?), substr(w.clicked, 1, ?), "
                                        "count(*) AS times FROM wrong_clicks AS w "
                                        "JOIN quizzes AS q ON q.id = w.quiz WHERE q.topic = ? "
                                        "GROUP BY w.expected, w.clicked "
                                        "ORDER BY times DESC, w.expected, w.clicked LIMIT ?"));
    confusions.bind(TextLimit).bind(TextLimit).bind(topic.topic).bind(TopConfusions);
    if (!confusions.run())
        return confusions.stop();
    while (confusions.next())
        topic.confusions.append(
            {confusions.text(0), confusions.text(1), qMax<qint64>(0, confusions.number(2))});
    return confusions.stop();
}

Outcome progress(const QString &path, const QStringList &topics, int waitMs,
                 QList<TopicProgress> &out)
{
    const auto empty = [&] {
        out.clear();
        for (const QString &key : topics)
            out.append(noProgress(key));
    };
    empty();
    Outcome outcome = withFile(path, waitMs, Mode::Read, [&](const QSqlDatabase &db, Shape) {
        empty();
        for (TopicProgress &topic : out) {
            if (auto stop = readTopic(db, topic))
                return stop;
        }
        return std::optional<Stop>();
    });
    // A failed read shows nothing rather than part of it, and so does a file found damaged
    // part of the way through.
    if (!outcome.ok() || !outcome.movedAside.isEmpty())
        empty();
    return outcome;
}

Outcome everything(const QString &path, int waitMs, QList<QuizRecord> &out)
{
    out.clear();
    Outcome outcome = withFile(path, waitMs, Mode::Read, [&](const QSqlDatabase &db, Shape shape) {
        out.clear();
        const bool options = shape == Shape::Current;
        Statement quizzes(
            db, QStringLiteral("SELECT id, substr(topic, 1, %1), substr(ended_utc, 1, %1), "
                               "CAST(items AS INTEGER), CAST(right_answers AS INTEGER), "
                               "CAST(tries AS INTEGER), CAST(seconds AS INTEGER), "
                               "CAST(score AS INTEGER), %2 FROM quizzes ORDER BY ended_utc, id")
                    .arg(TextLimit)
                    .arg(options ? QStringLiteral("sound_option, timer_option, score_option")
                                 : QStringLiteral("NULL, NULL, NULL")));
        if (!quizzes.run())
            return quizzes.stop();
        QHash<qint64, qsizetype> byId;
        while (quizzes.next()) {
            QuizRecord r;
            r.topic = quizzes.text(1);
            r.ended = endedFrom(quizzes.text(2));
            r.items = clampToInt(quizzes.number(3));
            r.right = clampToInt(quizzes.number(4));
            r.tries = clampToInt(quizzes.number(5));
            r.seconds = clampToInt(quizzes.number(6));
            r.score = clampToInt(quizzes.number(7));
            r.soundOn = optionalFlag(quizzes.value(8));
            r.timerOn = optionalFlag(quizzes.value(9));
            r.scoreOn = optionalFlag(quizzes.value(10));
            byId.insert(quizzes.number(0), out.size());
            out.append(r);
        }
        if (quizzes.stop())
            return quizzes.stop();
        Statement clicks(db, QStringLiteral("SELECT quiz, substr(expected, 1, ?), "
                                            "substr(clicked, 1, ?) FROM wrong_clicks "
                                            "ORDER BY quiz, position"));
        clicks.bind(TextLimit).bind(TextLimit);
        if (!clicks.run())
            return clicks.stop();
        while (clicks.next()) {
            const auto at = byId.constFind(clicks.number(0));
            if (at != byId.constEnd())
                out[*at].wrongClicks.append({clicks.text(1), clicks.text(2)});
        }
        return clicks.stop();
    });
    if (!outcome.ok() || !outcome.movedAside.isEmpty())
        out.clear();
    return outcome;
}

Outcome clear(const QString &path, int waitMs)
{
    // Reading first: a missing history is cleared already, and clearing creates nothing.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    return withFile(path, waitMs, Mode::Write, [](const QSqlDatabase &db, Shape) {
        // What is cleared is overwritten on the disk, not only let go of.
        return runAll(db, {QStringLiteral("PRAGMA secure_delete = ON"),
                           QStringLiteral("DELETE FROM wrong_clicks"),
                           QStringLiteral("DELETE FROM quizzes")});
    });
}

} // namespace

const ModuleApi *api()
{
    static const ModuleApi table{ModuleApi::CurrentVersion, record, progress, everything, clear};
    return &table;
}

} // namespace History::Database

extern "C" Q_DECL_EXPORT const History::ModuleApi *quorvaneHistoryModule()
{
    return History::Database::api();
}
