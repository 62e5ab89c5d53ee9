// Pass routes, run paths with the hand-off, and running to daylight.
#include "TaskFixture.h"

namespace torq::testing {
namespace {

class OffenceRoutesTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        LineUp();
        ClearDefence();
    }
    // Runs the receiver's task until he stops moving; returns the frames it took.
    int RunUntilStill(clsTorqPlayer& p, int maxFrames = 200) {
        for (int f = 1; f <= maxFrames; ++f) {
            const int x = p.PCurrentX(), y = p.PCurrentY();
            aMinorTaskPassRoute(p);
            if (p.PCurrentX() == x && p.PCurrentY() == y) return f;
        }
        return -1;
    }
};

struct RouteCase {
    int route;
    int startX, startY;
    int endX, endY; // where he stops, speed 20, LOS 1500
};

// Straight steps are 20, diagonal ones CInt(20 * 0.71) = 14 on each axis: 29 of them take
// X from 1000 past 1399 (1392 is not, 1406 is) and from 700 below 301 (308, then 294).
TEST_F(OffenceRoutesTest, EachRouteFinishesAtItsEdgeFacingTheQuarterback) {
    const RouteCase table[] = {
        {1, 1000, 1500, 1406, 1094}, // up-right until X > 1399
        {1, 994, 1500, 1400, 1094},  // ... 1400 is past it
        {2, 700, 1500, 294, 1094},   // up-left until X < 301
        {3, 1000, 1500, 1400, 1400}, // 100 up, then right
        {4, 600, 1500, 260, 1400},   // 100 up, then left until X < 276
        {5, 1000, 1500, 1400, 1300}, // 200 up, then right
        {6, 600, 1500, 260, 1300},
        {7, 1000, 1500, 1406, 954}, // 140 up (to 1360), then up-right
        {8, 700, 1500, 294, 954},
        {3, 1420, 1500, 1420, 1400}, // already past the edge: stops once at depth
    };
    clsTorqPlayer& qb = O(7);
    for (const auto& row : table) {
        SCOPED_TRACE(row.route * 10000 + row.startX);
        clsTorqPlayer& p = O(9);
        OffensePlay.Assignments(9).Route = static_cast<int16_t>(row.route);
        p.SetPlayer(1, row.startX, row.startY);
        p.SetIsOutofBounds(true); // no reports from the sideline in this table
        EXPECT_GT(RunUntilStill(p), 0);
        EXPECT_EQ(p.PCurrentX(), row.endX);
        EXPECT_EQ(p.PCurrentY(), row.endY);
        EXPECT_EQ(p.CurrentAction(), 3);
        EXPECT_EQ(p.PDirection(), FacingToward(qb.PCurrentX() - row.endX, row.endY - qb.PCurrentY(), 0));
    }
}

TEST_F(OffenceRoutesTest, DeepRouteRunsToTheEndLineAndOnlyTurns) {
    clsTorqPlayer& p = O(11); // route 9 from (1252, 1500)
    p.SetIsOutofBounds(true);
    EXPECT_GT(RunUntilStill(p, 100), 0);
    EXPECT_EQ(p.PCurrentY(), 160); // first Y below 166
    EXPECT_EQ(p.PCurrentX(), 1252);
    EXPECT_EQ(p.CurrentAction(), 11); // he keeps the running pose
    EXPECT_EQ(p.PDirection(), 5);     // towards the quarterback, far below
}

TEST_F(OffenceRoutesTest, ReceiverWithTheBallRunsLaneOneAtEightyPercent) {
    clsTorqPlayer& p = O(10);
    p.PHasBall = true;
    ReturnLane = 3; // not used by a receiver: always lane 1
    aMinorTaskPassRoute(p);
    EXPECT_EQ(p.PDirection(), 2);
    // 80 percent of 20 is 16; up-right that is CInt(16 * 0.71) = 11 on each axis.
    EXPECT_EQ(p.PCurrentX(), 682 + 11);
    EXPECT_EQ(p.PCurrentY(), 1515 - 11);
}

