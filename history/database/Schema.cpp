#include "history/database/Schema.h"

#include <span>

namespace History::Database {

namespace {

// One object exactly as CREATE leaves it in sqlite_schema.
struct SchemaObject
{
    const char *type;
    const char *name;
    const char *sql;
};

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
// How many quizzes each topic has, kept as they are recorded, so that the count is read, not
// counted.
constexpr char TopicTotals[] =
    "CREATE TABLE topic_totals (topic TEXT PRIMARY KEY, quizzes INTEGER NOT NULL)";
constexpr char WrongClicks[] =
    "CREATE TABLE wrong_clicks (quiz INTEGER NOT NULL, position INTEGER NOT NULL, expected TEXT "
    "NOT NULL, clicked TEXT NOT NULL)";
constexpr char WrongClicksByQuiz[] = "CREATE INDEX wrong_clicks_by_quiz ON wrong_clicks (quiz)";
// Each confusion of a topic and where its practice stands: its box, the local day it entered
// it, and how often quizzes made it.
constexpr char PracticePairs[] =
    "CREATE TABLE practice_pairs (topic TEXT NOT NULL, expected TEXT NOT NULL, clicked TEXT NOT "
    "NULL, box INTEGER NOT NULL, since TEXT NOT NULL, times INTEGER NOT NULL, PRIMARY KEY "
    "(topic, expected, clicked))";
// Every round practised: the items shown and the clicks, one a line, and the pair it practised
// (none for a stretch of the list).
constexpr char PracticeRounds[] =
    "CREATE TABLE practice_rounds (id INTEGER PRIMARY KEY, topic TEXT NOT NULL, practised_utc "
    "TEXT NOT NULL, shown TEXT NOT NULL, expected TEXT, clicked TEXT, clicks TEXT NOT NULL, "
    "right_first_time INTEGER NOT NULL)";

// Every round of the neighbours drill, apart from the quizzes: how many items were called, how
// many of their pairs were named right, and the seconds each call allowed (0 for none).
constexpr char Drills[] =
    "CREATE TABLE drills (id INTEGER PRIMARY KEY, topic TEXT NOT NULL, ended_utc TEXT NOT NULL, "
    "items INTEGER NOT NULL, calls INTEGER NOT NULL, right_pairs INTEGER NOT NULL, "
    "seconds_per_call INTEGER NOT NULL)";
// Each neighbour a drill's round missed: the item that stands there, and the one clicked.
constexpr char DrillMisses[] =
    "CREATE TABLE drill_misses (drill INTEGER NOT NULL, position INTEGER NOT NULL, expected TEXT "
    "NOT NULL, clicked TEXT NOT NULL)";

// Each version's objects, ordered by name.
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
constexpr SchemaObject Version3[] = {
    {"table", "quizzes", Quizzes},
    {"index", "quizzes_by_topic", QuizzesByTopic},
    {"table", "topic_totals", TopicTotals},
    {"table", "wrong_clicks", WrongClicks},
    {"index", "wrong_clicks_by_quiz", WrongClicksByQuiz},
};
constexpr SchemaObject Version4[] = {
    {"table", "practice_pairs", PracticePairs},
    {"table", "practice_rounds", PracticeRounds},
    {"table", "quizzes", Quizzes},
    {"index", "quizzes_by_topic", QuizzesByTopic},
    {"table", "topic_totals", TopicTotals},
    {"table", "wrong_clicks", WrongClicks},
    {"index", "wrong_clicks_by_quiz", WrongClicksByQuiz},
};
constexpr SchemaObject Version5[] = {
    {"table", "drill_misses", DrillMisses},
    {"table", "drills", Drills},
    {"table", "practice_pairs", PracticePairs},
    {"table", "practice_rounds", PracticeRounds},
    {"table", "quizzes", Quizzes},
    {"index", "quizzes_by_topic", QuizzesByTopic},
    {"table", "topic_totals", TopicTotals},
    {"table", "wrong_clicks", WrongClicks},
    {"index", "wrong_clicks_by_quiz", WrongClicksByQuiz},
};

// Version 1 kept the quizzes without the options in force, and had no index by topic: the
// quizzes table is made anew with the option columns, unknown for the quizzes already kept.
constexpr const char *From1[] = {
    "ALTER TABLE quizzes RENAME TO quizzes_version_1",
    Quizzes,
    "INSERT INTO quizzes (id, topic, ended_utc, items, right_answers, tries, seconds, score) "
    "SELECT id, topic, ended_utc, items, right_answers, tries, seconds, score FROM "
    "quizzes_version_1",
    "DROP TABLE quizzes_version_1",
    QuizzesByTopic,
};
// Version 2 counted a topic's quizzes on every reading.
constexpr const char *From2[] = {
    TopicTotals,
    "INSERT INTO topic_totals (topic, quizzes) SELECT topic, count(*) FROM quizzes GROUP BY topic",
};

// Version 3 kept no practice: every confusion already made starts in the first box, on the
// local day of the latest quiz that made it.
constexpr const char *From3[] = {
    PracticePairs,
    PracticeRounds,
    "INSERT INTO practice_pairs (topic, expected, clicked, box, since, times) "
    "SELECT q.topic, w.expected, w.clicked, 0, coalesce(date(max(q.ended_utc), 'localtime'), ''), "
    "count(*) FROM wrong_clicks AS w JOIN quizzes AS q ON q.id = w.quiz "
    "GROUP BY q.topic, w.expected, w.clicked",
};

// Version 4 kept no drills: the tables start empty.
constexpr const char *From4[] = {
    Drills,
    DrillMisses,
};

struct Version
{
    int number;
    std::span<const SchemaObject> objects;
    // What brings the version before this one up to it.
    std::span<const char *const> upgrade;
};

constexpr Version Versions[] = {
    {1, Version1, {}},    {2, Version2, From1}, {3, Version3, From2},
    {4, Version4, From3}, {5, Version5, From4},
};
static_assert(std::size(Versions) == CurrentVersion);
static_assert(Versions[CurrentVersion - 1].number == CurrentVersion);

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

std::pair<Found, std::optional<Stop>> shapeOf(const QSqlDatabase &db)
{
    Statement version(db, QStringLiteral("PRAGMA user_version"));
    if (!version.run() || !version.next())
        return {{}, version.stop()};
    const qint64 v = version.number(0);
    std::optional<Stop> stop;
    if (v == 0)
        return {{matches(db, {}, stop) ? Shape::Fresh : Shape::NotOurs, 0}, stop};
    if (v > CurrentVersion)
        return {{Shape::Newer, CurrentVersion}, stop};
    if (v < 0)
        return {{}, stop};
    const Version &found = Versions[v - 1];
    if (!matches(db, found.objects, stop))
        return {{Shape::NotOurs, int(v)}, stop};
    return {{v == CurrentVersion ? Shape::Current : Shape::Older, int(v)}, stop};
}

std::optional<Stop> create(const QSqlDatabase &db)
{
    const auto current = Versions[CurrentVersion - 1].objects;
    // Tables before the indexes on them.
    for (const char *type : {"table", "index"}) {
        for (const SchemaObject &o : current) {
            if (QLatin1String(o.type) != QLatin1String(type))
                continue;
            if (auto stop = runAll(db, {QLatin1String(o.sql)}))
                return stop;
        }
    }
    return runAll(db, {QStringLiteral("PRAGMA user_version = %1").arg(CurrentVersion)});
}

std::optional<Stop> upgradeFrom(const QSqlDatabase &db, int version)
{
    for (int v = qMax(version, 1); v < CurrentVersion; ++v) {
        for (const char *sql : Versions[v].upgrade) {
            if (auto stop = runAll(db, {QLatin1String(sql)}))
                return stop;
        }
    }
    return runAll(db, {QStringLiteral("PRAGMA user_version = %1").arg(CurrentVersion)});
}

} // namespace History::Database
