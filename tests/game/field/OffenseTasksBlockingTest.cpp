// The blocking dispatch and the four blocks.
#include "TaskFixture.h"

namespace torq::testing {
namespace {

class OffenceBlockingTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        LineUp();
        ClearDefence();
    }
};

struct BlockerCase {
    const char* name;
    int slot, route, playType;
    int dx, dy; // his move in one frame with nobody near
    int action, facing;
};

TEST_F(OffenceBlockingTest, DispatchPicksTheBlockBySlotRouteAndPlayType) {
    // Blocker at (700, 1500) facing 1 on a LOS of 1500, speed 20.
    const BlockerCase table[] = {
        {"line pass block steps back", 2, 1, 0, 0, 20, 3, 1},
        {"left tackle pass block faces up-left", 1, 2, 0, 0, 20, 3, 8},
        {"right tackle pass block faces up-right", 5, 1, 0, 0, 20, 3, 2},
        {"line run block drives upfield", 2, 1, 1, 0, -20, 1, 1},
        {"back on route 1 run blocks: only looks", 12, 1, 1, 0, 0, 3, 1},
        {"back on route 2 blocks the closest: only looks", 12, 2, 0, 0, 0, 3, 1},
        {"pull on a run play goes upfield first", 2, 4, 1, 0, -20, 11, 1},
        {"pull on a pass play past the line runs its lane", 2, 3, 0, -20, 0, 11, 7},
        {"pull on route 5 runs right", 4, 5, 0, 20, 0, 11, 3},
        {"pull with no lane on a pass play does nothing", 4, 7, 0, 0, 0, 3, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        OffensePlay.PlayType = static_cast<int16_t>(row.playType);
        OffensePlay.Assignments(row.slot).Task = 0;
        OffensePlay.Assignments(row.slot).Route = static_cast<int16_t>(row.route);
        clsTorqPlayer& p = O(row.slot);
        p.SetCurrentAction(3);
        p.SetPlayer(1, 700, 1500);
        SetLineUpSpot(p, 700, 1500);
        aMajorTasks(p);
        EXPECT_EQ(p.PCurrentX() - 700, row.dx);
        EXPECT_EQ(p.PCurrentY() - 1500, row.dy);
        if (row.action != 1) EXPECT_EQ(p.CurrentAction(), row.action);
        EXPECT_EQ(p.PDirection(), row.facing);
    }
}

TEST_F(OffenceBlockingTest, PassProtectionSetsAtItsDepthBehindTheLine) {
    // The centre sets 20 behind the line, the others 40; each frame one step of PSpeed.
    struct Row {
        int slot, depth;
    } rows[] = {{3, 20}, {2, 40}};
    for (const auto& row : rows) {
        clsTorqPlayer& p = O(row.slot);
        p.SetPlayer(1, 862, 1500);
        std::vector<int> ys;
        for (int f = 0; f < 5; ++f) {
            aPassBlock(p);
            ys.push_back(p.PCurrentY());
        }
        SCOPED_TRACE(row.slot);
        EXPECT_EQ(ys.back(), 1500 + row.depth);
        EXPECT_EQ(p.PFrameNumber, 1); // stepping back does not animate
    }
}

TEST_F(OffenceBlockingTest, PassBlockerMeetsTheFirstRusherInHisBox) {
    clsTorqPlayer& blocker = O(2);
    blocker.SetPlayer(1, 862, 1540);
    blocker.PStrength = 40; // wins every contest
    clsTorqPlayer& rusher = D(3);
    rusher.SetPlayer(5, 872, 1521); // on the box's edges (X + 10, Y - 19)
    aPassBlock(blocker);
    EXPECT_EQ(rusher.CurrentAction(), 13);
    EXPECT_EQ(rusher.StopDelay, 25);

    clsTorqPlayer& other = D(4);
    other.SetPlayer(5, 873, 1540); // one pixel outside
    other.StopDelay = 0;
    rusher.SetPlayer(5, 400, 400);
    aPassBlock(blocker);
    EXPECT_NE(other.CurrentAction(), 13);
}

TEST_F(OffenceBlockingTest, ClosestPlayerBlockRunsAtTheNearestOpponentInTheBoxThenBlocks) {
    clsTorqPlayer& blocker = O(12);
    blocker.SetPlayer(1, 900, 1500);
    blocker.PStrength = 40;
    // Slot 5 at the box corner (X + 50, Y - 95) comes first by slot, slot 9 is nearer.
    D(5).SetPlayer(5, 950, 1405);
    D(9).SetPlayer(5, 930, 1440);
    aBlockClosestPlayer(blocker);
    EXPECT_EQ(MemoryOf(blocker).ScanSlot, 9);
    // Toward (930, 1440): atan(60 / 30) = 63.4 degrees, round(8.9) = 9, round(17.9) = 18.
    EXPECT_EQ(blocker.PCurrentX(), 909);
    EXPECT_EQ(blocker.PCurrentY(), 1482);

    // At his man (within PSpeed both ways) he blocks instead of moving; slot 5 is still in
    // the box but further off.
    blocker.SetPlayer(1, 925, 1445);
    aBlockClosestPlayer(blocker);
    EXPECT_EQ(blocker.PCurrentX(), 925);
    EXPECT_EQ(D(9).CurrentAction(), 13);
    EXPECT_NE(D(5).CurrentAction(), 13);

    // Nobody within X +- 50 and Y +- 95: he stays.
    D(5).SetPlayer(5, 976, 1445);
    D(9).SetPlayer(5, 925, 1541);
    aBlockClosestPlayer(blocker);
    EXPECT_EQ(MemoryOf(blocker).ScanSlot, 0);
    EXPECT_EQ(blocker.PCurrentX(), 925);
    EXPECT_EQ(blocker.PCurrentY(), 1445);
}

TEST_F(OffenceBlockingTest, TheManIsTheNearestInsideTheBoxTiesToTheLowerSlot) {
    struct Man {
        int slot, dx, dy;
    };
    struct Case {
        const char* name;
        Man a, b;
        int expected;
    };
    // Offsets from the blocker at (900, 1500); the box is X +- 50, Y +- 95.
    const Case cases[] = {
        {"lower slot farther", {5, 50, -95}, {9, 30, -40}, 9},
        {"lower slot nearer", {5, 30, -40}, {9, 50, -95}, 5},
        {"a tie keeps the lower slot", {6, -20, -40}, {4, 20, -40}, 4},
        {"... on either side", {4, -20, -40}, {6, 20, -40}, 4},
        // 51 across is nearer than (40, -90) but outside the box.
        {"the nearer man outside the box", {3, 51, 0}, {8, 40, -90}, 8},
    };
    clsTorqPlayer& blocker = O(12);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ClearDefence();
        blocker.SetPlayer(1, 900, 1500);
        D(k.a.slot).SetPlayer(5, 900 + k.a.dx, 1500 + k.a.dy);
        D(k.b.slot).SetPlayer(5, 900 + k.b.dx, 1500 + k.b.dy);
        aBlockClosestPlayer(blocker);
        EXPECT_EQ(MemoryOf(blocker).ScanSlot, k.expected);
    }
}

