#pragma once
// A match window set up for drawing on the shipped program folder, headless, with both teams
// in their uniforms placed as in the middle of a play: the offence running up the field, the
// defence coming down, the ball in the air over them.
#include "game/flow/frmMainRenderState.h"
#include "support/MidPlayScene.h"

#include "game/core/modTorqFootball.h"
#include "platform/Backend.h"
#include "platform/Input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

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

// The scene with an input script for the rest of the test (the scene starts without one), and
// the devices it gives the sides cleared again afterwards.
class ScriptedRenderScene : public RenderScene {
protected:
    void RestartWithScript(const std::string& text) {
        script_ = std::filesystem::temp_directory_path() / ("torq-scene-" + std::to_string(::getpid()));
        std::ofstream(script_) << text;
        platform::Shutdown();
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Headless;
        options.ScriptFile = script_.string();
        platform::Start(options);
        platform::ClearKeyboard(); // a key pressed by the script before is not held into this one
    }
    void TearDown() override {
        SetInputDevice(1, nullptr);
        SetInputDevice(2, nullptr);
        platform::ClearKeyboard();
        RenderScene::TearDown();
        if (!script_.empty()) std::filesystem::remove(script_);
    }
    std::filesystem::path script_;
};

} // namespace torq::testing
