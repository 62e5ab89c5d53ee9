// Pursuit: the straight chase steered by the tables on hand-worked geometries, and the
// intercept course, one frame at a time and over whole runs.
#include "TaskFixture.h"
#include "game/field/DefenseTasks.h"

namespace torq {
namespace {

class DefenseChaseTest : public testing::TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        ClearAllDefenseMemory();
    }
    // A chaser of the defence and a target of the offence on given spots, nobody else near.
    clsTorqPlayer& Chaser(int x, int y, int speed, int facing) {
        clsTorqPlayer& c = D(9);
        c.SetPlayer(facing, x, y);
        c.PSpeed = static_cast<int16_t>(speed);
        c.SetBaseSpeed(static_cast<int16_t>(speed)); // no acceleration
        c.VXx = 0;
        c.VXy = 0;
        return c;
    }
    clsTorqPlayer& Target(int x, int y, bool moving) {
        clsTorqPlayer& t = O(6);
        t.SetPlayer(1, x, y);
        t.IsMoving = moving;
        BallCarrier = &t;
        return t;
    }
};

TEST_F(DefenseChaseTest, ComputerCarrierIsRunAtStraightWithContactInReach) {
    // Not marked moving: straight at him; contact once he lies in the reach box.
    clsTorqPlayer& t = Target(500, 1025, false);
    clsTorqPlayer& c = Chaser(500, 1000, 20, 5);
    EXPECT_TRUE(aChasePlayer(c));
    EXPECT_EQ(c.PCurrentX(), 500);
    EXPECT_EQ(c.PCurrentY(), 1020);
    EXPECT_EQ(c.CurrentAssignment, 10);
    EXPECT_EQ(c.CurrentAction(), 11);

    t.SetPlayer(1, 500, 1200);
    EXPECT_FALSE(aChasePlayer(c));
    EXPECT_EQ(c.PCurrentY(), 1040);
}

TEST_F(DefenseChaseTest, MovingTargetSteersByTheTables) {
    struct Case {
        int cx, cy, facing;
        int expectedFacing, expectedX, expectedY;
        int h, v;
    };
    // Target at (500, 1000); chaser speed 10.
    const Case cases[] = {
        {550, 1000, 3, 7, 540, 1000, 1, 3}, // right, level along: facing right reverses
        {550, 1000, 1, 8, 543, 993, 1, 3},  // facing up turns to up-left: CInt(7.1) = 7 each way
        {450, 1100, 1, 1, 450, 1090, 2, 1}, // left and below (6): facing up is within 45 of 2
        {450, 1100, 5, 3, 460, 1100, 2, 1}, // diagonal situation, three steps off: 90 degrees
        {500, 900, 1, 5, 500, 910, 3, 2},   // level across, above (1): facing up reverses
    };
    for (const Case& k : cases) {
        ClearAllDefenseMemory();
        Target(500, 1000, true);
        clsTorqPlayer& c = Chaser(k.cx, k.cy, 10, k.facing);
        EXPECT_FALSE(aChasePlayer(c));
        EXPECT_EQ(c.PDirection(), k.expectedFacing) << k.cx << "," << k.cy;
        EXPECT_EQ(c.PCurrentX(), k.expectedX) << k.cx << "," << k.cy;
        EXPECT_EQ(c.PCurrentY(), k.expectedY) << k.cx << "," << k.cy;
        EXPECT_EQ(DefenseMemoryOf(c).ChaseH, k.h);
        EXPECT_EQ(DefenseMemoryOf(c).ChaseV, k.v);
    }
}

TEST_F(DefenseChaseTest, LevelOnBothAxesRunsStraightAndReportsContactInReach) {
    Target(500, 1000, true);
    clsTorqPlayer& c = Chaser(510, 990, 20, 5);
    EXPECT_TRUE(aChasePlayer(c));
    EXPECT_EQ(c.PCurrentX(), 496);
    EXPECT_EQ(c.PCurrentY(), 1004);
}

TEST_F(DefenseChaseTest, LevelOnBothAxesOutOfReachKeepsThePreviousAlongRelation) {
    Target(500, 1000, true);
    clsTorqPlayer& c = Chaser(530, 970, 5, 5);
    DefenseMemoryOf(c).ChaseV = 2; // he was above the target last frame
    EXPECT_FALSE(aChasePlayer(c));
    // Straight step to (526, 974) facing 6, then situation A(3, 2) = 1, turn T(1, 6) = 6 and
    // a diagonal step of 5, CInt(3.55) = 4 on each axis.
    EXPECT_EQ(c.PCurrentX(), 522);
    EXPECT_EQ(c.PCurrentY(), 978);
    EXPECT_EQ(c.PDirection(), 6);
    EXPECT_EQ(DefenseMemoryOf(c).ChaseV, 2);
}

