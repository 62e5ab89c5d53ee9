// The kicking teams: line-up spots and the flags every line-up clears, the punt (computer
// and user phases, landing limits), the place kick's timing, punt coverage, protection and
// the return.
#include "TaskFixture.h"
#include "game/field/DefenseTasks.h"
#include "game/field/KickingTasks.h"

namespace torq {
namespace {

// A meter that answers from a script and records the phases it was asked for.
struct ScriptedMeter : IKickMeterReader {
    std::vector<int16_t> answers;
    // Each mode passed in is kept in call order, so a test can check which phase was asked for and
    // how often.
    std::vector<int16_t> modes;
    size_t next = 0;
    int16_t ReadKickMeter(int16_t, int16_t, int16_t mode) override {
        modes.push_back(mode);
        // Answers come out in order. Once the script runs out, each read gives 0 and never indexes
        // past answers.
        return next < answers.size() ? answers[next++] : 0;
    }
};

class KickingTasksTest : public testing::TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        ClearAllDefenseMemory();
        // Each test starts with no kick meter, so a user-mode punter kicks like the computer
        // unless a test registers one.
        RegisterKickMeterReader(nullptr);
        // The coverage tests treat a hidden ball as already down, so a test makes the ball visible
        // only when it should still be in the air.
        Ball().BallVisible = false;
    }
    void TearDown() override {
        // The meters are locals of the tests, registered by pointer. Clearing the registration
        // here keeps a later test from reading a meter that no longer exists.
        RegisterKickMeterReader(nullptr);
        TaskTest::TearDown();
    }
    // The punting team's play: every slot at (slot * 10, slot) from the centre.
    static PlayRecord OffsetPlay() {
        PlayRecord r;
        // Slot s stands s × 10 across and s down from the centre, so each slot's spot can be told
        // apart. For example, slot 5 from (800, 1500) lands at (850, 1505).
        for (int s = 1; s <= 12; ++s) r.Assignments(s) = testing::Assign(s * 10, s, 0, 1);
        return r;
    }
    // Sets every flag a line-up might clear, puts the frame at 9 and the shared TargetReceiver at
    // 11, so the table below can see which line-up resets what.
    void DirtyFlags(clsTorqPlayer& p) {
        p.PHasBall = true;
        p.HasScoredTD = true;
        p.HasBeenTackled = true;
        p.SetIsOutofBounds(true);
        p.PCurrentTarget = true;
        p.PFrameNumber = 9;
        TargetReceiver = 11;
    }
};

struct Spot {
    int slot, x, y, action, facing;
};

// Checks position, action and facing for the listed slots only, and puts the name and slot into
// each failure message.
void ExpectSpots(const std::vector<Spot>& spots, int team, const char* name) {
    for (const Spot& s : spots) {
        const clsTorqPlayer& p = Teams(team).Player(static_cast<int16_t>(s.slot));
        EXPECT_EQ(p.PCurrentX(), s.x) << name << " slot " << s.slot;
        EXPECT_EQ(p.PCurrentY(), s.y) << name << " slot " << s.slot;
        EXPECT_EQ(p.CurrentAction(), s.action) << name << " slot " << s.slot;
        EXPECT_EQ(p.PDirection(), s.facing) << name << " slot " << s.slot;
    }
}

TEST_F(KickingTasksTest, PuntLineUps) {
    OffensePlay = OffsetPlay();
    DefensePlay = OffsetPlay();
    ScrimmageY = 1500;
    for (int s = 1; s <= 12; ++s) aLineUpForPunt(O(s), 800, 1500);
    for (int s = 1; s <= 12; ++s) aLineUpForPuntReturn(D(s), 800, 1500);
    // Apart from the centre (slot 3, on the ball) and the punter, each man stands at X 800 + slot
    // × 10 and Y 1500 + slot. Slots 1 to 5 take action 1 and the later slots action 3.
    ExpectSpots({{3, 800, 1500, 1, 1},
                 {7, 870, 1785, 3, 1}, // the punter 15 yards deep
                 {1, 810, 1501, 1, 1},
                 {5, 850, 1505, 1, 1},
                 {6, 860, 1506, 3, 1},
                 {12, 920, 1512, 3, 1}},
                1, "punt");
    EXPECT_TRUE(O(3).PHasBall);
    EXPECT_EQ(Ball().CurrentX, 800);
    EXPECT_EQ(Ball().CurrentY, 1500);
    // The return front stands 38 above the line plus the slot (1462 + 4 = 1466 for slot 4). The
    // deep men go 760 above the line to Y 740: slot 11 at X 870, slot 12 at X 525.
    ExpectSpots({{1, 810, 1463, 1, 5},
                 {4, 840, 1466, 1, 5},
                 {5, 850, 1467, 3, 5},
                 {10, 900, 1472, 3, 5},
                 {11, 870, 740, 3, 5},
                 {12, 525, 740, 3, 5}},
                2, "punt return");

    // By the same 760 the deep man would stand at Y 140; the test expects 300 instead.
    ScrimmageY = 900; // near the top the deep returners stay at 300
    aLineUpForPuntReturn(D(11), 800, 900);
    EXPECT_EQ(D(11).PCurrentY(), 300);
}

