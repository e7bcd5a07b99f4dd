#pragma once

#include <functional>

// The program asked to end from outside, as a desktop session asks at logout or a terminal
// with Ctrl+C: SIGTERM, SIGINT and SIGHUP. The request is handed to the event loop, so the
// program ends the way a user ends it. A request repeated while the first is being handled ends
// the program at once, the usual way, in case the first cannot finish; one repeated within half
// a second is the same request sent twice, to the program and to its process group.
namespace EndRequest {

// Calls `end` from the event loop on each request; call after the application object exists.
// Calling it again replaces `end` and forgets a request already handled. False when the
// requests cannot be watched (no pipe), which leaves the default: the program ends at once.
bool watch(std::function<void()> end);

// How long after the first a repeated request ends the program at once; for tests.
void setRepeatWait(int ms);

} // namespace EndRequest
