/*
 * Builds and drives one view of the scrolling field. The create calls make the back buffer and the
 * field surface, or borrow the main view's field for a secondary view, and fix the view size.
 * SetPosition copies a view-sized part of the field into the back buffer. Paint then shows that
 * buffer on the display or in the main view's back buffer. A create call must come first, because
 * SetPosition reads the recorded field and view descriptions and Paint reads the view and screen
 * rectangles.
 */
#include "blitworks/PDScrollingSurface.h"
#include "blitworks/PictureSurface.h"
#include "platform/Display.h"
#include "platform/Rounding.h"
#include <stdexcept>

namespace blitworks {

// Throws rather than leave the field empty, and records the field size that SetPosition's clamps
// read.
void PDScrollingSurface::MakeField(const platform::PicturePtr& picture, int depth) {
    if (!picture) throw std::runtime_error("no field picture");
    ScrollingSurface = SurfaceFromPicture(picture, depth);
    if (!ScrollingSurface) throw std::runtime_error("the field picture cannot become a surface");
    ScrollingSurfaceDesc = Describe(*ScrollingSurface);
}

void PDScrollingSurface::CreateScrollingSurfaceFromOvoPicture(int16_t Width, int16_t Height, int16_t BitDepth,
                                                              const platform::PicturePtr& ScrollingBitmap,
                                                              int16_t SurfacePositionFrom,
                                                              int32_t WindowMode) {
    windowMode_ = WindowMode;
    surfacePositionFrom_ = SurfacePositionFrom;
    BackBuffer = platform::Surface::Create(Width, Height, BitDepth);
    if (!BackBuffer) throw std::runtime_error("cannot create the back buffer");
    ViewWindow = nullptr; // the display
    ViewWindowDesc = SurfaceDesc{Width, Height, BitDepth};
    // MakeField may throw after BackBuffer and the modes are already stored, leaving the field
    // unset.
    MakeField(ScrollingBitmap, BitDepth);
    if (WindowMode != wmExclusive) {
        // The window covers Width x Height of the display; the view is shown from (1, 1).
        windowRect_ = platform::Rect{0, 0, Width, Height};
        WindowMoved();
        // The view rectangle's right and bottom equal the window width and height, so here the
        // view stays Width x Height.
        ViewWindowDesc.Width = viewRect_.Right;
        ViewWindowDesc.Height = viewRect_.Bottom;
    }
    BackBufferDesc = Describe(*BackBuffer);
}

void PDScrollingSurface::CreateScrollingSurface(int16_t Width, int16_t Height, int16_t BitDepth,
                                                const std::string& ScrollingBitmap,
                                                int16_t SurfacePositionFrom, int32_t WindowMode) {
    std::string why;
    // LoadBmp fills why on failure, and the message carries it along with the file name.
    auto picture = platform::LoadBmp(ScrollingBitmap, &why);
    if (!picture) throw std::runtime_error("cannot load " + ScrollingBitmap + ": " + why);
    CreateScrollingSurfaceFromOvoPicture(Width, Height, BitDepth, picture, SurfacePositionFrom, WindowMode);
}

void PDScrollingSurface::CreateSecondarySurface(int16_t Left, int16_t Top, int16_t Width, int16_t Height,
                                                int16_t SurfacePositionFrom,
                                                const platform::SurfacePtr& DDSScrollingSurface,
                                                const platform::SurfacePtr& DDSBackBuffer) {
    // A secondary view is always windowed, so SetPosition copies one pixel less each way, drawn at
    // (0, 0) of its own buffer.
    windowMode_ = wmNormal;
    surfacePositionFrom_ = SurfacePositionFrom;
    destX_ = destY_ = 0;
    secondary_ = true;
    if (!DDSBackBuffer || !DDSScrollingSurface)
        throw std::runtime_error("secondary view needs the main view");
    ViewWindow = DDSBackBuffer;
    ViewWindowDesc = SurfaceDesc{Width, Height, DDSBackBuffer->Depth()};
    BackBuffer = platform::Surface::Create(Width, Height, DDSBackBuffer->Depth());
    if (!BackBuffer) throw std::runtime_error("cannot create the secondary back buffer");
    // The main view's field is shared, not rebuilt; its description is read again so the clamps
    // use the real field size.
    ScrollingSurface = DDSScrollingSurface;
    ScrollingSurfaceDesc = Describe(*ScrollingSurface);
    viewRect_ = platform::Rect{1, 1, Width, Height};
    screenRect_ = platform::Rect{Left, Top, Left + Width, Top + Height};
    BackBufferDesc = Describe(*BackBuffer);
}

// The clamp of one axis: a start past the far limit goes one pixel short of it.
static int16_t Clamp(int32_t wanted, bool positive, int32_t surfaceSize, int32_t viewSize) {
    if (!positive) return 1;
    // For example, a 1000-wide field with a 320-wide view turns a wanted start of 900 into 679.
    if (wanted > surfaceSize - viewSize) return static_cast<int16_t>(surfaceSize - viewSize - 1);
    return static_cast<int16_t>(wanted);
}

void PDScrollingSurface::SetPosition(int16_t x, int16_t y) {
    const int32_t sw = ScrollingSurfaceDesc.Width, sh = ScrollingSurfaceDesc.Height;
    const int32_t vw = ViewWindowDesc.Width, vh = ViewWindowDesc.Height;
    // Mode 5 shifts the point back by half the view, so x = 500 with a 320-wide view starts at
    // 340. Any other mode keeps the previous source origin.
    if (surfacePositionFrom_ == 1) {
        curX_ = Clamp(x, x > 0, sw, vw);
        curY_ = Clamp(y, y > 0, sh, vh);
    } else if (surfacePositionFrom_ == 5) {
        centreX_ = platform::CLng(x - vw / 2.0);
        centreY_ = platform::CLng(y - vh / 2.0);
        curX_ = Clamp(centreX_, centreX_ > 0, sw, vw);
        curY_ = Clamp(centreY_, y > 0, sh, vh); // tested on y itself: the start may be 0 or less
    }
    if (surfacePositionFrom_ == 1 || surfacePositionFrom_ == 5) {
        sourceRect_.Left = curX_;
        sourceRect_.Top = curY_;
    }
    if (sourceRect_.Top < 1) sourceRect_.Top = 1;
    if (sourceRect_.Left < 1) sourceRect_.Left = 1;
    // A windowed 320 x 240 view starting at (1, 1) copies to Right 320 and Bottom 240, while full
    // screen gives 321 and 241.
    const int32_t extra = windowMode_ == wmExclusive ? 0 : -1;
    sourceRect_.Bottom = sourceRect_.Top + vh + extra;
    sourceRect_.Right = sourceRect_.Left + vw + extra;
    // The copy is skipped while either surface is missing, such as before any create call.
    if (BackBuffer && ScrollingSurface)
        BackBuffer->BltFast(destX_, destY_, *ScrollingSurface, sourceRect_, false);
}

void PDScrollingSurface::Paint() {
    if (!BackBuffer) throw std::runtime_error("nothing to show");
    // A set ViewWindow marks a secondary view: viewRect_ of the back buffer goes to screenRect_ of
    // the main back buffer, while the main view is presented on the display.
    if (ViewWindow) {
        if (!ViewWindow->Blt(screenRect_, *BackBuffer, viewRect_))
            throw std::runtime_error("view copy failed");
        return;
    }
    platform::Present(*BackBuffer);
}

void PDScrollingSurface::WindowMoved() {
    viewRect_ =
        platform::Rect{1, 1, windowRect_.Right - windowRect_.Left, windowRect_.Bottom - windowRect_.Top};
    screenRect_ = windowRect_;
}

} // namespace blitworks
