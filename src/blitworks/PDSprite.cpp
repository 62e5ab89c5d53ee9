/*
 * Cuts a sprite's frames out of a sheet surface and draws the current frame onto an output surface
 * at a point measured from an anchor inside the cell. Create records the surfaces, first cell,
 * cell size and anchor, then cuts the frame rectangles in the chosen order; in manual order it
 * cuts none, and Add appends them instead. PaintSprite and PaintSpriteXY step the frame, let
 * SetPosition clip the frame against the output, and copy it with Blit. Arithmetic is checked, so
 * a result beyond 32 bits throws std::overflow_error. A source rectangle with Top 0 marks a sprite
 * wholly off the output and is not drawn.
 */
#include "blitworks/PDSprite.h"
#include "platform/Rounding.h"
#include <limits>
#include <stdexcept>

namespace blitworks {

namespace {

// Long arithmetic: a result outside 32 bits is an overflow error, not a wrapped value.
int32_t Long(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw std::overflow_error("sprite arithmetic overflow");
    return static_cast<int32_t>(v);
}

int16_t Integer(int32_t v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw std::overflow_error("sprite position does not fit an Integer");
    return static_cast<int16_t>(v);
}

int32_t Half(int32_t v) {
    return platform::CLng(v / 2.0);
}

void Anchor(int32_t positionFrom, int32_t width, int32_t height, int32_t* ax, int32_t* ay) {
    // Offsets are 0-based within the cell, so a 32-wide cell anchored on its right edge has offset
    // 31.
    const int32_t left = 0, centre = Half(width), right = Long(int64_t(width) - 1);
    const int32_t top = 0, middle = Half(height), bottom = Long(int64_t(height) - 1);
    switch (positionFrom) {
    case spfTopLeft:
        *ax = left, *ay = top;
        break;
    case spfTopCenter:
        *ax = centre, *ay = top;
        break;
    case spfTopRight:
        *ax = right, *ay = top;
        break;
    case spfMiddleLeft:
        *ax = left, *ay = middle;
        break;
    case spfMiddleRight:
        *ax = right, *ay = middle;
        break;
    case spfBottomLeft:
        *ax = left, *ay = bottom;
        break;
    case spfBottomCenter:
        *ax = centre, *ay = bottom;
        break;
    case spfBottomRight:
        *ax = right, *ay = bottom;
        break;
    default:
        *ax = centre, *ay = middle;
        break; // spfMiddleCenter and anything unknown
    }
}

} // namespace

void PDSprite::SetWidthHeight(int16_t Width, int16_t Height) {
    limitX_ = Width;
    limitY_ = Height;
}

// Out-of-range numbers are pulled in, not refused: above the count gives the last frame, and below
// 1 gives frame 1, or 0 when there are no frames.
void PDSprite::SetSpriteNumber(int32_t n) {
    if (n >= 1 && n <= totalFrames_)
        spriteNumber_ = n;
    else if (n > totalFrames_)
        spriteNumber_ = totalFrames_;
    else
        spriteNumber_ = totalFrames_ > 0 ? 1 : 0;
}

// Made on first use; Blit reads rectFrom_ directly, so SetPosition must have run before any Blit.
const RectPtr& PDSprite::RectFrom() {
    if (!rectFrom_) rectFrom_ = std::make_shared<platform::Rect>();
    return rectFrom_;
}

const RectPtr& PDSprite::RectTo() {
    if (!rectTo_) rectTo_ = std::make_shared<platform::Rect>();
    return rectTo_;
}

// Frames are numbered from 1. Numbers outside the count or the stored slots give null, which
// SetPosition turns into std::out_of_range.
RectPtr PDSprite::Frame(int32_t i) const {
    if (i < 1 || i > totalFrames_ || static_cast<size_t>(i) > frames_.size()) return nullptr;
    return frames_[static_cast<size_t>(i) - 1];
}

void PDSprite::Create(platform::SurfacePtr OutputSurface, platform::SurfacePtr InputSurface,
                      int32_t OffsetStartX, int32_t OffsetStartY, int32_t Width, int32_t Height,
                      int32_t PositionFrom, int32_t TotalFrames, int32_t FrameOrder) {
    if (!OutputSurface || !InputSurface) throw std::invalid_argument("sprite needs an output and a sheet");
    if (TotalFrames > 0 && FrameOrder != sfoManual) frames_.assign(static_cast<size_t>(TotalFrames), nullptr);

    outputSurface_ = std::move(OutputSurface);
    inputSurface_ = std::move(InputSurface);
    outputDesc_.Width = outputSurface_->Width();
    outputDesc_.Height = outputSurface_->Height();
    const int32_t sheetW = inputSurface_->Width(), sheetH = inputSurface_->Height();

    // A start of 0 or less becomes 1; a start past the sheet keeps the previous value.
    if (OffsetStartX <= 0)
        offsetStartX_ = 1;
    else if (OffsetStartX <= sheetW)
        offsetStartX_ = OffsetStartX;
    if (OffsetStartY <= 0)
        offsetStartY_ = 1;
    else if (OffsetStartY <= sheetH)
        offsetStartY_ = OffsetStartY;

    // The size is taken only if the cell fits from the start, so start 1 with width 32 on a
    // 64-wide sheet ends at 32. Otherwise the earlier size stays.
    if (Width >= 0 && Long(int64_t(offsetStartX_) + Width - 1) <= sheetW) width_ = Width;
    if (Height >= 0 && Long(int64_t(offsetStartY_) + Height - 1) <= sheetH) height_ = Height;

    Anchor(PositionFrom, Width, Height, &anchorX_, &anchorY_);

    totalFrames_ = TotalFrames;
    frameOrder_ = FrameOrder;
    CutFrames(sheetW, sheetH);

    // The limits are the largest top-left position at which the whole cell fits, e.g. 640 - 32 =
    // 608; SetWidthHeight can replace them.
    limitX_ = Long(int64_t(outputDesc_.Width) - width_);
    limitY_ = Long(int64_t(outputDesc_.Height) - height_);
    positionFrom_ = PositionFrom;
}

// Moves (x, y) to the next row or column when the cell there would not fit; false when the
// sheet is used up. The row-first full order wraps only when a cell would pass the right edge
// by more than its separator column; the other orders wrap as soon as the cell passes the edge.
bool PDSprite::WrapCell(int32_t& x, int32_t& y, int32_t sheetW, int32_t sheetH) const {
    switch (frameOrder_) {
    case sfoRowColumnStartX:
        if (Long(int64_t(x) + width_) > sheetW) {
            x = offsetStartX_;
            if (Long(int64_t(y) + height_) > sheetH) return false;
            y += height_;
        }
        return true;
    case sfoColumnRowFull:
    case sfoColumnRowStartY:
        if (Long(int64_t(y) + height_) > sheetH) {
            y = frameOrder_ == sfoColumnRowFull ? 1 : offsetStartY_;
            if (Long(int64_t(x) + width_) > sheetW) return false;
            x += width_;
        }
        return true;
    default: // sfoRowColumnFull and any unknown order
        // On a 64-wide sheet with 32-wide cells from x = 1, cells at 1 and 33 fit, and at 65 the
        // test 65 + 31 > 64 wraps to x = 1 on the next row.
        if (Long(int64_t(x) + width_ - 1) > sheetW) {
            x = 1;
            if (Long(int64_t(y) + height_) > sheetH) return false;
            y += height_;
        }
        return true;
    }
}

// Cuts frames 1..totalFrames_ and leaves in totalFrames_ how many were cut.
void PDSprite::CutFrames(int32_t sheetW, int32_t sheetH) {
    // Manual order cuts nothing, so its frames come only from Add.
    if (frameOrder_ == sfoManual) {
        totalFrames_ = 0;
        return;
    }
    const bool columnFirst = frameOrder_ == sfoColumnRowFull || frameOrder_ == sfoColumnRowStartY;
    int32_t x = offsetStartX_, y = offsetStartY_;
    int32_t i = 1;
    // Each pass wraps the cursor if needed, stores the cell as inclusive corners, then advances
    // one cell in the running direction.
    for (; i <= totalFrames_; ++i) {
        if (!WrapCell(x, y, sheetW, sheetH)) break;
        frames_[static_cast<size_t>(i) - 1] = std::make_shared<platform::Rect>(
            platform::Rect{x, y, Long(int64_t(x) + width_ - 1), Long(int64_t(y) + height_ - 1)});
        if (columnFirst)
            y = Long(int64_t(y) + height_);
        else
            x = Long(int64_t(x) + width_);
    }
    // If the sheet runs out, the count drops to the frames cut, so asking for 10 where 6 fit
    // leaves 6.
    totalFrames_ = i - 1;
}

// Appends after the current last frame, growing the slots as needed; the last two arguments are
// ignored.
void PDSprite::Add(RectPtr NewRECT, int32_t, bool) {
    const size_t last = static_cast<size_t>(Long(int64_t(totalFrames_) + 1));
    if (frames_.size() < last) frames_.resize(last);
    frames_[last - 1] = std::move(NewRECT);
    totalFrames_ = static_cast<int32_t>(last);
}

void PDSprite::SetPosition(int16_t x, int16_t y) {
    // The cell's top-left on the output is the point minus the anchor, so x = 100 with a centre
    // anchor of 16 gives 84.
    actualX_ = Long(int64_t(x) - anchorX_);
    actualY_ = Long(int64_t(y) - anchorY_);
    currentX_ = x;
    currentY_ = y;
    const RectPtr frame = Frame(spriteNumber_);
    if (!frame) throw std::out_of_range("sprite frame " + std::to_string(spriteNumber_) + " does not exist");
    platform::Rect& r = *RectFrom();
    r = *frame;

    // For a left overhang, the source Left moves right by the overhang and drawing starts at
    // column 0, so actualX_ -5 on a cell at 1..32 gives Left 6.
    if (actualX_ < 0) {
        // At width_ + 1 or more pixels to the left nothing is visible; Top 0 flags this and the
        // vertical clip is skipped.
        if (actualX_ <= Long(-int64_t(width_) - 1)) {
            r.Top = 0;
            return;
        }
        r.Left = Long(int64_t(r.Left) - actualX_);
        actualX_ = 0;
    } else if (actualX_ <= limitX_) {
        r.Right = Long(int64_t(r.Left) + width_ - 1);
    } else {
        // Past limitX_ + width_ - 1 nothing shows; otherwise the source is cut at the output's
        // last column.
        if (actualX_ > Long(int64_t(limitX_) + width_ - 1)) {
            r.Top = 0;
            return;
        }
        r.Right = Long(int64_t(r.Left) + limitX_ - actualX_); // left of Left: nothing is drawn
    }

    // The vertical clip mirrors the horizontal one, with Top 0 again meaning nothing is visible.
    if (actualY_ < 0) {
        if (actualY_ <= Long(-int64_t(height_) - 1)) {
            r.Top = 0;
            return;
        }
        r.Top = Long(int64_t(r.Top) - actualY_);
        actualY_ = 0;
    } else if (actualY_ <= limitY_) {
        r.Bottom = Long(int64_t(r.Top) + height_ - 1);
    } else if (actualY_ > Long(int64_t(limitY_) + height_ - 1)) {
        r.Top = 0;
    } else {
        r.Bottom = Long(int64_t(r.Top) + limitY_ - actualY_);
    }
}

void PDSprite::StepFrame(int16_t increment, int16_t exact) {
    // A non-zero exact makes increment the frame number itself, otherwise it is added. Either way
    // the number wraps, so frame 8 + 1 of 8 frames gives 1.
    spriteNumber_ = exact != 0 ? increment : Long(int64_t(spriteNumber_) + increment);
    if (spriteNumber_ > totalFrames_)
        spriteNumber_ = 1;
    else if (spriteNumber_ < 1)
        spriteNumber_ = totalFrames_;
}

bool PDSprite::Blit() {
    if (!outputSurface_ || !inputSurface_) return false;
    // Copies transparently at the clipped position set by SetPosition.
    return outputSurface_->BltFast(actualX_, actualY_, *inputSurface_, *rectFrom_, true);
}

void PDSprite::PaintSpriteXY(int16_t x, int16_t y, int16_t Increment, int16_t ExactFrameNumber) {
    StepFrame(Increment, ExactFrameNumber);
    SetPosition(x, y);
    const platform::Rect& r = *rectFrom_;
    if (r.Top < r.Bottom && r.Left < r.Right && r.Top != 0) Blit(); // a failed copy is not reported
}

void PDSprite::PaintSprite(int16_t Increment, int16_t ExactFrameNumber) {
    StepFrame(Increment, ExactFrameNumber);
    // Repaints at the stored point; Integer throws if that point no longer fits 16 bits.
    SetPosition(Integer(currentX_), Integer(currentY_));
    // Unlike PaintSpriteXY, a refused copy throws, and an on-screen rectangle is sent to Blit
    // without checking that it is non-empty.
    if (rectFrom_->Top != 0 && !Blit()) throw std::runtime_error("sprite copy failed");
}

} // namespace blitworks