// The right tackle lined up 56 right of the ball, across from the end, with the defensive
// tackle 28 right of the ball in his box too: he takes the end in front of him (the tackle
// comes first by slot), and does not fire out past him first.
TEST_F(OffenceBlockingTest, RunBlockerTakesTheManInFrontOfHimBeforeFiringOut) {
    OffensePlay.PlayType = 1;
    clsTorqPlayer& tackle = O(5);
    tackle.SetPlayer(1, 918, 1500);
    SetLineUpSpot(tackle, 918, 1500);
    tackle.PStrength = 40;
    D(3).SetPlayer(5, 890, 1490); // the tackle, 28 inside
    D(4).SetPlayer(5, 918, 1490); // the end, straight ahead
    aRunBlock(tackle);
    EXPECT_EQ(MemoryOf(tackle).ScanSlot, 4);
    EXPECT_EQ(D(4).CurrentAction(), 13);
    EXPECT_NE(D(3).CurrentAction(), 13);
    EXPECT_EQ(tackle.PCurrentY(), 1500) << "no step up with a man in front";

    // With the box empty he fires out, and looks again from where the step took him: a man
    // 110 ahead is outside the first box (95) and inside the second.
    ClearDefence();
    D(4).SetPlayer(5, 918, 1390);
    tackle.SetPlayer(1, 918, 1500);
    tackle.StopDelay = 0; // the block above held him
    aRunBlock(tackle);
    EXPECT_EQ(MemoryOf(tackle).ScanSlot, 4);
    EXPECT_EQ(tackle.PCurrentY(), 1460) << "a step up of 20, then 20 more at his man";
}

