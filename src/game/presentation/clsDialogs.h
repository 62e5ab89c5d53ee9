#pragma once
// A dialog picture of the library ("DIALOG_KICKOFF", "DIALOG_PAT", "DIALOG_SELECTPLAYTYPE",
// "DIALOG_EXITGAME") drawn centred over the field view while the match waits for a choice.
#include "blitworks/PDSprite.h"
#include "platform/Surface.h"
#include <cstdint>
#include <string>

namespace torq {

class clsDialogs {
public:
    platform::SurfacePtr BackBuffer; // the main view's back buffer (set by the match window)

    // Loads the picture (name upper-cased), cuts a Width x Height cell at (1, 1) and draws it
    // centred on the 640 x 480 view. The callers pass the picture's size less one. Throws
    // std::runtime_error for a name the library does not hold or a refused copy.
    void Paint(const std::string& Name, int32_t Width, int32_t Height);

    // Where a dialog of that size is drawn: (640 - Width) / 2 and (480 - Height) / 2, halves to
    // even.
    static int16_t CentredX(int32_t Width);
    static int16_t CentredY(int32_t Height);

    blitworks::PDSprite& Sprite() { return sprite_; }

private:
    blitworks::PDSprite sprite_;
    platform::SurfacePtr surface_;
    // What surface_ and sprite_ were made for.
    std::string name_;
    int32_t width_ = 0, height_ = 0;
    platform::SurfacePtr spriteBuffer_;
};

} // namespace torq
