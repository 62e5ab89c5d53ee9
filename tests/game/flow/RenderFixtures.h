#pragma once
// A match window set up for drawing on the shipped program folder, headless, with both teams
// in their uniforms placed as in the middle of a play: the offence running up the field, the
// defence coming down, the ball in the air over them.
#include "game/flow/frmMainRenderState.h"
#include "support/MidPlayScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace torq::testing {

// Pixels of rect on the frame that differ from the same rect of a reference surface.
inline int DifferingPixels(const platform::Surface& a, const platform::Surface& b, const platform::Rect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    return n;
}

inline std::shared_ptr<platform::Surface> Copy(const platform::Surface& s) {
    auto copy = platform::Surface::Create(s.Width(), s.Height(), s.Depth());
    copy->BltFast(0, 0, s, platform::Rect{0, 0, s.Width(), s.Height()}, false);
    return copy;
}

class RenderScene : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = OpenDrawingMatchWindow();
        ASSERT_TRUE(form_->render_ && form_->render_->Ready) << "the field could not be drawn";
        PlaceMidPlay();
    }

    void TearDown() override { CloseDrawingMatchWindow(form_); }

    platform::Surface& Back() { return *form_->render_->View1.Surface.BackBuffer; }

    std::unique_ptr<frmMain> form_;
};

} // namespace torq::testing
