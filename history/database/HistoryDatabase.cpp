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

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <span>

#include <sys/stat.h>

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

constexpr int CurrentVersion = 2;

// Longer than any topic key or item name; what a hostile file holds beyond it is not read.
constexpr int TextLimit = 64;

// A history this program writes stays far below this (some 200 bytes a quiz); reading a
// larger file would only keep the Progress window waiting.
constexpr qint64 ReadLimitBytes = qint64(256) << 20;

// SQLite's primary result codes that decide what happens next.
enum SqliteCode
{
    Perm = 3,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoErr = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26,
};

// An error that ends an attempt: what it means for the caller, or that the file is damaged.
struct Stop
{
    Failure failure = Failure::Failed;
    bool damaged = false;
};

Stop refused(Failure why)
{
    return Stop{why, false};
}

Stop damage()
{
    return Stop{Failure::Failed, true};
}

Stop stopFor(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return {};
    switch (code) {
    case Corrupt:
    case NotADatabase:
        return damage();
    case Busy:
    case Locked:
        return refused(Failure::Busy);
    case ReadOnly:
    case Perm:
    case CantOpen:
        return refused(Failure::ReadOnly);
    case Full:
        return refused(Failure::DiskFull);
    default:
        return {};
    }
}

// One connection for one operation, gone with it: the file may be moved aside or replaced
// between two operations, and nothing should hold it open meanwhile.
class Connection
{
public:
    Connection(const QString &path, int waitMs)
    {
        static QAtomicInteger<quint64> serial = 0;
        m_name = QStringLiteral("quorvane-history-%1").arg(serial.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(qMax(0, waitMs)));
        m_valid = db.isValid();
        if (m_valid)
            m_open = db.open();
        if (m_valid && !m_open)
            m_openError = db.lastError();
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen()) {
                // A connection left in a transaction by an error rolls it back here.
                db.rollback();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool valid() const { return m_valid; }
    bool open() const { return m_open; }
    QSqlError openError() const { return m_openError; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_valid = false;
    bool m_open = false;
    QSqlError m_openError;
};

// A statement run to its end, or the reason it stopped.
class Statement
{
public:
    Statement(const QSqlDatabase &db, const QString &sql) : m_query(db)
    {
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql))
            m_stop = stopFor(m_query.lastError());
    }

    Statement &bind(const QVariant &value)
    {
        m_query.addBindValue(value);
        return *this;
    }

    bool run()
    {
        if (m_stop)
            return false;
        if (!m_query.exec()) {
            m_stop = stopFor(m_query.lastError());
            return false;
        }
        return true;
    }

    bool next()
    {
        if (m_stop)
            return false;
        if (m_query.next())
            return true;
        // The end of the rows, or an error met on the way there.
        if (m_query.lastError().isValid())
            m_stop = stopFor(m_query.lastError());
        return false;
    }

    QVariant value(int column) const { return m_query.value(column); }
    qint64 number(int column) const { return m_query.value(column).toLongLong(); }
    QString text(int column) const { return m_query.value(column).toString().left(TextLimit); }
    std::optional<Stop> stop() const { return m_stop; }
    QSqlQuery &query() { return m_query; }

private:
    QSqlQuery m_query;
    std::optional<Stop> m_stop;
};

// Runs statements that return nothing, in order, up to the first that fails.
std::optional<Stop> runAll(const QSqlDatabase &db, std::initializer_list<QString> sqls)
{
    for (const QString &sql : sqls) {
        Statement s(db, sql);
        if (!s.run())
            return s.stop();
    }
    return std::nullopt;
}

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

std::optional<bool> optionalFlag(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong() != 0;
}

QVariant flagValue(std::optional<bool> flag)
{
    return flag ? QVariant(*flag ? 1 : 0) : QVariant(QMetaType(QMetaType::Int));
}

// A null text binds as NULL, which the NOT NULL columns refuse: it is kept as empty text.
QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QDateTime endedFrom(const QString &text)
{
    QDateTime ended = QDateTime::fromString(text, Qt::ISODate);
    if (ended.isValid())
        ended = ended.toUTC();
    return ended;
}

QString endedText(const QDateTime &ended)
{
    return ended.toUTC().toString(Qt::ISODate);
}

