#pragma once
// Drawing helpers of the window toolkit: text with a transparent background, pictures
// stretched into a rectangle, 3-D bevels and plain boxes, all on a surface of either depth.
#include "platform/Surface.h"
#include "platform/Text.h"

#include <string>

namespace platform::ui {

// Standard colours of the 3-D look (0x00BBGGRR).
constexpr uint32_t ButtonFace = 0x00C0C0C0;
constexpr uint32_t ButtonShadow = 0x00808080;
constexpr uint32_t ButtonHighlight = 0x00FFFFFF;
constexpr uint32_t ButtonDarkShadow = 0x00404040;
constexpr uint32_t WindowText = 0x00000000;
constexpr uint32_t GrayText = 0x00808080;

enum class Align { Left, Centre, Right };

// Fills a rectangle with a colour (clipped).
void FillBox(Surface& s, const Rect& r, uint32_t colour);
// A one-pixel outline.
void FrameBox(Surface& s, const Rect& r, uint32_t colour);
// A raised (or, pressed, sunken) 3-D edge two pixels wide.
void Bevel(Surface& s, const Rect& r, bool sunken);
// A dotted focus rectangle.
void FocusBox(Surface& s, const Rect& r, uint32_t colour);

// The width and height the text takes; lines are split at "\n" (a "\r" alone or "\r\n" too).
void TextSize(const TextStyle& style, const std::string& text, int* width, int* height);
// Draws text inside r (lines split as above), aligned left, centred or right and centred
// vertically when vCentre, else from the top. Only the glyphs are drawn.
void DrawText(Surface& s, const Rect& r, const std::string& text, const TextStyle& style, uint32_t colour,
              Align align = Align::Left, bool vCentre = true);
// Word-wraps text to lines no wider than width.
std::string WrapText(const TextStyle& style, const std::string& text, int width);

// Copies the picture's source rectangle (whole picture when src is empty) stretched onto dst
// (clipped); with useKey, pixels of colour key are skipped.
void DrawPicture(Surface& s, const Rect& dst, const Picture& picture, Rect src = {}, bool useKey = false,
                 uint32_t key = 0);

// True when (x, y) lies inside r.
inline bool Contains(const Rect& r, int x, int y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

} // namespace platform::ui
