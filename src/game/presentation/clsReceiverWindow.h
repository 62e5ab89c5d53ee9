#pragma once
// The inset in the top right of the screen that shows the selected receiver, with his name,
// while he is outside the main view: a frame (206 x 206 from "SPRITE_FOCUSWINDOW", magenta
// transparent) at (427, 7) around the 200 x 200 second view, and a label at (430, 10) in
// "Arial Black" 10 point, yellow on dark red. The label picture is made again only when the
// name changes.
#include "blitworks/PDSprite.h"
#include "platform/Surface.h"
#include <cstdint>
#include <functional>
#include <string>

namespace torq {

class clsReceiverWindow {
public:
    // frameSheet is the "SPRITE_FOCUSWINDOW" surface; output is the main view's back buffer.
    void Create(const platform::SurfacePtr& output, const platform::SurfacePtr& frameSheet);
    // The second view presents itself between the frame and the label (the match window's
    // inset copy); nothing when unset.
    std::function<void()> PresentInset;
    // Shows the inset with the label text PlayerID.
    void Paint(const std::string& PlayerID);

    // How many times the label picture has been made (a name that stays the same is kept).
    int32_t LabelsMade() const { return labelsMade_; }

private:
    platform::SurfacePtr output_;
    blitworks::PDSprite frame_, label_;
    platform::SurfacePtr labelSurface_;
    bool frameMade_ = false, labelMade_ = false;
    std::string lastLabel_;
    bool hasLabel_ = false;
    int32_t labelsMade_ = 0;
};

} // namespace torq
