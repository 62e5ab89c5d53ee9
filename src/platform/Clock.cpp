/*
 * Keeps one process-wide clock that is either real (steady-clock milliseconds since an origin) or
 * virtual (a counter that only Sleep, WaitUntil and AdvanceVirtualClock move). UseVirtualClock
 * picks the mode and restarts the count at 0.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct ClockState {
    bool isVirtual = false;
    uint32_t virtualNow = 0;
    SteadyClock::time_point origin = SteadyClock::now();
};

ClockState& State() {
    static ClockState state;
    return state;
}

} // namespace

uint32_t TickCount() {
    ClockState& s = State();
    if (s.isVirtual) return s.virtualNow;
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - s.origin);
    // The cast keeps the low 32 bits, so the count wraps, and ticks are compared with TickBefore.
    return static_cast<uint32_t>(elapsed.count());
}

void Sleep(uint32_t ms) {
    ClockState& s = State();
    if (s.isVirtual) {
        s.virtualNow += ms;
        return;
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void WaitUntil(uint32_t tick) {
    ClockState& s = State();
    if (s.isVirtual) {
        // Only a tick still ahead moves the counter: at 500, a wait for 300 leaves it at 500.
        if (TickBefore(s.virtualNow, tick)) s.virtualNow = tick;
        return;
    }
    // A sleep may wake a little early; sleep again for what is left instead of spinning.
    for (uint32_t now = TickCount(); TickBefore(now, tick); now = TickCount()) {
        // tick - now is the time left, even across the wrap; with now 990 and tick 1000 it sleeps
        // 10 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(tick - now));
    }
}

void UseVirtualClock(bool isVirtual) {
    ClockState& s = State();
    s.isVirtual = isVirtual;
    s.virtualNow = 0;
    s.origin = SteadyClock::now();
}

bool ClockIsVirtual() {
    return State().isVirtual;
}

void AdvanceVirtualClock(uint32_t ms) {
    ClockState& s = State();
    if (s.isVirtual) s.virtualNow += ms;
}

} // namespace platform
