#pragma once

// Waiting between the steps of a slide, and letting the event loop run meanwhile.
namespace Sleep {

// Sleeps the thread for about `milliseconds`, as little longer as the system allows.
void sleep(int milliseconds);

// Processes the pending events of the event loop, then returns.
void yield();

} // namespace Sleep
