#pragma once

#include "history/database/Sql.h"

#include <utility>

// The history's tables as this program writes them, version by version: a file is used only
// when its schema is exactly one of these.
namespace History::Database {

inline constexpr int CurrentVersion = 2;

enum class Shape
{
    Fresh,   // no objects and no version: a new or empty file
    Older,   // version 1, upgraded when written to
    Current, // version 2
    Newer,   // a later version's, left alone
    NotOurs, // anything else
};

// What the open file holds.
std::pair<Shape, std::optional<Stop>> shapeOf(const QSqlDatabase &db);
// The current version's tables and indexes in a fresh file.
std::optional<Stop> create(const QSqlDatabase &db);
// Version 1 to 2: the quizzes table is made anew with the option columns (unknown for the
// quizzes already kept), so that its schema reads exactly as a fresh one's does.
std::optional<Stop> upgradeFrom1(const QSqlDatabase &db);

} // namespace History::Database
