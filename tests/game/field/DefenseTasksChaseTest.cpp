// Pursuit: the straight chase steered by the tables, and the intercept course with its
// fall-backs, on hand-worked geometries.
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
        {550, 1000, 1, 8, 540, 990, 1, 3},  // facing up turns to up-left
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
    // Straight step to (526, 974) facing 6, then situation A(3, 2) = 1, turn T(1, 6) = 6.
    EXPECT_EQ(c.PCurrentX(), 521);
    EXPECT_EQ(c.PCurrentY(), 979);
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
    int cx, cy, vx, vy, speed, facing;
    int tx, ty;
    int expectedX, expectedY, expectedFacing;
};

TEST_F(DefenseChaseTest, InterceptCourseOnKnownGeometries) {
    const FarCase cases[] = {
        // Straight below, no velocity: r2 = -4 (t 25); the jump (500.5, 1004.5) rounds to even
        // (500, 1004); level across and above: A(3, 2) = 1, T(1, 5) = 5, then 16 down.
        {"below", 500, 1000, 0, 0, 16, 5, 500, 1100, 500, 1020, 5},
        // Diagonal: shift (2.83, -2.83), jump to (503, 1003); left and above: A(2, 2) = 8,
        // facing 4 stays 4; 16 down-right.
        {"diagonal", 500, 1000, 0, 0, 16, 4, 600, 1100, 519, 1019, 4},
        // Level along (dy = 0), target to the left: r2 = -4, jump to round(496.5) = 496;
        // right of the target and level: A(1, 3) = 3, facing 3 reverses to 7; 16 left.
        {"level along", 500, 1000, 0, 0, 16, 3, 400, 1000, 480, 1000, 7},
    };
    for (const FarCase& k : cases) {
        ClearAllDefenseMemory();
        Target(k.tx, k.ty, true);
        clsTorqPlayer& c = Chaser(k.cx, k.cy, k.speed, k.facing);
        c.VXx = static_cast<int16_t>(k.vx);
        c.VXy = static_cast<int16_t>(k.vy);
        EXPECT_FALSE(aChasePlayer_Far(c)) << k.name;
        EXPECT_EQ(c.PCurrentX(), k.expectedX) << k.name;
        EXPECT_EQ(c.PCurrentY(), k.expectedY) << k.name;
        EXPECT_EQ(c.PDirection(), k.expectedFacing) << k.name;
        EXPECT_EQ(c.CurrentAssignment, 10) << k.name;
        EXPECT_EQ(c.CurrentAction(), 11) << k.name;
    }
}

TEST_F(DefenseChaseTest, InterceptWithinAFramePutsHimOnTheCarrierWithoutContact) {
    // Two pixels below: t = 0.5 < 1.
    Target(500, 1002, true);
    clsTorqPlayer& c = Chaser(500, 1000, 16, 5);
    EXPECT_FALSE(aChasePlayer_Far(c));
    EXPECT_EQ(c.PCurrentX(), 500);
    EXPECT_EQ(c.PCurrentY(), 1002);
    EXPECT_TRUE(window.tackles.empty());
}

// Where the course has no usable root, the chaser does exactly what aChasePlayer does.
TEST_F(DefenseChaseTest, InterceptFallsBackToTheStraightChase) {
    const FarCase cases[] = {
        // Moving 10 right last frame with the target dead ahead of that lead: D < 0.
        {"no real root", 590, 1000, 10, 0, 12, 1, 600, 800, 0, 0, 0},
        // No velocity and the target above: both roots give a negative or later time.
        {"only negative times", 500, 1000, 0, 0, 16, 1, 500, 800, 0, 0, 0},
        // No velocity and the target level to the right (dy = 0): t1 = 25 is not below t2.
        {"level to the right", 500, 1000, 0, 0, 16, 1, 650, 1000, 0, 0, 0},
    };
    for (bool moving : {false, true}) {
        for (const FarCase& k : cases) {
            ClearAllDefenseMemory();
            Target(k.tx, k.ty, moving);
            clsTorqPlayer& twin = D(10);
            twin.SetPlayer(k.facing, k.cx, k.cy);
            twin.PSpeed = static_cast<int16_t>(k.speed);
            twin.SetBaseSpeed(twin.PSpeed);
            const bool expected = aChasePlayer(twin);
            clsTorqPlayer& c = Chaser(k.cx, k.cy, k.speed, k.facing);
            c.VXx = static_cast<int16_t>(k.vx);
            c.VXy = static_cast<int16_t>(k.vy);
            EXPECT_EQ(aChasePlayer_Far(c), expected) << k.name;
            EXPECT_EQ(c.PCurrentX(), twin.PCurrentX()) << k.name << " moving " << moving;
            EXPECT_EQ(c.PCurrentY(), twin.PCurrentY()) << k.name << " moving " << moving;
            EXPECT_EQ(c.PDirection(), twin.PDirection()) << k.name << " moving " << moving;
        }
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
