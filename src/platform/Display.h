#pragma once
// The display: a 640 x 480 view in a window (scaled by a whole factor on large desktops,
// Alt+Enter toggles full screen), full screen on the desktop's own mode with a 640 x 480
// logical size, or nothing at all when headless. Frames are composed on surfaces and shown
// with Present().
#include "platform/Surface.h"

namespace platform {

struct DesktopMode {
    int Width = 640;
    int Height = 480;
    int BitsPerPixel = 16;
};

// The desktop as found at start-up (headless: 1024 x 768 at 32 bits, unless the script
// asks otherwise).
DesktopMode Desktop();

// Opens (or re-opens) the view. depth is 8 or 16, the format of the surfaces shown.
void OpenDisplay(bool fullScreen, int depth, const std::string& title = "Torq Zerizodu");
void CloseDisplay();
bool DisplayOpen();
bool IsFullScreen();
int DisplayDepth();

// Shows the top-left 640 x 480 of the surface (any depth is converted).
void Present(const Surface& frame);
// The last frame presented (for screenshots); empty before the first Present().
const Surface* LastFrame();

void ShowCursor(bool show);
// The hourglass pointer while something long runs.
void SetBusyCursor(bool busy);

} // namespace platform