enum class Shape
{
    Fresh,   // no objects and no version: a new or empty file
    Older,   // version 1, upgraded when written to
    Current, // version 2
    Newer,   // a later version's, left alone
    NotOurs, // anything else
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

// Version 1 to 2: the quizzes table is made anew with the option columns (unknown for the
// quizzes already kept), so that its schema reads exactly as a fresh one's does.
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

enum class Mode
{
    Write, // creates the file and its folder, and brings the schema up to date
    Read,  // finds no file as an empty history, and changes nothing
};

// What one attempt on the open file came to.
struct Attempt
{
    Attempt(std::optional<Stop> stop = std::nullopt, bool missing = false)
        : stop(stop), missing(missing)
    {}
    std::optional<Stop> stop;
    bool missing = false; // reading: no history yet
};

using Work = std::function<std::optional<Stop>(const QSqlDatabase &db, Shape shape)>;

Attempt attempt(const QString &path, int waitMs, Mode mode, const Work &work)
{
    Connection c(path, waitMs);
    if (!c.valid())
        return {refused(Failure::NoModule)};
    if (!c.open())
        return {stopFor(c.openError())};
    const QSqlDatabase db = c.db();
    // Nothing in the file may run functions with side effects, and damage is looked for as
    // pages are read.
    if (auto stop = runAll(db, {QStringLiteral("PRAGMA trusted_schema = OFF"),
                                QStringLiteral("PRAGMA cell_size_check = ON")}))
        return {stop};
    if (mode == Mode::Write) {
        // Looked at before anything is written: a file that is not this program's is moved
        // aside just as it was found.
        if (auto stop = runAll(db, {QStringLiteral("BEGIN")}))
            return {stop};
        const auto [found, stop] = shapeOf(db);
        if (stop)
            return {stop};
        if (found == Shape::NotOurs)
            return {damage()};
        if (found == Shape::Newer)
            return {refused(Failure::Newer)};
        if (auto stop = runAll(db, {QStringLiteral("COMMIT")}))
            return {stop};
        // Persistent in the file: once set, every copy of the program reads and writes in WAL
        // mode, so a reader never waits for a writer.
        Statement wal(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!wal.run() || !wal.next())
            return {wal.stop().value_or(Stop{})};
    }
    if (auto stop = runAll(db, {mode == Mode::Write ? QStringLiteral("BEGIN IMMEDIATE")
                                                    : QStringLiteral("BEGIN")}))
        return {stop};
    // Again under the write lock: another copy may have changed the file meanwhile.
    auto [shape, stop] = shapeOf(db);
    if (stop)
        return {stop};
    if (shape == Shape::NotOurs)
        return {damage()};
    if (shape == Shape::Newer)
        return {refused(Failure::Newer)};
    if (mode == Mode::Read && shape == Shape::Fresh)
        return {std::nullopt, true};
    if (mode == Mode::Read) {
        // Damage is looked for before anything is shown, so that a damaged file is put aside
        // rather than shown in part. Quick: the file is bounded, and the check is linear.
        Statement check(db, QStringLiteral("PRAGMA quick_check(1)"));
        if (!check.run() || !check.next())
            return {check.stop().value_or(damage())};
        if (check.value(0).toString() != QLatin1String("ok"))
            return {damage()};
    }
    if (mode == Mode::Write && shape == Shape::Fresh) {
        if (auto stop = create(db))
            return {stop};
        shape = Shape::Current;
    }
    if (mode == Mode::Write && shape == Shape::Older) {
        if (auto stop = upgradeFrom1(db))
            return {stop};
        shape = Shape::Current;
    }
    if (auto stop = work(db, shape))
        return {stop};
    if (auto stop = runAll(db, {QStringLiteral("COMMIT")}))
        return {stop};
    return {};
}

// Where a file that is not a regular one stands, or what cannot be looked at.
std::optional<Failure> notPlainFile(const QString &path)
{
    for (const QString &name :
         {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        struct stat st
        {};
        if (::stat(QFile::encodeName(name).constData(), &st) != 0) {
            if (errno == ENOENT)
                continue;
            return errno == EACCES ? Failure::ReadOnly : Failure::NotAFile;
        }
        if (!S_ISREG(st.st_mode))
            return Failure::NotAFile;
    }
    return std::nullopt;
}

// Moves the damaged file, with its journal, aside under a dated name that no other file has.
QString moveAside(const QString &path)
{
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside))
        return QString();
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString part = path + QLatin1String(suffix);
        if (QFileInfo::exists(part))
            QFile::rename(part, aside + QLatin1String(suffix));
    }
    return aside;
}

// Runs `work` on the file, trying once more on a fresh file when the first was damaged.
Outcome withFile(const QString &path, int waitMs, Mode mode, const Work &work)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return failed(Failure::NoModule);
    const QFileInfo file(path);
    if (mode == Mode::Write) {
        if (!QDir().mkpath(file.path())) {
            const QFileInfo folder(file.path());
            return failed(folder.exists() && !folder.isDir() ? Failure::NotAFile
                                                             : Failure::ReadOnly);
        }
    } else if (!file.exists() && !file.isSymLink()) {
        return {};
    }
    Outcome outcome;
    for (int round = 0; round < 2; ++round) {
        if (const auto why = notPlainFile(path))
            return failed(*why, outcome.movedAside);
        if (mode == Mode::Read && QFileInfo(path).size() > ReadLimitBytes)
            return failed(Failure::TooLarge, outcome.movedAside);
        const Attempt a = attempt(path, waitMs, mode, work);
        if (!a.stop)
            return outcome;
        if (!a.stop->damaged || round > 0) {
            outcome.failure = a.stop->damaged ? Failure::Failed : a.stop->failure;
            return outcome;
        }
        outcome.movedAside = moveAside(path);
        if (outcome.movedAside.isEmpty())
            return failed(Failure::ReadOnly);
        // Reading a fresh start finds nothing; only a write makes the new file.
        if (mode == Mode::Read)
            return outcome;
    }
    return outcome;
}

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
