// The defensive dispatch, man coverage and zone coverage: the drop, the zone and who stands
// in it.
#include "TaskFixture.h"
#include "game/field/DefenseTasks.h"

namespace torq {
namespace {

// Every offence player is parked at x 300, y 2040 and below, outside every zone and reach. With
// the ball hidden, no pass is in the air until a test shows it.
class DefenseCoverageTest : public testing::TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        ClearAllDefenseMemory();
        // The whole offence out of every zone and reach.
        for (int s = 1; s <= 12; ++s) O(s).SetPlayer(1, 300, 2000 + s * 40);
        ClearDefence();
        Ball().BallVisible = false;
    }
    // The line-up spot is set to the starting spot. Base speed stays 20 whatever PSpeed is, and it
    // caps the mirrored speeds in ManCoveragePartnersMirrorTheirMen.
    clsTorqPlayer& Defender(int slot, int x, int y, int speed, int facing = 5) {
        clsTorqPlayer& d = D(slot);
        d.SetPlayer(facing, x, y);
        SetLineUpSpot(d, static_cast<int16_t>(x), static_cast<int16_t>(y));
        d.PSpeed = static_cast<int16_t>(speed);
        d.SetBaseSpeed(20);
        return d;
    }
};

TEST_F(DefenseCoverageTest, ZoneDefenderDropsFifteenYardsThenHolds) {
    // The zone's bottom edge is later expected to equal this line of scrimmage.
    ScrimmageY = 1210;
    clsTorqPlayer& z = Defender(5, 800, 1200, 20); // Task 1 in the fixture's defence
    // Dropping 20 a call from 1200 takes 15 calls to reach 900. He backpedals the whole way, still
    // facing 5.
    for (int expected = 1180; expected >= 900; expected -= 20) {
        aMinorTaskCoverZone(z);
        ASSERT_EQ(z.PCurrentY(), expected);
        EXPECT_EQ(z.PDirection(), 5); // still facing the offence
        EXPECT_EQ(z.CurrentAction(), 11);
        EXPECT_FALSE(DefenseMemoryOf(z).ZoneDropped);
    }
    aMinorTaskCoverZone(z); // 900 <= 915: the drop is over
    EXPECT_TRUE(DefenseMemoryOf(z).ZoneDropped);
    // Once the drop is over, further calls leave him on his spot.
    for (int i = 0; i < 3; ++i) aMinorTaskCoverZone(z);
    EXPECT_EQ(z.PCurrentY(), 900);
    EXPECT_EQ(z.PCurrentX(), 800);
    const platform::Rect zone = DefenseMemoryOf(z).ZoneRect;
    // Left and right lie 380 either side of his x of 800.
    EXPECT_EQ(zone.Left, 420);
    EXPECT_EQ(zone.Right, 1180);
    EXPECT_EQ(zone.Top, 158);
    EXPECT_EQ(zone.Bottom, 1210);
}

TEST_F(DefenseCoverageTest, BackpedalRunsTheAnimationBackwards) {
    // Speed 4 is too small to advance the animation frame.
    clsTorqPlayer& z = Defender(5, 800, 1200, 4);
    z.PFrameNumber = 1;
    z.PFramePixels = 0;
    aMinorTaskCoverZone(z); // 1 wraps to 16; 4 pixels do not advance it
    EXPECT_EQ(z.PFrameNumber, 16);
    // He moves 1200 - 4 even though his frame does not advance.
    EXPECT_EQ(z.PCurrentY(), 1196);
}

