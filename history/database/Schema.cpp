#include "history/database/Schema.h"

#include <span>

namespace History::Database {

namespace {

// The layout of each version, exactly as CREATE leaves it in sqlite_schema.
struct SchemaObject
{
    const char *type;
    const char *name;
    const char *sql;
};

// Each version's objects, ordered by name, exactly as CREATE leaves them in sqlite_schema.
constexpr char QuizzesVersion1[] =
    "CREATE TABLE quizzes (id INTEGER PRIMARY KEY, topic TEXT NOT NULL, ended_utc TEXT NOT NULL, "
    "items INTEGER NOT NULL, right_answers INTEGER NOT NULL, tries INTEGER NOT NULL, seconds "
    "INTEGER NOT NULL, score INTEGER NOT NULL)";
constexpr char Quizzes[] =
    "CREATE TABLE quizzes (id INTEGER PRIMARY KEY, topic TEXT NOT NULL, ended_utc TEXT NOT NULL, "
    "items INTEGER NOT NULL, right_answers INTEGER NOT NULL, tries INTEGER NOT NULL, seconds "
    "INTEGER NOT NULL, score INTEGER NOT NULL, sound_option INTEGER, timer_option INTEGER, "
    "score_option INTEGER)";
constexpr char QuizzesByTopic[] = "CREATE INDEX quizzes_by_topic ON quizzes (topic, ended_utc)";
constexpr char WrongClicks[] =
    "CREATE TABLE wrong_clicks (quiz INTEGER NOT NULL, position INTEGER NOT NULL, expected TEXT "
    "NOT NULL, clicked TEXT NOT NULL)";
constexpr char WrongClicksByQuiz[] = "CREATE INDEX wrong_clicks_by_quiz ON wrong_clicks (quiz)";

// Version 1 kept the quizzes without the options in force, and had no index by topic.
constexpr SchemaObject Version1[] = {
    {"table", "quizzes", QuizzesVersion1},
    {"table", "wrong_clicks", WrongClicks},
    {"index", "wrong_clicks_by_quiz", WrongClicksByQuiz},
};

constexpr SchemaObject Version2[] = {
    {"table", "quizzes", Quizzes},
    {"index", "quizzes_by_topic", QuizzesByTopic},
    {"table", "wrong_clicks", WrongClicks},
    {"index", "wrong_clicks_by_quiz", WrongClicksByQuiz},
};

bool matches(const QSqlDatabase &db, std::span<const SchemaObject> expected,
             std::optional<Stop> &stop)
{
    Statement s(db, QStringLiteral("SELECT type, name, sql FROM sqlite_schema "
                                   "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    if (!s.run()) {
        stop = s.stop();
        return false;
    }
    size_t i = 0;
    bool same = true;
    while (s.next()) {
        if (i >= expected.size() || s.value(0).toString() != QLatin1String(expected[i].type) ||
            s.value(1).toString() != QLatin1String(expected[i].name) ||
            s.value(2).toString() != QLatin1String(expected[i].sql))
            same = false;
        ++i;
    }
    stop = s.stop();
    return !stop && same && i == expected.size();
}

} // namespace

std::pair<Shape, std::optional<Stop>> shapeOf(const QSqlDatabase &db)
{
    Statement version(db, QStringLiteral("PRAGMA user_version"));
    if (!version.run() || !version.next())
        return {Shape::NotOurs, version.stop()};
    const qint64 v = version.number(0);
    std::optional<Stop> stop;
    switch (v) {
    case 0: {
        if (matches(db, {}, stop))
            return {Shape::Fresh, stop};
        return {Shape::NotOurs, stop};
    }
    case 1:
        return {matches(db, Version1, stop) ? Shape::Older : Shape::NotOurs, stop};
    case CurrentVersion:
        return {matches(db, Version2, stop) ? Shape::Current : Shape::NotOurs, stop};
    default:
        return {v > CurrentVersion ? Shape::Newer : Shape::NotOurs, stop};
    }
}

std::optional<Stop> create(const QSqlDatabase &db)
{
    QList<QString> sqls;
    // Tables before the indexes on them.
    for (const SchemaObject &o : Version2) {
        if (QLatin1String(o.type) == QLatin1String("table"))
            sqls << QLatin1String(o.sql);
    }
    for (const SchemaObject &o : Version2) {
        if (QLatin1String(o.type) == QLatin1String("index"))
            sqls << QLatin1String(o.sql);
    }
    sqls << QStringLiteral("PRAGMA user_version = %1").arg(CurrentVersion);
    for (const QString &sql : sqls) {
        if (auto stop = runAll(db, {sql}))
            return stop;
    }
    return std::nullopt;
}

std::optional<Stop> upgradeFrom1(const QSqlDatabase &db)
{
    return runAll(
        db,
        {QStringLiteral("ALTER TABLE quizzes RENAME TO quizzes_version_1"), QLatin1String(Quizzes),
         QStringLiteral("INSERT INTO quizzes (id, topic, ended_utc, items, right_answers, "
                        "tries, seconds, score) SELECT id, topic, ended_utc, items, "
                        "right_answers, tries, seconds, score FROM quizzes_version_1"),
         QStringLiteral("DROP TABLE quizzes_version_1"), QLatin1String(QuizzesByTopic),
         QStringLiteral("PRAGMA user_version = %1").arg(CurrentVersion)});
}

} // namespace History::Database
