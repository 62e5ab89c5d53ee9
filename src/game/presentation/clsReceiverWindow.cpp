// The receiver inset's frame and name label.
#include "game/presentation/clsReceiverWindow.h"
#include "game/presentation/modDDUTIL.h"
#include "game/presentation/modTextToPicture.h"
#include "platform/Colour.h"
#include <exception>

namespace torq {

// Every made-flag is reset first, so a Create with a missing surface leaves the window drawing
// nothing rather than an older frame or label. The frame is one 206 x 206 cell cut at (1, 1) of
// the sheet.
void clsReceiverWindow::Create(const platform::SurfacePtr& output, const platform::SurfacePtr& frameSheet) {
    output_ = output;
    frameMade_ = false;
    hasLabel_ = false;
    labelMade_ = false;
    if (!output || !frameSheet) return;
    frame_.Create(output, frameSheet, 1, 1, 206, 206, blitworks::spfTopLeft, 1, blitworks::sfoColumnRowFull);
    frameMade_ = frame_.TotalFrames() > 0;
}

void clsReceiverWindow::Paint(const std::string& PlayerID) {
    if (frameMade_) frame_.PaintSpriteXY(427, 7, 0, 1);
    if (PresentInset) PresentInset();
    // The label is rebuilt only on the first paint or when PlayerID differs from the last name.
    // labelMade_ is cleared first, so a failed rebuild hides the label instead of showing the old
    // name.
    if (!hasLabel_ || PlayerID != lastLabel_) {
        lastLabel_ = PlayerID;
        hasLabel_ = true;
        ++labelsMade_;
        labelMade_ = false;
        if (output_) {
            platform::PicturePtr picture =
                TextToPicture(PlayerID, "Arial Black", 10, 400, false, platform::Rgb(255, 255, 0),
                              platform::Rgb(132, 0, 0));
            labelSurface_ = picture ? SurfaceFromPicture(picture, output_->Depth()) : nullptr;
            // TextToPicture empties this picture on its next call, so the surface is made at once.
            // The cell starts one pixel in, so the text must be at least 2 x 2.
            if (labelSurface_ && LastTextWidth() > 1 && LastTextHeight() > 1) {
                SetSourceColourKey(labelSurface_, platform::Rgb(255, 0, 255));
                label_ = blitworks::PDSprite{};
                label_.Create(output_, labelSurface_, 1, 1, LastTextWidth() - 1, LastTextHeight() - 1,
                              blitworks::spfTopLeft, 1, blitworks::sfoColumnRowFull);
                labelMade_ = label_.TotalFrames() > 0;
            }
        }
    }
    if (!labelMade_) return;
    try {
        label_.PaintSpriteXY(430, 10, 0, 1);
    } catch (const std::exception&) {
        // A label that cannot be drawn is left out.
    }
}

} // namespace torq
