// Showing frames without a renderer: the view is scaled straight into the window's own
// pixels. Where the only OpenGL is a software rasterizer (no graphics device), a GL renderer costs tens of
// megabytes of driver and a JIT for nothing; SDL's software renderer goes through a generic stretch that
// costs more than the game itself. A table from the view's colours to the window's and one lookup a pixel
// keep this to about a millisecond a frame.
#include "platform/Palette.h"
#include "platform/SdlWindowSurface.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform::sdl {
namespace {

struct Scaler {
    uint32_t windowFormat = SDL_PIXELFORMAT_UNKNOWN;
    std::vector<uint32_t> from565;         // RGB565 value -> window pixel
    std::array<uint32_t, 256> fromIndex{}; // game palette index -> window pixel
    int surfaceWidth = 0, surfaceHeight = 0;
    int left = 0, top = 0, width = 0, height = 0; // where the view lands
    int viewWidth = 0, viewHeight = 0;
    std::vector<int> column; // window column -> view column
};

Scaler& S() {
    static Scaler s;
    return s;
}

void BuildTables(const SDL_PixelFormat* format) {
    Scaler& s = S();
    s.from565.resize(65536);
    for (uint32_t v = 0; v < 65536; ++v) {
        const uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
        s.from565[v] =
            SDL_MapRGB(format, static_cast<Uint8>((r << 3) | (r >> 2)),
                       static_cast<Uint8>((g << 2) | (g >> 4)), static_cast<Uint8>((b << 3) | (b >> 2)));
    }
    const auto& entries = Palette::Game().Entries();
    for (size_t i = 0; i < s.fromIndex.size(); ++i) {
        const uint32_t c = i < entries.size() ? entries[i] : 0; // 0x00BBGGRR
        s.fromIndex[i] = SDL_MapRGB(format, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    s.windowFormat = format->format;
}

// The largest view that keeps its shape, centred; the borders are cleared once when the
// window's size changes.
void Place(SDL_Surface* window, int viewWidth, int viewHeight) {
    Scaler& s = S();
    if (s.surfaceWidth == window->w && s.surfaceHeight == window->h && s.viewWidth == viewWidth &&
        s.viewHeight == viewHeight)
        return;
    s.surfaceWidth = window->w;
    s.surfaceHeight = window->h;
    s.viewWidth = viewWidth;
    s.viewHeight = viewHeight;
    const double scale =
        std::min(static_cast<double>(window->w) / viewWidth, static_cast<double>(window->h) / viewHeight);
    s.width = std::clamp(static_cast<int>(viewWidth * scale), 1, window->w);
    s.height = std::clamp(static_cast<int>(viewHeight * scale), 1, window->h);
    s.left = (window->w - s.width) / 2;
    s.top = (window->h - s.height) / 2;
    s.column.resize(static_cast<size_t>(s.width));
    for (int x = 0; x < s.width; ++x) s.column[static_cast<size_t>(x)] = x * viewWidth / s.width;
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
}

template <typename Pixel, typename Source>
void Scale(const Surface& frame, SDL_Surface* window, const Source& colourOf) {
    const Scaler& s = S();
    auto* base = static_cast<uint8_t*>(window->pixels);
    int lastSourceRow = -1;
    Pixel* lastRow = nullptr;
    for (int y = 0; y < s.height; ++y) {
        Pixel* row = reinterpret_cast<Pixel*>(base + static_cast<size_t>(s.top + y) * window->pitch) + s.left;
        const int sourceRow = y * s.viewHeight / s.height;
        if (sourceRow == lastSourceRow) {
            std::memcpy(row, lastRow, static_cast<size_t>(s.width) * sizeof(Pixel));
            continue;
        }
        const uint8_t* source = frame.Bits() + static_cast<size_t>(sourceRow) * frame.Pitch();
        for (int x = 0; x < s.width; ++x)
            row[x] = static_cast<Pixel>(colourOf(source, s.column[static_cast<size_t>(x)]));
        lastSourceRow = sourceRow;
        lastRow = row;
    }
}

template <typename Pixel> void ScaleFrame(const Surface& frame, SDL_Surface* window) {
    const Scaler& s = S();
    if (frame.Depth() == 16) {
        Scale<Pixel>(frame, window, [&s](const uint8_t* row, int x) {
            uint16_t v;
            std::memcpy(&v, row + x * 2, 2);
            return s.from565[v];
        });
    } else {
        Scale<Pixel>(frame, window, [&s](const uint8_t* row, int x) { return s.fromIndex[row[x]]; });
    }
}

} // namespace

bool SoftwareRasterizerOnly() {
    // A graphics device the user may render on shows as /dev/dri/renderD*.
    DIR* dir = opendir("/dev/dri");
    if (!dir) return true;
    bool device = false;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind("renderD", 0) == 0 && access(("/dev/dri/" + name).c_str(), R_OK | W_OK) == 0)
            device = true;
    }
    closedir(dir);
    return !device;
}

bool PresentOnWindowSurface(SDL_Window* window, const Surface& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return false;
    const int bytes = surface->format->BytesPerPixel;
    if (bytes != 2 && bytes != 4) return false;
    if (frame.Depth() != 8 && frame.Depth() != 16) return false;
    if (S().windowFormat != surface->format->format) BuildTables(surface->format);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    Place(surface, frame.Width(), frame.Height());
    if (bytes == 4)
        ScaleFrame<uint32_t>(frame, surface);
    else
        ScaleFrame<uint16_t>(frame, surface);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return SDL_UpdateWindowSurface(window) == 0;
}

bool WindowToView(SDL_Window* window, int* x, int* y) {
    const Scaler& s = S();
    if (s.width <= 0 || s.height <= 0) return false;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0) return false;
    // Mouse positions come in the window's units, which on a high-density screen are not its
    // pixels.
    const int px = static_cast<int>(static_cast<int64_t>(*x) * s.surfaceWidth / windowWidth);
    const int py = static_cast<int>(static_cast<int64_t>(*y) * s.surfaceHeight / windowHeight);
    *x = std::clamp((px - s.left) * s.viewWidth / s.width, 0, s.viewWidth - 1);
    *y = std::clamp((py - s.top) * s.viewHeight / s.height, 0, s.viewHeight - 1);
    return true;
}

void ForgetWindowSurface() {
    S() = Scaler{};
}

} // namespace platform::sdl
