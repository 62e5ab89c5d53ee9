/*
 * Checks FrameSaver, which counts each frame passed to FrameDrawn from 0 and saves it as a PNG
 * when the count is a multiple of its step, returning whether it saved. Files are named by that
 * count, zero-padded to six digits, in the given folder, which need not exist beforehand.
 */
#include "game/flow/FrameSaver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace torq {
namespace {

TEST(RenderFrameSaver, SavesEveryKthDrawnFrameUnderItsOwnNumber) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torq-frames-" + std::to_string(::getpid())) / "sub";
    auto frame = platform::Surface::Create(64, 48, 16);
    ASSERT_TRUE(frame);
    frame->Fill(frame->MatchColour(0x00336699));
    FrameSaver saver(folder.string(), 3);
    // With a step of 3, frames 0, 3 and 6 of seven are saved, so 7 are drawn and 3 saved.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(saver.FrameDrawn(*frame), i % 3 == 0) << i;
    EXPECT_EQ(saver.Drawn(), 7);
    EXPECT_EQ(saver.Saved(), 3);
    for (int n : {0, 3, 6}) EXPECT_TRUE(std::filesystem::exists(saver.FileOf(n))) << n;
    EXPECT_FALSE(std::filesystem::exists(saver.FileOf(1)));
    EXPECT_EQ(saver.FileOf(12), folder.string() + "/frame000012.png");
    std::filesystem::remove_all(folder.parent_path());
}

TEST(RenderFrameSaver, EveryBelowOneSavesEachFrame) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torq-frames1-" + std::to_string(::getpid()));
    auto frame = platform::Surface::Create(8, 8, 16);
    // A step of 0 saves every frame.
    FrameSaver saver(folder.string(), 0);
    EXPECT_TRUE(saver.FrameDrawn(*frame));
    EXPECT_TRUE(saver.FrameDrawn(*frame));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace torq
