#pragma once

#include "history/HistoryTypes.h"
#include "history/database/Schema.h"
#include "history/database/Sql.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

// The history file itself: only a regular file is opened, a damaged one or one that is not
// this program's is moved aside under a dated name, and an operation on it is tried once more
// on a fresh file.
namespace History::Database {

enum class Mode
{
    Write, // creates the file and its folder, and brings the schema up to date
    Read,  // finds no file as an empty history, and changes nothing
};

// One operation on the open file, told the schema it found; a stop ends it.
using Work = std::function<std::optional<Stop>(const QSqlDatabase &db, Shape shape)>;

// Runs `work` on the file, trying once more on a fresh file when the first was damaged.
Outcome withFile(const QString &path, int waitMs, Mode mode, const Work &work);

} // namespace History::Database
