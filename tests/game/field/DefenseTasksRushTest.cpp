// The pass rush: the nine paths and when each completes, then what a rusher does after it.
#include "TaskFixture.h"
#include "game/field/DefenseTasks.h"
#include <algorithm>

namespace torq {
namespace {

class DefenseRushTest : public testing::TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        ClearAllDefenseMemory();
    }
    // Defence slot 1 lined up at (x, y) facing 5 on the given path, at a fixed speed.
    clsTorqPlayer& Rusher(int route, int x, int y, int speed, int facing = 5) {
        DefensePlay.Assignments(1) = testing::Assign(0, 0, 2, route);
        clsTorqPlayer& r = D(1);
        r.SetPlayer(facing, x, y);
        SetLineUpSpot(r, static_cast<int16_t>(x), static_cast<int16_t>(y));
        r.PSpeed = static_cast<int16_t>(speed);
        // Above PSpeed: a rusher still must not accelerate.
        r.SetBaseSpeed(static_cast<int16_t>(std::max(speed + 1, 20)));
        r.PExcel = 30;
        return r;
    }
    // Runs the rush until it completes; returns the number of frames (calls), -1 if it never
    // completes within `limit`.
    int RushUntilComplete(clsTorqPlayer& r, int limit = 100) {
        for (int frame = 1; frame <= limit; ++frame) {
            RushTask(r);
            if (DefenseMemoryOf(r).RushComplete) return frame;
        }
        return -1;
    }
};

TEST_F(DefenseRushTest, PathsCompleteAtTheirEdges) {
    struct Case {
        int route, speed, startFacing;
        int frames; // the call that finds the path complete (and does not move)
        int endX, endY, facing, action;
    };
    // Lined up at (600, 1000): depth edge Y 1095, shuffle edges X 657 / 543. The diagonal
    // paths run at 27, which is CInt(27 * 0.71) = 19 on each axis, so that they too land on
    // the edge after five steps.
    const Case cases[] = {
        {1, 19, 1, 7, 600, 1114, 1, 11}, // run 5 without turning; 1095 is not past the edge
        {2, 19, 1, 7, 600, 1114, 5, 11}, // face 5, run 5
        {3, 19, 1, 7, 600, 1114, 5, 11},
        {4, 27, 5, 6, 695, 1095, 5, 11}, // run 4 facing 5; 1095 is enough (>=)
        {5, 27, 5, 7, 486, 1114, 6, 11}, // face 6, run 6; 1095 is not past the edge
        {6, 27, 5, 7, 714, 1114, 4, 11}, // face 4, run 4
        {7, 27, 5, 7, 486, 1114, 6, 11}, // as route 5
        {8, 12, 1, 6, 660, 1000, 5, 2},  // shuffle right: 612 ... 660 > 657
        {9, 12, 1, 6, 540, 1000, 5, 2},  // shuffle left: 588 ... 540 < 543
    };
    for (const Case& k : cases) {
        ClearAllDefenseMemory();
        clsTorqPlayer& r = Rusher(k.route, 600, 1000, k.speed, k.startFacing);
        EXPECT_EQ(RushUntilComplete(r), k.frames) << "route " << k.route;
        EXPECT_EQ(r.PCurrentX(), k.endX) << "route " << k.route;
        EXPECT_EQ(r.PCurrentY(), k.endY) << "route " << k.route;
        EXPECT_EQ(r.PDirection(), k.facing) << "route " << k.route;
        EXPECT_EQ(r.CurrentAction(), k.action) << "route " << k.route;
        EXPECT_EQ(r.PSpeed, k.speed) << "route " << k.route; // no acceleration
    }
}

TEST_F(DefenseRushTest, ShuffleSteps) {
    clsTorqPlayer& r = Rusher(8, 600, 1000, 12);
    for (int expected : {612, 624, 636, 648, 660}) {
        RushTask(r);
        EXPECT_EQ(r.PCurrentX(), expected);
        EXPECT_FALSE(DefenseMemoryOf(r).RushComplete);
    }
    RushTask(r);
    EXPECT_TRUE(DefenseMemoryOf(r).RushComplete);
    EXPECT_EQ(r.PCurrentX(), 660);
}

TEST_F(DefenseRushTest, UnknownPathDoesNothing) {
    for (int route : {0, 10, -1}) {
        ClearAllDefenseMemory();
        clsTorqPlayer& r = Rusher(route, 600, 1000, 15);
        EXPECT_EQ(RushUntilComplete(r, 20), -1) << route;
        EXPECT_EQ(r.PCurrentX(), 600);
        EXPECT_EQ(r.PCurrentY(), 1000);
    }
}

class DefenseAfterRushTest : public DefenseRushTest {
protected:
    clsTorqPlayer& CompletedRusher() {
        clsTorqPlayer& r = Rusher(1, 600, 1000, 15);
        DefenseMemoryOf(r).RushComplete = true;
        return r;
    }
};

TEST_F(DefenseAfterRushTest, DeadBallHoldsStill) {
    clsTorqPlayer& r = CompletedRusher();
    PlayState = psDeadBall;
    BallCarrier = &O(7);
    RushTask(r);
    EXPECT_EQ(r.PCurrentX(), 600);
    EXPECT_EQ(r.PCurrentY(), 1000);
    EXPECT_TRUE(window.tackles.empty());
}

TEST_F(DefenseAfterRushTest, KicksKeepHimPushingSlowly) {
    for (int32_t state : {int32_t{psPuntPlay}, int32_t{psFieldGoalPlay}}) {
        clsTorqPlayer& r = CompletedRusher();
        r.SetPDirection(1);
        PlayState = state;
        RushTask(r);
        EXPECT_EQ(r.CurrentAction(), 2);
        EXPECT_EQ(r.PCurrentY(), 1005); // PSpeed - 10 down the field
        EXPECT_EQ(r.PDirection(), 1);   // the push does not turn him
    }
}

TEST_F(DefenseAfterRushTest, StandsWhileAPassIsInTheAir) {
    clsTorqPlayer& r = CompletedRusher();
    PlayState = psPassInAir;
    Ball().BallVisible = true;
    BallCarrier = &O(7);
    RushTask(r);
    EXPECT_EQ(r.CurrentAction(), 3);
    EXPECT_EQ(r.PCurrentY(), 1000);
}

TEST_F(DefenseAfterRushTest, ChasesTheCarrierAndTacklesOnContact) {
    clsTorqPlayer& r = CompletedRusher();
    PlayState = psSnapped;
    clsTorqPlayer& qb = O(7);
    qb.SetPlayer(1, 600, 1100);
    BallCarrier = &qb;
    RushTask(r); // still far: runs at him, and the chase accelerates him (15 + 30 / 3, at most 20)
    EXPECT_EQ(r.PCurrentY(), 1020);
    EXPECT_TRUE(window.tackles.empty());
    qb.SetPlayer(1, 600, 1030);
    RushTask(r);
    ASSERT_EQ(window.tackles.size(), 1u);
    EXPECT_EQ(window.tackles[0], &r);
    EXPECT_EQ(PlayState, psDeadBall);
}

TEST_F(DefenseAfterRushTest, BrokenTackleLeavesThePlayRunning) {
    clsTorqPlayer& r = CompletedRusher();
    PlayState = psCarrierRunning;
    window.tackleSucceeds = false;
    clsTorqPlayer& carrier = O(6);
    carrier.SetPlayer(1, 600, 1010);
    BallCarrier = &carrier;
    RushTask(r);
    EXPECT_EQ(window.tackles.size(), 1u);
    EXPECT_EQ(PlayState, psCarrierRunning);
}

} // namespace
} // namespace torq
