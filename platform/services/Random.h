#pragma once

// The generator behind the shuffles.
namespace Random {

// Re-seeds the generator from the clock.
void reseedFromClock();

// Evenly distributed, 0 <= u < 1.
double next();

} // namespace Random
