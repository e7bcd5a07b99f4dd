#pragma once

#include "history/HistoryTypes.h"

// The history's database module: built as a module of its own that the program loads on first
// use, and compiled straight into the fuzz target that feeds it files.
namespace History::Database {

const ModuleApi *api();

} // namespace History::Database
