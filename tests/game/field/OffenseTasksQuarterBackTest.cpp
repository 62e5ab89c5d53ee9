// The quarterback: drops, roll-outs, the read and its random pick, and the scramble.
#include "TaskFixture.h"

namespace torq::testing {
namespace {

class OffenceQuarterBackTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        LineUp();
        ClearDefence();
        O(7).PHasBall = true;
        BallCarrier = &O(7);
        PlayState = psSnapped;
    }
    // Frames of the quarterback's task until his first read (a target or a miss).
    int FramesToFirstRead() {
        OffenseMemory& m = MemoryOf(O(7));
        for (int f = 1; f <= 100; ++f) {
            aMinorTaskQuarterBack(O(7));
            if (PlayState != psSnapped || m.ReadCounter > 0) return f;
        }
        return -1;
    }
    // Every receiver covered: no read finds anybody.
    void CoverEveryone() {
        const int receivers[] = {6, 8, 9, 10, 11, 12};
        int d = 5;
        for (int r : receivers) Place(D(d++), O(r).PCurrentX() + 57, O(r).PCurrentY() - 57);
    }
};

struct DropCase {
    int route;
    int readY; // the quarterback lines up at Y 1530 and backs up 20 a frame
};

TEST_F(OffenceQuarterBackTest, DropDepthsThenTheRead) {
    // 3, 5 and 7 yards: reads once Y > 1530 + 57, 95, 133.
    const DropCase table[] = {{1, 1590}, {2, 1630}, {3, 1670}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.route);
        ResetOffenseMemory(O(7));
        O(7).SetPlayer(1, 862, 1530);
        PlayState = psSnapped;
        OffensePlay.Assignments(7).Route = static_cast<int16_t>(row.route);
        EXPECT_GT(FramesToFirstRead(), 0);
        EXPECT_EQ(O(7).PCurrentY(), row.readY);
    }
}

TEST_F(OffenceQuarterBackTest, DropBackEdgeAtFiveYards) {
    clsTorqPlayer& qb = O(7);
    qb.PSpeed = 1;
    qb.SetPlayer(1, 862, 1595);
    EXPECT_FALSE(aQBDropBack(qb, 1500, 5)); // 1595 is not past 1500 + 95
    EXPECT_EQ(qb.PCurrentY(), 1596);
    EXPECT_EQ(qb.CurrentAction(), 8);
    EXPECT_EQ(qb.PDirection(), 1); // backing up, still facing upfield
    EXPECT_TRUE(aQBDropBack(qb, 1500, 5));
    EXPECT_EQ(qb.PCurrentY(), 1596);
}

TEST_F(OffenceQuarterBackTest, RollOutsReadOnceAHundredWide) {
    clsTorqPlayer& qb = O(7);
    // Roll left: down-left steps, the read in the same frame as the step past LineUpX - 100.
    // A diagonal step of 20 is CInt(20 * 0.71) = 14 across.
    OffensePlay.Assignments(7).Route = 4;
    CoverEveryone();
    aMinorTaskQuarterBack(qb);
    EXPECT_EQ(qb.PDirection(), 6);
    EXPECT_EQ(qb.CurrentAction(), 11);
    int frames = 1 + FramesToFirstRead();
    EXPECT_EQ(frames, 8); // 862 - 7 * 14 = 764 is not yet past 762, 862 - 8 * 14 = 750 is
    EXPECT_EQ(qb.PCurrentX(), 750);
    // Roll right: the read replaces the step once past LineUpX + 100.
    ResetOffenseMemory(qb);
    qb.SetPlayer(1, 862, 1530);
    OffensePlay.Assignments(7).Route = 5;
    aMinorTaskQuarterBack(qb);
    EXPECT_EQ(qb.PDirection(), 4);
    frames = 1 + FramesToFirstRead();
    EXPECT_EQ(frames, 9); // eight steps to 862 + 8 * 14 = 974 > 962, the read on the ninth frame
    EXPECT_EQ(qb.PCurrentX(), 974);
}