TEST_F(KickingTasksTest, FieldGoalLineUps) {
    OffensePlay = OffsetPlay();
    DefensePlay = OffsetPlay();
    for (int s = 1; s <= 12; ++s) aLineupForFieldGoal(O(s), 860, 630);
    for (int s = 1; s <= 12; ++s) aLineUpForFieldGoalReturn(D(s), 860, 630);
    // Only the centre, the kicker and the holder leave the offset pattern; slot 2, for example,
    // stands at (860 + 20, 630 + 2).
    ExpectSpots({{3, 860, 630, 1, 1},
                 {7, 784, 820, 3, 2},  // kicker
                 {12, 879, 725, 3, 7}, // holder
                 {2, 880, 632, 1, 1},
                 {11, 970, 641, 3, 1}},
                1, "field goal");
    EXPECT_FALSE(O(3).PHasBall); // the ball lies at the spot
    EXPECT_EQ(Ball().CurrentX, 860);
    EXPECT_EQ(Ball().CurrentY, 630);
    // The return front again stands 38 above the spot plus the slot (592 + 4 = 596). Slot 12 goes
    // deep to 300 here, and to 702 from a spot of 1500.
    ExpectSpots({{4, 900, 596, 1, 5}, {5, 910, 597, 3, 5}, {11, 970, 603, 3, 5}, {12, 870, 300, 3, 5}}, 2,
                "field-goal return");
    aLineUpForFieldGoalReturn(D(12), 860, 1500);
    EXPECT_EQ(D(12).PCurrentY(), 702);
}

TEST_F(KickingTasksTest, KickOffLineUps) {
    for (int s = 1; s <= 12; ++s) aLineUpForKickOff(O(s), 1065);
    for (int s = 1; s <= 12; ++s) aLineUpForKickOffReturn(D(s), 1065);
    // The kicking team stands on Y 1065 facing down, 90 apart from X 355 (slot 6 at 355 + 5 × 90 =
    // 805), except the kicker at (900, 1084).
    ExpectSpots({{1, 355, 1065, 3, 5}, {6, 805, 1065, 3, 5}, {7, 900, 1084, 7, 5}, {12, 1345, 1065, 3, 5}}, 1,
                "kick-off");
    // The receiving team faces up in three rows: Y 1445, 1730 and 2400.
    ExpectSpots({{1, 430, 1445, 3, 1},
                 {7, 1420, 1445, 3, 1},
                 {8, 870, 1730, 3, 1},
                 {9, 860, 1730, 3, 1},
                 {10, 525, 1730, 3, 1},
                 {11, 965, 2400, 3, 1},
                 {12, 430, 2400, 3, 1}},
                2, "kick-off return");
}

