#pragma once
// The display: a 640 x 480 view in a window (scaled by a whole factor on large desktops,
// Alt+Enter toggles full screen), full screen on the desktop's own mode with a 640 x 480
// logical size, or nothing at all when headless. Frames are composed on surfaces and shown
// with Present().
#include "platform/Surface.h"

#include <string>

namespace platform {

struct DesktopMode {
    int Width = 640;
    int Height = 480;
    int BitsPerPixel = 16;
};

// The desktop as found at start-up (headless: 1024 x 768 at 32 bits, unless the script
// asks otherwise with a `desktop` line).
DesktopMode Desktop();

// Opens (or re-opens) the view. depth is 8 or 16, the format of the surfaces shown.
void OpenDisplay(bool fullScreen, int depth, const std::string& title = "Torq Zerizodu");
void CloseDisplay();
bool DisplayOpen();
bool IsFullScreen();
// Switches between window and full screen (what Alt+Enter does).
void SetFullScreen(bool fullScreen);
int DisplayDepth();

// Shows the top-left 640 x 480 of the surface (any depth is converted).
void Present(const Surface& frame);
// The last frame presented (for screenshots); empty before the first Present().
const Surface* LastFrame();

void ShowCursor(bool show);
bool CursorShown();
// The hourglass pointer while something long runs.
void SetBusyCursor(bool busy);

// --- Used by the back ends ---

// Forgets the window, the last frame and the desktop found (Start and Shutdown call it).
void ResetDisplay();
// The desktop that a headless run pretends to have.
void SetHeadlessDesktop(const DesktopMode& mode);

} // namespace platform
