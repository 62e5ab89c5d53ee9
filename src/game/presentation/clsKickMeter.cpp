// The kick meter's needles and pictures.
#include "game/presentation/clsKickMeter.h"
#include "game/core/modTorqGlobals.h"
#include "platform/Rounding.h"
#include <exception>

namespace torq {

void clsKickMeter::Create(const platform::SurfacePtr& output, const platform::SurfacePtr& sheet) {
    made_ = false;
    // Without either surface, made_ stays false: every paint then returns at once, while StepPower
    // and StepAccuracy still move the needles.
    if (!output || !sheet) return;
    background_.Create(output, sheet, 3, 3, 137, 184, blitworks::spfTopLeft, 1, blitworks::sfoColumnRowFull);
    powerNeedle_.Create(output, sheet, 3, 198, 53, 6, blitworks::spfTopLeft, 1, blitworks::sfoColumnRowFull);
    accuracyNeedle_.Create(output, sheet, 3, 205, 6, 25, blitworks::spfTopLeft, 1,
                           blitworks::sfoColumnRowFull);
    // The meter paints only when all three sprites got at least one frame; a failed cut of any one
    // leaves the whole meter blank.
    made_ =
        background_.TotalFrames() > 0 && powerNeedle_.TotalFrames() > 0 && accuracyNeedle_.TotalFrames() > 0;
}

void clsKickMeter::SetMeterX(int16_t x) {
    meterX_ = x;
    // Only the background keeps this position; the needles are placed from meterX_ and meterY_
    // each time they are painted.
    background_.SetCurrentX(x);
}

void clsKickMeter::SetMeterY(int16_t y) {
    meterY_ = y;
    background_.SetCurrentY(y);
}

// The needle moves 6 per step and turns at both ends: from 0 it reads 6, 12, …, 120, then 126,
// which is over 124 and becomes 125. Falling, it reads 119, …, 11, then 5, which is clamped to 10,
// and it rises again.
void clsKickMeter::StepPower() {
    if (!powerFalling_) {
        Power = static_cast<int16_t>(Power + 6);
        if (Power > 124) {
            Power = 125;
            powerFalling_ = true;
        }
    } else {
        Power = static_cast<int16_t>(Power - 6);
        if (Power <= 10) {
            Power = 10;
            powerFalling_ = false;
        }
    }
}

// Accuracy swings the same way between 6 and 126: rising, 120 + 6 = 126 passes 125 and stays 126;
// falling, 126 − 120 = 6 reaches the floor and it turns.
void clsKickMeter::StepAccuracy() {
    if (!accuracyFalling_) {
        Accuracy = static_cast<int16_t>(Accuracy + 6);
        if (Accuracy > 125) {
            Accuracy = 126;
            accuracyFalling_ = true;
        }
    } else {
        Accuracy = static_cast<int16_t>(Accuracy - 6);
        if (Accuracy <= 6) {
            Accuracy = 6;
            accuracyFalling_ = false;
        }
    }
}

namespace {
// The offset comes from field view 1; with no such view the meter is drawn against the origin 0,
// 0.
int16_t ViewX() {
    IFieldView* v = FieldView(1);
    return v ? v->ViewX() : 0;
}
int16_t ViewY() {
    IFieldView* v = FieldView(1);
    return v ? v->ViewY() : 0;
}
} // namespace

// The step falls between the two paints, so the needle is drawn at its new value over a freshly
// drawn background.
void clsKickMeter::PaintPower() {
    PaintBackground(ViewX(), ViewY());
    StepPower();
    PaintPowerNeedle(ViewX(), ViewY());
}

void clsKickMeter::PaintAccuracy() {
    PaintBackground(ViewX(), ViewY());
    StepAccuracy();
    PaintAccuracyNeedle(ViewX(), ViewY());
}

void clsKickMeter::Paint(int16_t viewX, int16_t viewY) {
    PaintBackground(viewX, viewY);
    PaintPowerNeedle(viewX, viewY);
    PaintAccuracyNeedle(viewX, viewY);
}

void clsKickMeter::PaintBackground(int16_t viewX, int16_t viewY) {
    if (!made_) return;
    background_.PaintSpriteXY(static_cast<int16_t>(meterX_ - viewX), static_cast<int16_t>(meterY_ - viewY), 0,
                              1);
}

void clsKickMeter::PaintPowerNeedle(int16_t viewX, int16_t viewY) {
    // Power 0 means the needle has not yet stepped, so it stays hidden. Otherwise it sits at
    // column 46 of the meter and slides down by Power.
    if (!made_ || Power == 0) return;
    powerNeedle_.PaintSpriteXY(static_cast<int16_t>(meterX_ - viewX + 46),
                               static_cast<int16_t>(meterY_ + Power - viewY), 0, 1);
}

void clsKickMeter::PaintAccuracyNeedle(int16_t viewX, int16_t viewY) {
    if (!made_ || Accuracy == 0) return;
    // The accuracy needle slides across row 150 of the meter, Accuracy pixels from its left edge.
    accuracyNeedle_.PaintSpriteXY(static_cast<int16_t>(Accuracy + meterX_ - viewX),
                                  static_cast<int16_t>(meterY_ - viewY + 150), 0, 1);
}

int16_t clsKickMeter::DistanceOf(int16_t power) {
    // Power 10 gives 125 / 2.0 × 20 = 1250; power 125 gives 100.
    return platform::CInt((135 - power) / 2.0 * 20);
}

int16_t clsKickMeter::TargetXOf(int16_t accuracy) {
    // Accuracy 6 gives 860 − 54 = 806 and 54 gives 374; from 55 on, the target is 860.
    return accuracy < 55 ? static_cast<int16_t>(860 - 9 * accuracy) : static_cast<int16_t>(860);
}

} // namespace torq