TEST_F(KickingTasksTest, EveryLineUpClearsTheDeadBallFlagsAndWhatItLists) {
    OffensePlay = OffsetPlay();
    DefensePlay = OffsetPlay();
    struct Case {
        const char* name;
        void (*lineUp)(clsTorqPlayer&);
        bool clearsTouchDown, resetsFrame;
    };
    const Case cases[] = {
        {"punt", [](clsTorqPlayer& p) { aLineUpForPunt(p, 800, 1500); }, true, true},
        {"punt return", [](clsTorqPlayer& p) { aLineUpForPuntReturn(p, 800, 1500); }, true, true},
        {"field goal", [](clsTorqPlayer& p) { aLineupForFieldGoal(p, 800, 1500); }, false, true},
        {"field-goal return", [](clsTorqPlayer& p) { aLineUpForFieldGoalReturn(p, 800, 1500); }, true, true},
        {"kick-off", [](clsTorqPlayer& p) { aLineUpForKickOff(p, 1065); }, true, true},
        {"kick-off return", [](clsTorqPlayer& p) { aLineUpForKickOffReturn(p, 1065); }, true, false},
    };
    // The same player is dirtied and then lined up by each routine in turn. The field-goal line-up
    // is expected to leave HasScoredTD set, and the kick-off return to leave the frame at 9.
    for (const Case& c : cases) {
        clsTorqPlayer& p = D(5);
        DirtyFlags(p);
        c.lineUp(p);
        EXPECT_FALSE(p.HasBeenTackled) << c.name;
        EXPECT_FALSE(p.IsOutofBounds()) << c.name;
        EXPECT_FALSE(p.PHasBall) << c.name;
        EXPECT_EQ(TargetReceiver, 0) << c.name;
        EXPECT_EQ(p.HasScoredTD, !c.clearsTouchDown) << c.name;
        EXPECT_EQ(p.PFrameNumber, c.resetsFrame ? 1 : 9) << c.name;
    }
}

TEST_F(KickingTasksTest, ReturnerDownedOrOutLastPlayCountsAgainAfterTheLineUp) {
    // The carrier tackled out of bounds on the last play lines up to return a kick-off.
    clsTorqPlayer& returner = D(11);
    returner.HasBeenTackled = true;
    returner.SetIsOutofBounds(true);
    aLineUpForKickOffReturn(returner, 1065);
    EXPECT_FALSE(returner.HasBeenTackled); // a tackle on him counts again
    // Running out of bounds is reported to his team again on this play.
    returner.PlayerState = 0;
    // Facing 3 (right) at X 1440, one step of 20 takes him to 1460, past the playing area's right
    // edge at 1451, so his PlayerState is expected to become 4.
    returner.SetPlayer(3, 1440, 1000);
    returner.PSpeed = 20;
    returner.MovePlayer(3, 20);
    EXPECT_EQ(returner.PlayerState, 4);
}

TEST_F(KickingTasksTest, LineUpsTurnSlotZeroBackIntoSeven) {
    clsTorqPlayer& passer = O(7);
    // Index 0 is put back to 7, and he takes slot 7's kick-off spot at X 900.
    passer.Index = 0;
    aLineUpForKickOff(passer, 1065);
    EXPECT_EQ(passer.Index, 7);
    EXPECT_EQ(passer.PCurrentX(), 900);
}

// ---- The punt ------------------------------------------------------------------------------

TEST_F(KickingTasksTest, ComputerPuntLandsFortyToSixtyFiveYardsAheadButNotInTheEndZone) {
    clsTorqPlayer& punter = O(7);
    // From Y 1000 both limits come out at 510, so the punt must land exactly on 510. From 2585 the
    // landing must lie between 1350 and 1825.
    for (int fromY : {1000, 1800, 2585}) {
        // The landing spot varies, so each start is tried 200 times, with the action and spot set
        // again before every punt.
        for (int trial = 0; trial < 200; ++trial) {
            punter.SetCurrentAction(3);
            punter.SetPlayer(1, 860, fromY);
            int16_t x = 0, y = 0;
            // calls starts at 1, so the call that finally kicks is counted too. The ASSERT_LT ends
            // a punt that has not kicked by call 50.
            int calls = 1;
            while (!aPuntBall(punter, x, y)) ASSERT_LT(++calls, 50);
            EXPECT_EQ(calls, 9); // frames 1, 3, ..., 15, then 17 kicks
            EXPECT_GE(y, std::max(fromY - 1235, 510)) << fromY;
            EXPECT_LE(y, std::max(fromY - 760, 510)) << fromY;
            EXPECT_GE(x, 350);
            EXPECT_LE(x, 1350);
        }
    }
}

TEST_F(KickingTasksTest, PunterStaysFacingUpWhileHeKicks) {
    clsTorqPlayer& punter = O(7);
    // He starts facing 3. The first call turns him to 1 and sets action 6 at frame 1, and each
    // later call adds 2 to the frame.
    punter.SetPlayer(3, 860, 1800);
    int16_t x = 0, y = 0;
    EXPECT_FALSE(aPuntBall(punter, x, y));
    EXPECT_EQ(punter.CurrentAction(), 6);
    EXPECT_EQ(punter.PFrameNumber, 1);
    EXPECT_FALSE(aPuntBall(punter, x, y));
    EXPECT_EQ(punter.PFrameNumber, 3);
    EXPECT_EQ(punter.PDirection(), 1);
    EXPECT_EQ(x, 0); // the spot is given only with the kick
}

