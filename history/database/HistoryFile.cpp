// Past 400 lines: Every check made of the history file and of each file SQLite may open beside it,
// before any is opened: kept together so that none is passed over.

#include "history/database/HistoryFile.h"

#include "base/FileOwner.h"
#include "base/Learner.h"
#include "history/database/SqliteCalls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>

#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace History::Database {

namespace {

// Some 270 bytes a quiz: four million quizzes. Reading a larger file whole, as the integrity
// check does, would only keep the Progress window waiting.
constexpr qint64 ReadLimitBytes = qint64(1) << 30;

const QString ConnectionName = QStringLiteral("quorvane-history");

// SQLite refuses a longer value from the length written in its row's header, before it reads
// the value itself: a hostile row costs nothing to find, and the file is then damaged.
bool boundLengths(const QSqlDatabase &db)
{
    return limitLength(handleOf(db), LengthLimitBytes);
}

// The whole-file check, made once a run on a thread and a connection of its own, so that
// nothing waits for it; SQLite's own damage errors guard every read meanwhile.
struct Check
{
    enum class State
    {
        Running,
        Sound,
        Damaged,
        Unknown, // not made to its end (busy, interrupted, the file replaced): made again
    };
    std::mutex mutex;
    std::condition_variable done;
    State state = State::Running;
    sqlite3 *handle = nullptr; // while the check's connection is open
    bool stop = false;
};

Check::State checkFile(Check &check, const QString &path, dev_t device, ino_t inode)
{
    static std::atomic<int> checks{0};
    const QString name = QStringLiteral("quorvane-history-check-%1").arg(++checks);
    Check::State state = Check::State::Unknown;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        struct stat st
        {};
        if (!siblingsRefusal(path) && db.open() &&
            ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_dev == device && st.st_ino == inode && boundLengths(db) &&
            !runAll(db, {QStringLiteral("PRAGMA trusted_schema = OFF"),
                         QStringLiteral("PRAGMA cell_size_check = ON"),
                         QStringLiteral("PRAGMA busy_timeout = 1000")})) {
            {
                const std::lock_guard lock(check.mutex);
                check.handle = check.stop ? nullptr : handleOf(db);
            }
            if (check.handle) {
                Statement quick(db, QStringLiteral("PRAGMA quick_check(1)"));
                if (quick.run() && quick.next())
                    state = quick.value(0).toString() == QLatin1String("ok")
                                ? Check::State::Sound
                                : Check::State::Damaged;
                else if (quick.stop() && quick.stop()->damaged)
                    state = Check::State::Damaged;
                const std::lock_guard lock(check.mutex);
                check.handle = nullptr;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return state;
}

void stopCheck(const std::shared_ptr<Check> &check, std::chrono::milliseconds wait);

void startCheck(const std::shared_ptr<Check> &check, const QString &path, dev_t device, ino_t inode)
{
    // A program that ends without closing the history (no event loop ran to tell it) stops
    // the last check before Qt SQL's own statics go, which were made before this one.
    static struct LastCheck
    {
        std::shared_ptr<Check> latest;
        ~LastCheck() { stopCheck(latest, std::chrono::seconds(2)); }
    } last;
    last.latest = check;
    std::thread([check, path, device, inode] {
        const Check::State state = checkFile(*check, path, device, inode);
        const std::lock_guard lock(check->mutex);
        check->state = state;
        check->done.notify_all();
    }).detach();
}

// Stops a check still running and waits for it, within a bound: a check that cannot be stopped
// (a read of a file that never answers) is left to end by itself.
void stopCheck(const std::shared_ptr<Check> &check, std::chrono::milliseconds wait)
{
    if (!check)
        return;
    std::unique_lock lock(check->mutex);
    check->stop = true;
    interrupt(check->handle);
    check->done.wait_for(lock, wait, [&] { return check->state != Check::State::Running; });
}

// The connection of the run and what is known of the file behind it.
struct OpenFile
{
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    int busyMs = -1;
    bool walSet = false;  // journal_mode = WAL asked for on this connection
    bool checked = false; // the whole file checked for damage
    std::shared_ptr<Check> check;
    // The schema as last checked, and SQLite's counter of schema changes at that moment.
    std::optional<Found> found;
    qint64 schemaVersion = -1;
};

std::optional<OpenFile> &openFile()
{
    static std::optional<OpenFile> file;
    return file;
}

QSqlDatabase connection()
{
    return QSqlDatabase::database(ConnectionName, false);
}

std::optional<Refusal> notPlain(const QString &name)
{
    struct stat st
    {};
    if (::lstat(QFile::encodeName(name).constData(), &st) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return errno == EACCES ? Refusal::ReadOnly : Refusal::NotAFile;
    }
    return S_ISREG(st.st_mode) ? std::nullopt : std::optional(Refusal::NotAFile);
}

// A journal left by a copy that stopped mid-write may name a super-journal, which SQLite opens
// when it rolls the journal back. Its name is stored at the journal's end: the name, its
// length, a checksum and an eight-byte mark.
QString superJournalOf(const QString &journal)
{
    const int fd = ::open(QFile::encodeName(journal).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QString();
    QString name;
    struct stat st
    {};
    constexpr std::array<unsigned char, 8> Mark = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    std::array<unsigned char, 16> tail{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 16 &&
        ::pread(fd, tail.data(), tail.size(), st.st_size - 16) == 16 &&
        std::equal(Mark.begin(), Mark.end(), tail.begin() + 8)) {
        const quint32 length =
            quint32(tail[0]) << 24 | quint32(tail[1]) << 16 | quint32(tail[2]) << 8 | tail[3];
        if (length > 0 && length <= 4096 && qint64(length) + 16 <= st.st_size) {
            QByteArray bytes(qsizetype(length), '\0');
            if (::pread(fd, bytes.data(), length, st.st_size - 16 - length) == ssize_t(length))
                name = QFile::decodeName(bytes.indexOf('\0') < 0 ? bytes
                                                                 : bytes.left(bytes.indexOf('\0')));
        }
    }
    ::close(fd);
    return name;
}

void rollBack()
{
    // Fails harmlessly when no transaction is open.
    QSqlQuery(connection()).exec(QStringLiteral("ROLLBACK"));
}

std::optional<Stop> openConnection(const QString &path)
{
    struct stat before
    {};
    const bool existed = ::lstat(QFile::encodeName(path).constData(), &before) == 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
        db.setDatabaseName(path);
        std::optional<Stop> stop;
        if (!db.isValid())
            stop = refused(Refusal::Missing);
        else if (!db.open())
            stop = stopFor(db.lastError());
        if (stop) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(ConnectionName);
            return stop;
        }
    }
    openFile() = OpenFile();
    openFile()->path = path;
    // Let go of before the program's end, while Qt's SQL driver is still there to close it.
    static const bool closedAtTheEnd =
        QCoreApplication::instance() &&
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, closeFile);
    Q_UNUSED(closedAtTheEnd);
    struct stat st
    {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        closeFile();
        return refused(Refusal::NotAFile);
    }
    openFile()->device = st.st_dev;
    openFile()->inode = st.st_ino;
    // Made by this run: the folder's owner owns it, and SQLite gives the journals beside it
    // the file's owner.
    if (!existed) {
        FileOwner::giveFolderOwner(path);
        // A further learner's history is theirs alone; SQLite gives its journals the file's
        // permission bits.
        if (Learner::isPrivate(QFileInfo(path).path()))
            (void)::chmod(QFile::encodeName(path).constData(), 0600);
    }
    // Nothing in the file may run functions with side effects, and damage is looked for as
    // pages are read. A quiz is kept without waiting for the disk: a power cut may lose the
    // last one, never the file. The journal is cut back once copied into the file.
    const QSqlDatabase db = connection();
    if (!boundLengths(db)) {
        closeFile();
        return refused(Refusal::Missing);
    }
    if (auto stop =
            runAll(db, {QStringLiteral("PRAGMA trusted_schema = OFF"),
                        QStringLiteral("PRAGMA cell_size_check = ON"),
                        QStringLiteral("PRAGMA synchronous = NORMAL"),
                        QStringLiteral("PRAGMA journal_size_limit = %1").arg(JournalLimitBytes)})) {
        closeFile();
        return stop;
    }
    // A journal left far larger (by a crash, or a reader that kept it from being copied back)
    // is copied into the file and cut back now, once, rather than read on every quiz.
    if (QFileInfo(path + QStringLiteral("-wal")).size() > JournalLimitBytes)
        runAll(db, {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")});
    return std::nullopt;
}

std::optional<Stop> setBusyWait(int waitMs)
{
    if (openFile()->busyMs == waitMs)
        return std::nullopt;
    if (auto stop = runAll(connection(), {QStringLiteral("PRAGMA busy_timeout = %1").arg(waitMs)}))
        return stop;
    openFile()->busyMs = waitMs;
    return std::nullopt;
}

// The file's schema, read again only when SQLite's counter of schema changes or the file's
// version says it changed (another copy may have upgraded it, or started it afresh).
std::pair<Found, std::optional<Stop>> knownShape(const QSqlDatabase &db)
{
    Statement counter(db, QStringLiteral("SELECT schema_version, user_version "
                                         "FROM pragma_schema_version, pragma_user_version"));
    if (!counter.run() || !counter.next())
        return {{}, counter.stop().value_or(Stop{})};
    const qint64 now = counter.number(0);
    const qint64 version = counter.number(1);
    OpenFile &file = *openFile();
    if (file.found && file.schemaVersion == now && file.found->version == version &&
        file.found->shape != Shape::Fresh)
        return {*file.found, std::nullopt};
    auto [found, stop] = shapeOf(db);
    if (!stop) {
        file.found = found;
        file.schemaVersion = now;
    }
    return {found, stop};
}

std::optional<Stop> refusalOf(const Found &found)
{
    if (found.shape == Shape::NotOurs)
        return damage();
    if (found.shape == Shape::Newer)
        return refused(Refusal::Newer);
    return std::nullopt;
}

// What the whole-file check found, once it has ended; a read starts it once a run. Meanwhile
// each read stops at the damage it meets, so that a damaged file is put aside rather than shown
// in part.
std::optional<Stop> checkResult(OpenFile &file, Mode mode)
{
    if (file.checked)
        return std::nullopt;
    if (file.check) {
        Check::State state = Check::State::Running;
        {
            const std::lock_guard lock(file.check->mutex);
            state = file.check->state;
        }
        if (state == Check::State::Damaged)
            return damage();
        if (state == Check::State::Sound)
            file.checked = true;
        if (state == Check::State::Unknown)
            file.check.reset();
    }
    if (!file.check && !file.checked && mode == Mode::Read) {
        file.check = std::make_shared<Check>();
        startCheck(file.check, file.path, file.device, file.inode);
    }
    return std::nullopt;
}

std::optional<Stop> transaction(Mode mode, const Work &work)
{
    const QSqlDatabase db = connection();
    OpenFile &file = *openFile();
    if (mode == Mode::Write && !file.walSet) {
        // A file not yet in WAL mode is switched to it under an exclusive lock, which the
        // check's reading would hold up: a check stopped short is made again at the next read.
        stopCheck(file.check, std::chrono::seconds(2));
        // Looked at before anything is written: a file that is not this program's is moved
        // aside just as it was found.
        if (auto stop = runAll(db, {QStringLiteral("BEGIN")}))
            return stop;
        const auto [found, stop] = knownShape(db);
        if (stop)
            return stop;
        if (auto refusal = refusalOf(found))
            return refusal;
        if (auto stop = runAll(db, {QStringLiteral("COMMIT")}))
            return stop;
        // Persistent in the file: once set, every copy of the program reads and writes in WAL
        // mode, so a reader never waits for a writer.
        Statement wal(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!wal.run() || !wal.next())
            return wal.stop().value_or(Stop{});
        if (wal.value(0).toString() != QLatin1String("wal"))
            return refused(Refusal::Busy);
        file.walSet = true;
    }
    if (auto stop = runAll(db, {mode == Mode::Write ? QStringLiteral("BEGIN IMMEDIATE")
                                                    : QStringLiteral("BEGIN")}))
        return stop;
    auto [found, stop] = knownShape(db);
    if (stop)
        return stop;
    if (auto refusal = refusalOf(found))
        return refusal;
    if (mode == Mode::Read && found.shape == Shape::Fresh)
        return runAll(db, {QStringLiteral("COMMIT")});
    if (auto stop = checkResult(file, mode))
        return stop;
    if (mode == Mode::Write && found.shape != Shape::Current) {
        if (auto stop = found.shape == Shape::Fresh ? create(db) : upgradeFrom(db, found.version))
            return stop;
        found = Found{Shape::Current, CurrentVersion};
    }
    if (auto stop = work(db, found))
        return stop;
    return runAll(db, {QStringLiteral("COMMIT")});
}

std::optional<Stop> attempt(const QString &path, int waitMs, Mode mode, const Work &work)
{
    if (!openFile()) {
        if (auto stop = openConnection(path))
            return stop;
    }
    if (auto stop = setBusyWait(waitMs))
        return stop;
    auto stop = transaction(mode, work);
    if (stop)
        rollBack();
    return stop;
}

// Moves the damaged file, with its journals, aside under a dated name that no other file has.
QString moveAside(const QString &path)
{
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside))
        return QString();
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString part = path + QLatin1String(suffix);
        if (QFileInfo::exists(part))
            QFile::rename(part, aside + QLatin1String(suffix));
    }
    return aside;
}

} // namespace

