// Moving players: steps, clamping, stop delays, acceleration, knock-back, the reports.
#include "FieldFixtures.h"

namespace torq::testing {
namespace {

class PlayerMove : public FieldTest {};

// Directions run clockwise from 1 for up, so 2 is up-right, 4 down-right, 6 down-left, 7 left and
// 8 up-left, with Y growing downward. The picture clamps both edges: from X 5 a step of 10 left
// stops at 1, from Y 5 one up stops at 1, and from (1720, 3100) a down-right step of 7 on each
// axis ends at (1724, 3101) instead of (1727, 3107).
TEST_F(PlayerMove, StepsInEachDirectionAndClampsToThePicture) {
    struct Case {
        int dir, x, y, dist, endX, endY;
    };
    // A straight step covers the whole distance; a diagonal one CInt(0.71 d) on each axis, so
    // that a man runs no faster at an angle: 10 -> 7.1 -> 7, 20 -> 14.2 -> 14, 25 -> 17.75 -> 18.
    for (Case c :
         {Case{3, 500, 1000, 10, 510, 1000}, Case{2, 500, 1000, 10, 507, 993},
          Case{4, 500, 1000, 20, 514, 1014}, Case{6, 500, 1000, 25, 482, 1018},
          Case{8, 500, 1000, 10, 493, 993}, Case{7, 5, 1000, 10, 1, 1000}, Case{1, 500, 5, 10, 500, 1},
          Case{4, 1720, 3100, 10, 1724, 3101}, Case{5, 500, 1000, 0, 500, 1000}}) {
        clsTorqPlayer& p = P(1, 4);
        Place(p, c.x, c.y, 20);
        // Facing 3 is set before every step, including steps in other directions, so the last
        // check shows that MovePlayer leaves the facing as it was.
        p.SetPDirection(3);
        p.MovePlayer(c.dir, c.dist);
        EXPECT_EQ(p.PCurrentX(), c.endX) << "direction " << c.dir;
        EXPECT_EQ(p.PCurrentY(), c.endY) << "direction " << c.dir;
        EXPECT_EQ(p.PDirection(), 3) << "moving never turns the player";
    }
}

TEST_F(PlayerMove, StopDelayHoldsThePlayerButTheAnimationRuns) {
    clsTorqPlayer& p = P(1, 4);
    Place(p, 500, 1000, 20);
    p.StopDelay = 3;
    p.PFrameNumber = 1;
    // Each held call spends one unit of StopDelay without moving him, so exactly three calls empty
    // it; only the fourth call then covers the full 20 pixels.
    for (int i = 0; i < 3; ++i) p.MovePlayer(1, 20);
    EXPECT_EQ(p.PCurrentY(), 1000);
    EXPECT_EQ(p.StopDelay, 0);
    EXPECT_GT(p.PFrameNumber, 1);
    p.MovePlayer(1, 20);
    EXPECT_EQ(p.PCurrentY(), 980);
}

TEST_F(PlayerMove, AnimationAdvancesPerEightPixelsAndWraps) {
    clsTorqPlayer& p = P(1, 4);
    Place(p, 500, 1000, 20);
    p.PFrameNumber = 1;
    p.PFramePixels = 0;
    // PFramePixels carries the pixels short of a full 8 from one move into the next, so no
    // distance is lost between calls.
    p.MovePlayer(1, 20); // 20 pixels: two frames, 4 left over
    EXPECT_EQ(p.PFrameNumber, 3);
    EXPECT_EQ(p.PFramePixels, 4);
    p.PFrameNumber = 16;
    p.MovePlayer(1, 20); // 24 pixels: 16 + 3 wraps to 1
    EXPECT_EQ(p.PFrameNumber, 1);
}

TEST_F(PlayerMove, StepTowardAPoint) {
    clsTorqPlayer& p = P(1, 4);
    Place(p, 500, 1000, 20);
    p.SetBaseSpeed(20);
    p.SetPDirection(5);
    // The player faces 5 beforehand, so the facing of 1 afterwards shows that MovePlayerTo turns
    // him toward the point, unlike MovePlayer.
    p.MovePlayerTo(500, 900);
    EXPECT_EQ(p.PCurrentX(), 500);
    EXPECT_EQ(p.PCurrentY(), 980);
    EXPECT_EQ(p.PDirection(), 1);

    Place(p, 500, 1000, 20);
    p.MovePlayerTo(600, 900); // 45 degrees up-right: round(20 cos 45) = 14 each way
    EXPECT_EQ(p.PCurrentX(), 514);
    EXPECT_EQ(p.PCurrentY(), 986);
    EXPECT_EQ(p.PDirection(), 2);

    Place(p, 500, 1000, 20);
    p.MovePlayerTo(300, 1000); // straight left
    EXPECT_EQ(p.PCurrentX(), 480);
    EXPECT_EQ(p.PCurrentY(), 1000);
    EXPECT_EQ(p.PDirection(), 7);
}

TEST_F(PlayerMove, APointWithinOneStepLeavesThePlayerStanding) {
    clsTorqPlayer& p = P(1, 4);
    Place(p, 500, 1000, 20);
    p.SetBaseSpeed(20);
    p.SetPDirection(5);
    p.PFrameNumber = 1;
    p.PFramePixels = 0;
    // The point lies 3 to the right and 2 up, closer than one 20-pixel step, so neither the
    // position nor the facing changes.
    p.MovePlayerTo(503, 998);
    EXPECT_EQ(p.PCurrentX(), 500);
    EXPECT_EQ(p.PCurrentY(), 1000);
    EXPECT_EQ(p.PDirection(), 5);
    EXPECT_EQ(p.PFrameNumber, 3) << "1 + 20 pixels of speed advance the animation anyway";
}

TEST_F(PlayerMove, AccelerationStopsAtBaseSpeed) {
    clsTorqPlayer& p = P(2, 5);
    // Place's last argument is the starting PSpeed here: 12, below the base speed of 20.
    Place(p, 500, 1000, 12);
    p.SetBaseSpeed(20);
    p.PExcel = 18;
    p.MovePlayerTo(500, 500);
    EXPECT_EQ(p.PSpeed, 18);
    // From 12 the first call reaches 18, and the second stops at the base speed of 20 instead of
    // going past it.
    p.MovePlayerTo(500, 500);
    EXPECT_EQ(p.PSpeed, 20);
}

TEST_F(PlayerMove, StopDelayAlsoHoldsAStepTowardAPoint) {
    clsTorqPlayer& p = P(2, 5);
    Place(p, 500, 1000, 12);
    p.SetBaseSpeed(20);
    p.PExcel = 18;
    p.StopDelay = 1;
    // One unit of StopDelay swallows the whole call: no step, no change of speed, and the counter
    // drops to 0.
    p.MovePlayerTo(500, 500);
    EXPECT_EQ(p.PCurrentY(), 1000);
    EXPECT_EQ(p.PSpeed, 12) << "no acceleration while stunned";
    EXPECT_EQ(p.StopDelay, 0);
}

TEST_F(PlayerMove, VelocityIsTheLastDisplacement) {
    clsTorqPlayer& p = P(1, 4);
    Place(p, 500, 1000, 20);
    p.MovePlayer(3, 10); // first committed move: no previous position yet
    EXPECT_EQ(p.VXx, 0);
    EXPECT_EQ(p.VXy, 0);
    p.MovePlayer(4, 10); // a diagonal step of 10: 7 on each axis
    EXPECT_EQ(p.VXx, 7);
    EXPECT_EQ(p.VXy, 7);
    // Up 12 gives (0, -12), the change in position from the previous move with Y growing downward.
    p.MovePlayer(1, 12);
    EXPECT_EQ(p.VXx, 0);
    EXPECT_EQ(p.VXy, -12);
}

TEST_F(PlayerMove, KnockBackIsLimitedAndFollowsTheHitter) {
    struct Case {
        int strength, dir, dx, dy;
    };
    // The push distance is the strength held between 12 and 25: 30 and 40 become 25 and 5 becomes
    // 12. Unlike MovePlayer, a diagonal push covers the full distance on each axis, as in 18 on
    // both for direction 4 and 25 on both for direction 6.
    for (Case c : {Case{30, 1, 0, -25}, Case{5, 1, 0, -12}, Case{18, 4, 18, 18}, Case{12, 7, -12, 0},
                   Case{40, 6, -25, 25}}) {
        clsTorqPlayer& p = P(2, 3);
        Place(p, 500, 1000, 20);
        p.SetPDirection(2);
        p.BounceBack(c.strength, c.dir);
        EXPECT_EQ(p.PCurrentX(), 500 + c.dx) << c.strength << "/" << c.dir;
        EXPECT_EQ(p.PCurrentY(), 1000 + c.dy) << c.strength << "/" << c.dir;
        EXPECT_EQ(p.PDirection(), 2);
    }
}

TEST_F(PlayerMove, ReachBoxReachesTenPixelsFurtherDown) {
    clsTorqPlayer& p = P(2, 3);
    Place(p, 500, 1000, 20);
    // Around (500, 1000) the box spans X 480 to 520 and Y 980 to 1030: 20 on either side and
    // above, 30 below.
    EXPECT_TRUE(p.InReachOf(520, 1030));
    EXPECT_FALSE(p.InReachOf(520, 1031));
    EXPECT_TRUE(p.InReachOf(480, 980));
    EXPECT_FALSE(p.InReachOf(479, 1000));
}

TEST_F(PlayerMove, TouchdownIsReportedOnce) {
    PlayState = psCarrierRunning;
    clsTorqPlayer& carrier = P(1, 6);
    Place(carrier, 860, 510, 20);
    carrier.PHasBall = true;
    carrier.MovePlayer(1, 10); // 500: not yet
    EXPECT_EQ(PlayState, psCarrierRunning);
    carrier.MovePlayer(1, 10); // 490: in the end zone
    EXPECT_EQ(PlayState, psTouchDown);
    EXPECT_TRUE(carrier.HasScoredTD);
    // PlayState is put back by hand, so a second report from the next step would show.
    PlayState = psCarrierRunning;
    carrier.MovePlayer(1, 10);
    EXPECT_EQ(PlayState, psCarrierRunning) << "staying in the end zone raises nothing more";
}

TEST_F(PlayerMove, OutOfBoundsIsReportedOnceAndTheCarrierEndsThePlay) {
    clsTorqPlayer& carrier = P(1, 8);
    Place(carrier, 282, 1000, 20);
    carrier.PHasBall = true;
    carrier.MovePlayer(7, 10); // X 272: outside
    // The second step, further outside, must not add a second entry to the report list.
    carrier.MovePlayer(7, 10);
    ASSERT_EQ(window.outOfBounds.size(), 1u);
    EXPECT_EQ(window.outOfBounds[0], &carrier);

    clsTorqPlayer& other = P(1, 9);
    Place(other, 1440, 1000, 20);
    other.MovePlayer(3, 20);
    // Moving right 20 from X 1440 takes him outside without the ball; he gets PlayerState 4 and no
    // entry in the report list.
    EXPECT_EQ(other.PlayerState, 4) << "a player without the ball is only marked";
    EXPECT_EQ(window.outOfBounds.size(), 1u);
}

TEST_F(PlayerMove, OnlyTheCurrentPlayerIsHeardByHisTeam) {
    clsTorqPlayer& first = P(1, 9);
    clsTorqPlayer& second = P(1, 10); // now the team's current player
    Place(first, 1440, 1000, 20);
    first.MovePlayer(3, 20);
    // Fetching P(1, 10) made it the team's current player, so the first player's report goes
    // unheard and his PlayerState stays 0.
    EXPECT_EQ(first.PlayerState, 0);
    EXPECT_TRUE(first.IsOutofBounds()) << "the report was raised, just not received";
    Place(second, 1440, 1000, 20);
    second.MovePlayer(3, 20);
    EXPECT_EQ(second.PlayerState, 4);
}

TEST_F(PlayerMove, DrawListRowsAndTheReceiverInset) {
    FixedView view1, view2;
    view1.x = 400;
    view1.y = 800;
    // View 1 sits at (400, 800) and view 2 at the origin, so the same player gets a different key
    // in each list.
    RegisterFieldViews(&view1, &view2);
    clsTorqPlayer& p = P(2, 5); // number 17 in the table
    EXPECT_TRUE(p.TestPosition(500, 1000));
    EXPECT_EQ(view1.list.At(17).Item, 17);
    // The key is the position relative to the view, Y times 100000 plus X: (1000 - 800) * 100000 +
    // (500 - 400).
    EXPECT_EQ(view1.list.At(17).Key, 200 * 100000 + 100);
    EXPECT_EQ(view2.list.At(17).Key, 1000 * 100000 + 500);
    // The collision box reaches 10 pixels to the left and 10 below the position: 490 and 1010.
    EXPECT_EQ(p.CollisionRect.Left, 490);
    EXPECT_EQ(p.CollisionRect.Bottom, 1010);

    clsTorqPlayer& target = P(1, 11);
    target.PCurrentTarget = true;
    Place(target, 500, 1000, 10);
    target.MovePlayer(1, 0);
    EXPECT_FALSE(ReceiverOffScreen);
    EXPECT_EQ(window.arrowPaints, 1);
    // At Y 700 the receiver is above view 1's top edge at 800, so he counts as off screen.
    Place(target, 500, 700, 10);
    target.MovePlayer(1, 0);
    EXPECT_TRUE(ReceiverOffScreen);
    EXPECT_EQ(view2.centred, 1);
}

TEST_F(PlayerMove, TheFocusFollowsTheCarrierAndTheUsersDefender) {
    OffenseTeam = 1;
    DefenseTeam = 2;
    clsTorqPlayer& carrier = P(1, 7);
    carrier.PHasBall = true;
    Place(carrier, 800, 1500, 10);
    carrier.MovePlayer(1, 10);
    clsTorqPlayer& defender = P(2, 7);
    defender.PUserControlled = true;
    Place(defender, 800, 1200, 10);
    defender.MovePlayer(5, 10);
    clsTorqPlayer& bystander = P(2, 8);
    Place(bystander, 800, 1200, 10);
    bystander.MovePlayer(5, 10);
    // The bystander is neither the carrier nor user-controlled, so he adds no third focus move.
    ASSERT_EQ(window.focusMoves.size(), 2u);
    EXPECT_EQ(window.focusMoves[0].first, 1);
    // The focus follows the carrier to his position after the step: 10 up from 1500.
    EXPECT_EQ(window.focusMoves[0].second, std::make_pair(800, 1490));
    EXPECT_EQ(window.focusMoves[1].first, 2);
    EXPECT_EQ(window.focusMoves[1].second, std::make_pair(800, 1210));
}

TEST_F(PlayerMove, OpponentListKeepsTheOtherTeam) {
    const clsTorqPlayer& p = P(1, 3);
    ASSERT_EQ(p.PlayerSet().size(), 12u);
    for (const auto& o : p.PlayerSet()) EXPECT_EQ(o->TeamNumber, 2);
    std::vector<std::shared_ptr<clsTorqPlayer>> mixed = Teams(1).AllPlayersArray;
    mixed.insert(mixed.end(), Teams(2).AllPlayersArray.begin(), Teams(2).AllPlayersArray.begin() + 3);
    // Only the three players of team 2 remain from the mixed list; all of his own team's players
    // are dropped.
    P(1, 3).InitializePlayerSet(mixed);
    EXPECT_EQ(P(1, 3).PlayerSet().size(), 3u);
}

} // namespace
} // namespace torq::testing
