// The pass spot, the release of the ball, the catch and interception tests and the pause
// counter; and a short down run through the routines alone: snap, drop, read, throw.
#include "TaskFixture.h"
#include <algorithm>
#include <cmath>

namespace torq::testing {
namespace {

class OffencePassingTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        LineUp();
        ClearDefence();
        O(7).PHasBall = true;
        BallCarrier = &O(7);
        PlayState = psAboutToThrow;
    }
    // The spot of a pass to the receiver in slot 9 on the given route.
    std::pair<int32_t, int32_t> SpotFor(int route) {
        OffensePlay.Assignments(9).Route = static_cast<int16_t>(route);
        OffenseMemory& m = MemoryOf(O(7));
        O(7).SetPassSpotSet(false);
        O(7).SetCurrentAction(3); // no release: only the spot
        aPassBall(O(7), 9);
        return {m.PassSpotX, m.PassSpotY};
    }
};

struct SpotCase {
    int route;
    int xLow, xHigh, yLow, yHigh;
};

TEST_F(OffencePassingTest, PassSpotByTheReceiversRoute) {
    // Receiver at (1000, 1300) lined up at Y 1500, speed 10; passer rating 3, strength 20:
    // spreads of 47% of s * P = 14 and P = 3, a go route led by 20 * 10 / 3 = 66.
    clsTorqPlayer& r = O(9);
    r.SetPlayer(1, 1000, 1300);
    r.PStartY = 1500;
    r.PSpeed = 10;
    O(7).PPassing = 3;
    const SpotCase table[] = {
        {1, 1000, 1014, 1286, 1300}, {2, 986, 1000, 1286, 1300},  {3, 1000, 1014, 1405, 1408},
        {4, 986, 1000, 1405, 1408},  {5, 1000, 1014, 1310, 1313}, {6, 986, 1000, 1310, 1313},
        {7, 1000, 1014, 1296, 1310}, {8, 986, 1000, 1296, 1310},  {9, 997, 1003, 1234, 1234},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.route);
        int minX = 1 << 30, maxX = -minX;
        for (int i = 0; i < 60; ++i) {
            const auto [x, y] = SpotFor(row.route);
            EXPECT_GE(x, row.xLow);
            EXPECT_LE(x, row.xHigh);
            EXPECT_GE(y, row.yLow);
            EXPECT_LE(y, row.yHigh);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
        EXPECT_GT(maxX, minX); // the spread is drawn afresh for every pass
    }
    // Without a passing rating the spot is exact.
    O(7).PPassing = 0;
    EXPECT_EQ(SpotFor(7), std::make_pair(1000, 1310));
    EXPECT_EQ(SpotFor(9), std::make_pair(1000, 1234));
}

TEST_F(OffencePassingTest, SpotIsFixedOncePerPlayAndKeptForUnknownRoutes) {
    O(7).PPassing = 0;
    O(9).SetPlayer(1, 1000, 1300);
    const auto first = SpotFor(1);
    O(9).SetPlayer(1, 1100, 1200);
    aPassBall(O(7), 9); // already set: the receiver's new spot changes nothing
    EXPECT_EQ(MemoryOf(O(7)).PassSpotX, first.first);
    EXPECT_EQ(MemoryOf(O(7)).PassSpotY, first.second);
    EXPECT_EQ(SpotFor(0), first); // a route without a spot keeps the last one
}