TEST_F(KickingTasksTest, UserPuntAsksPowerThenAccuracyForEveryPunt) {
    Teams(1).PlayMode = 0;
    ScriptedMeter meter;
    RegisterKickMeterReader(&meter);
    OffensePlay = OffsetPlay();
    clsTorqPlayer& punter = O(7);
    // Two punts in a row check that each new line-up starts the meter again at the power phase.
    for (int punt = 1; punt <= 2; ++punt) {
        for (int s = 1; s <= 12; ++s) aLineUpForPunt(O(s), 860, 1500); // punter at Y 1785
        // The power phase (mode 0) keeps reading until it gets a non-zero answer, then the
        // accuracy phase (mode 1) does the same. So 0 and 600 are power reads, and 0, 0 and 500
        // are accuracy reads.
        meter.answers = {0, 600, 0, 0, 500}; // power on the 2nd, accuracy on the 5th
        meter.next = 0;
        meter.modes.clear();
        int16_t x = 0, y = 0;
        for (int call = 1; call <= 5; ++call) EXPECT_FALSE(aPuntBall(punter, x, y));
        EXPECT_EQ(meter.modes, (std::vector<int16_t>{0, 0, 1, 1, 1})) << "punt " << punt;
        EXPECT_EQ(punter.CurrentAction(), 6);
        // The animation then advances one frame a call: 15 more calls stay at or below 16.
        int calls = 0;
        while (!aPuntBall(punter, x, y)) ASSERT_LT(++calls, 40);
        EXPECT_EQ(calls, 15);
        // The accuracy answer becomes the landing X, and the power answer is taken off the
        // punter's Y.
        EXPECT_EQ(x, 500);
        EXPECT_EQ(y, 1785 - 600);
        EXPECT_EQ(meter.modes.size(), 5u); // no more reads once he kicks
        punter.SetCurrentAction(11);       // he covers the punt
    }
}

TEST_F(KickingTasksTest, UserPuntFromDeepStillLandsOnTheField) {
    Teams(1).PlayMode = 0;
    ScriptedMeter meter;
    // Power 1290 from Y 1000 would land at −290, so the landing is held at PuntLandingMinY; the
    // accuracy answer 860 becomes X.
    meter.answers = {1290, 860};
    RegisterKickMeterReader(&meter);
    clsTorqPlayer& punter = O(7);
    punter.SetCurrentAction(3);
    punter.SetPlayer(1, 860, 1000);
    int16_t x = 0, y = 0;
    int calls = 0;
    while (!aPuntBall(punter, x, y)) ASSERT_LT(++calls, 40);
    EXPECT_EQ(y, PuntLandingMinY);
    EXPECT_EQ(x, 860);
}

TEST_F(KickingTasksTest, ArcadePunterWithoutAMeterKicksAsTheComputer) {
    Teams(1).PlayMode = 0;
    clsTorqPlayer& punter = O(7);
    punter.SetCurrentAction(3);
    punter.SetPlayer(1, 860, 2000);
    int16_t x = 0, y = 0;
    int calls = 1;
    while (!aPuntBall(punter, x, y)) ++calls;
    // Nine calls, the same count as the computer punt above.
    EXPECT_EQ(calls, 9);
}

// ---- The place kick ----------------------------------------------------------------------

TEST_F(KickingTasksTest, PlaceKickerRunsToTheHolderThenKicksOnTheFifthCall) {
    OffensePlay = OffsetPlay();
    // The line-up puts the kicker at (784, 820) and the holder at (879, 725).
    for (int s = 1; s <= 12; ++s) aLineupForFieldGoal(O(s), 860, 630);
    clsTorqPlayer& kicker = O(7);
    const clsTorqPlayer& holder = O(12);
    int runFrames = 0;
    while (kicker.CurrentAction() != 7) {
        EXPECT_FALSE(aPlaceKick(kicker));
        ASSERT_LT(++runFrames, 30);
    }
    EXPECT_GT(runFrames, 1);
    EXPECT_TRUE(kicker.ReachedPoint(holder.PCurrentX(), holder.PCurrentY()));
    EXPECT_EQ(kicker.PFrameNumber, 10);
    EXPECT_EQ(kicker.PDirection(), 1);
    // Each kick call adds 2 to the frame. The call that would take it past 16 kicks and returns
    // true.
    for (int frame : {12, 14, 16}) {
        EXPECT_FALSE(aPlaceKick(kicker));
        EXPECT_EQ(kicker.PFrameNumber, frame);
    }
    EXPECT_TRUE(aPlaceKick(kicker)); // 18 passes 16
}

