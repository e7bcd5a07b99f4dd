#pragma once

#include <QFunctionPointer>

// The program's parts that bring in large libraries (the quiz history's database) are
// modules of their own, loaded the first time they are needed rather than at start-up.
namespace Modules {

// The entry point `symbol` of the module `name`, looked for beside the program and then in the
// build folder (for the tests, which run from a folder of their own); null when neither has it.
// A module once loaded stays loaded.
QFunctionPointer entry(const char *name, const char *symbol);

} // namespace Modules