TEST_F(OffencePassingTest, BallLeavesTheHandOnFrameElevenAndTheThrowEnds) {
    clsTorqPlayer& qb = O(7);
    clsTorqPlayer& r = O(11); // route 9
    r.SetPlayer(1, 1252, 300);
    r.PSpeed = 20; // spot Y = 300 - 20 * 20 / 3 = 167, raised to 230
    qb.PPassing = 0;
    qb.SetCurrentAction(9);
    qb.PFrameNumber = 1;
    const int attempts = Teams(OffenseTeam).PassAtt;
    for (int call = 1; call <= 10; ++call) {
        aPassBall(qb, 11);
        SCOPED_TRACE(call);
        if (call < 6) {
            EXPECT_EQ(PlayState, psAboutToThrow);
            EXPECT_FALSE(Ball().BallVisible);
            EXPECT_TRUE(qb.PHasBall);
        } else {
            EXPECT_EQ(PlayState, psPassInAir);
            EXPECT_TRUE(Ball().BallVisible);
        }
        EXPECT_EQ(qb.CurrentAction(), call < 9 ? 9 : 3);
    }
    EXPECT_FALSE(qb.PHasBall);
    EXPECT_EQ(qb.Index, 0); // the passer's slot reads 0 until the next line-up
    EXPECT_EQ(MemoryOf(qb).PassSpotY, 230);
    EXPECT_EQ(Ball().TargetX, 1252);
    EXPECT_EQ(Ball().TargetY, 230);
    EXPECT_EQ(Ball().Speed, 68); // 30 * 2.25 = 67.5, halves to even
    EXPECT_EQ(Ball().CurrentMotion(), 2);
    EXPECT_TRUE(Ball().IsFlying());
    EXPECT_EQ(Teams(OffenseTeam).PassAtt, attempts + 1);
    EXPECT_EQ(qb.PStatTotalAttempts, 1);
    EXPECT_EQ(window.cameraBall, 1);
    EXPECT_EQ(qb.PDirection(), FacingToward(1252 - 862, 1530 - 230, 1));
}

TEST_F(OffencePassingTest, CatchChanceFollowsTheCatchRating) {
    clsTorqPlayer& r = O(9);
    struct Row {
        int rating, lowest, highest;                                        // catches in 2000 tries
    } rows[] = {{0, 0, 0}, {26, 2000, 2000}, {20, 1544 - 120, 1544 + 120}}; // 78 of 101
    for (const auto& row : rows) {
        r.PCatch = static_cast<int16_t>(row.rating);
        int caught = 0;
        for (int i = 0; i < 2000; ++i) caught += aDidCatchBall(r);
        EXPECT_GE(caught, row.lowest) << row.rating;
        EXPECT_LE(caught, row.highest) << row.rating;
    }
}

// A pick needs the ball within the defender's reach; it is likelier the closer he is to it
// than the receiver, and in proportion to his catch rating (ratings above the best count as
// the best).
TEST_F(OffencePassingTest, InterceptChanceFavoursTheDefenderWhoBeatsHisManToTheBall) {
    const int best = InterceptChancePercent(0, 200, 25); // on the ball, his man nowhere near
    ASSERT_GT(best, 0);
    EXPECT_LT(best, 50) << "even an open pick is not a certainty";
    EXPECT_EQ(InterceptChancePercent(100, 200, 25), 0) << "five yards off the ball";
    EXPECT_EQ(InterceptChancePercent(0, 200, 0), 0) << "no hands";
    EXPECT_EQ(InterceptChancePercent(0, 200, 40), best);
    EXPECT_EQ(InterceptChancePercent(0, 0, 25), best / 2) << "both men on the ball";
    EXPECT_EQ(InterceptChancePercent(0, 200, 15), best * 15 / 25);
    // Closer to the ball, or his man farther from it: never less likely.
    for (int receiver : {0, 10, 20, 40}) {
        SCOPED_TRACE(receiver);
        int last = 100;
        for (int defender = 0; defender <= 30; defender += 2) {
            const int chance = InterceptChancePercent(defender, receiver, 25);
            EXPECT_LE(chance, last) << "defender " << defender;
            EXPECT_GE(InterceptChancePercent(defender, receiver + 10, 25), chance) << "defender " << defender;
            last = chance;
        }
    }
    // Well covered but beaten to the ball: the receiver on it, the defender a step away.
    EXPECT_EQ(InterceptChancePercent(24, 0, 25), 0);
}

