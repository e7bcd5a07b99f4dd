#pragma once

// What every run of the program needs before its first window: names, icon, fonts.
namespace Application {

void setUp();

// True when a windowing system can be reached; otherwise prints one line saying why.
bool displayAvailable();

} // namespace Application
