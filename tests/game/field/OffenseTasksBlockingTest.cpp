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

TEST_F(OffenceBlockingTest, ClosestPlayerBlockRunsAtTheFirstOpponentInTheBoxThenBlocks) {
    clsTorqPlayer& blocker = O(12);
    blocker.SetPlayer(1, 900, 1500);
    blocker.PStrength = 40;
    // Slot 5 at the box corner (X + 50, Y - 95) comes before slot 9 nearer in.
    D(9).SetPlayer(5, 910, 1480);
    D(5).SetPlayer(5, 950, 1405);
    aBlockClosestPlayer(blocker);
    EXPECT_EQ(MemoryOf(blocker).ScanSlot, 5);
    EXPECT_GT(blocker.PCurrentX(), 900);
    EXPECT_LT(blocker.PCurrentY(), 1500);

    // At his man (within PSpeed both ways) he blocks instead of moving.
    blocker.SetPlayer(1, 945, 1415);
    D(9).SetPlayer(5, 400, 400);
    aBlockClosestPlayer(blocker);
    EXPECT_EQ(blocker.PCurrentX(), 945);
    EXPECT_EQ(D(5).CurrentAction(), 13);

    // Nobody within X +- 50 and Y +- 95: he stays.
    D(5).SetPlayer(5, 996, 1415);
    aBlockClosestPlayer(blocker);
    EXPECT_EQ(MemoryOf(blocker).ScanSlot, 0);
    EXPECT_EQ(blocker.PCurrentX(), 945);
    EXPECT_EQ(blocker.PCurrentY(), 1415);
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
