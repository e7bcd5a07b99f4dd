#pragma once

#include <QDateTime>

// The program's two clocks: the quiz clock, which never jumps with the wall clock, and the date
// a finished quiz is recorded under.
namespace Clock {

// Seconds with a fraction since the program first asked.
double steadySeconds();

// The date and time now, in UTC.
QDateTime wallClockUtc();

} // namespace Clock
