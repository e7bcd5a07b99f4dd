#pragma once

#include "history/database/Sql.h"

#include <utility>

// The history's tables as this program writes them, version by version: a file is used only
// when its schema is exactly one of these. A new version adds its objects to the table of
// versions in Schema.cpp and the statements that bring the one before it up to date.
namespace History::Database {

inline constexpr int CurrentVersion = 5;
// The first version that keeps practice.
inline constexpr int PracticeVersion = 4;
// The first version that keeps the neighbours drill's rounds.
inline constexpr int DrillVersion = 5;

enum class Shape
{
    Fresh,   // no objects and no version: a new or empty file
    Older,   // an earlier version's, upgraded when written to
    Current, // this version's
    Newer,   // a later version's, left alone
    NotOurs, // anything else
};

struct Found
{
    Shape shape = Shape::NotOurs;
    int version = 0; // the file's user_version, for an older one the version to upgrade from
};

// What the open file holds.
std::pair<Found, std::optional<Stop>> shapeOf(const QSqlDatabase &db);
// The current version's tables and indexes in a fresh file.
std::optional<Stop> create(const QSqlDatabase &db);
// From `version` up to the current one, step by step, so that the schema then reads exactly as
// a fresh one's does and everything already kept stays.
std::optional<Stop> upgradeFrom(const QSqlDatabase &db, int version);

} // namespace History::Database