TEST_F(OffenceQuarterBackTest, RunPlayQuarterbackStaysPut) {
    OffensePlay.PlayType = 1;
    clsTorqPlayer& qb = O(7);
    aMinorTaskQuarterBack(qb);
    EXPECT_EQ(qb.PCurrentX(), 862);
    EXPECT_EQ(qb.PCurrentY(), 1530);
    EXPECT_EQ(PlayState, psSnapped);
}

TEST_F(OffenceQuarterBackTest, NobodyOnARouteMeansFourReadsThenAScrambleUpTheField) {
    for (int r : {6, 8, 9, 10, 11, 12}) OffensePlay.Assignments(r).Task = 0; // nobody runs a route
    clsTorqPlayer& qb = O(7);
    OffensePlay.Assignments(7).Route = 1;
    OffenseMemory& m = MemoryOf(qb);
    int frames = 0;
    while (OffensePlay.Assignments(7).Task == 2 && frames < 100) {
        aMinorTaskQuarterBack(qb);
        ++frames;
        EXPECT_EQ(TargetReceiver, 0);
    }
    // Three frames of drop, four standing set, four empty reads, then the scramble frame:
    // with nobody on a route there is nobody to force the ball to.
    EXPECT_EQ(frames, 3 + 4 + 4 + 1);
    EXPECT_TRUE(qb.Scrambling());
    EXPECT_EQ(m.ReadCounter, 0);
    EXPECT_EQ(PlayState, psCarrierRunning);
    EXPECT_EQ(OffensePlay.Assignments(7).Route, 9); // straight up the field
    EXPECT_EQ(OffensePlay.Assignments(7).Task, 3);
    EXPECT_EQ(DefensePlay.Assignments(7).Task, FixtureDefensePlay().Assignments(7).Task);
    // From then on he runs the route himself, with the ball.
    const int y = qb.PCurrentY();
    aMajorTasks(qb);
    EXPECT_NE(qb.PCurrentX() * 10000 + qb.PCurrentY(), 862 * 10000 + y);
}

TEST_F(OffenceQuarterBackTest, EveryoneCoveredMostlyForcesTheBallToAManOnARoute) {
    // Only 11 runs a route and he is covered: after the empty reads the passer throws to him
    // seventy times in a hundred and scrambles otherwise.
    for (int r : {6, 8, 9, 10, 12}) OffensePlay.Assignments(r).Task = 0;
    CoverEveryone();
    clsTorqPlayer& qb = O(7);
    int throws = 0, scrambles = 0;
    const int trials = 400;
    for (int t = 0; t < trials; ++t) {
        ResetOffenseMemory(qb);
        qb.SetScrambling(false);
        qb.SetPlayer(1, 862, 1530);
        OffensePlay.Assignments(7) = FixtureOffensePlay().Assignments(7);
        OffensePlay.Assignments(7).Route = 1;
        PlayState = psSnapped;
        TargetReceiver = 0;
        for (int f = 0; f < 30 && PlayState == psSnapped; ++f) aMinorTaskQuarterBack(qb);
        if (PlayState == psAboutToThrow) {
            EXPECT_EQ(TargetReceiver, 11);
            ++throws;
        } else if (PlayState == psCarrierRunning) {
            ++scrambles;
        }
    }
    EXPECT_EQ(throws + scrambles, trials);
    EXPECT_NEAR(static_cast<double>(throws) / trials, 0.70, 0.08);
}

