// The numbers of the kicking plays: kick-off rows and targets, the goal rectangle and the
// points of a place kick, the computer's aim, the kick meter and the spots after a kick.
#include "game/flow/AfterPlayRules.h"
#include "game/core/modTorqFootball.h"

#include <gtest/gtest.h>

namespace torq::rules {
namespace {

// KickOffRow gives row 1065 for the opening kick-off and 1160 for both later ones. That is 95
// pixels further, five yards at the 19 pixels a yard the test is named for.
TEST(KickingRulesTest, KickOffRowUses19PixelsToTheYard) {
    EXPECT_EQ(KickOffRow(KickOffBallOnOpening), 1065);
    EXPECT_EQ(KickOffRow(KickOffBallOnTouchDown), 1160);
    EXPECT_EQ(KickOffRow(KickOffBallOnPeriod), 1160);
}

// Seeding with 7 makes the 2000 draws repeat from run to run. Kind 1 must land between rows 2000
// and 2800, and kind 2 between 190 and 290 pixels past the kick-off row. Both must stay between
// columns 350 and 1350.
TEST(KickingRulesTest, KickOffTargetsStayInTheirRanges) {
    SeedRandomNumbers(7);
    bool deepNear = false, deepFar = false;
    for (int i = 0; i < 2000; ++i) {
        const KickTarget deep = KickOffTarget(1, 1065);
        ASSERT_GE(deep.Y, 2000);
        ASSERT_LE(deep.Y, 2800);
        ASSERT_GE(deep.X, 350);
        ASSERT_LE(deep.X, 1350);
        // Reaching within 100 rows of each end shows that the deep draws spread over their whole
        // range rather than bunching.
        deepNear |= deep.Y < 2100;
        deepFar |= deep.Y > 2700;
        const KickTarget onside = KickOffTarget(2, 1065);
        ASSERT_GE(onside.Y, 1065 + 190);
        ASSERT_LE(onside.Y, 1065 + 290);
        ASSERT_GE(onside.X, 350);
        ASSERT_LE(onside.X, 1350);
    }
    EXPECT_TRUE(deepNear && deepFar) << "deep kicks cover their whole range";
}

TEST(KickingRulesTest, GoalRectangleIncludesItsEdges) {
    struct Case {
        int16_t x, y;
        bool in;
    };
    // Each edge of the rectangle counts as inside: columns 760 and 940, rows 425 and 486. One
    // pixel beyond any edge does not.
    const Case cases[] = {{760, 425, true},  {940, 486, true},  {860, 450, true}, {759, 450, false},
                          {941, 450, false}, {860, 424, false}, {860, 487, false}};
    for (const Case& c : cases) EXPECT_EQ(InGoalRectangle(c.x, c.y), c.in) << c.x << "," << c.y;
}

// A good kick scores 3, or 1 with the second argument set. A missed kick scores 1 only below a
// limit on the third argument: 159 gives a single where 160 gives nothing, and with the second
// argument set 100 scores where 400 does not.
TEST(KickingRulesTest, PlaceKickPointsAndSingles) {
    EXPECT_EQ(PlaceKickPoints(true, false, 300), 3);
    EXPECT_EQ(PlaceKickPoints(true, true, 300), 1);
    EXPECT_EQ(PlaceKickPoints(false, false, 159), 1); // a single
    EXPECT_EQ(PlaceKickPoints(false, true, 100), 1);  // a missed convert deep enough
    EXPECT_EQ(PlaceKickPoints(false, false, 160), 0); // returned
    EXPECT_EQ(PlaceKickPoints(false, true, 400), 0);
}

TEST(KickingRulesTest, ComputerFieldGoalAim) {
    // Kicked from straight behind the aiming point, the target is straight on.
    const KickTarget t = ComputerFieldGoalTarget(794, 900, 34, 20);
    EXPECT_EQ(t.X, 794);
    EXPECT_EQ(t.Y, 900 - 680);
    EXPECT_EQ(ComputerFieldGoalTarget(800, 900, 40, 35).Y, 900 - 1400);
    // From either hash mark, near the goal or far from it, the kick's line crosses the posts'
    // middle row at 760 + the kick rating, inside the goal rectangle.
    const struct {
        int16_t X, Y, Kick, D;
    } kicks[] = {{690, 665, 34, 20}, {1035, 665, 34, 35}, {690, 1100, 40, 25}, {1035, 1300, 25, 30}};
    for (const auto& k : kicks) {
        SCOPED_TRACE(::testing::Message() << k.X << "," << k.Y);
        const KickTarget aim = ComputerFieldGoalTarget(k.X, k.Y, k.Kick, k.D);
        EXPECT_EQ(aim.Y, k.Y - k.D * k.Kick);
        // This finds where the line from kicker to aim meets GoalRowMiddle, by similar triangles:
        // the kicker's x plus the aim's run in x, scaled by the share of the rise used up. The 1.0
        // tolerance allows for aim.X being whole pixels.
        const double atGoalRow =
            k.X + static_cast<double>(aim.X - k.X) * (k.Y - GoalRowMiddle) / static_cast<double>(k.Y - aim.Y);
        EXPECT_NEAR(atGoalRow, 760 + k.Kick, 1.0);
        EXPECT_TRUE(InGoalRectangle(static_cast<int16_t>(atGoalRow), GoalRowMiddle));
    }
}

TEST(KickingRulesTest, KickMeterReadings) {
    // Kind 0 falls 10 for each step of the second argument, 1350 - 10 * power, so 35 gives 1000
    // and 134 gives 10. Kind 1 falls 9 for each step of the third, so 54 gives 860 - 9 * 54 = 374,
    // and 55 starts again at 860.
    EXPECT_EQ(KickMeterValue(0, 35, 0), 1000);
    EXPECT_EQ(KickMeterValue(0, 134, 0), 10);
    EXPECT_EQ(KickMeterValue(1, 0, 0), 860);
    EXPECT_EQ(KickMeterValue(1, 0, 10), 770);
    EXPECT_EQ(KickMeterValue(1, 0, 54), 374);
    EXPECT_EQ(KickMeterValue(1, 0, 55), 860);
    EXPECT_EQ(KickMeterValue(2, 35, 10), 0);
}

TEST(KickingRulesTest, KickSpots) {
    // X is held between the hash-mark columns 690 and 1035, and anything between them is left
    // alone. A punt's Y is held at 2585 or less.
    EXPECT_EQ(KickSpotX(600), 690);
    EXPECT_EQ(KickSpotX(862), 862);
    EXPECT_EQ(KickSpotX(1200), 1035);
    EXPECT_EQ(PuntSpotY(2600), 2585); // deep in the own end: from 2585 at most
    EXPECT_EQ(PuntSpotY(1500), 1500);
}

TEST(KickingRulesTest, SpotsAfterKicksStayOffTheGoalLines) {
    // A spot one row short of 525 is moved to 525 for both kinds of play, and one past 2588 is
    // moved back to 2588. Each limited end shows its own YardLine. Row 1500 is not limited and is
    // shown as YardLineFromRow gives it.
    SpotLimitResult r = LimitKickSpot(524, KickReturnNear);
    EXPECT_EQ(r.BallOnPixel, 525);
    EXPECT_EQ(r.Shown, (YardLine{1, 1}));
    r = LimitKickSpot(514, PunterDownedNear);
    EXPECT_EQ(r.BallOnPixel, 515);
    r = LimitKickSpot(2589, KickReturnNear);
    EXPECT_EQ(r.BallOnPixel, 2588);
    EXPECT_EQ(r.Shown, (YardLine{1, 0}));
    r = LimitKickSpot(1500, KickReturnNear);
    EXPECT_FALSE(r.Limited);
    EXPECT_EQ(r.BallOnPixel, 1500);
    EXPECT_EQ(r.Shown, YardLineFromRow(1500));
}

TEST(KickingRulesTest, ReturnerScoresOnlyInTheTopEndZone) {
    // Only rows 166 to 494, both ends included, count as the scoring end zone; row 2700 does not.
    EXPECT_TRUE(ReturnerInScoringEndZone(494));
    EXPECT_TRUE(ReturnerInScoringEndZone(166));
    EXPECT_FALSE(ReturnerInScoringEndZone(495));
    EXPECT_FALSE(ReturnerInScoringEndZone(165));
    EXPECT_FALSE(ReturnerInScoringEndZone(2700));
}

} // namespace
} // namespace torq::rules

