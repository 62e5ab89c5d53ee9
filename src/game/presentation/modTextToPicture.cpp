/*
 * Renders text through the platform text call and remembers the newest picture and its size in one
 * function-local record. Each successful render empties the picture made before it, so only the
 * newest text picture holds pixels. LastTextWidth and LastTextHeight report the newest size even
 * after its picture has been emptied.
 */
#include "game/presentation/modTextToPicture.h"
#include "platform/Text.h"

namespace torq {

namespace {

struct LastText {
    platform::PicturePtr Picture;
    int32_t Width = 0;
    int32_t Height = 0;
};

LastText& Last() {
    static LastText last;
    return last;
}

// Leaves a picture unusable: no pixels, no palette, no size.
void Invalidate(platform::Picture& picture) {
    picture.Width = 0;
    picture.Height = 0;
    picture.Pixels.clear();
    picture.Pixels.shrink_to_fit();
    picture.Indices.clear();
    picture.Indices.shrink_to_fit();
    picture.Palette.clear();
}

} // namespace

platform::PicturePtr TextToPicture(const std::string& text, const std::string& fontName, double sizeInPoints,
                                   int weight, bool italic, uint32_t textColour, uint32_t backColour) {
    platform::TextStyle style;
    style.Face = fontName;
    style.Points = sizeInPoints;
    style.Weight = weight;
    style.Italic = italic;
    platform::PicturePtr picture = platform::RenderText(style, text, textColour, backColour);
    if (!picture) return nullptr;

    LastText& last = Last();
    // The same picture returned twice is not emptied. A failed render has already returned, so in
    // that case the previous picture and size stay as they were.
    if (last.Picture && last.Picture != picture) Invalidate(*last.Picture);
    last.Picture = picture;
    last.Width = picture->Width;
    last.Height = picture->Height;
    return picture;
}

int32_t LastTextWidth() {
    return Last().Width;
}
int32_t LastTextHeight() {
    return Last().Height;
}

} // namespace torq
