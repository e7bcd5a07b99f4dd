#pragma once

#include "history/database/Sql.h"

#include <QByteArrayView>
#include <QSqlDatabase>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// SQLite's own calls, for what Qt SQL has no word for or does too slowly: taken from the
// library Qt's SQLite driver loaded, so that the program does not load SQLite before the
// history is first used.
namespace History::Database {

// The connection's own handle; null when the driver is not SQLite's.
sqlite3 *handleOf(const QSqlDatabase &db);

// Bounds every value the connection reads to `bytes`; false when it could not be bounded.
bool limitLength(sqlite3 *handle, int bytes);

// Stops what the connection is running, from any thread.
void interrupt(sqlite3 *handle);

// A query read straight through SQLite's calls, a row at a time, without Qt SQL's wrapping of
// every value: for the one read that goes through every row of the history. Same stops as a
// Statement, and the same connection and transaction as the Qt SQL statements beside it.
class DirectRows
{
public:
    DirectRows(const QSqlDatabase &db, const char *sql);
    ~DirectRows();
    DirectRows(const DirectRows &) = delete;
    DirectRows &operator=(const DirectRows &) = delete;

    // The next row; false at the end of the rows or at an error, which stop() then tells.
    bool next();
    qint64 number(int column) const;
    bool isNull(int column) const;
    // The column's text as UTF-8, valid until the next row.
    QByteArrayView utf8(int column) const;
    std::optional<Stop> stop() const { return m_stop; }

private:
    sqlite3_stmt *m_statement = nullptr;
    std::optional<Stop> m_stop;
};

} // namespace History::Database
