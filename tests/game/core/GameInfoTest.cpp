// The game situation: its defaults and the side of midfield passed on to the scoreboard.
#include "game/core/clsGameInfo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace torq;

namespace {

TEST(GameInfo, FreshSituationHasTheGamesDefaults) {
    clsGameInfo info;
    EXPECT_EQ(info.GameFrameSpeed, 50);
    EXPECT_TRUE(info.UsePlayClock);
    EXPECT_TRUE(info.UseSlidingField);
    EXPECT_TRUE(info.ShowGoalPosts);
    EXPECT_TRUE(info.UseSounds);
    EXPECT_EQ(info.TieGameResolution, 0);
    EXPECT_EQ(info.QuarterLength, 0);
    EXPECT_EQ(info.BitDepth, 0);
    EXPECT_EQ(info.EndofField(), 0);
    EXPECT_FALSE(info.GameOver);
    EXPECT_FALSE(info.GameClockRunning);
    EXPECT_EQ(&GameInfo(), &GameInfo()); // one situation for the whole process
}

struct RecordingBoard : IScoreBoardSide {
    std::vector<int32_t> Shown;
    void SetEndofField(int32_t value) override { Shown.push_back(value); }
};

TEST(GameInfo, SettingEndofFieldUpdatesTheScoreBoardAtOnce) {
    clsGameInfo info;
    info.SetEndofField(1); // no scoreboard yet: just stored
    EXPECT_EQ(info.EndofField(), 1);
    RecordingBoard board;
    info.RegisterScoreBoard(&board);
    info.SetEndofField(0);
    info.SetEndofField(1);
    info.SetEndofField(1);
    EXPECT_EQ(board.Shown, (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(info.EndofField(), 1);
    info.RegisterScoreBoard(nullptr);
    info.SetEndofField(0);
    EXPECT_EQ(board.Shown.size(), 3u);
}

} // namespace
