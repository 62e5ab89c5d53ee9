// The statistics screen: its titles and rows, and how long it stays up.
#include "game/flow/PeriodStats.h"
#include "platform/Clock.h"
#include "HumanPlayFixtures.h"

namespace torq {
namespace {

// The title names the period just ended, so quarter 2 gives the first quarter's and 3 gives half
// time. Any quarter from 5 up gives overtime, a finished game gives End Game whatever the quarter,
// and quarter 1 gives no text and x 0. Each title ends in a space.
TEST(PeriodStatsTexts, TitlesByThePeriodJustEnded) {
    struct Case {
        int16_t quarter;
        bool gameOver;
        const char* title;
        int16_t x;
    };
    for (const Case& c : {Case{2, false, "1st Quarter Stats ", 187}, Case{3, false, "Half Time Stats ", 208},
                          Case{4, false, "3rd Quarter Stats ", 200}, Case{5, false, "Over Time Stats ", 208},
                          Case{7, false, "Over Time Stats ", 208}, Case{5, true, "End Game Stats ", 187},
                          Case{4, true, "End Game Stats ", 187}, Case{1, false, "", 0}}) {
        const PeriodStatsTitle t = TitleOfPeriodStats(c.quarter, c.gameOver);
        EXPECT_EQ(t.Text, c.title) << c.quarter;
        EXPECT_EQ(t.X, c.x) << c.quarter;
    }
}

// Numbers below 10 get a leading zero, larger ones such as 123 keep all their digits, and 425
// seconds of possession read 07:05. Both sides share each row's Y; only X depends on the team.
TEST(PeriodStatsTexts, RowsShowTwoDigitsAtLeastAndPossessionAsMinutesAndSeconds) {
    clsTorqTeam team;
    team.Score = 7;
    team.FirstDowns = 12;
    team.PassAtt = 21;
    team.PassComp = 9;
    team.PassYards = 4;
    team.RushAtt = 4;
    team.RushYards = 123;
    team.Penalties = 3;
    team.PenalityYards = 25;
    team.Possession = 7 * 60 + 5;
    const std::vector<PeriodStatsRow> left = RowsOfPeriodStats(team, 1);
    const std::vector<PeriodStatsRow> right = RowsOfPeriodStats(team, 2);
    ASSERT_EQ(left.size(), 6u);
    const char* texts[] = {"07 ", "12 ", "21/09/04 ", "04/123 ", "03/25 ", "07:05 "};
    const int16_t ys[] = {68, 160, 225, 280, 340, 395}; // the score inside the panel's frame
    const int16_t xs1[] = {150, 30, 15, 25, 25, 20};
    const int16_t xs2[] = {410, 565, 540, 550, 550, 550};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(left[i].Text, texts[i]);
        EXPECT_EQ(left[i].Y, ys[i]);
        EXPECT_EQ(left[i].X, xs1[i]);
        EXPECT_EQ(right[i].X, xs2[i]);
    }
    // Only the score row is italic, and that row alone is checked for Points 48.
    EXPECT_EQ(left[0].Points, 48);
    EXPECT_TRUE(left[0].Italic);
    EXPECT_FALSE(left[5].Italic);
}

TEST(PeriodStatsTexts, FiguresAreKeptInsideThePanelsFrame) {
    struct Case {
        int16_t team, x;
        int width;
        int16_t fitted;
    };
    // An x moves only when the text would cross the frame. On the left, 15 is raised to
    // PeriodStatsLeft. On the right, x becomes PeriodStatsRight less the width, so 565 with width
    // 46 moves one pixel to 564.
    for (const Case& c : {Case{1, 15, 120, PeriodStatsLeft}, // the passing row's own x crosses the frame
                          Case{1, 150, 90, 150}, Case{2, 540, 60, 540},
                          Case{2, 540, 110, PeriodStatsRight - 110}, // "117/114/431 " ends at the frame
                          Case{2, 565, 46, 564}}) {
        PeriodStatsRow row;
        row.X = c.x;
        EXPECT_EQ(FittedX(row, c.team, c.width), c.fitted) << "team " << c.team << " x " << c.x;
    }
}

class PeriodStatsScreen : public testing::HumanPlayFixture {};

TEST_F(PeriodStatsScreen, WaitsForAFreshKeyWhileAPersonPlays) {
    // Insert is still held from the last play when the screen comes up: only the Space bar,
    // pressed once every key is up, closes it.
    Start("key Insert down\nwait 1000\nkey Insert up\nwait 2000\nkey Space press\nwait 600000\n", 0, 2);
    // The script holds Insert until tick 1000 and presses Space at 3000, so the screen must stay
    // up between 3000 and 3500 ticks. The clock is set running beforehand to check that the screen
    // leaves it as it found it.
    GameInfo().Quarter = 3;
    GameInfo().GameClockRunning = true;
    const uint32_t before = platform::TickCount();
    Form().ShowPeriodStats();
    EXPECT_GE(platform::TickCount() - before, 3000u);
    EXPECT_LT(platform::TickCount() - before, 3500u);
    EXPECT_TRUE(GameInfo().GameClockRunning) << "the clocks are as they were";
}

TEST_F(PeriodStatsScreen, WithNobodyAtTheControlsItGoesOnAfterAShortWait) {
    // Both sides are in mode 2 and the script only waits, so the screen must close on its own
    // between 5000 and 20000 ticks after the backend started.
    Start("wait 600000\n", 2, 2);
    GameInfo().Quarter = 2;
    Form().ShowPeriodStats();
    EXPECT_GE(platform::TickCount(), 5000u);
    EXPECT_LT(platform::TickCount(), 20000u);
}

} // namespace
} // namespace torq
