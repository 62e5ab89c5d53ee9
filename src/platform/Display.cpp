#include "platform/Display.h"

#include "platform/Backend.h"
#include "platform/SdlBackend.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;

struct DisplayState {
    bool open = false;
    bool fullScreen = false;
    int depth = 16;
    bool cursorShown = true;
    SurfacePtr lastFrame;
    bool windowEmpty = true; // a new window shows the next frame even when it is the kept one
    std::optional<DesktopMode> desktop;
    DesktopMode headlessDesktop{1024, 768, 32};
};

DisplayState& State() {
    static DisplayState state;
    return state;
}

// Keeps a copy of the visible part of the frame: screenshots and the SDL back end's repaints
// read it, and the game may draw on its own back buffer again at once. False when the frame
// is the one kept already: a dialog that waits for a person redraws the same picture many
// times a second, and showing it again would only burn the processor.
bool KeepFrame(const Surface& frame) {
    DisplayState& s = State();
    const int w = std::min(frame.Width(), kViewWidth);
    const int h = std::min(frame.Height(), kViewHeight);
    bool changed = false;
    if (!s.lastFrame || s.lastFrame->Width() != w || s.lastFrame->Height() != h ||
        s.lastFrame->Depth() != frame.Depth()) {
        s.lastFrame = Surface::Create(w, h, frame.Depth());
        if (!s.lastFrame) return false;
        changed = true;
    }
    const size_t rowBytes = static_cast<size_t>(w) * (frame.Depth() / 8);
    for (int y = 0; y < h; ++y) {
        uint8_t* kept = s.lastFrame->Bits() + static_cast<size_t>(y) * s.lastFrame->Pitch();
        const uint8_t* row = frame.Bits() + static_cast<size_t>(y) * frame.Pitch();
        if (!changed && std::memcmp(kept, row, rowBytes) == 0) continue;
        std::memcpy(kept, row, rowBytes);
        changed = true;
    }
    return changed;
}

} // namespace

DesktopMode Desktop() {
    DisplayState& s = State();
    if (IsHeadless()) return s.headlessDesktop;
    if (!s.desktop) s.desktop = sdl::QueryDesktop();
    return *s.desktop;
}

void OpenDisplay(bool fullScreen, int depth, const std::string& title) {
    DisplayState& s = State();
    s.depth = depth == 8 ? 8 : 16;
    s.fullScreen = fullScreen;
    s.open = true;
    s.windowEmpty = true;
    if (!IsHeadless()) sdl::OpenWindow(fullScreen, title);
}

void CloseDisplay() {
    DisplayState& s = State();
    if (s.open && !IsHeadless()) sdl::CloseWindow();
    s.open = false;
    s.fullScreen = false;
}

bool DisplayOpen() {
    return State().open;
}

bool IsFullScreen() {
    DisplayState& s = State();
    if (s.open && !IsHeadless()) return sdl::WindowFullScreen();
    return s.fullScreen;
}

void SetFullScreen(bool fullScreen) {
    DisplayState& s = State();
    if (!s.open) return;
    s.fullScreen = fullScreen;
    if (!IsHeadless()) sdl::SetWindowFullScreen(fullScreen);
}

int DisplayDepth() {
    return State().depth;
}

void Present(const Surface& frame) {
    const bool changed = KeepFrame(frame);
    DisplayState& s = State();
    if (!(changed || s.windowEmpty) || !s.open || IsHeadless() || !s.lastFrame) return;
    sdl::PresentFrame(*s.lastFrame);
    s.windowEmpty = false;
}

const Surface* LastFrame() {
    return State().lastFrame.get();
}

void ShowCursor(bool show) {
    State().cursorShown = show;
    if (!IsHeadless()) sdl::SetCursorVisible(show);
}

bool CursorShown() {
    return State().cursorShown;
}

void SetBusyCursor(bool busy) {
    if (!IsHeadless()) sdl::SetBusyCursor(busy);
}

void ResetDisplay() {
    State() = DisplayState{};
}

void SetHeadlessDesktop(const DesktopMode& mode) {
    State().headlessDesktop = mode;
}

} // namespace platform
