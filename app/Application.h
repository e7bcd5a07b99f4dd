#pragma once

#include <vector>

// What every run of the program needs before its first window: names, fonts, and the keyboard
// given back to the window below whenever one closes.
namespace Application {

void setUp();

// The program icon on every window with a title bar. Not needed before the splash is up, which
// has none.
void setProgramIcon();

// Closes every window as a user would: the windows on top first, each ending its own modal
// loop, and the main window last, which keeps the options.
void closeEverything();

// Ends the program the same way when asked from outside (logout, Ctrl+C, a closed terminal):
// closeEverything, then the event loop ends, so a window not up yet (the main window during the
// splash) never opens and the program leaves with status 0.
void endOnRequest();

// Whether the program has been asked to end already, before its event loop started: a loop
// started afterwards would never be told to end.
bool endRequested();

// True when a windowing system can be reached; otherwise prints one line saying why.
bool displayAvailable();

// Whether to run on X although Qt would pick Wayland: when both an X and a Wayland display are
// there (a Wayland session with XWayland) and the user has chosen no platform. On X the program
// places its windows and draws over the screen; Wayland lets a client do neither.
bool prefersX11(const char *chosenPlatform, const char *xDisplay, const char *waylandDisplay,
                bool platformArgument);

// The command line Qt is started with: the program's own, with "-platform xcb" added when
// prefersX11 says so. The environment is left alone, so that programs started from this one
// (a browser, a mail program) still pick their own platform.
std::vector<char *> qtArguments(int argc, char *argv[]);

} // namespace Application