TEST_F(DefenseChaseTest, FirstChaseOfALevelChaserHasNoSituationAndFacesUp) {
    // v is still 0: A(3, 0) = 0, and a facing of 0 becomes 1.
    Target(500, 1000, true);
    clsTorqPlayer& c = Chaser(530, 970, 5, 5);
    EXPECT_FALSE(aChasePlayer(c));
    EXPECT_EQ(c.PDirection(), 1);
    EXPECT_EQ(c.PCurrentX(), 526);
    EXPECT_EQ(c.PCurrentY(), 969);
}

TEST_F(DefenseChaseTest, ChasesAGivenPlayerInsteadOfTheCarrier) {
    Target(500, 1000, false);
    clsTorqPlayer& other = O(8);
    other.SetPlayer(1, 800, 1000);
    other.IsMoving = false;
    clsTorqPlayer& c = Chaser(700, 1000, 20, 5);
    aChasePlayer(c, &other);
    EXPECT_EQ(c.PCurrentX(), 720);
}

// ---- The intercept course -------------------------------------------------------------

struct FarCase {
    const char* name;
    int cx, cy, speed, facing; // the chaser
    int tx, ty, vx, vy;        // the target and his last step
    int expectedX, expectedY, expectedFacing;
};

// One frame of the course: the aim is the target's spot plus his last step v times the
// smallest t >= 0 with |d + v t| = s t (at most 30), d the gap and s the chaser's speed, then
// one MovePlayerTo step.
TEST_F(DefenseChaseTest, InterceptCourseOnKnownGeometries) {
    const FarCase cases[] = {
        // Standing still: the aim is his spot, 16 straight down.
        {"standing below", 500, 1000, 16, 1, 500, 1100, 0, 0, 500, 1016, 5},
        // Standing off at 45 degrees: round(16 cos 45) = 11 each way.
        {"standing diagonal", 500, 1000, 16, 1, 600, 1100, 0, 0, 511, 1011, 4},
        {"standing level", 500, 1000, 16, 3, 400, 1000, 0, 0, 484, 1000, 7},
        // 160 to the right, running 12 up a frame, chaser 20: 160^2 + (12 t)^2 = (20 t)^2
        // gives t = 10, the aim (660, 880); the course (160, -120) is a 3-4-5 triangle, so
        // the step is (16, -12).
        {"crossing up", 500, 1000, 20, 5, 660, 1000, 0, -12, 516, 988, 2},
        // The same run 640 to the right meets him at t = 40; the look-ahead stops at 30, the
        // aim (1140, 640): atan(360 / 640) = 29.4 degrees, round(17.4) = 17, round(9.8) = 10.
        {"far crossing", 500, 1000, 20, 5, 1140, 1000, 0, -12, 517, 990, 2},
        // Faster than the chaser and running away: both roots are negative, so he runs at
        // the spot: atan(200 / 100) = 63.4 degrees, round(7.2) = 7, round(14.3) = 14.
        {"faster, running away", 500, 1000, 16, 5, 600, 800, 0, -24, 507, 986, 2},
        // Faster and running across in front: no real root, the same step at the spot.
        {"faster, across", 500, 1000, 16, 5, 600, 800, -24, 0, 507, 986, 2},
    };
    for (const FarCase& k : cases) {
        ClearAllDefenseMemory();
        clsTorqPlayer& t = Target(k.tx, k.ty, false);
        t.VXx = static_cast<int16_t>(k.vx);
        t.VXy = static_cast<int16_t>(k.vy);
        clsTorqPlayer& c = Chaser(k.cx, k.cy, k.speed, k.facing);
        EXPECT_FALSE(aChasePlayer_Far(c)) << k.name;
        EXPECT_EQ(c.PCurrentX(), k.expectedX) << k.name;
        EXPECT_EQ(c.PCurrentY(), k.expectedY) << k.name;
        EXPECT_EQ(c.PDirection(), k.expectedFacing) << k.name;
        EXPECT_EQ(c.CurrentAssignment, 10) << k.name;
        EXPECT_EQ(c.CurrentAction(), 11) << k.name;
        EXPECT_EQ(t.PCurrentX(), k.tx) << k.name << ": the target is not moved";
    }
}

