#pragma once
// The one clock the game reads. The SDL back end counts real milliseconds and sleeps;
// the headless back end counts virtual milliseconds that jump forward instead of waiting,
// so a headless match runs as fast as the machine allows and repeats exactly.
#include <cstdint>

namespace platform {

// Milliseconds since the back end started (wraps after 49 days, like a tick count).
uint32_t TickCount();

// Waits ms milliseconds: sleeps in the SDL back end, moves the virtual clock when headless.
void Sleep(uint32_t ms);

// Waits until TickCount() >= tick (never spins).
void WaitUntil(uint32_t tick);

} // namespace platform
