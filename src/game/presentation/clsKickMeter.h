#pragma once
// The kick meter a human kicker aims with: a background with a power scale and an aiming
// scale, and two needles that swing back and forth one step each time the kick is read with
// the kicking button down. Where the needles stand gives the kick's length and direction.
// The meter stands on the field (MeterX, MeterY: its top-left corner) and is painted on the
// first view.
#include "blitworks/PDSprite.h"
#include "platform/Surface.h"
#include <cstdint>

namespace torq {

class clsKickMeter {
public:
    // Power needle: 10 to 125 once it has moved (0 before its first step); a low value is a
    // long kick. Accuracy needle: 6 to 126 once it has moved (0 before); below 55 hooks.
    int16_t Power = 0;
    int16_t Accuracy = 0;

    // Cuts the background (3, 3; 137 x 184) and the two needles (3, 198; 53 x 6 and 3, 205;
    // 6 x 25) from the "SPRITE_KICKMETER" surface, keyed green (0, 132, 0) by the caller.
    // Without surfaces the meter still swings; it only paints nothing.
    void Create(const platform::SurfacePtr& output, const platform::SurfacePtr& sheet);
    void SetMeterX(int16_t x);
    void SetMeterY(int16_t y);
    int16_t MeterX() const { return meterX_; }
    int16_t MeterY() const { return meterY_; }

    // One step of a needle and a paint of the meter.
    void PaintPower();
    void PaintAccuracy();
    // One step of a needle without painting (the frame paints the meter later).
    void StepPower();
    void StepAccuracy();
    // Paints the background and both needles where they stand, at the meter's field position
    // less the view's origin; a refused copy is ignored.
    void Paint(int16_t viewX, int16_t viewY);

    // The kick the needles give: (135 - Power) x 10 pixels, and the target column
    // 860 - 9 x Accuracy while Accuracy is below 55, else 860 (straight).
    static int16_t DistanceOf(int16_t power);
    static int16_t TargetXOf(int16_t accuracy);

private:
    void PaintBackground(int16_t viewX, int16_t viewY);
    void PaintPowerNeedle(int16_t viewX, int16_t viewY);
    void PaintAccuracyNeedle(int16_t viewX, int16_t viewY);

    bool powerFalling_ = false, accuracyFalling_ = false;
    int16_t meterX_ = 0, meterY_ = 0;
    bool made_ = false;
    blitworks::PDSprite background_, powerNeedle_, accuracyNeedle_;
};

} // namespace torq
