#include "history/database/HistoryFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace History::Database {

namespace {

// A history this program writes stays far below this (some 200 bytes a quiz); reading a
// larger file would only keep the Progress window waiting.
constexpr qint64 ReadLimitBytes = qint64(256) << 20;

// What one attempt on the open file came to.
struct Attempt
{
    Attempt(std::optional<Stop> stop = std::nullopt, bool missing = false)
        : stop(stop), missing(missing)
    {}
    std::optional<Stop> stop;
    bool missing = false; // reading: no history yet
};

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

} // namespace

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

} // namespace History::Database