TEST_F(OffenceBlockingTest, RunBlockDrivesUntilAHundredPastHisLineUp) {
    OffensePlay.PlayType = 1;
    clsTorqPlayer& p = O(3);
    std::vector<int> ys;
    for (int f = 0; f < 8; ++f) {
        aRunBlock(p);
        ys.push_back(p.PCurrentY());
    }
    EXPECT_EQ(ys[0], 1480);
    EXPECT_EQ(ys.back(), 1400); // stops at LineUpY - 100
    clsTorqPlayer& qb = O(7);
    const int y = qb.PCurrentY();
    aRunBlock(qb); // the quarterback never run blocks
    EXPECT_EQ(qb.PCurrentY(), y);
}

struct PullHitCase {
    int facing;
    int ox, oy; // where the opponent ends
};

TEST_F(OffenceBlockingTest, PullBlockerPutsHisManInFrontOfHimAndStunsHim) {
    // Blocker at (700, 1300) (past the line, so on a run play with no lane he stands), his
    // man at (710, 1310) inside the box of 19.
    OffensePlay.PlayType = 1;
    OffensePlay.Assignments(2).Route = 7;
    const PullHitCase table[] = {
        {1, 710, 1283}, {2, 717, 1283}, {3, 717, 1310}, {4, 717, 1317},
        {5, 710, 1317}, {6, 683, 1317}, {7, 683, 1310}, {8, 683, 1283},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.facing);
        clsTorqPlayer& blocker = O(2);
        blocker.SetPlayer(row.facing, 700, 1300);
        blocker.SetCurrentAction(2);
        blocker.StopDelay = 0;
        clsTorqPlayer& man = D(6);
        man.SetPlayer(5, 710, 1310);
        aPullBlock(blocker);
        EXPECT_EQ(man.PCurrentX(), row.ox);
        EXPECT_EQ(man.PCurrentY(), row.oy);
        EXPECT_EQ(man.StopDelay, 5);
        EXPECT_EQ(man.CurrentAction(), 2);
        EXPECT_EQ(man.PDirection(), FacingToward(700 - row.ox, row.oy - 1300, 5));
        EXPECT_EQ(blocker.StopDelay, 1);
        EXPECT_EQ(blocker.PFrameNumber, 1);
        EXPECT_EQ(blocker.CurrentAction(), 2); // stood (3), then toggled to pushing
    }
}

TEST_F(OffenceBlockingTest, UnknownTaskDoesNothing) {
    OffensePlay.Assignments(9).Task = 7;
    clsTorqPlayer& p = O(9);
    const int x = p.PCurrentX(), y = p.PCurrentY(), a = p.CurrentAction();
    aMajorTasks(p);
    EXPECT_EQ(p.PCurrentX(), x);
    EXPECT_EQ(p.PCurrentY(), y);
    EXPECT_EQ(p.CurrentAction(), a);
}

} // namespace
} // namespace torq::testing
