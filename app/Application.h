#pragma once

// What every run of the program needs before its first window: names and fonts.
namespace Application {

void setUp();

// The program icon on every window with a title bar. Not needed before the splash is up, which
// has none.
void setProgramIcon();

// True when a windowing system can be reached; otherwise prints one line saying why.
bool displayAvailable();

} // namespace Application
