// Downs, distance, the yard line on the boards, new possessions, penalties and the
// computer's scoring decisions.
#include "game/flow/AfterPlayRules.h"

#include <gtest/gtest.h>

namespace torq::rules {
namespace {

TEST(AfterPlayRulesTest, YardLineFromRowCountsFromTheGoalBeingAttacked) {
    struct Case {
        int16_t row;
        YardLine shown;
    };
    const Case cases[] = {
        {495, {0, 1}},   // on the goal line
        {591, {5, 1}},   // 4.99 yards out
        {1533, {54, 1}}, // last row of the attacked half
        {1553, {55, 0}}, // midfield counts as the own half
        {1937, {35, 0}}, // own 35
        {2610, {0, 0}},  // own goal line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YardLineFromRow(c.row), c.shown) << "row " << c.row;
    }
}

TEST(AfterPlayRulesTest, NewPossessionMirrorsInTheAttackedHalfAndRebuildsInTheOwnHalf) {
    // Attacked half: the row mirrored as 3102 - row.
    EXPECT_EQ(NewPossessionRow(700, YardLineFromRow(700)), 2402);
    EXPECT_EQ(NewPossessionRow(1166, YardLineFromRow(1166)), 1936);
    // Own half: the yard line becomes the distance from the new attacked goal.
    const YardLine own40 = YardLineFromRow(1841);
    ASSERT_EQ(own40, (YardLine{40, 0}));
    EXPECT_EQ(NewPossessionRow(1841, own40), RowFromYardsOut(40));
    EXPECT_EQ(YardLineFromRow(NewPossessionRow(1841, own40)), (YardLine{40, 1}));
}

TEST(AfterPlayRulesTest, GainAdvancesTheDownAndShortensTheDistance) {
    // First and 10 on the own 35, a gain of 96 pixels (4.99 yards).
    const int16_t own35 = RowFromYardsOut(75);
    const AfterPlayOutcome o = ApplyAfterPlay({1, 10, own35, static_cast<int16_t>(own35 - 96)});
    EXPECT_EQ(o.Down, 2);
    EXPECT_EQ(o.YardsToGo, 5);
    EXPECT_EQ(o.Shown, (YardLine{40, 0}));
    EXPECT_EQ(o.GainPixels, 96);
    EXPECT_FALSE(o.FirstDown);
    EXPECT_FALSE(o.TurnoverOnDowns);
}

TEST(AfterPlayRulesTest, FirstDownsAndTurnoversOnDowns) {
    struct Case {
        DownSituation before;
        int16_t down, yardsToGo;
        bool firstDown, turnover;
    };
    const Case cases[] = {
        // A gain of exactly the distance (yards to go 0) is a first down.
        {{2, 3, 1500, static_cast<int16_t>(1500 - 58)}, 1, 10, true, false},
        // A long gain on third down keeps the ball.
        {{3, 10, 2000, 1700}, 1, 10, true, false},
        // A loss adds to the distance.
        {{1, 10, 1500, 1538}, 2, 12, false, false},
        // Third and short that fails: first and 10 for the other team.
        {{3, 1, 1200, 1200}, 1, 10, false, true},
    };
    for (const Case& c : cases) {
        const AfterPlayOutcome o = ApplyAfterPlay(c.before);
        EXPECT_EQ(o.Down, c.down) << "down " << c.before.Down << " at " << c.before.BallOnPixel;
        EXPECT_EQ(o.YardsToGo, c.yardsToGo) << "down " << c.before.Down << " at " << c.before.BallOnPixel;
        EXPECT_EQ(o.FirstDown, c.firstDown);
        EXPECT_EQ(o.TurnoverOnDowns, c.turnover);
    }
}

TEST(AfterPlayRulesTest, TurnoverOnDownsMirrorsTheSpotForTheNewOffence) {
    const AfterPlayOutcome o = ApplyAfterPlay({3, 4, 1000, 990}); // attacked 26 -> mirrored
    ASSERT_TRUE(o.TurnoverOnDowns);
    EXPECT_EQ(o.BallOnPixel, 3102 - 990);
    EXPECT_EQ(o.Shown, YardLineFromRow(3102 - 990));
    EXPECT_EQ(o.Shown.EndofField, 0);
}

TEST(AfterPlayRulesTest, SpotIsKeptOutOfTheEndZones) {
    // Tackled at row 520, inside the attacked 2 yards: put at 550, the 1.
    AfterPlayOutcome o = ApplyAfterPlay({1, 10, 700, 520});
    EXPECT_EQ(o.BallOnPixel, 550);
    EXPECT_EQ(o.Shown, (YardLine{1, 1}));
    // Downed deep in his own end: put at 2588, own 1.
    o = ApplyAfterPlay({1, 10, 2500, 2620});
    EXPECT_EQ(o.BallOnPixel, 2588);
    EXPECT_EQ(o.Shown, (YardLine{1, 0}));
    EXPECT_EQ(o.YardsToGo, 16);
}

// The intercepting side's first and 10, where its man was downed with the ball (rows as the
// passing side saw the field).
TEST(AfterPlayRulesTest, InterceptionGivesTheOtherSideFirstAndTenWhereTheBallWasCaught) {
    struct Case {
        const char* where;
        int16_t catchRow;
        int16_t row;
        YardLine shown;
        bool touchback;
    };
    const Case cases[] = {
        {"in the attacked half: mirrored", 700, 2402, {11, 0}, false},
        {"in the passer's own half: the yard line rebuilt", 1841, RowFromYardsOut(40), {40, 1}, false},
        {"on the attacked goal line", 495, 2588, {1, 0}, false},
        {"a yard out: the intercepting side's own 1", 514, 2588, {1, 0}, false},
        {"in the end zone the passer attacked: a touchback at the 25", 400, 2129, {25, 0}, true},
        {"at the back of that end zone", 170, 2129, {25, 0}, true},
        {"in the passer's own end zone: first and goal from the 1", 2650, 550, {1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const InterceptionOutcome o = ApplyInterception(c.catchRow);
        EXPECT_EQ(o.Down, 1);
        EXPECT_EQ(o.YardsToGo, 10);
        EXPECT_EQ(o.BallOnPixel, c.row);
        EXPECT_EQ(o.Shown, c.shown);
        EXPECT_EQ(o.Touchback, c.touchback);
    }
}

TEST(AfterPlayRulesTest, KickOffReturnStartsANewSeriesWithoutGain) {
    const AfterPlayOutcome o = ApplyAfterPlay({0, 10, 1800, 1800});
    EXPECT_TRUE(o.NewSeriesAfterKick);
    EXPECT_EQ(o.Down, 1);
    EXPECT_EQ(o.YardsToGo, 10);
    EXPECT_EQ(o.GainPixels, 0);
    EXPECT_EQ(o.Shown, YardLineFromRow(1800));
    // A returner downed inside the kicking team's 2 is put on the 1 as after any down.
    EXPECT_EQ(ApplyAfterPlay({0, 10, 510, 510}).BallOnPixel, 550);
}

TEST(AfterPlayRulesTest, YardFiguresGrowByRoundedGains) {
    EXPECT_EQ(AddGainYards(20, 96), 25);  // 4.99 + 20
    EXPECT_EQ(AddGainYards(20, -38), 18); // -1.98 + 20
    EXPECT_EQ(AddGainYards(0, 0), 0);
    EXPECT_NEAR(TouchDownGainYards(1937), 75.0, 0.01);
    EXPECT_EQ(AddGainYards(3, TouchDownGainYards(1937) * PixelsPerYard), 78);
}

TEST(AfterPlayRulesTest, TimeCountNearTheThreeMinuteWarning) {
    struct Case {
        int16_t down;
        bool warning;
        int16_t newDown, newToGo, rowMove, penaltyYards;
    };
    const Case cases[] = {
        {1, false, 1, 15, 95, 5}, {3, false, 3, 15, 95, 5},  {1, true, 2, 10, 0, 0},
        {2, true, 3, 10, 0, 0},   {3, true, 3, 20, 190, 10},
    };
    for (const Case& c : cases) {
        const PenaltyOutcome p = EnforceTimeCount(c.down, 10, 1500, c.warning);
        EXPECT_EQ(p.Down, c.newDown) << "down " << c.down << " warning " << c.warning;
        EXPECT_EQ(p.YardsToGo, c.newToGo) << "down " << c.down << " warning " << c.warning;
        EXPECT_EQ(p.BallOnPixel, 1500 + c.rowMove) << "down " << c.down << " warning " << c.warning;
        EXPECT_EQ(p.PenaltyYards, c.penaltyYards) << "down " << c.down << " warning " << c.warning;
        EXPECT_EQ(p.Shown, YardLineFromRow(p.BallOnPixel));
    }
    // Never pushed deeper than row 2600.
    const PenaltyOutcome deep = EnforceTimeCount(3, 10, 2550, true);
    EXPECT_EQ(deep.BallOnPixel, 2600);
    EXPECT_EQ(deep.PenaltyYards, 10);
}

TEST(AfterPlayRulesTest, OffsideMovesTheBallForwardsAndReplaysTheDown) {
    PenaltyOutcome p = EnforceOffside(2, 8, 1500);
    EXPECT_EQ(p.BallOnPixel, 1405);
    EXPECT_EQ(p.YardsToGo, 3);
    EXPECT_EQ(p.Down, 1);
    EXPECT_EQ(p.PenaltyYards, 5);
    p = EnforceOffside(1, 10, 1500);
    EXPECT_EQ(p.Down, 1);
    // Five yards that reach the line to gain give first and 10.
    p = EnforceOffside(3, 4, 1500);
    EXPECT_EQ(p.Down, 1);
    EXPECT_EQ(p.YardsToGo, 10);
    // Never into the end zone.
    EXPECT_EQ(EnforceOffside(1, 10, 600).BallOnPixel, AfterPlayNearLimit);
}

TEST(AfterPlayRulesTest, ComputerConvertChoice) {
    struct Case {
        int16_t quarter, minutes, own, other, choice;
    };
    const Case cases[] = {
        {1, 5, 6, 20, 1},                     // early: always kick
        {3, 1, 6, 20, 1},  {4, 10, 6, 8, 1},  // more than half the quarter left
        {4, 0, 13, 15, 2},                    // 30 seconds left, 2 behind after the touchdown
        {4, 0, 14, 15, 1},                    // 1 behind: the kick ties
        {4, 7, 6, 20, 2},                     // 7 < 7.5 minutes of a 15-minute quarter
        {4, 0, 20, 15, 1}, {5, 3, 20, 22, 2}, // overtime: two ties, one would not
        {5, 3, 20, 21, 2},                    // two wins, one only ties
        {5, 3, 20, 20, 1},                    // the kick already wins
        {6, 3, 20, 25, 1},                    // neither wins nor ties
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputerConvertChoice(c.quarter, c.minutes, 15, c.own, c.other), c.choice)
            << "quarter " << c.quarter << " minutes " << c.minutes << " " << c.own << "-" << c.other;
    }
}

TEST(AfterPlayRulesTest, ComputerRestartChoices) {
    EXPECT_EQ(ComputerScoreScreenChoice(4, 10, 13), 2); // behind in the fourth: own 35
    EXPECT_EQ(ComputerScoreScreenChoice(4, 13, 13), 1);
    EXPECT_EQ(ComputerScoreScreenChoice(3, 0, 13), 1);
    EXPECT_EQ(ComputerKickoffType(4, 10, 18), 2); // 8 behind: onside
    EXPECT_EQ(ComputerKickoffType(4, 10, 17), 1);
    EXPECT_EQ(ComputerKickoffType(3, 0, 30), 1);
}

TEST(AfterPlayRulesTest, FieldGoalTurnoverGivesTheOtherTeamItsOwn35) {
    EXPECT_EQ(FieldGoalTurnoverNewRow(), 1936);
    EXPECT_EQ(FieldGoalTurnoverYardLine(), (YardLine{35, 0}));
}

} // namespace
} // namespace torq::rules