TEST_F(OffenceQuarterBackTest, ReadMarksCoveredReceiversAndListsTheOpenOnes) {
    // Defenders 5..12 within 57 both ways (edges included) cover; 58 does not; slots 1..4
    // of the defence never cover; receivers without a route are never listed.
    Place(D(5), O(6).PCurrentX() + 57, O(6).PCurrentY() - 57); // covers 6
    Place(D(6), O(8).PCurrentX() - 58, O(8).PCurrentY());      // 8 stays open
    Place(D(1), O(9).PCurrentX(), O(9).PCurrentY());           // a lineman: 9 stays open
    Place(D(12), O(10).PCurrentX(), O(10).PCurrentY() + 57);   // covers 10
    clsTorqPlayer& qb = O(7);
    aCheckReceivers(qb);
    EXPECT_TRUE(O(6).IsCoveredByDB);
    EXPECT_FALSE(O(8).IsCoveredByDB);
    EXPECT_FALSE(O(9).IsCoveredByDB);
    EXPECT_TRUE(O(10).IsCoveredByDB);
    // 12 is a blocker (Task 0): open but not listed.
    EXPECT_EQ(MemoryOf(qb).OpenReceivers, (std::vector<int16_t>{8, 9, 11}));
    // He looked at every receiver in turn and ends facing the last, slot 12.
    EXPECT_EQ(qb.PDirection(), FacingToward(O(12).PCurrentX() - 862, 1530 - O(12).PCurrentY(), 0));
    // The mark stays for the play, even when the defender has left.
    Place(D(5), 400, 400);
    aCheckReceivers(qb);
    EXPECT_TRUE(O(6).IsCoveredByDB);
}

TEST_F(OffenceQuarterBackTest, RandomPickHoldsTheBallOnceInOpenPlusOneAndLooksDeepFirst) {
    // Three open receivers (8, 9, 11), 8 the furthest down the field: he holds the ball a
    // quarter of the time; otherwise 60 times in a hundred he takes the deepest man, else any
    // of the three. So 8 gets 3/4 * (0.6 + 0.4 / 3) = 0.55 of the draws, 9 and 11 0.1 each.
    for (int r : {6, 10}) OffensePlay.Assignments(r).Task = 0;
    Place(O(8), 1100, 1300);
    Place(O(9), 950, 1450);
    Place(O(11), 600, 1420);
    clsTorqPlayer& qb = O(7);
    int counts[13] = {};
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        MemoryOf(qb).FailedPicks = 0;
        const int16_t pick = aCheckReceivers(qb);
        ASSERT_TRUE(pick == 0 || pick == 8 || pick == 9 || pick == 11) << pick;
        ++counts[pick];
    }
    const struct {
        int Slot;
        double Share;
    } expected[] = {{0, 0.25}, {8, 0.55}, {9, 0.10}, {11, 0.10}};
    for (const auto& e : expected) {
        EXPECT_GT(counts[e.Slot], draws * e.Share - 200) << e.Slot;
        EXPECT_LT(counts[e.Slot], draws * e.Share + 200) << e.Slot;
    }
}

TEST_F(OffenceQuarterBackTest, AfterTenFailedPicksTheReadFindsNobody) {
    clsTorqPlayer& qb = O(7);
    OffenseMemory& m = MemoryOf(qb);
    m.FailedPicks = 10;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(aCheckReceivers(qb), 0);
    EXPECT_EQ(m.FailedPicks, 30);
    EXPECT_EQ(qb.PDirection(), 1); // he does not even look
}

TEST_F(OffenceQuarterBackTest, ReadWithATargetAsksForThePass) {
    for (int r : {6, 10}) OffensePlay.Assignments(r).Task = 0; // 8, 9 and 11 run routes
    clsTorqPlayer& qb = O(7);
    OffensePlay.Assignments(7).Route = 5;
    qb.SetPlayer(1, 963, 1530); // already past LineUpX + 100: reads at once
    for (int i = 0; i < 50 && PlayState == psSnapped; ++i) aMinorTaskQuarterBack(qb);
    EXPECT_EQ(PlayState, psAboutToThrow);
    EXPECT_TRUE(TargetReceiver == 8 || TargetReceiver == 9 || TargetReceiver == 11) << TargetReceiver;
}

} // namespace
} // namespace torq::testing
