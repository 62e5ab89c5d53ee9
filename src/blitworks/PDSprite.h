#pragma once
// One sheet picture turned into an animated, positioned, colour-keyed sprite. The sheet is cut
// into frame rectangles; a frame is drawn with its anchor at the requested point, clipped at the
// left and top edges of the output surface and dropped past its right and bottom limits.
//
// Cutting starts at the offsets (at least 1) and a frame of a Width x Height cell covers
// Left = x, Top = y, Right = x + Width - 1, Bottom = y + Height - 1, so the last column and row
// of every cell, like column 0 and row 0 of the sheet, are never drawn: they hold the key colour
// and separate the cells.
#include "platform/Surface.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace blitworks {

using RectPtr = std::shared_ptr<platform::Rect>;

enum pdSpritePositionFrom : int32_t {
    spfTopLeft = 1,
    spfTopCenter = 2,
    spfTopRight = 3,
    spfMiddleLeft = 4,
    spfMiddleCenter = 5,
    spfMiddleRight = 6,
    spfBottomLeft = 7,
    spfBottomCenter = 8,
    spfBottomRight = 9,
};

enum pdSpriteFrameOrder : int32_t {
    sfoRowColumnFull = 1,
    sfoRowColumnStartX = 2,
    sfoColumnRowFull = 3,
    sfoColumnRowStartY = 4,
    sfoManual = 5,
};

class PDSprite {
public:
    // Sets the limits (LimitX, LimitY) to the given size; the cell size stays as it is.
    void SetWidthHeight(int16_t Width, int16_t Height);

    const platform::SurfacePtr& OutputSurface() const { return outputSurface_; }
    void SetOutputSurface(platform::SurfacePtr surface) { outputSurface_ = std::move(surface); }
    const platform::SurfacePtr& InputSurface() const { return inputSurface_; }

    int32_t OffsetStartX() const { return offsetStartX_; }
    void SetOffsetStartX(int32_t v) { offsetStartX_ = v; } // does not cut the sheet again
    int32_t OffsetStartY() const { return offsetStartY_; }
    void SetOffsetStartY(int32_t v) { offsetStartY_ = v; }
    int32_t Height() const { return height_; }
    int32_t Width() const { return width_; }
    int32_t PositionFrom() const { return positionFrom_; }
    int32_t TotalFrames() const { return totalFrames_; }
    int32_t FrameOrder() const { return frameOrder_; }
    int32_t LimitX() const { return limitX_; }
    int32_t LimitY() const { return limitY_; }

    int32_t SpriteNumber() const { return spriteNumber_; }
    // 1..TotalFrames as given; above: the last frame; 0 or less: 1 (0 when there are no frames).
    void SetSpriteNumber(int32_t n);
    int32_t CurrentX() const { return currentX_; }
    void SetCurrentX(int32_t v) { currentX_ = v; }
    int32_t CurrentY() const { return currentY_; }
    void SetCurrentY(int32_t v) { currentY_ = v; }
    int32_t ActualX() const { return actualX_; }
    int32_t ActualY() const { return actualY_; }
    // The source rectangle of the current frame after clipping; a Top of 0 means nothing to draw.
    const RectPtr& RectFrom();
    // A rectangle for callers; the class never writes it.
    const RectPtr& RectTo();
    // Frame i (1-based) as cut or added; the shared rectangle itself.
    RectPtr Frame(int32_t i) const;

    // Cuts the sheet. The number of frames actually cut is TotalFrames() afterwards. A cell that
    // does not fit keeps the old size or offsets and fewer frames are cut; nothing is raised.
    // Throws std::invalid_argument when a surface is missing.
    void Create(platform::SurfacePtr OutputSurface, platform::SurfacePtr InputSurface, int32_t OffsetStartX,
                int32_t OffsetStartY, int32_t Width, int32_t Height, int32_t PositionFrom,
                int32_t TotalFrames, int32_t FrameOrder);
    // Appends the caller's rectangle (shared, not copied) as the new last frame.
    void Add(RectPtr NewRECT, int32_t Index = 0, bool OverWrite = false);

    // Positions the anchor at (x, y): ActualX, ActualY and RectFrom. Throws std::out_of_range
    // when the current frame does not exist (a sprite without frames).
    void SetPosition(int16_t x, int16_t y);
    // Advances (or with ExactFrameNumber sets) the frame, positions and draws; a failed copy is
    // ignored.
    void PaintSpriteXY(int16_t x, int16_t y, int16_t Increment, int16_t ExactFrameNumber = 0);
    // The same at CurrentX, CurrentY; a failed copy throws std::runtime_error.
    void PaintSprite(int16_t Increment, int16_t ExactFrameNumber = 0);

private:
    void StepFrame(int16_t increment, int16_t exact);
    bool WrapCell(int32_t& x, int32_t& y, int32_t sheetW, int32_t sheetH) const;
    void CutFrames(int32_t sheetW, int32_t sheetH);
    bool Blit();

    platform::SurfacePtr outputSurface_;
    struct {
        int32_t Width = 0, Height = 0;
    } outputDesc_;
    platform::SurfacePtr inputSurface_;
    int32_t offsetStartX_ = 0, offsetStartY_ = 0;
    int32_t width_ = 0, limitX_ = 0;
    int32_t height_ = 0, limitY_ = 0;
    int32_t positionFrom_ = 0;
    int32_t totalFrames_ = 0;
    int32_t frameOrder_ = 0;
    int32_t spriteNumber_ = 0;
    int32_t currentX_ = 0, currentY_ = 0;
    int32_t anchorX_ = 0, anchorY_ = 0;
    int32_t actualX_ = 0, actualY_ = 0;
    RectPtr rectFrom_;
    RectPtr rectTo_;
    std::vector<RectPtr> frames_; // frames_[i - 1] is frame i
};

} // namespace blitworks
