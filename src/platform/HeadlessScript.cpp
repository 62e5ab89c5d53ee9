// Runs the input script on the virtual clock. Each pump runs the lines that are due, in
// order, until a wait; the cursor moves before a line is acted on, so a window that opens
// its own message loop from inside a click goes on with the lines that follow.
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/HeadlessBackend.h"
#include "platform/Screenshot.h"
#include "platform/Script.h"

#include <cstdio>
#include <deque>
#include <utility>
#include <vector>

namespace platform::headless {
namespace {

struct Runner {
    std::string file;
    std::vector<ScriptLine> lines;
    size_t cursor = 0;
    uint32_t due = 0;
    int currentLine = 0;
    uint32_t lastActivity = 0;
    uint64_t pump = 0;
    std::vector<std::pair<int, uint64_t>> releases; // pressed keys and the pump that pressed them
    std::deque<MessageAnswer> answers;
};

Runner& R() {
    static Runner runner;
    return runner;
}

void ReleasePressedKeys() {
    Runner& r = R();
    std::vector<std::pair<int, uint64_t>> keep;
    std::vector<int> release;
    for (const auto& [code, pump] : r.releases) {
        if (pump < r.pump) {
            release.push_back(code);
        } else {
            keep.emplace_back(code, pump);
        }
    }
    r.releases = std::move(keep);
    for (int code : release) {
        SetKeyState(code, false);
        if (EventSink* sink = ActiveSink()) sink->OnKeyUp(code);
    }
}

void Key(const ScriptLine& line) {
    const bool down = line.Action != KeyAction::Up;
    // F12 saves the view here too, as the SDL back end does; the game never sees it.
    constexpr int kF12 = 88;
    if (line.ScanCode == kF12) {
        if (down) SaveScreenshot();
        return;
    }
    SetKeyState(line.ScanCode, down);
    if (line.Action == KeyAction::Press) R().releases.emplace_back(line.ScanCode, R().pump);
    if (EventSink* sink = ActiveSink()) {
        if (down) {
            sink->OnKeyDown(line.ScanCode);
        } else {
            sink->OnKeyUp(line.ScanCode);
        }
    }
}

void Click(const ScriptLine& line) {
    // The sink is asked for again before each part: the down may already close the window.
    if (EventSink* sink = ActiveSink()) sink->OnMouseMove(line.X, line.Y);
    if (EventSink* sink = ActiveSink()) sink->OnMouseDown(MouseButton::Left, line.X, line.Y);
    if (EventSink* sink = ActiveSink()) sink->OnMouseUp(MouseButton::Left, line.X, line.Y);
}

void DoubleClick(const ScriptLine& line) {
    // The order a window sees: down, up, double click, up.
    if (EventSink* sink = ActiveSink()) sink->OnMouseMove(line.X, line.Y);
    if (EventSink* sink = ActiveSink()) sink->OnMouseDown(MouseButton::Left, line.X, line.Y);
    if (EventSink* sink = ActiveSink()) sink->OnMouseUp(MouseButton::Left, line.X, line.Y);
    if (EventSink* sink = ActiveSink()) sink->OnDoubleClick(line.X, line.Y);
    if (EventSink* sink = ActiveSink()) sink->OnMouseUp(MouseButton::Left, line.X, line.Y);
}

void Screenshot(const ScriptLine& line) {
    const Surface* frame = LastFrame();
    if (!frame) Fail("no frame has been shown yet, so there is nothing to save in \"" + line.Text + "\"");
    if (!frame->SavePng(line.Text)) Fail("cannot write the screenshot \"" + line.Text + "\"");
}

// Acts on one line; false when the pump must stop here (a wait).
bool Run(const ScriptLine& line) {
    Runner& r = R();
    r.currentLine = line.Line;
    r.lastActivity = TickCount();
    switch (line.Op) {
    case ScriptOp::Wait:
        r.due = TickCount() + line.Ms;
        return false;
    case ScriptOp::Key:
        Key(line);
        break;
    case ScriptOp::Pad:
        SetScriptedGamePad(line.PadPlugged ? &line.Pad : nullptr, line.PadNumber);
        break;
    case ScriptOp::Click:
        Click(line);
        break;
    case ScriptOp::ClickCaption: {
        EventSink* sink = ActiveSink();
        if (!sink || !sink->ClickControl(line.Text))
            Fail("no control of the active window has the caption \"" + line.Text + "\"");
        break;
    }
    case ScriptOp::DoubleClick:
        DoubleClick(line);
        break;
    case ScriptOp::Text:
        if (EventSink* sink = ActiveSink()) sink->OnText(line.Text);
        break;
    case ScriptOp::Screenshot:
        Screenshot(line);
        break;
    case ScriptOp::Answer:
        r.answers.insert(r.answers.end(), line.Answers.begin(), line.Answers.end());
        break;
    case ScriptOp::Desktop: // taken when the script was read
        break;
    case ScriptOp::End:
        throw EndProcess{0};
    }
    return true;
}

} // namespace

void LoadScript(const std::string& path) {
    ClearScript();
    if (path.empty()) return;
    Runner& r = R();
    r.file = path;
    try {
        r.lines = LoadScriptFile(path);
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "Input script \"%s\", %s\n", path.c_str(), e.what());
        throw EndProcess{2};
    }
    for (const ScriptLine& line : r.lines) {
        if (line.Op == ScriptOp::Desktop) SetHeadlessDesktop(line.Mode);
    }
}

void ClearScript() {
    R() = Runner{};
}

void Pump() {
    Runner& r = R();
    ++r.pump;
    ReleasePressedKeys();
    while (r.cursor < r.lines.size() && !TickBefore(TickCount(), r.due)) {
        const ScriptLine line = r.lines[r.cursor++]; // a copy: Run may pump again
        if (!Run(line)) break;
    }
}

bool NextDue(uint32_t* tick) {
    Runner& r = R();
    const uint32_t now = TickCount();
    if (!r.releases.empty()) {
        *tick = now;
        return true;
    }
    // A last wait still counts: the script runs out only once it has passed.
    if (r.cursor >= r.lines.size() && !TickBefore(now, r.due)) return false;
    *tick = TickBefore(now, r.due) ? r.due : now;
    return true;
}

uint32_t LastActivity() {
    return R().lastActivity;
}

bool TakeAnswer(MessageAnswer* answer) {
    Runner& r = R();
    // An answer line written just after the line that brings the message up is taken too.
    if (r.answers.empty() && r.cursor < r.lines.size() && r.lines[r.cursor].Op == ScriptOp::Answer) {
        const ScriptLine& line = r.lines[r.cursor++];
        r.currentLine = line.Line;
        r.answers.insert(r.answers.end(), line.Answers.begin(), line.Answers.end());
    }
    if (r.answers.empty()) return false;
    *answer = r.answers.front();
    r.answers.pop_front();
    return true;
}

void Fail(const std::string& message) {
    const Runner& r = R();
    std::fprintf(stderr, "Input script \"%s\", line %d: %s\n", r.file.c_str(), r.currentLine,
                 message.c_str());
    throw EndProcess{2};
}

} // namespace platform::headless