TEST_F(DefenseCoverageTest, ZoneMembershipAndWhatTheDefenderDoes) {
    ScrimmageY = 1500;
    clsTorqPlayer& z = Defender(6, 800, 1000, 20);
    DefenseMemoryOf(z).ZoneDropped = true; // the rectangle is set on his first frame: 420..1180, above 1500
    struct Case {
        int slot, x, y;
        bool in;
    };
    // Both side edges, 420 and 1180, are outside the zone, and so is the scrimmage line at 1500. y
    // 160 is inside, just below the top edge of 158.
    const Case cases[] = {
        {6, 421, 1400, true},  {8, 420, 1400, false},                           // left edge is outside
        {9, 1179, 1499, true}, {10, 1180, 1000, false}, {11, 800, 1500, false}, // on the line of scrimmage
        {12, 800, 160, true},  {7, 700, 1450, true}, // the quarterback's slot counts too
    };
    for (const Case& c : cases) O(c.slot).SetPlayer(1, c.x, c.y);
    O(3).SetPlayer(1, 800, 1400); // a lineman inside is not looked at
    // The action and facing are set here so that the next call can be seen to leave them
    // unchanged.
    z.SetCurrentAction(11);
    z.SetPDirection(1);
    aMinorTaskCoverZone(z);
    const DefenseMemory& m = DefenseMemoryOf(z);
    // Only the first ZoneCount entries are valid. Slots 8, 10 and 11 are left out, each on an
    // edge.
    std::vector<int> found(m.ZoneReceivers.begin(), m.ZoneReceivers.begin() + m.ZoneCount);
    EXPECT_EQ(found, (std::vector<int>{6, 7, 9, 12}));
    // Someone is in the zone: he holds his spot and pose.
    EXPECT_EQ(z.CurrentAction(), 11);
    EXPECT_EQ(z.PDirection(), 1);

    // With every receiver moved out, the zone is empty.
    for (int s = 6; s <= 12; ++s) O(s).SetPlayer(1, 300, 2000);
    aMinorTaskCoverZone(z);
    EXPECT_EQ(m.ZoneCount, 0);
    EXPECT_EQ(z.CurrentAction(), 3); // nobody: he stands facing the offence
    EXPECT_EQ(z.PDirection(), 5);
    EXPECT_EQ(z.PCurrentX(), 800);
    EXPECT_EQ(z.PCurrentY(), 1000);
}

TEST_F(DefenseCoverageTest, ZoneIsFixedOnceAPlayAndClearedByTheLineUp) {
    clsTorqPlayer& z = Defender(6, 800, 1000, 20);
    DefenseMemoryOf(z).ZoneDropped = true;
    aMinorTaskCoverZone(z);
    // Moving him to x 600 would shift the zone. Left staying at 420 shows the rectangle is not
    // recomputed.
    z.SetPlayer(5, 600, 1000);
    aMinorTaskCoverZone(z);
    EXPECT_EQ(DefenseMemoryOf(z).ZoneRect.Left, 420);
    // ResetDefenseMemory clears both the drop flag and the rectangle.
    ResetDefenseMemory(z);
    EXPECT_FALSE(DefenseMemoryOf(z).ZoneDropped);
    EXPECT_EQ(DefenseMemoryOf(z).ZoneRect.Top, 0);
}

TEST_F(DefenseCoverageTest, PassInTheAirSendsCoverageToTheBallTarget) {
    // A visible ball aimed at (800, 600) counts as a pass in the air.
    Ball().BallVisible = true;
    Ball().TargetX = 800;
    Ball().TargetY = 600;
    clsTorqPlayer& z = Defender(5, 800, 1000, 20);
    clsTorqPlayer& man = Defender(8, 900, 1000, 20);
    aMinorTaskCoverZone(z);
    // He steps 20 toward the ball's target even though he never finished his drop.
    EXPECT_EQ(z.PCurrentY(), 980);
    EXPECT_EQ(z.CurrentAction(), 11);
    // His man O(11) is parked far down at y 2480, so moving up shows he goes for the ball rather
    // than the man.
    aMinorTaskCoverMan(man, O(11));
    EXPECT_LT(man.PCurrentY(), 1000);
    EXPECT_LT(man.PCurrentX(), 900);
}

TEST_F(DefenseCoverageTest, ManCoveragePartnersMirrorTheirMen) {
    // Each defender stands exactly on his man and takes the man's facing and speed (at most
    // his own base speed 20).
    struct Case {
        // dx and dy give the expected move from the man's spot after one dispatch.
        int defence, offence, x, facing, speed, dx, dy;
    };
    // The man at speed 25 is mirrored at the cap of 20, giving dx -20 for facing 7. Facing 3 moves
    // +x, facing 1 moves -y, and facing 5 moves +y.
    const Case cases[] = {
        {8, 11, 500, 3, 12, 12, 0},
        {9, 6, 700, 7, 25, -20, 0},
        {10, 12, 900, 1, 8, 0, -8},
        {11, 8, 1100, 5, 14, 0, 14},
    };
    // Task 0 on every slot means man coverage.
    for (int s = 1; s <= 12; ++s) DefensePlay.Assignments(s).Task = 0;
    for (const Case& c : cases) {
        clsTorqPlayer& man = O(c.offence);
        man.SetPlayer(c.facing, c.x, 1000);
        man.PSpeed = static_cast<int16_t>(c.speed);
        // Each defender starts on his man's spot at speed 15. Dispatch replaces that speed with
        // his man's.
        Defender(c.defence, c.x, 1000, 15, 5);
    }
    for (const Case& c : cases) {
        clsTorqPlayer& d = D(c.defence);
        DefensiveDispatch(d);
        EXPECT_EQ(d.PCurrentX(), c.x + c.dx) << "slot " << c.defence;
        EXPECT_EQ(d.PCurrentY(), 1000 + c.dy) << "slot " << c.defence;
        EXPECT_EQ(d.PDirection(), c.facing) << "slot " << c.defence;
        EXPECT_EQ(d.PSpeed, std::min(c.speed, 20)) << "slot " << c.defence;
        EXPECT_TRUE(DefenseMemoryOf(d).CoverByZone);
    }
}

