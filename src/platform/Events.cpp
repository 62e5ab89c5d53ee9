#include "platform/Events.h"

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/HeadlessBackend.h"
#include "platform/SdlBackend.h"
#include "platform/Sound.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// A headless loop that pumps without ever waiting would stop the virtual clock for good;
// after this many pumps at one tick, the clock is moved on by a millisecond.
constexpr int kPumpsPerStalledTick = 1000;
// Once the script has run out, a message loop that only timers keep busy ends the run
// after this much virtual time.
constexpr uint32_t kIdleLimitMs = 10 * 60 * 1000;
// The SDL back end's longest sleep without an event, so keepGoing() is asked again.
constexpr uint32_t kLongestWaitMs = 250;

struct Dispatcher {
    EventSink* active = nullptr;
    std::vector<Timer*> timers;
    std::vector<Timer*> firing;
    uint32_t lastPumpTick = 0;
    int pumpsAtTick = 0;
};

Dispatcher& D() {
    static Dispatcher dispatcher;
    return dispatcher;
}

void Erase(std::vector<Timer*>& list, const Timer* timer) {
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
}

bool Contains(const std::vector<Timer*>& list, const Timer* timer) {
    return std::find(list.begin(), list.end(), timer) != list.end();
}

void FireTimers() {
    const uint32_t now = TickCount();
    // Most yields find no timer due; only then is the list copied (handlers may create or
    // destroy timers), so a frame makes no allocation for it.
    const bool anyDue = std::any_of(D().timers.begin(), D().timers.end(), [now](const Timer* timer) {
        uint32_t due;
        return timer->NextDue(&due) && !TickBefore(now, due);
    });
    if (!anyDue) return;
    const std::vector<Timer*> snapshot = D().timers;
    for (Timer* timer : snapshot) {
        if (Contains(D().timers, timer)) timer->FireIfDue(now);
    }
}

bool NextTimerDue(uint32_t* tick) {
    bool any = false;
    for (const Timer* timer : D().timers) {
        uint32_t due;
        if (Contains(D().firing, timer) || !timer->NextDue(&due)) continue;
        if (!any || TickBefore(due, *tick)) *tick = due;
        any = true;
    }
    return any;
}

void KeepVirtualClockMoving() {
    Dispatcher& d = D();
    const uint32_t now = TickCount();
    if (now != d.lastPumpTick) {
        d.lastPumpTick = now;
        d.pumpsAtTick = 0;
    } else if (++d.pumpsAtTick >= kPumpsPerStalledTick) {
        AdvanceVirtualClock(1);
        d.pumpsAtTick = 0;
    }
}

void WaitHeadless() {
    const uint32_t now = TickCount();
    uint32_t next = 0;
    const bool scripted = headless::NextDue(&next);
    uint32_t timerDue = 0;
    if (!NextTimerDue(&timerDue)) {
        if (!scripted) throw EndProcess{0}; // nothing can ever happen again
    } else if (!scripted) {
        if (TickBefore(headless::LastActivity() + kIdleLimitMs, timerDue)) throw EndProcess{0};
        next = timerDue;
    } else if (TickBefore(timerDue, next)) {
        next = timerDue;
    }
    if (TickBefore(now, next)) WaitUntil(next);
}

void WaitSdl() {
    uint32_t wait = kLongestWaitMs;
    uint32_t due;
    if (NextTimerDue(&due)) {
        const uint32_t now = TickCount();
        wait = TickBefore(now, due) ? std::min(due - now, kLongestWaitMs) : 0;
    }
    if (wait > 0) sdl::WaitForEvent(wait);
}

} // namespace

void EventSink::OnStartButton() {
    constexpr int kReturn = 28;
    OnKeyDown(kReturn);
    OnKeyUp(kReturn);
}

void SetActiveSink(EventSink* sink) {
    D().active = sink;
}
EventSink* ActiveSink() {
    return D().active;
}

void DoEvents() {
    if (IsHeadless()) {
        KeepVirtualClockMoving();
        headless::Pump();
    } else {
        sdl::PumpEvents();
        ServiceSound();
    }
    FireTimers();
}

bool InputHasEnded() {
    if (!IsHeadless()) return false;
    uint32_t next = 0;
    return !headless::NextDue(&next);
}

void RunMessageLoop(const std::function<bool()>& keepGoing) {
    while (keepGoing()) {
        DoEvents();
        if (!keepGoing()) break;
        if (IsHeadless()) {
            WaitHeadless();
        } else {
            WaitSdl();
        }
    }
}

Timer::Timer() {
    D().timers.push_back(this);
}

Timer::~Timer() {
    Erase(D().timers, this);
    Erase(D().firing, this);
}

void Timer::SetInterval(uint32_t ms) {
    interval_ = ms;
    last_ = TickCount();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled && !enabled_) last_ = TickCount();
    enabled_ = enabled;
}

bool Timer::NextDue(uint32_t* tick) const {
    if (!enabled_ || interval_ == 0) return false;
    *tick = last_ + interval_;
    return true;
}

void Timer::FireIfDue(uint32_t now) {
    if (!enabled_ || interval_ == 0 || TickBefore(now, last_ + interval_)) return;
    std::vector<Timer*>& firing = D().firing;
    if (Contains(firing, this)) return;
    last_ = now;
    // The handler may destroy this timer, so nothing of it is touched after the call but
    // its address, and the handler runs from a copy.
    const std::function<void()> handler = OnTimer;
    const Timer* self = this;
    firing.push_back(this);
    struct Done {
        const Timer* self;
        ~Done() { Erase(D().firing, self); }
    } done{self};
    if (handler) handler();
}

} // namespace platform
