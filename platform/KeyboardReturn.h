#pragma once

// After any window or message of the program closes, by a button, a key or the window manager,
// the window below it is made active again with its focus where it was, without a click. Window
// managers may leave no window active when a window goes, or refuse the request while the
// closing window is still theirs; the request is then made again once it has let go.
namespace KeyboardReturn {

// Watches every window of the application from now on; once is enough, and a second call does
// nothing.
void install();

} // namespace KeyboardReturn