TEST_F(OffenceRoutesTest, UnknownRouteDoesNothing) {
    OffensePlay.Assignments(9).Route = 12;
    clsTorqPlayer& p = O(9);
    aMinorTaskPassRoute(p);
    EXPECT_EQ(p.PCurrentX(), 1042);
    EXPECT_EQ(p.PCurrentY(), 1515);
}

struct DaylightCase {
    int lane, target, x;
    int facing;
};

TEST_F(OffenceRoutesTest, DaylightDirectionsByLaneAndSideline) {
    const DaylightCase table[] = {
        {1, 0, 900, 2},  {1, 0, 1400, 1}, {2, 0, 900, 1}, {3, 0, 900, 8}, {3, 0, 300, 1}, {1, 1, 900, 4},
        {1, 1, 1400, 5}, {2, 1, 900, 5},  {3, 1, 900, 6}, {3, 1, 300, 5}, {4, 0, 900, 7}, // no such lane: the
                                                                                          // facing he had
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.lane * 10000 + row.target * 1000 + row.x);
        clsTorqPlayer& p = O(6);
        p.SetPlayer(7, row.x, 1200);
        p.PSpeed = 20;
        aRunToDayLight(p, row.lane, row.target);
        EXPECT_EQ(p.PDirection(), row.facing);
        EXPECT_EQ(p.CurrentAction(), 11);
        // 80 percent of 20 is 16 straight, CInt(16 * 0.71) = 11 on each axis on a diagonal.
        const FacingStep step = StepOfFacing(row.facing);
        const int d = step.X != 0 && step.Y != 0 ? 11 : 16;
        EXPECT_EQ(p.PCurrentX(), row.x + step.X * d);
        EXPECT_EQ(p.PCurrentY(), 1200 + step.Y * d);
    }
}

class OffenceRunRoutesTest : public OffenceRoutesTest {
protected:
    void SetUp() override {
        OffenceRoutesTest::SetUp();
        OffensePlay.PlayType = 1;
        OffensePlay.Assignments(6).Task = 3;
        O(7).PHasBall = true;
        BallCarrier = &O(7);
        PlayState = psSnapped;
    }
};

TEST_F(OffenceRunRoutesTest, QuarterbackWalksToTheRunnerAndHandsOff) {
    clsTorqPlayer& runner = O(6); // (802, 1560)
    clsTorqPlayer& qb = O(7);     // (862, 1530)
    aMinorTaskRunRoutes(runner);
    EXPECT_EQ(runner.PCurrentX(), 802); // the runner waits
    EXPECT_EQ(qb.CurrentAction(), 8);
    EXPECT_LT(qb.PCurrentX(), 862);
    EXPECT_FALSE(runner.PHasBall);
    int frames = 1;
    while (!runner.PHasBall && frames < 20) {
        aMinorTaskRunRoutes(runner);
        ++frames;
    }
    ASSERT_TRUE(runner.PHasBall);
    EXPECT_FALSE(qb.PHasBall);
    EXPECT_FALSE(qb.PUserControlled);
    EXPECT_EQ(qb.CurrentAction(), 3);
    EXPECT_EQ(BallCarrier, &runner);
    EXPECT_EQ(PlayState, psCarrierRunning);
    EXPECT_FALSE(runner.PUserControlled); // a computer team
    ASSERT_FALSE(window.cameraPlayers.empty());
    EXPECT_EQ(window.cameraPlayers.back(), &runner);
}

TEST_F(OffenceRunRoutesTest, ArcadeRunnerTakesOverTheControls) {
    Teams(OffenseTeam).PlayMode = 0;
    clsTorqPlayer& runner = O(6);
    O(7).SetPlayer(1, runner.PCurrentX() + 5, runner.PCurrentY());
    aMinorTaskRunRoutes(runner);
    EXPECT_TRUE(runner.PHasBall);
    EXPECT_TRUE(runner.PUserControlled);
}

