// The ball's sprites: spin strips for the ball and its shadow by kind of flight and facing,
// and the target marker. Painting draws no random numbers and changes nothing of the flight.
#include "game/field/clsBall.h"
#include "game/core/modTorqGlobals.h"
#include "blitworks/PDSprite.h"

namespace torq {

namespace {

// Top row of the thrown ball's strip by facing (the shadow's strip is 72 rows lower).
int32_t ThrownStripRow(int facing) {
    switch (facing) {
    case 2:
    case 6:
        return 1;
    case 4:
    case 8:
        return 16;
    case 1:
    case 5:
        return 58;
    default: // 3, 7
        return 44;
    }
}

std::shared_ptr<blitworks::PDSprite> Strip(const platform::SurfacePtr& output,
                                           const platform::SurfacePtr& sheet, int32_t row) {
    auto sprite = std::make_shared<blitworks::PDSprite>();
    sprite->Create(output, sheet, 0, row, 14, 14, blitworks::spfMiddleCenter, 8, blitworks::sfoRowColumnFull);
    return sprite;
}

void PaintAt(blitworks::PDSprite* sprite, int32_t x, int32_t y, int16_t frame) {
    IFieldView* view = FieldView(1);
    if (!sprite || !view || !view->BackBuffer() || sprite->TotalFrames() < 1) return;
    sprite->SetOutputSurface(view->BackBuffer());
    sprite->PaintSpriteXY(static_cast<int16_t>(x - view->ViewX()), static_cast<int16_t>(y - view->ViewY()),
                          frame, 1);
}

} // namespace

bool clsBall::Create(std::shared_ptr<platform::Surface> sheet, std::shared_ptr<platform::Surface> output) {
    if (!sheet || !output) return false;
    sheet->SetColourKey(sheet->MatchColour(0x00008400));
    for (int facing = 1; facing <= 8; ++facing) {
        const int32_t row = ThrownStripRow(facing);
        BallSprites_[2][facing] = Strip(output, sheet, row);
        ShadowSprites_[2][facing] = Strip(output, sheet, row + 72);
        BallSprites_[1][facing] = Strip(output, sheet, 29);
        ShadowSprites_[1][facing] = Strip(output, sheet, 101);
    }
    TargetSprite_ = std::make_shared<blitworks::PDSprite>();
    TargetSprite_->Create(output, sheet, 116, 1, 73, 73, blitworks::spfMiddleCenter, 1,
                          blitworks::sfoRowColumnFull);
    SelectSprites();
    return true;
}

void clsBall::SelectSprites() {
    if (CurrentMotion_ < 1 || CurrentMotion_ > 2 || Direction < 1 || Direction > 8) return;
    BallSprite_ = BallSprites_[CurrentMotion_][Direction];
    ShadowSprite_ = ShadowSprites_[CurrentMotion_][Direction];
}

void clsBall::PaintBall() {
    PaintAt(BallSprite_.get(), BallImageX, BallImageY, FrameNumber);
}

void clsBall::PaintBallShadow() {
    PaintAt(ShadowSprite_.get(), CurrentX, CurrentY, FrameNumber);
}

void clsBall::PaintTarget() {
    try {
        PaintAt(TargetSprite_.get(), TargetX, TargetY, 1);
    } catch (const std::exception&) {
        // A marker that cannot be painted is left out of this frame.
    }
}

} // namespace torq
