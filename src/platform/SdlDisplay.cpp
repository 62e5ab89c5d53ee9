// The SDL window: a 640 x 480 logical view drawn through a streaming texture. In a window the
// view is scaled by the largest whole factor that fits the desktop; full screen covers the
// desktop in its own mode (no mode switch) and SDL letterboxes the logical size.
#include "platform/Palette.h"
#include "platform/SdlBackend.h"
#include "platform/SdlWindowSurface.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::sdl {
namespace {

constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureDepth = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    bool onWindowSurface = false; // frames go straight into the window's pixels, no renderer
    SDL_Cursor* busyCursor = nullptr;
    std::vector<uint32_t> converted; // 8-bit frames become ARGB here
};

Window& W() {
    static Window w;
    return w;
}

int WindowScale() {
    SDL_Rect usable{0, 0, kViewWidth, kViewHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) usable = {0, 0, mode.w, mode.h};
    }
    // Leave room for the window's title bar.
    const int scale = std::min(usable.w / kViewWidth, (usable.h - 32) / kViewHeight);
    return std::max(scale, 1);
}

void DestroyTexture() {
    Window& w = W();
    if (w.texture) SDL_DestroyTexture(w.texture);
    w.texture = nullptr;
    w.textureDepth = 0;
}

bool EnsureTexture(int depth, int width, int height) {
    Window& w = W();
    if (w.texture && w.textureDepth == depth && w.textureWidth == width && w.textureHeight == height)
        return true;
    DestroyTexture();
    const Uint32 format = depth == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_ARGB8888;
    w.texture = SDL_CreateTexture(w.renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!w.texture) {
        std::fprintf(stderr, "Could not create the view's texture: %s\n", SDL_GetError());
        return false;
    }
    w.textureDepth = depth;
    w.textureWidth = width;
    w.textureHeight = height;
    return true;
}

void UploadIndexed(const Surface& frame) {
    Window& w = W();
    const auto& entries = Palette::Game().Entries();
    std::array<uint32_t, 256> argb{};
    for (size_t i = 0; i < entries.size() && i < argb.size(); ++i) {
        const uint32_t c = entries[i]; // 0x00BBGGRR
        argb[i] = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    w.converted.resize(static_cast<size_t>(frame.Width()) * frame.Height());
    for (int y = 0; y < frame.Height(); ++y) {
        const uint8_t* src = frame.Bits() + static_cast<size_t>(y) * frame.Pitch();
        uint32_t* dst = w.converted.data() + static_cast<size_t>(y) * frame.Width();
        for (int x = 0; x < frame.Width(); ++x) dst[x] = argb[src[x]];
    }
    SDL_UpdateTexture(w.texture, nullptr, w.converted.data(), frame.Width() * 4);
}

// Without a graphics device a renderer would only be OpenGL in software: the frames are then
// scaled into the window's pixels instead. SDL_RENDER_DRIVER chooses for the person who sets
// it ("software" for the window's pixels, anything else for a renderer).
bool UseWindowSurface() {
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wanted ? std::strcmp(wanted, "software") != 0 : !SoftwareRasterizerOnly()) return false;
    // Keep SDL itself from putting a GL renderer behind the window's pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return true;
}

void CreateRenderer() {
    Window& w = W();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    w.renderer = SDL_CreateRenderer(w.window, -1, 0);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) {
        std::fprintf(stderr, "Could not draw in the window: %s\n", SDL_GetError());
        return;
    }
    SDL_RenderSetLogicalSize(w.renderer, kViewWidth, kViewHeight);
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderPresent(w.renderer);
}

} // namespace

DesktopMode QueryDesktop() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return DesktopMode{};
    return DesktopMode{mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format))};
}

void OpenWindow(bool fullScreen, const std::string& title) {
    Window& w = W();
    if (!w.window) {
        const int scale = WindowScale();
        int width = kViewWidth * scale, height = kViewHeight * scale;
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
        if (fullScreen) {
            // Made at the desktop's size, so it covers the screen even where no window
            // manager honours the full-screen request.
            const DesktopMode desktop = QueryDesktop();
            width = desktop.Width;
            height = desktop.Height;
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        w.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, flags);
        if (!w.window) {
            std::fprintf(stderr, "Could not open the window: %s\n", SDL_GetError());
            return;
        }
        if (UseWindowSurface()) {
            w.onWindowSurface = true;
            return;
        }
        CreateRenderer();
    } else {
        SDL_SetWindowTitle(w.window, title.c_str());
        SetWindowFullScreen(fullScreen);
    }
}

void CloseWindow() {
    Window& w = W();
    DestroyTexture();
    if (w.busyCursor) SDL_FreeCursor(w.busyCursor);
    w.busyCursor = nullptr;
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) SDL_DestroyWindow(w.window);
    w.renderer = nullptr;
    w.window = nullptr;
    w.onWindowSurface = false;
    ForgetWindowSurface();
}

SDL_Window* MainWindow() {
    return W().window;
}

void SetWindowFullScreen(bool fullScreen) {
    Window& w = W();
    if (!w.window) return;
    SDL_SetWindowFullscreen(w.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        const int scale = WindowScale();
        SDL_SetWindowSize(w.window, kViewWidth * scale, kViewHeight * scale);
        SDL_SetWindowPosition(w.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (const Surface* last = LastFrame()) PresentFrame(*last);
}

bool WindowFullScreen() {
    Window& w = W();
    return w.window && (SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void PresentFrame(const Surface& frame) {
    Window& w = W();
    if (w.onWindowSurface) {
        if (PresentOnWindowSurface(w.window, frame)) return;
        // A window format the scaler cannot write: a renderer from now on.
        w.onWindowSurface = false;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
        CreateRenderer();
    }
    if (!w.renderer) return;
    if (!EnsureTexture(frame.Depth(), frame.Width(), frame.Height())) return;
    if (frame.Depth() == 16) {
        SDL_UpdateTexture(w.texture, nullptr, frame.Bits(), frame.Pitch());
    } else {
        UploadIndexed(frame);
    }
    // A window is a whole multiple of the view, so the copy covers all of it; only full screen
    // has borders to clear. (With a software renderer the clear costs as much as the copy.)
    if (WindowFullScreen()) SDL_RenderClear(w.renderer);
    const SDL_Rect dst{0, 0, frame.Width(), frame.Height()};
    SDL_RenderCopy(w.renderer, w.texture, nullptr, &dst);
    SDL_RenderPresent(w.renderer);
}

void MouseToView(int* x, int* y) {
    Window& w = W();
    // A renderer with a logical size maps the mouse itself.
    if (w.onWindowSurface && w.window) WindowToView(w.window, x, y);
}

void SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SetBusyCursor(bool busy) {
    Window& w = W();
    if (busy) {
        if (!w.busyCursor) w.busyCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
        if (w.busyCursor) SDL_SetCursor(w.busyCursor);
    } else {
        SDL_SetCursor(SDL_GetDefaultCursor());
    }
}

} // namespace platform::sdl