std::optional<Refusal> siblingsRefusal(const QString &path)
{
    const QString journal = path + QStringLiteral("-journal");
    for (const QString &name :
         {path, journal, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        if (auto why = notPlain(name))
            return why;
    }
    // Super-journals, written beside the file as "<file>-mj" and a random tail.
    const QFileInfo file(path);
    const QStringList supers = QDir(file.path())
                                   .entryList({file.fileName() + QStringLiteral("-mj*")},
                                              QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &name : supers) {
        if (auto why = notPlain(file.path() + QLatin1Char('/') + name))
            return why;
    }
    if (const QString named = superJournalOf(journal); !named.isEmpty())
        return notPlain(named);
    return std::nullopt;
}

void cutJournal()
{
    if (openFile())
        runAll(connection(), {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")});
}

void closeFile()
{
    if (!openFile())
        return;
    stopCheck(openFile()->check, std::chrono::seconds(2));
    {
        QSqlDatabase db = connection();
        if (db.isOpen()) {
            rollBack();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(ConnectionName);
    openFile().reset();
}

Result withFile(const QString &path, std::chrono::milliseconds wait, Mode mode, const Work &work)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return History::refused(Refusal::Missing);
    QElapsedTimer clock;
    clock.start();
    const QFileInfo file(path);
    if (mode == Mode::Write && !FileOwner::makePath(file.path())) {
        const QFileInfo folder(file.path());
        return History::refused(folder.exists() && !folder.isDir() ? Refusal::NotAFile
                                                                   : Refusal::ReadOnly);
    }
    Result result;
    for (int round = 0; round < 2; ++round) {
        struct stat st
        {};
        const bool present = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
        if (mode == Mode::Read && !present && (errno == ENOENT || errno == ENOTDIR)) {
            closeFile();
            return result;
        }
        // Refused without closing: closing would have SQLite copy its journal back and remove
        // the names beside the file, whatever now stands there. The file is checked again once
        // it can be used.
        if (const auto why = siblingsRefusal(path)) {
            if (openFile()) {
                openFile()->checked = false;
                openFile()->check.reset();
            }
            return History::refused(*why, result.movedAside);
        }
        if (mode == Mode::Read && st.st_size > ReadLimitBytes) {
            if (openFile()) {
                openFile()->checked = false;
                openFile()->check.reset();
            }
            return History::refused(Refusal::TooLarge, result.movedAside);
        }
        // Another file in its place (moved aside by another copy, or replaced) is a new file
        // for this run.
        if (const auto &open = openFile();
            open && (open->path != path || !present || open->device != st.st_dev ||
                     open->inode != st.st_ino))
            closeFile();

        std::optional<Stop> stop;
        for (;;) {
            const qint64 left = qMax<qint64>(0, wait.count() - clock.elapsed());
            stop = attempt(path, int(left), mode, work);
            // A lock SQLite does not wait for (another copy creating the file, or recovering
            // its journal) is waited for here, within the same bound.
            if (!stop || stop->damaged || stop->why != Refusal::Busy || left == 0)
                break;
            QThread::msleep(quint64(qMin<qint64>(left, 10)));
        }
        if (!stop)
            return result;
        closeFile();
        if (!stop->damaged || round > 0) {
            result.outcome = Outcome::refused(stop->damaged ? Refusal::Failed : stop->why);
            return result;
        }
        result.movedAside = moveAside(path);
        if (result.movedAside.isEmpty())
            return History::refused(Refusal::ReadOnly);
        // Reading a fresh start finds nothing; only a write makes the new file.
        if (mode == Mode::Read)
            return result;
    }
    return result;
}

Result peekFile(const QString &path, std::chrono::milliseconds wait, const Work &work)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return History::refused(Refusal::Missing);
    struct stat st
    {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Result() : History::refused(refusalFor(errno));
    if (const auto why = siblingsRefusal(path))
        return History::refused(*why);
    if (st.st_size > ReadLimitBytes)
        return History::refused(Refusal::TooLarge);
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
        return History::refused(Refusal::Unreadable);
    static int peeks = 0;
    const QString name = QStringLiteral("quorvane-history-peek-%1").arg(++peeks);
    std::optional<Stop> stop;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Read only: a file that is another learner's is looked at, never changed, and a
        // learner without one gets none.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(qMax<qint64>(0, wait.count())));
        if (!db.isValid())
            stop = refused(Refusal::Missing);
        else if (!db.open())
            stop = stopFor(db.lastError());
        else if (!boundLengths(db))
            stop = refused(Refusal::Missing);
        else
            stop = runAll(db,
                          {QStringLiteral("PRAGMA trusted_schema = OFF"),
                           QStringLiteral("PRAGMA cell_size_check = ON"), QStringLiteral("BEGIN")});
        if (!stop) {
            auto [found, shapeStop] = shapeOf(db);
            stop = shapeStop;
            if (!stop && found.shape == Shape::NotOurs)
                stop = damage();
            else if (!stop && found.shape == Shape::Newer)
                stop = refused(Refusal::Newer);
            else if (!stop && found.shape != Shape::Fresh)
                stop = work(db, found);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!stop)
        return Result();
    // Damage is reported, not acted on: the file is moved aside when its own learner next uses
    // it.
    return History::refused(stop->damaged ? Refusal::Unreadable : stop->why);
}

bool waitForCheck(std::chrono::milliseconds wait)
{
    if (!openFile() || !openFile()->check)
        return false;
    const std::shared_ptr<Check> check = openFile()->check;
    std::unique_lock lock(check->mutex);
    return check->done.wait_for(lock, wait, [&] { return check->state != Check::State::Running; });
}

} // namespace History::Database
