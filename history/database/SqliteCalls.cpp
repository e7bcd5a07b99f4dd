/*
 * Reaches SQLite's own C functions through the library Qt's SQLite driver has already loaded,
 * looked up by name once into one shared table, and each use checks that its function was found.
 * handleOf takes the raw connection out of the driver's handle. limitLength and interrupt act on
 * that connection directly. DirectRows prepares, steps and reads a statement on that same
 * connection, turning SQLite's result codes into the Stop that a Statement reports.
 */
#include "history/database/SqliteCalls.h"

#include <QSqlDriver>
#include <QVariant>

// Only SQLite's types and constants: its functions are looked up, never linked.
#include <sqlite3.h>

#include <dlfcn.h>

namespace History::Database {

namespace {

struct Calls
{
    decltype(&sqlite3_limit) limit = nullptr;
    decltype(&sqlite3_interrupt) interrupt = nullptr;
    decltype(&sqlite3_prepare_v2) prepare = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_column_int64) columnNumber = nullptr;
    decltype(&sqlite3_column_text) columnText = nullptr;
    decltype(&sqlite3_column_bytes) columnBytes = nullptr;
    decltype(&sqlite3_column_type) columnType = nullptr;

    // True only when every function DirectRows uses was found; limit and interrupt are left out,
    // since their callers check them one by one.
    bool rows() const
    {
        return prepare && step && finalize && columnNumber && columnText && columnBytes &&
               columnType;
    }
};

template <typename Call> void find(void *library, Call &call, const char *name)
{
    // A name dlsym cannot find leaves the pointer null.
    call = reinterpret_cast<Call>(::dlsym(library, name));
}

// Looked up only once a connection is open, when the driver has loaded the library.
const Calls &calls()
{
    static const Calls found = [] {
        Calls c;
        // RTLD_NOLOAD takes the library only when it is already loaded; otherwise every object of
        // the process is searched through RTLD_DEFAULT.
        void *library = ::dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        void *from = library ? library : RTLD_DEFAULT;
        find(from, c.limit, "sqlite3_limit");
        find(from, c.interrupt, "sqlite3_interrupt");
        find(from, c.prepare, "sqlite3_prepare_v2");
        find(from, c.step, "sqlite3_step");
        find(from, c.finalize, "sqlite3_finalize");
        find(from, c.columnNumber, "sqlite3_column_int64");
        find(from, c.columnText, "sqlite3_column_text");
        find(from, c.columnBytes, "sqlite3_column_bytes");
        find(from, c.columnType, "sqlite3_column_type");
        return c;
    }();
    return found;
}

} // namespace

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver hands its handle over as a QVariant; only the type name "sqlite3*" marks
    // SQLite's, and any other driver gives null.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool limitLength(sqlite3 *handle, int bytes)
{
    if (!handle || !calls().limit)
        return false;
    calls().limit(handle, SQLITE_LIMIT_LENGTH, bytes);
    // A negative value reads the limit back without changing it, so this is false when SQLite kept
    // a different value from the one asked for.
    return calls().limit(handle, SQLITE_LIMIT_LENGTH, -1) == bytes;
}

void interrupt(sqlite3 *handle)
{
    if (handle && calls().interrupt)
        calls().interrupt(handle);
}

DirectRows::DirectRows(const QSqlDatabase &db, const char *sql)
{
    sqlite3 *handle = handleOf(db);
    if (!handle || !calls().rows()) {
        // With no handle or no functions nothing is prepared, and next() returns false at once.
        m_stop = refused(Refusal::Missing);
        return;
    }
    const int code = calls().prepare(handle, sql, -1, &m_statement, nullptr);
    // SQLITE_OK with a null statement, from SQL holding no statement, counts as a stop too.
    if (code != SQLITE_OK || !m_statement)
        m_stop = stopForCode(code);
}

DirectRows::~DirectRows()
{
    // Finalized whether the rows ran out or stopped at an error; a statement never prepared stays
    // null.
    if (m_statement)
        calls().finalize(m_statement);
}

bool DirectRows::next()
{
    if (m_stop)
        return false;
    const int code = calls().step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    // The end of the rows, or an error met on the way there.
    if (code != SQLITE_DONE)
        m_stop = stopForCode(code);
    // Once m_stop is set, later calls return false without stepping again.
    return false;
}

qint64 DirectRows::number(int column) const
{
    return calls().columnNumber(m_statement, column);
}

bool DirectRows::isNull(int column) const
{
    return calls().columnType(m_statement, column) == SQLITE_NULL;
}

QByteArrayView DirectRows::utf8(int column) const
{
    // The text first, then its length, as SQLite asks: the length is then the text's.
    const auto *text = reinterpret_cast<const char *>(calls().columnText(m_statement, column));
    return text ? QByteArrayView(text, calls().columnBytes(m_statement, column)) : QByteArrayView();
}

} // namespace History::Database