struct RunPathCase {
    int route;
    int dx;    // X - LineUpX
    bool deep; // Y < LOS - 200
    int facing;
};

TEST_F(OffenceRunRoutesTest, RunPathsTurnAtTheirMarks) {
    ReturnLane = 2; // daylight straight up
    const RunPathCase table[] = {
        {1, 60, false, 4},  {1, 61, false, 1},  {1, 61, true, 1},    {2, -60, false, 6},  {2, -61, false, 1},
        {3, 0, false, 4},   {3, 61, false, 2},  {3, 61, true, 1},    {4, -61, false, 8},  {5, 61, false, 3},
        {5, 140, false, 3}, {5, 141, false, 2}, {6, -61, false, 7},  {6, -141, false, 8}, {6, -141, true, 1},
        {7, 260, false, 3}, {7, 261, false, 2}, {8, -260, false, 7}, {8, -261, false, 8},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.route * 10000 + row.dx * 10 + row.deep);
        clsTorqPlayer& p = O(6);
        OffensePlay.Assignments(6).Route = static_cast<int16_t>(row.route);
        p.PHasBall = true;
        const int y = row.deep ? 1299 : 1300;
        p.SetPlayer(3, 800 + row.dx, y);
        SetLineUpSpot(p, 800, 1560);
        aMinorTaskRunRoutes(p);
        EXPECT_EQ(p.PDirection(), row.facing);
        EXPECT_EQ(p.CurrentAction(), 11);
        // Daylight runs at 80 percent: 16 straight; a diagonal covers CInt(0.71 d) on each
        // axis, 14 of 20 and 11 of 16.
        const FacingStep step = StepOfFacing(row.facing);
        const bool diagonal = step.X != 0 && step.Y != 0;
        const int d = row.deep ? (diagonal ? 11 : 16) : (diagonal ? 14 : 20);
        EXPECT_EQ(p.PCurrentX(), 800 + row.dx + step.X * d);
        EXPECT_EQ(p.PCurrentY(), y + step.Y * d);
    }
}

TEST_F(OffenceRunRoutesTest, SweepsTurnUpfieldAtTheSideline) {
    OffensePlay.Assignments(6).Route = 7;
    clsTorqPlayer& p = O(6);
    p.PHasBall = true;
    SetLineUpSpot(p, 1100, 1560);
    p.SetPlayer(3, 1401, 1300);
    aMinorTaskRunRoutes(p);
    EXPECT_EQ(p.PDirection(), 1);
    OffensePlay.Assignments(6).Route = 8;
    SetLineUpSpot(p, 600, 1560);
    p.SetPlayer(7, 274, 1300);
    aMinorTaskRunRoutes(p);
    EXPECT_EQ(p.PDirection(), 1);
}

TEST_F(OffenceRunRoutesTest, StraightDiveKeepsHisFacingUntilDeep) {
    OffensePlay.Assignments(6).Route = 9;
    clsTorqPlayer& p = O(6);
    p.PHasBall = true;
    p.SetPlayer(5, 800, 1400);
    aMinorTaskRunRoutes(p);
    EXPECT_EQ(p.PDirection(), 5);
    EXPECT_EQ(p.PCurrentY(), 1380);
    EXPECT_EQ(p.CurrentAction(), 11);
}

TEST_F(OffenceRunRoutesTest, CarrierPastTheLineMakesItARunningPlay) {
    OffensePlay.Assignments(6).Route = 9;
    clsTorqPlayer& p = O(6);
    p.PHasBall = true;
    p.SetPlayer(1, 800, 1501);
    aMinorTaskRunRoutes(p); // to 1481: 19 past the line is not yet more than 19
    EXPECT_EQ(PlayState, psSnapped);
    p.SetPlayer(1, 800, 1500);
    aMinorTaskRunRoutes(p); // to 1480
    EXPECT_EQ(PlayState, psCarrierRunning);
}

} // namespace
} // namespace torq::testing