TEST_F(DefenseCoverageTest, ManCoverageChasesHisOwnMan) {
    for (int s = 1; s <= 12; ++s) DefensePlay.Assignments(s).Task = 0;
    // O(11) is slot 8's man in the pairing above.
    O(11).SetPlayer(1, 1000, 1000);
    O(11).IsMoving = false;
    O(6).SetPlayer(1, 400, 1000); // someone else nearer by
    clsTorqPlayer& d = Defender(8, 700, 1000, 20);
    DefensiveDispatch(d);
    // He moves 20 toward x 1000, away from the nearer O(6). CurrentAssignment 10 is what
    // aChasePlayer sets.
    EXPECT_EQ(d.PCurrentX(), 720);
    EXPECT_EQ(d.CurrentAssignment, 10);
}

TEST_F(DefenseCoverageTest, ManCoverageWithoutAManPlaysZoneOnlyWhenThePassIsUp) {
    for (int s = 1; s <= 12; ++s) DefensePlay.Assignments(s).Task = 0;
    // These slots have no man, spread along x 460 to 1120.
    for (int slot : {1, 4, 5, 6, 7, 12}) Defender(slot, 400 + slot * 60, 1000, 20);
    // For five frames without a pass, none of them moves or drops.
    for (int frame = 0; frame < 5; ++frame)
        for (int slot : {1, 4, 5, 6, 7, 12}) DefensiveDispatch(D(slot));
    for (int slot : {1, 4, 5, 6, 7, 12}) {
        EXPECT_EQ(D(slot).PCurrentY(), 1000) << "slot " << slot;
        EXPECT_FALSE(DefenseMemoryOf(D(slot)).ZoneDropped) << "slot " << slot;
    }
    Ball().BallVisible = true;
    Ball().TargetX = 700;
    Ball().TargetY = 500;
    for (int slot : {1, 4, 5, 6, 7, 12}) DefensiveDispatch(D(slot));
    EXPECT_EQ(D(1).PCurrentY(), 1000); // slots 1..4 and 12 have no task at all
    EXPECT_EQ(D(12).PCurrentY(), 1000);
    // Slots 5 and 7 head up toward the ball's target (700, 500).
    EXPECT_LT(D(5).PCurrentY(), 1000);
    EXPECT_LT(D(7).PCurrentY(), 1000);
}

TEST_F(DefenseCoverageTest, DispatchByTask) {
    // The third argument of Assign is the task, and the fourth is the rush path.
    DefensePlay.Assignments(1) = testing::Assign(0, 0, 2, 1); // rush straight down
    DefensePlay.Assignments(2) = testing::Assign(0, 0, 1, 0); // zone
    DefensePlay.Assignments(3) = testing::Assign(0, 0, 3, 1); // unknown task
    clsTorqPlayer& rusher = Defender(1, 500, 1000, 15);
    clsTorqPlayer& zone = Defender(2, 700, 1000, 15);
    clsTorqPlayer& idle = Defender(3, 900, 1000, 15);
    for (clsTorqPlayer* p : {&rusher, &zone, &idle}) DefensiveDispatch(*p);
    // The rusher goes 15 down the field, the zone defender drops 15 up, and the unknown task
    // leaves its player where he stands.
    EXPECT_EQ(rusher.PCurrentY(), 1015);
    EXPECT_EQ(zone.PCurrentY(), 985);
    EXPECT_EQ(idle.PCurrentY(), 1000);
    // A rush task does not set CoverByZone.
    EXPECT_FALSE(DefenseMemoryOf(rusher).CoverByZone);
}

} // namespace
} // namespace torq
