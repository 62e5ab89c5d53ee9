// A team's players by slot and its reports.
#include "FieldFixtures.h"

namespace torq::testing {
namespace {

class Team : public FieldTest {};

TEST_F(Team, PlayersBySlotKnowTheirTeam) {
    for (int t = 1; t <= 2; ++t) {
        for (int s = 1; s <= 12; ++s) {
            clsTorqPlayer& p = P(t, s);
            EXPECT_EQ(p.Index, s);
            EXPECT_EQ(p.TeamNumber, t);
            EXPECT_EQ(p.CurrentTeam, &Teams(t));
            // Each slot is checked right after it is fetched through P(t, s), so fetching a player
            // must leave him as his team's current player.
            EXPECT_EQ(Teams(t).CurrentPlayer(), &p);
        }
    }
    // Slots run from 1 to 12, and slots 0 and 13 both throw std::out_of_range.
    EXPECT_THROW(Teams(1).Player(0), std::out_of_range);
    EXPECT_THROW(Teams(1).Player(13), std::out_of_range);
}

TEST_F(Team, TeamNumberReachesEveryPlayer) {
    Teams(1).SetTeamNumber(2);
    EXPECT_EQ(P(1, 5).TeamNumber, 2);
    Teams(1).SetTeamNumber(1);
    EXPECT_EQ(P(1, 5).TeamNumber, 1);
}

TEST_F(Team, ArrayIsACopyOfThePlayers) {
    Teams(1).SetArray();
    ASSERT_EQ(Teams(1).AllPlayersArray.size(), 12u);
    // AllPlayersArray is indexed from 0, so element 6 holds the slot-7 player.
    EXPECT_EQ(Teams(1).AllPlayersArray[6].get(), &P(1, 7));
}

TEST_F(Team, TouchdownReportSetsThePlayState) {
    PlayState = psCarrierRunning;
    clsTorqPlayer& p = P(2, 11);
    // A team-2 player's report alone switches the shared PlayState to psTouchDown.
    p.RaiseScoredTouchDown();
    EXPECT_EQ(PlayState, psTouchDown);
}

} // namespace
} // namespace torq::testing
