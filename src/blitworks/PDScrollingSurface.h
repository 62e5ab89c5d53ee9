#pragma once
// The display chain of the match window: the whole field as one large surface (the scrolling
// surface), a back buffer on which each frame is composed, and the target the back buffer is
// shown on. The main view shows its back buffer on the display; a secondary view shares the
// main view's field surface, owns a small back buffer and puts it into the main back buffer.
//
// SetPosition copies the part of the field around a point into the back buffer. Windowed views
// copy (VW - 1) x (VH - 1) pixels, full-screen views VW x VH, and the clamps keep one pixel short
// of the field's far edge, as the game's camera expects.
#include "blitworks/SurfaceDesc.h"
#include "platform/Picture.h"
#include "platform/Surface.h"
#include <cstdint>
#include <string>

namespace blitworks {

enum pdWindowMode : int32_t { wmExclusive = 1, wmNormal = 2 };

class PDScrollingSurface {
public:
    // Public properties.
    platform::SurfacePtr BackBuffer;
    SurfaceDesc BackBufferDesc;
    platform::SurfacePtr SecondaryBackBuffer; // a slot for callers; never set here
    platform::SurfacePtr ScrollingSurface;
    SurfaceDesc ScrollingSurfaceDesc;
    // What Paint writes to: empty for the main view (the display itself), the main view's back
    // buffer for a secondary view.
    platform::SurfacePtr ViewWindow;
    SurfaceDesc ViewWindowDesc; // Width x Height: the size of the visible view (VW x VH)
    int16_t ViewPortOffsetX = 0, ViewPortOffsetY = 0; // slots for callers

    // The main view: Width x Height at BitDepth (8 or 16) with the field made from the picture.
    // Throws std::runtime_error when the picture is missing or a surface cannot be made.
    void CreateScrollingSurfaceFromOvoPicture(int16_t Width, int16_t Height, int16_t BitDepth,
                                              const platform::PicturePtr& ScrollingBitmap,
                                              int16_t SurfacePositionFrom, int32_t WindowMode);
    // As above with the field loaded from a BMP file.
    void CreateScrollingSurface(int16_t Width, int16_t Height, int16_t BitDepth,
                                const std::string& ScrollingBitmap, int16_t SurfacePositionFrom,
                                int32_t WindowMode);
    // A Width x Height view sharing DDSScrollingSurface and shown at (Left, Top) of DDSBackBuffer.
    void CreateSecondarySurface(int16_t Left, int16_t Top, int16_t Width, int16_t Height,
                                int16_t SurfacePositionFrom, const platform::SurfacePtr& DDSScrollingSurface,
                                const platform::SurfacePtr& DDSBackBuffer);

    // Moves the view (1 = (x, y) is the top-left corner, 5 = it is the centre) and copies that
    // part of the field into the back buffer. Never throws; a refused copy leaves the buffer.
    void SetPosition(int16_t x, int16_t y);
    int16_t CurX() const { return curX_; }
    void SetCurX(int16_t v) { curX_ = v; }
    int16_t CurY() const { return curY_; }
    void SetCurY(int16_t v) { curY_ = v; }

    // Shows the back buffer. Throws std::runtime_error when the copy to a secondary target fails.
    void Paint();
    void WindowMoved();

    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }

    // The field part that the last SetPosition copied, and the Paint rectangles (for tests and
    // the receiver window).
    const platform::Rect& SourceRect() const { return sourceRect_; }
    const platform::Rect& ViewRect() const { return viewRect_; }
    const platform::Rect& ScreenRect() const { return screenRect_; }

private:
    void MakeField(const platform::PicturePtr& picture, int depth);

    int16_t curX_ = 0, curY_ = 0;
    int16_t surfacePositionFrom_ = 0;
    int32_t windowMode_ = 0;
    int16_t destX_ = 0, destY_ = 0;
    platform::Rect sourceRect_, viewRect_, screenRect_;
    platform::Rect windowRect_; // the view's place on the display
    int32_t centreX_ = 0, centreY_ = 0;
    bool secondary_ = false;
    std::string tag_;
};

} // namespace blitworks