TEST_F(OffencePassingTest, TheBestPlacedDefenderGetsTheOneTryAtThePass) {
    clsTorqPlayer& receiver = O(9);
    Place(receiver, 1000, 1360); // 60 pixels short of the ball's spot
    const int spotX = 1000, spotY = 1300;
    // Nobody near the ball: never a pick.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(PassInterceptor(receiver, spotX, spotY), nullptr);

    // One defender on the spot, another a few steps off it and a third just out of reach.
    D(8).PCatch = 25;
    D(10).PCatch = 25;
    D(12).PCatch = 25;
    Place(D(8), spotX, spotY);
    Place(D(10), spotX + 12, spotY);
    Place(D(12), spotX, spotY - 100);
    const int percent = InterceptChancePercent(0, 60, 25);
    const int tries = 4000;
    int picks = 0;
    for (int i = 0; i < tries; ++i) {
        const clsTorqPlayer* picker = PassInterceptor(receiver, spotX, spotY);
        if (!picker) continue;
        ++picks;
        ASSERT_EQ(picker, &D(8));
    }
    const double expected = tries * percent / 100.0;
    EXPECT_NEAR(picks, expected, 5 * std::sqrt(expected)) << percent << "% a try";
}

TEST_F(OffencePassingTest, PauseIsTrueOnEveryFourthCallForThree) {
    std::vector<int> trueCalls;
    for (int call = 1; call <= 12; ++call)
        if (aPause(O(1), 3)) trueCalls.push_back(call);
    EXPECT_EQ(trueCalls, (std::vector<int>{4, 8, 12}));
    EXPECT_TRUE(aPause(O(2), 0)); // another player's counter, and no pause at all
}

TEST_F(OffencePassingTest, ScriptedDownSnapDropReadThrow) {
    PlayState = psReadyForSnap;
    O(7).PHasBall = false;
    O(3).PHasBall = true;
    BallCarrier = &O(3);
    // Motion phase: the linemen stand, the quarterback decides, the others follow motion.
    int frames = 0;
    while (PlayState == psReadyForSnap && frames < 30) {
        ++frames;
        for (int s = 1; s <= 12; ++s) {
            if (s <= 5)
                O(s).SetPlayer(1, O(s).PCurrentX(), O(s).PCurrentY());
            else if (s == 7) {
                if (aQBMotion(O(7))) PlayState = psSnapped;
            } else
                aFollowMotion(O(s));
        }
    }
    ASSERT_EQ(PlayState, psSnapped);
    EXPECT_EQ(frames, 10);
    // The snap.
    O(3).PHasBall = false;
    O(7).PHasBall = true;
    BallCarrier = &O(7);
    TargetReceiver = 11;
    O(11).PCurrentTarget = true;
    // The play: every offence player runs his task until the quarterback wants to throw.
    frames = 0;
    while (PlayState == psSnapped && frames < 60) {
        ++frames;
        for (int s = 1; s <= 12; ++s) aMajorTasks(O(s));
    }
    ASSERT_EQ(PlayState, psAboutToThrow);
    EXPECT_GT(O(7).PCurrentY(), 1530 + 95); // the five-yard drop is done
    const int16_t target = TargetReceiver;
    EXPECT_EQ(OffensePlay.Assignments(target).Task, 1);
    EXPECT_LT(O(target).PCurrentY(), 1515); // the receivers are on their way upfield
    EXPECT_EQ(O(1).PCurrentY(), 1540);      // the line has set up in pass protection
    // The throw.
    O(7).LookAtPlayer(O(target));
    O(7).SetCurrentAction(9);
    O(7).PFrameNumber = 1;
    frames = 0;
    while (PlayState == psAboutToThrow && frames < 20) {
        ++frames;
        aPassBall(O(7), target);
        for (int s = 1; s <= 12; ++s)
            if (s != 7) aMajorTasks(O(s));
    }
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(PlayState, psPassInAir);
    EXPECT_TRUE(Ball().IsFlying());
    EXPECT_GE(Ball().TargetY, 230);
    EXPECT_LT(Ball().TargetY, O(7).PCurrentY());
    EXPECT_EQ(O(7).Index, 0);
}

} // namespace
} // namespace torq::testing