namespace torq::rules {
namespace {

TEST(KickingRulesTest, KickMeterNeedlesSwingBetweenTheirEnds) {
    // Power rises 6 a step: 6 after one step and 120 after twenty. It stops at 125 rather than
    // 126, then falls 6 a step down to 11, stops at 10 and turns up again to 16.
    KickMeterNeedles n;
    n.StepPower();
    EXPECT_EQ(n.Power, 6);
    EXPECT_EQ(KickMeterValue(0, n.Power, 0), 1290); // the first step is the longest kick
    for (int i = 0; i < 19; ++i) n.StepPower();
    EXPECT_EQ(n.Power, 120);
    n.StepPower();
    EXPECT_EQ(n.Power, 125);
    EXPECT_EQ(KickMeterValue(0, n.Power, 0), 100);
    n.StepPower();
    EXPECT_EQ(n.Power, 119);
    for (int i = 0; i < 18; ++i) n.StepPower();
    EXPECT_EQ(n.Power, 11);
    n.StepPower();
    EXPECT_EQ(n.Power, 10);
    n.StepPower();
    EXPECT_EQ(n.Power, 16);

    // Accuracy rises by the same 6 a step but reaches 126 before it turns down. Stepping it leaves
    // Power at 16.
    for (int i = 0; i < 21; ++i) n.StepAccuracy();
    EXPECT_EQ(n.Accuracy, 126);
    n.StepAccuracy();
    EXPECT_EQ(n.Accuracy, 120);
    EXPECT_EQ(n.Power, 16) << "the needles move on their own";
}

} // namespace
} // namespace torq::rules
