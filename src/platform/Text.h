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
    // Smooth edges blend the text into the background colour. Off by default: text pictures
    // are usually copied with the background as colour key, where blended edge pixels would
    // show as a fringe of the key colour.
    bool Smooth = false;
};

// Size in pixels that the text would take (width, height). Empty text is 0 wide and one
// line high.
void MeasureText(const TextStyle& style, const std::string& text, int* width, int* height);
// The text as a picture of exactly the measured size; nullptr for empty text or when no
// face can be opened at all.
PicturePtr RenderText(const TextStyle& style, const std::string& text, uint32_t textColour,
                      uint32_t backColour);

// The font file fontconfig chooses for a face, weight and italic flag ("" when none).
std::string FontFileFor(const std::string& face, int weight, bool italic);

// --- Used by the back ends ---

// Closes every font opened (Shutdown calls it).
void CloseFonts();

} // namespace platform
