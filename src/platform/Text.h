#pragma once
// Text pictures: a line of text in a named face (found through fontconfig; "Arial" gives
// Liberation Sans), size in points at 96 dots per inch, weight 100..900, italic, painted in
// textColour on backColour (colours 0x00BBGGRR). A missing face falls back to a sans face.
#include "platform/Picture.h"
#include <string>

namespace platform {

struct TextStyle {
    std::string Face = "Arial";
    double Points = 10;
    int Weight = 400;
    bool Italic = false;
};

// Size in pixels that the text would take (width, height).
void MeasureText(const TextStyle& style, const std::string& text, int* width, int* height);
// The text as a picture of exactly the measured size; nullptr if nothing can be rendered.
PicturePtr RenderText(const TextStyle& style, const std::string& text, uint32_t textColour,
                      uint32_t backColour);

} // namespace platform
