// Placing the units before the snap: huddle, huddle break, formation, motion and the snap.
#include "TaskFixture.h"

namespace torq::testing {
namespace {

using OffenceLineUpTest = TaskTest;

// One expected result per offence slot: where he ends up and the action he is left in; the facing
// is checked separately and must be 1 for every row.
struct FormationSpot {
    int slot;
    int x, y;
    int action;
};

TEST_F(OffenceLineUpTest, OffenceFormationPlacesEverySlotWithItsStance) {
    // Offsets scaled by 1.5 and rounded halves to even; the centre on the spot whatever his
    // offsets; the quarterback under centre, backs and ends standing, linemen set.
    OffensePlay.Assignments(3) = Assign(30, 30, 0, 1); // ignored for the centre
    OffensePlay.Assignments(4) = Assign(3, 1, 0, 1);   // 866.5 -> 866, 1501.5 -> 1502
    // Worked row: slot 8 sits at 562 = 862 + (-200) * 1.5, the same offset the huddle-break test
    // uses; action 10 is used only for slot 7, the quarterback.
    const FormationSpot table[] = {
        {1, 802, 1500, 1},  {2, 832, 1500, 1},  {3, 862, 1500, 1},   {4, 866, 1502, 1},
        {5, 922, 1500, 1},  {6, 802, 1560, 3},  {7, 862, 1530, 10},  {8, 562, 1500, 3},
        {9, 1042, 1515, 1}, {10, 682, 1515, 1}, {11, 1252, 1500, 3}, {12, 952, 1560, 3},
    };
    // Each slot gets its Index before the call, because the line-up chooses the placement and
    // stance from that slot number.
    for (const auto& row : table) {
        clsTorqPlayer& p = O(row.slot);
        p.Index = static_cast<int16_t>(row.slot);
        aLineUpForOffense(p, SpotX, SpotY);
        SCOPED_TRACE(row.slot);
        EXPECT_EQ(p.PCurrentX(), row.x);
        EXPECT_EQ(p.PCurrentY(), row.y);
        EXPECT_EQ(p.CurrentAction(), row.action);
        EXPECT_EQ(p.PDirection(), 1);
        // The spot is kept in three places (current position, the line-up memory and the start
        // fields), and all three must match.
        EXPECT_EQ(LineUpXOf(p), row.x);
        EXPECT_EQ(LineUpYOf(p), row.y);
        EXPECT_EQ(p.PStartX, row.x);
        EXPECT_EQ(p.PStartY, row.y);
    }
}

TEST_F(OffenceLineUpTest, EveryLineUpClearsTheLastPlaysFlags) {
    // A tackled carrier who ran out of bounds on the last play starts this one clean, in
    // every line-up; a passer whose slot read 0 is slot 7 again.
    using LineUp = void (*)(clsTorqPlayer&, int32_t, int32_t);
    // All four line-up routines go through the same checks, so the clean-up of last play's flags
    // is shared rather than only in the offence formation.
    const LineUp lineUps[] = {aLineUpForhuddle, aBreakHuddle, aLineUpForOffense, aLineUpForDefense};
    for (LineUp lineUp : lineUps) {
        // Both teams run it, so the reset holds whether slot 7 is attacking or defending.
        for (int team = 1; team <= 2; ++team) {
            clsTorqPlayer& p = P(team, 7);
            // He starts 300 pixels away from the spot, so a line-up that only checks arrival still
            // has to run.
            Place(p, SpotX, SpotY + 300);
            p.Index = 0;
            p.HasBeenTackled = true;
            p.SetIsOutofBounds(true);
            p.StopDelay = 9;
            lineUp(p, SpotX, SpotY);
            EXPECT_FALSE(p.HasBeenTackled);
            EXPECT_FALSE(p.IsOutofBounds());
            // Only the defensive line-up leaves StopDelay at 9; every other line-up must bring it
            // to 0.
            if (lineUp != aLineUpForDefense) EXPECT_EQ(p.StopDelay, 0); // the defence's is kept
            EXPECT_EQ(p.Index, 7);
        }
    }
}

// The offence formation is where per-play state is cleared: the player flags, the shared
// TargetReceiver and the quarterback's read memory.
TEST_F(OffenceLineUpTest, OffenceFormationResetsThePlay) {
    clsTorqPlayer& qb = O(7);
    qb.Index = 7;
    qb.PHasBall = true;
    qb.DoneMotion = true;
    qb.PCurrentTarget = true;
    qb.HasScoredTD = true;
    qb.IsCoveredByDB = true;
    qb.PlayerState = 4;
    qb.PFrameNumber = 9;
    TargetReceiver = 11;
    OffenseMemory& m = MemoryOf(qb);
    m.ReadCounter = 7;
    m.FailedPicks = 5;
    qb.SetScrambling(true);
    qb.SetPassSpotSet(true);
    aLineUpForOffense(qb, SpotX, SpotY);
    EXPECT_FALSE(qb.PHasBall);
    EXPECT_FALSE(qb.DoneMotion);
    EXPECT_FALSE(qb.PCurrentTarget);
    EXPECT_FALSE(qb.HasScoredTD);
    EXPECT_FALSE(qb.IsCoveredByDB);
    EXPECT_EQ(qb.PlayerState, 0);
    // The frame counter restarts at 1, not 0.
    EXPECT_EQ(qb.PFrameNumber, 1);
    EXPECT_EQ(TargetReceiver, 0);
    EXPECT_EQ(m.ReadCounter, 0);
    EXPECT_EQ(m.FailedPicks, 0);
    EXPECT_FALSE(qb.Scrambling());
    EXPECT_FALSE(qb.PassSpotSet());
}

TEST_F(OffenceLineUpTest, DefenceFormationLinesUpOverTheReceiversAndStartsSlow) {
    for (int s = 1; s <= 12; ++s) {
        O(s).Index = static_cast<int16_t>(s);
        aLineUpForOffense(O(s), SpotX, SpotY);
    }
    // Indexed by defence slot: a non-zero entry is the offence slot whose lined-up X he copies; 0
    // means he uses his own assignment offset.
    const int manOf[13] = {0, 0, 0, 0, 0, 0, 0, 0, 11, 6, 12, 8, 0};
    for (int s = 1; s <= 12; ++s) {
        clsTorqPlayer& d = D(s);
        d.Index = static_cast<int16_t>(s);
        aLineUpForDefense(d, DefenseX, DefenseY);
        SCOPED_TRACE(s);
        const PlayerAssignment& a = DefensePlay.Assignments(s);
        // Both branches share the 1.5 scaling and CInt rounding that the offence formation uses.
        const int expectedX = manOf[s] ? O(manOf[s]).PCurrentX() : platform::CInt(DefenseX + a.StartX * 1.5);
        EXPECT_EQ(d.PCurrentX(), expectedX);
        EXPECT_EQ(d.PCurrentY(), platform::CInt(DefenseY + a.StartY * 1.5));
        // The first four defence slots are set (1) and the rest stand (3), and all of them face 5.
        EXPECT_EQ(d.CurrentAction(), s <= 4 ? 1 : 3);
        EXPECT_EQ(d.PDirection(), 5);
        // The line-up gives him a speed between 10 and 17 inclusive, the slow start the test name
        // refers to.
        EXPECT_GE(d.PSpeed, 10);
        EXPECT_LE(d.PSpeed, 17);
        EXPECT_EQ(LineUpYOf(d), d.PCurrentY());
        EXPECT_FALSE(d.PUserControlled); // a computer team
    }
    EXPECT_EQ(D(8).PCurrentX(), 1252); // over the receiver in slot 11
}

// With PlayMode 0 on the defending team, slot 7 becomes user controlled and the window focus moves
// to where he stands.
TEST_F(OffenceLineUpTest, ArcadeDefenceHandsItsSlotSevenToTheUser) {
    Teams(DefenseTeam).PlayMode = 0;
    clsTorqPlayer& d = D(7);
    d.Index = 7;
    aLineUpForDefense(d, DefenseX, DefenseY);
    EXPECT_TRUE(d.PUserControlled);
    ASSERT_FALSE(window.focusMoves.empty());
    EXPECT_EQ(window.focusMoves.back().first, DefenseTeam);
    // Each focus move records the team, then the (x, y) pair.
    EXPECT_EQ(window.focusMoves.back().second.first, d.PCurrentX());
    EXPECT_EQ(window.focusMoves.back().second.second, d.PCurrentY());
}

// Expected facing per team and slot once the huddle walk is over.
struct HuddleFacing {
    int team;
    int slot;
    int facing;
};

TEST_F(OffenceLineUpTest, HuddleWalkEndsStandingOnTheSpotFacingTheHuddle) {
    const HuddleFacing table[] = {
        {1, 1, 5},  {1, 3, 5},  {1, 6, 4}, {1, 7, 1}, {1, 8, 6},
        {1, 11, 3}, {1, 12, 7}, {2, 1, 1}, {2, 7, 5}, {2, 12, 1},
    };
    for (const auto& row : table) {
        clsTorqPlayer& p = P(row.team, row.slot);
        const bool attacking = row.team == OffenseTeam;
        const PlayerAssignment& a = (attacking ? OffensePlay : DefensePlay).Assignments(row.slot);
        // Offence slot 3 walks to the spot itself. Huddle offsets are added without the 1.5
        // scaling used by the formation.
        const int tx = SpotX + (attacking && row.slot == 3 ? 0 : a.StartX);
        const int ty = SpotY + (attacking && row.slot == 3 ? 0 : a.StartY);
        Place(p, tx + 200, ty + 300);
        int frames = 0;
        // The cap of 100 frames makes a walk that never arrives fail the test instead of hanging
        // it. Action 11 is the walking action.
        while (!p.ReachedPoint(tx, ty) && frames < 100) {
            aLineUpForhuddle(p, SpotX, SpotY);
            EXPECT_EQ(p.CurrentAction(), 11);
            ++frames;
        }
        // One more call after arrival is needed to switch him to standing (3) and turn him toward
        // the huddle.
        aLineUpForhuddle(p, SpotX, SpotY);
        SCOPED_TRACE(row.team * 100 + row.slot);
        EXPECT_GT(frames, 5);
        EXPECT_EQ(p.PCurrentX(), tx);
        EXPECT_EQ(p.PCurrentY(), ty);
        EXPECT_EQ(p.PDirection(), row.facing);
        EXPECT_EQ(p.CurrentAction(), 3);
    }
}

TEST_F(OffenceLineUpTest, HuddleBreakSendsTheCoverMenToTheirReceiversX) {
    Place(O(6), 777, 1600);
    clsTorqPlayer& d = D(9); // covers offence slot 6
    // He is placed on his target already, so a single call is enough to settle him facing 5.
    const int ty = platform::CInt(DefenseY + DefensePlay.Assignments(9).StartY * 1.5);
    Place(d, 777, ty);
    aBreakHuddle(d, DefenseX, DefenseY);
    EXPECT_EQ(d.PCurrentX(), 777);
    EXPECT_EQ(d.PCurrentY(), ty);
    EXPECT_EQ(d.PDirection(), 5);
    EXPECT_EQ(d.CurrentAction(), 3);

    clsTorqPlayer& o = O(8); // (-200, 0) * 1.5 from the spot
    Place(o, 862, 1700);
    aBreakHuddle(o, SpotX, SpotY);
    EXPECT_EQ(o.CurrentAction(), 11);
    EXPECT_LT(o.PCurrentX(), 862); // on his way to (562, 1500)
    // The walk target is stored in the player's memory before he gets there.
    EXPECT_EQ(MemoryOf(o).TargetX, 562);
    EXPECT_EQ(MemoryOf(o).TargetY, 1500);
}

TEST_F(OffenceLineUpTest, MotionManRunsToHisPointAndIsThenDone) {
    LineUp();
    OffensePlay.Assignments(8).MotionX = -150; // motion point (712, 1500)
    clsTorqPlayer& p = O(8);
    // Slot 9 has no motion offset, so one call marks him done.
    aFollowMotion(O(9)); // no motion: done at once, standing facing up
    EXPECT_TRUE(O(9).DoneMotion);
    EXPECT_EQ(O(9).CurrentAction(), 3);
    int frames = 0;
    while (!p.DoneMotion && frames < 50) {
        aFollowMotion(p);
        ++frames;
    }
    EXPECT_TRUE(p.DoneMotion);
    // Only nearness is checked, with 10 pixels allowed either side. He is still walking (11) on
    // the frame he finishes.
    EXPECT_NEAR(p.PCurrentX(), 712, 10);
    EXPECT_EQ(p.CurrentAction(), 11);
    // The call after he is done makes him stand facing upfield.
    aFollowMotion(p);
    EXPECT_EQ(p.CurrentAction(), 3);
    EXPECT_EQ(p.PDirection(), 1);
}

TEST_F(OffenceLineUpTest, ComputerSnapComesOnlyOnEveryTenthFrame) {
    LineUp();
    // Everyone but the quarterback has finished motion, so only the frame count decides the snap.
    for (int s = 6; s <= 12; ++s)
        if (s != 7) O(s).DoneMotion = true;
    for (int frame = 1; frame <= 30; ++frame) {
        const bool snap = aQBMotion(O(7));
        // Snaps fall on frames 10, 20 and 30, so the counter keeps running through a snap instead
        // of restarting.
        EXPECT_EQ(snap, frame % 10 == 0) << frame;
        EXPECT_EQ(O(7).CurrentAction(), 10);
    }
    // A receiver still in motion holds the snap even on the tenth frame.
    O(9).DoneMotion = false;
    // These calls reach frame 40, a tenth frame, and still do not snap.
    for (int frame = 1; frame <= 10; ++frame) EXPECT_FALSE(aQBMotion(O(7)));
}

TEST_F(OffenceLineUpTest, QuarterbackInMotionHoldsTheSnapUntilHeArrives) {
    LineUp();
    for (int s = 6; s <= 12; ++s) O(s).DoneMotion = true;
    O(7).DoneMotion = false;
    OffensePlay.Assignments(7).MotionX = 100; // (962, 1520)
    int frames = 0;
    bool snapped = false;
    while (!snapped && frames < 100) {
        snapped = aQBMotion(O(7));
        ++frames;
    }
    EXPECT_TRUE(snapped);
    EXPECT_TRUE(O(7).DoneMotion);
    // Even after he arrives, the snap waits for the next multiple of ten frames.
    EXPECT_EQ(frames % 10, 0);
    EXPECT_GE(frames, 10);
    EXPECT_NEAR(O(7).PCurrentX(), 962, 10);
}

} // namespace
} // namespace torq::testing
