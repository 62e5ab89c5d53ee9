#pragma once
// Frames shown by scaling them straight into the SDL window's own pixels (no renderer).
#include "platform/Surface.h"

struct SDL_Window;

namespace platform::sdl {

// True when no graphics device can be rendered on, so any OpenGL would be a software one.
bool SoftwareRasterizerOnly();
// Scales the frame (8 or 16 bits) into the window, keeping its shape, and shows it; false when
// the window has no surface of a format this can write (2 or 4 bytes a pixel).
bool PresentOnWindowSurface(SDL_Window* window, const Surface& frame);
// Turns a mouse position in the window into one in the view (the view's edge for a position
// on a border); false before the first frame.
bool WindowToView(SDL_Window* window, int* x, int* y);
// Forgets the window's size and format (the window was closed).
void ForgetWindowSurface();

} // namespace platform::sdl