TEST_F(KickingTasksTest, PlaceKickerAimsWhereTheHolderWasAtTheStart) {
    OffensePlay = OffsetPlay();
    for (int s = 1; s <= 12; ++s) aLineupForFieldGoal(O(s), 860, 630);
    clsTorqPlayer& kicker = O(7);
    // This first call fixes the aim at the holder's spot as it is now, (879, 725).
    aPlaceKick(kicker);
    O(12).SetPlayer(7, 1200, 300); // the holder moving later does not change the aim
    while (kicker.CurrentAction() != 7) aPlaceKick(kicker);
    EXPECT_TRUE(kicker.ReachedPoint(879, 725));
}

// ---- Coverage ------------------------------------------------------------------------------

TEST_F(KickingTasksTest, PuntCoverageLanesWhileTheBallIsUp) {
    // A visible ball is still in the air, so the lanes and the target (860, 800) apply.
    Ball().BallVisible = true;
    Ball().TargetX = 860;
    Ball().TargetY = 800;
    struct Case {
        int slot, x, y;
        int expectedX, expectedY, action;
    };
    // A diagonal lane step of 20 is CInt(20 * 0.71) = 14 on each axis.
    const Case cases[] = {
        {6, 480, 1500, 480, 1480, 11},    {6, 481, 1500, 467, 1486, 11},   // up while X < 481, else up-left
        {8, 1250, 1500, 1250, 1480, 11},  {8, 1249, 1500, 1263, 1486, 11}, // up while X > 1249, else up-right
        {9, 690, 1500, 690, 1480, 11},    {10, 1045, 1500, 1045, 1480, 11}, {11, 300, 1500, 300, 1480, 11},
        {12, 1400, 1500, 1400, 1480, 11}, {6, 400, 800, 400, 800, 3}, // level with the target: watches it
        {12, 1400, 700, 1400, 700, 3},                                // past it
        {7, 500, 1700, 520, 1700, 11}, // across to the target's X at his own depth
        {7, 850, 1700, 850, 1700, 3},  //  ... there: watches
        {2, 860, 1500, 860, 1480, 11}, // linemen run at the target
        {4, 860, 810, 860, 810, 3},
    };
    // Each row places a player at facing 1 and speed 20 and runs exactly one frame.
    for (const Case& c : cases) {
        clsTorqPlayer& p = O(c.slot);
        p.SetPlayer(1, c.x, c.y);
        p.PSpeed = 20;
        EXPECT_FALSE(aCoverPunt(p));
        EXPECT_EQ(p.PCurrentX(), c.expectedX) << "slot " << c.slot << " at " << c.x << "," << c.y;
        EXPECT_EQ(p.PCurrentY(), c.expectedY) << "slot " << c.slot << " at " << c.x << "," << c.y;
        EXPECT_EQ(p.CurrentAction(), c.action) << "slot " << c.slot << " at " << c.x << "," << c.y;
        if (c.action == 3) {
            // dy is positive when the target is further up, because Y grows downward.
            const int dx = 860 - c.x, dy = c.y - 800;
            EXPECT_EQ(p.PDirection(), FacingToward(dx, dy, 1)) << "slot " << c.slot;
        }
    }
}

TEST_F(KickingTasksTest, PuntCoverageChasesTheReturnerOnceTheBallIsDown) {
    clsTorqPlayer& returner = D(11);
    // The ball is hidden from SetUp, so it counts as down and the gunner chases BallCarrier; being
    // 5 pixels apart counts as contact.
    returner.SetPlayer(5, 860, 900);
    BallCarrier = &returner;
    clsTorqPlayer& gunner = O(6);
    gunner.SetPlayer(1, 860, 905);
    gunner.VXx = 0;
    gunner.VXy = 0;
    EXPECT_TRUE(aCoverPunt(gunner)); // on top of him: contact
    // While his own team still holds the ball, he keeps to his lane.
    BallCarrier = &O(7);
    // With his own punter holding the ball he goes back to lane coverage. Against a target at Y
    // 2000 he is expected to take action 3, the watching action from the lane table.
    Ball().TargetY = 2000;
    gunner.CurrentAssignment = 0;
    aCoverPunt(gunner);
    EXPECT_EQ(gunner.CurrentAssignment, 0);
    EXPECT_EQ(gunner.CurrentAction(), 3);
    EXPECT_FALSE(aCoverKick(gunner));
}

