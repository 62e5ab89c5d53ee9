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

// --- Used by the back ends (and tests) ---

// Switches between the real clock and the virtual one; either way the count restarts at 0.
void UseVirtualClock(bool isVirtual);
bool ClockIsVirtual();
// Moves the virtual clock forward by ms (ignored on the real clock).
void AdvanceVirtualClock(uint32_t ms);

// True when tick a comes before tick b, allowing for the wrap of the count.
inline bool TickBefore(uint32_t a, uint32_t b) {
    return static_cast<int32_t>(a - b) < 0;
}

} // namespace platform
