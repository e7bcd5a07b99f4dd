#pragma once

#include "history/HistoryTypes.h"
#include "history/database/Schema.h"
#include "history/database/Sql.h"

#include <QSqlDatabase>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The history file and the one connection to it that serves the whole run. Before each use the
// file and every file SQLite may open beside it must be absent or a regular file; the schema is
// checked when the connection opens (and again if another copy changes it), the whole file once
// a run on a thread of its own, beside the first reads; a damaged file, or one that is not this
// program's, is moved aside under a dated name and an operation tried once more on a fresh file.
namespace History::Database {

enum class Mode
{
    Write, // creates the file and its folder, and brings the schema up to date
    Read,  // finds no file as an empty history, and changes nothing
};

// One operation inside one transaction on the open file, told the schema it found; a stop
// ends it and nothing of it is kept.
using Work = std::function<std::optional<Stop>(const QSqlDatabase &db, const Found &found)>;

// Runs `work` on the file, waiting at most `wait` for other copies of the program.
Result withFile(const QString &path, std::chrono::milliseconds wait, Mode mode, const Work &work);

// Runs `work` on the file at `path` through a read-only connection of its own, apart from the
// run's one: the siblings are checked as for any use, a missing file is an empty history, and
// damage or a file that is not this program's is refused, never moved aside.
Result peekFile(const QString &path, std::chrono::milliseconds wait, const Work &work);

// Lets go of the connection; the next use opens and checks the file afresh.
void closeFile();

// Copies the journal into the file and cuts it back, when no other copy is reading it.
void cutJournal();

// The first file in the history's place, or beside it where SQLite may open one, that is
// something other than a regular file: why it is refused. Nothing when all are absent or
// regular.
std::optional<Refusal> siblingsRefusal(const QString &path);

// Waits, at most `wait`, for the whole-file check started by a read to end; false when none is
// under way or it has not ended. Its finding is acted on at the next use of the file.
bool waitForCheck(std::chrono::milliseconds wait);

// No value in the file is read longer than this: a row this program writes is a few hundred
// bytes, and a longer one makes the file damaged.
inline constexpr int LengthLimitBytes = 64 * 1024;

// Above this size the journal is cut back after it has been copied into the file.
inline constexpr qint64 JournalLimitBytes = qint64(4) << 20;

} // namespace History::Database