// ---- Protection and returns ------------------------------------------------------------------

TEST_F(KickingTasksTest, KickingPlayBlockerKnocksBackAndPicksAnotherMan) {
    clsTorqPlayer& blocker = D(2);
    // The blocker faces up, and his man stands 15 above him facing down, so they meet head on.
    blocker.SetPlayer(1, 800, 1000);
    blocker.PSpeed = 20;
    blocker.SetBaseSpeed(20);
    clsTorqPlayer& man = O(5);
    man.SetPlayer(5, 800, 985);
    DefenseMemoryOf(blocker).BlockOpponent = 5;
    aKickingPlayBlock(blocker);
    EXPECT_EQ(man.PCurrentY(), 973); // 12 pixels in the blocker's facing (up)
    EXPECT_EQ(man.StopDelay, 1);
    EXPECT_EQ(blocker.CurrentAction(), 2);
    EXPECT_EQ(blocker.StopDelay, 2);
    // After the hit he takes another man; only the range 1 to 12 is checked.
    EXPECT_GE(DefenseMemoryOf(blocker).BlockOpponent, 1);
    EXPECT_LE(DefenseMemoryOf(blocker).BlockOpponent, 12);
}

TEST_F(KickingTasksTest, KickingPlayBlockFromBehindDoesNothingAndFarMenAreRunAt) {
    clsTorqPlayer& blocker = D(2);
    blocker.SetPlayer(1, 800, 1000);
    blocker.PSpeed = 20;
    blocker.SetBaseSpeed(20);
    blocker.SetCurrentAction(11);
    clsTorqPlayer& man = O(5);
    // His man also faces up, so the blocker is behind him and nothing changes.
    man.SetPlayer(1, 800, 985);
    DefenseMemoryOf(blocker).BlockOpponent = 5;
    aKickingPlayBlock(blocker);
    EXPECT_EQ(man.PCurrentY(), 985);
    EXPECT_EQ(blocker.CurrentAction(), 11);
    EXPECT_EQ(DefenseMemoryOf(blocker).BlockOpponent, 5);

    man.SetPlayer(1, 800, 700);
    aKickingPlayBlock(blocker);
    // With his man 300 away, the blocker runs one step of 20 toward him.
    EXPECT_EQ(blocker.PCurrentY(), 980);
}

TEST_F(KickingTasksTest, KickingPlayBlockerWithoutAManPicksOne) {
    clsTorqPlayer& blocker = D(2);
    blocker.SetPlayer(1, 800, 1000);
    blocker.PSpeed = 20;
    // ClearAllDefenseMemory leaves BlockOpponent at 0, so he has to choose a man.
    aKickingPlayBlock(blocker);
    EXPECT_GE(DefenseMemoryOf(blocker).BlockOpponent, 1);
    EXPECT_LE(DefenseMemoryOf(blocker).BlockOpponent, 12);
}

TEST_F(KickingTasksTest, ComputerReturnerRunsDownfieldInHisLaneOthersBlock) {
    clsTorqPlayer& returner = D(12);
    returner.SetPlayer(1, 860, 600);
    returner.PHasBall = true;
    returner.PSpeed = 20;
    BallCarrier = &returner;
    // He is the BallCarrier, so he runs rather than blocks: 20 × 0.8 = 16 pixels down, from 600 to
    // 616.
    aReturnKick(returner, 2);
    EXPECT_EQ(returner.PCurrentY(), 616); // lane 2 runs 5 at 80 percent
    EXPECT_EQ(returner.PDirection(), 5);

    clsTorqPlayer& blocker = D(3);
    blocker.SetPlayer(5, 860, 700);
    blocker.PSpeed = 20;
    blocker.SetBaseSpeed(20);
    O(9).SetPlayer(1, 860, 780); // inside his block box
    // O(9) is 80 below him, inside his block box, so he steps 20 toward him.
    aReturnKick(blocker, 2);
    EXPECT_EQ(blocker.PCurrentY(), 720);
}

} // namespace
} // namespace torq
