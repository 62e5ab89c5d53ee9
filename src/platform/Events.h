#pragma once
// Window events and timers. Nothing runs behind the game's back: DoEvents() is the one
// place where keys, mouse and window events are dispatched and where due timers fire.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class MouseButton { Left, Right, Middle };

// The object that receives events: a front-end window or the match window.
class EventSink {
public:
    virtual ~EventSink() = default;
    // Scan codes are those of the keyboard table (see Input.h): 1 Escape, 200 Up ...
    virtual void OnKeyDown(int scanCode) {}
    virtual void OnKeyUp(int scanCode) {}
    // Printable text typed (for edit controls); UTF-8.
    virtual void OnText(const std::string& text) {}
    // Window pixel coordinates of the 640 x 480 view.
    virtual void OnMouseMove(int x, int y) {}
    virtual void OnMouseDown(MouseButton button, int x, int y) {}
    virtual void OnMouseUp(MouseButton button, int x, int y) {}
    virtual void OnDoubleClick(int x, int y) {}
    // The user closed the window (window manager close button).
    virtual void OnCloseRequest() {}
    // Start on a game pad: it takes a window's first choice, which is what Return does in
    // the game's windows and message boxes. A window that answers otherwise overrides it.
    virtual void OnStartButton();
    // A script line `click "Caption"`: return true when a control of this window took it.
    virtual bool ClickControl(const std::string& caption) { return false; }
};

// The window that receives events from now on (nullptr: events are dropped).
void SetActiveSink(EventSink* sink);
EventSink* ActiveSink();

// Pumps the back end's events, runs the input script when headless, dispatches to the
// active sink and fires each due timer at most once.
void DoEvents();

// True in a headless run once its input script has run out (or when it has none): no key,
// click or game-pad state can come any more, so a wait for one would never end. Always false
// with a real window.
bool InputHasEnded();

// A window's message loop: pumps, then sleeps until the next timer is due or an event may
// arrive, for as long as keepGoing() says so. It never spins (the SDL back end wakes at
// least every 250 ms to ask keepGoing() again). Headless, the virtual clock jumps to the
// script's next line or the next timer; once the script has run out, the run ends
// (EndProcess{0}) when no timer is enabled, or after ten virtual minutes in which only
// timers ran, since no input can ever come.
void RunMessageLoop(const std::function<bool()>& keepGoing);

// A window timer: fires its callback from DoEvents() when Interval ms have passed since it
// was enabled, its interval was set, or it last fired. An interval of 0 never fires.
// Destroying the timer unregisters it (also from inside its own handler).
class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetInterval(uint32_t ms);
    uint32_t Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    std::function<void()> OnTimer;

    // Used by DoEvents(): fires when due. Public so the dispatcher can reach it. A timer
    // does not fire again while its own handler runs (a handler may run a message loop).
    void FireIfDue(uint32_t now);
    // When the timer will next be due; false when it is disabled or its interval is 0.
    bool NextDue(uint32_t* tick) const;

private:
    uint32_t interval_ = 0;
    bool enabled_ = false;
    uint32_t last_ = 0;
};

} // namespace platform
