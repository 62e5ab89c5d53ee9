#pragma once
// A view of the field as the players and the ball see it, over one scrolling surface: the
// view's origin on the field picture is the part the last SetPosition copied.
#include "blitworks/PDScrollingSurface.h"
#include "game/core/modTorqGlobals.h"

namespace torq {

class ScrollingFieldView final : public IFieldView {
public:
    blitworks::PDScrollingSurface Surface;

    int16_t ViewX() const override { return static_cast<int16_t>(Surface.SourceRect().Left); }
    int16_t ViewY() const override { return static_cast<int16_t>(Surface.SourceRect().Top); }
    DrawList& Draws() override { return draws_; }
    std::shared_ptr<platform::Surface> BackBuffer() override { return Surface.BackBuffer; }
    // Moves the view so that (x, y) is its centre (the views are made with position mode 5).
    void CentreOn(int16_t x, int16_t y) override { Surface.SetPosition(x, y); }

private:
    DrawList draws_;
};

} // namespace torq