TEST_F(DefenseChaseTest, InterceptReportsContactOnceTheTargetIsInReach) {
    struct Case {
        int ty, vy;
        bool contact;
        int endY;
    };
    // Chaser at (500, 1000), speed 20: his reach is X +- 20, Y - 20 to Y + 30.
    const Case cases[] = {
        {1002, 0, true, 1000},  // two pixels off: within a step, he stays and has him
        {1045, 0, true, 1020},  // one step to 1020 puts 1045 in reach
        {1050, 0, true, 1020},  // ... and 1050, the edge
        {1051, 0, false, 1020}, // not 1051
        // Running at him at 12: t = 1.9, the aim 1037.5 rounds to 1038; contact is judged on
        // where he is, 1060, which the step to 1020 does not reach.
        {1060, -12, false, 1020},
    };
    for (const Case& k : cases) {
        clsTorqPlayer& t = Target(500, k.ty, false);
        t.VXx = 0;
        t.VXy = static_cast<int16_t>(k.vy);
        clsTorqPlayer& c = Chaser(500, 1000, 20, 5);
        EXPECT_EQ(aChasePlayer_Far(c), k.contact) << k.ty;
        EXPECT_EQ(c.PCurrentX(), 500) << k.ty;
        EXPECT_EQ(c.PCurrentY(), k.endY) << k.ty;
    }
    EXPECT_TRUE(window.tackles.empty()) << "the tackle is the caller's";
}

// A slow starter speeds up by a third of PExcel a frame, once, and the course is worked out
// for the speed he then runs at.
TEST_F(DefenseChaseTest, InterceptAcceleratesOnceAFrame) {
    Target(500, 1200, false);
    clsTorqPlayer& c = Chaser(500, 1000, 12, 5);
    c.SetBaseSpeed(20);
    c.PExcel = 6;
    for (int expected : {14, 16, 18, 20, 20}) {
        const int y = c.PCurrentY();
        aChasePlayer_Far(c);
        EXPECT_EQ(c.PSpeed, expected);
        EXPECT_EQ(c.PCurrentY() - y, expected) << "he steps at the speed he has reached";
    }
}

// Whole runs: the target keeps his line and pace, the chaser runs the course each frame.
// He has the target in reach no later than the frame the course foresaw, and sooner than a
// twin who runs at the target's spot every frame.
TEST_F(DefenseChaseTest, InterceptMeetsATargetRunningStraightSoonerThanRunningAtHim) {
    struct Case {
        const char* name;
        int cx, cy, speed;
        int tx, ty, facing, step;
        int foreseen; // the frame the solution of |d + v t| = s t gives, rounded up
    };
    const Case cases[] = {
        // d = (300, 200), v = (0, -16), s = 20: 144 t^2 + 6400 t - 130000 = 0, t = 15.1.
        {"up the field, slower", 700, 1200, 20, 1000, 1400, 1, 16, 16},
        // Straight below him and running across: d = (0, 200), v = (16, 0):
        // 144 t^2 = 40000, t = 16.7.
        {"across the field", 700, 1000, 20, 700, 1200, 3, 16, 17},
        // As fast as the chaser: d = (300, 300), v = (0, -20): -12000 t + 180000 = 0, t = 15.
        // Run at, he would never close.
        {"up the sideline, as fast", 900, 1000, 20, 1200, 1300, 1, 20, 15},
    };
    constexpr int Limit = 40;
    for (const Case& k : cases) {
        auto run = [&](bool intercept) {
            ClearAllDefenseMemory();
            clsTorqPlayer& t = Target(k.tx, k.ty, false);
            t.MovePlayer(k.facing, 0); // his previous spot is this one
            clsTorqPlayer& c = Chaser(k.cx, k.cy, k.speed, 5);
            for (int frame = 1; frame <= Limit; ++frame) {
                t.MovePlayer(k.facing, k.step);
                if (intercept) {
                    if (aChasePlayer_Far(c)) return frame;
                } else {
                    c.MovePlayerTo(t.PCurrentX(), t.PCurrentY());
                    if (c.InReachOf(t.PCurrentX(), t.PCurrentY())) return frame;
                }
            }
            return Limit + 1;
        };
        const int course = run(true);
        const int straight = run(false);
        EXPECT_LE(course, k.foreseen) << k.name;
        EXPECT_LT(course, straight) << k.name;
    }
}

TEST_F(DefenseChaseTest, InterceptStandingOnTheCarrierIsContact) {
    Target(500, 1000, false);
    clsTorqPlayer& c = Chaser(500, 1000, 16, 1);
    EXPECT_TRUE(aChasePlayer_Far(c));
}

TEST_F(DefenseChaseTest, NoCarrierNoChase) {
    BallCarrier = nullptr;
    clsTorqPlayer& c = Chaser(500, 1000, 16, 1);
    EXPECT_FALSE(aChasePlayer_Far(c));
    EXPECT_FALSE(aChasePlayer(c));
    EXPECT_EQ(c.PCurrentY(), 1000);
}

} // namespace
} // namespace torq
