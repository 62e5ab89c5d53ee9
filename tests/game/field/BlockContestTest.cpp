// The block contest between a blocker and his man.
#include "FieldFixtures.h"

namespace torq::testing {
namespace {

class BlockContest : public FieldTest {
protected:
    void Face(int blockerStrength, int opponentStrength, int blockerFacing = 1, int opponentFacing = 5) {
        blocker = &P(1, 2);
        opponent = &P(2, 2);
        Place(*blocker, 800, 1500, 20);
        Place(*opponent, 800, 1480, 20);
        blocker->PStrength = static_cast<int16_t>(blockerStrength);
        opponent->PStrength = static_cast<int16_t>(opponentStrength);
        blocker->SetPDirection(blockerFacing);
        opponent->SetPDirection(opponentFacing);
        blocker->SetCurrentAction(3);
        opponent->SetCurrentAction(3);
        blocker->PFrameNumber = 9;
    }
    clsTorqPlayer* blocker = nullptr;
    clsTorqPlayer* opponent = nullptr;
};

TEST_F(BlockContest, OutcomesByStrengthDifference) {
    struct Case {
        int blocker, opponent;
        int blockerAction, blockerDelay, opponentAction, opponentDelay, opponentY;
    };
    // The blocker plays for the home side, whose crowd makes him 2 stronger. Stronger by more
    // than 10 always wins, weaker by more than 10 always loses, equal strength always stands
    // off (the opponent is knocked back 12 pixels in the blocker's facing and stood up for the
    // drive block's 3 frames, the blocker needs 2 to hit again). The blocker's pose then
    // toggles.
    const Case cases[] = {
        {33, 20, 3, 3, 13, 25, 1480},
        {18, 33, 2, 25, 2, 3, 1480},
        {18, 20, 3, 2, 3, 3, 1468},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(::testing::Message() << c.blocker << " vs " << c.opponent << " round " << round);
            Face(c.blocker, c.opponent);
            blocker->aBlockPlayer(opponent);
            EXPECT_EQ(blocker->CurrentAction(), c.blockerAction);
            EXPECT_EQ(blocker->StopDelay, c.blockerDelay);
            EXPECT_EQ(blocker->PFrameNumber, 1);
            EXPECT_EQ(opponent->CurrentAction(), c.opponentAction);
            EXPECT_EQ(opponent->StopDelay, c.opponentDelay);
            EXPECT_EQ(opponent->PCurrentY(), c.opponentY);
        }
    }
}

TEST_F(BlockContest, TheHomeSideMeetsEveryBlockAsIfTwoStronger) {
    // A home blocker of 20 against a visitor of 20 sometimes knocks him down (a roll of 1: 20 +
    // 1 < 22) and never goes down himself (22 + b2 < 20 never holds).
    int knockdowns = 0;
    for (int round = 0; round < 400; ++round) {
        Face(20, 20);
        blocker->aBlockPlayer(opponent);
        knockdowns += opponent->StopDelay == 25;
        EXPECT_NE(blocker->StopDelay, 25);
    }
    EXPECT_GT(knockdowns, 15);
    EXPECT_LT(knockdowns, 70);
}

TEST_F(BlockContest, ALinemanInHisPassSetStandsHisManUpLonger) {
    Face(18, 20);
    blocker->aBlockPlayer(opponent, clsTorqPlayer::PassSetStandUp);
    EXPECT_EQ(opponent->StopDelay, clsTorqPlayer::PassSetStandUp);
    EXPECT_GT(clsTorqPlayer::PassSetStandUp, clsTorqPlayer::DriveBlockStandUp);
    EXPECT_EQ(opponent->PCurrentY(), 1468);
}

TEST_F(BlockContest, ABlockFromBehindOnlyTogglesTheBlockersPose) {
    Face(40, 10, 1, 1);
    blocker->aBlockPlayer(opponent);
    EXPECT_EQ(blocker->CurrentAction(), 2);
    EXPECT_EQ(blocker->StopDelay, 0);
    EXPECT_EQ(opponent->CurrentAction(), 3);
    EXPECT_EQ(opponent->StopDelay, 0);
    blocker->aBlockPlayer(opponent);
    EXPECT_EQ(blocker->CurrentAction(), 3) << "meeting the same man again alternates the poses";
}

TEST_F(BlockContest, WithoutAManAnOpponentOfTheOtherTeamIsDrawn) {
    for (int slot = 1; slot <= 12; ++slot) {
        P(2, slot).SetPDirection(5);
        P(2, slot).PStrength = 1;
    }
    Face(40, 1);
    blocker->aBlockPlayer(nullptr);
    const clsTorqPlayer* hit = Teams(2).CurrentPlayer();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->CurrentAction(), 13);
    EXPECT_EQ(hit->StopDelay, 25);
}

} // namespace
} // namespace torq::testing
