// The field goal and the convert kick: the line-up, the aim, the snap and hold, the flight
// through (or past) the goal rectangle, and what the kick scores.
#include "game/flow/AfterPlayRules.h"
#include "game/flow/frmMain.h"

#include "game/field/KickingTasks.h"
#include "game/field/OffenseTasks.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/plays/modPlay.h"
#include "platform/Clock.h"
#include "platform/Rounding.h"

namespace torq {

namespace {

// Each play file is loaded just before the twelve slots of its side are lined up on the kick spot
// (x, y): the kicking team from FieldGoal.sfm, then the returning team from KickReturn.sfm.
void LineUpPlaceKick(int16_t kicking, int16_t returning, int16_t x, int16_t y) {
    LoadOffensePlay(PlayFilePath("FieldGoal.sfm"));
    for (int16_t slot = 1; slot <= 12; ++slot) aLineupForFieldGoal(Teams(kicking).Player(slot), x, y);
    LoadDefensePlay(PlayFilePath("KickReturn.sfm"));
    for (int16_t slot = 1; slot <= 12; ++slot) aLineUpForFieldGoalReturn(Teams(returning).Player(slot), x, y);
}

} // namespace

// Returns the points from rules::PlaceKickPoints. Only a kick that is neither good nor worth
// points (a miss fielded short of the end line) goes on into GoKickReturn; a good kick or a single
// ends as a dead ball.
int16_t frmMain::GoFieldGoal(bool pat) {
    clsGameInfo& g = GameInfo();
    const int16_t kicking = OffenseTeam, returning = DefenseTeam;
    PlayState = psFieldGoalPlay;
    StartDownFrames();
    clsBall& ball = Ball();
    ball.BallVisible = false;
    CrowdSound(true);
    MoveFocus(1, -10, -10);
    MoveFocus(2, -10, -10);

    // A convert always kicks from the fixed rules spot; a field goal kicks from the current spot
    // and the ball's row.
    const int16_t x = pat ? rules::ConvertSpotX : SpotX();
    const int16_t y = pat ? rules::ConvertSpotY : BallOnPixel();
    // The posts are forced on for the kick, and the player's setting is put back near the end.
    const bool rememberedPosts = g.ShowGoalPosts;
    g.ShowGoalPosts = true;
    LoadDepthChart(3);
    LineUpPlaceKick(kicking, returning, x, y);
    ball.CurrentX = x;
    ball.CurrentY = y;
    BallOnPixel() = y;

    // Slots 3, 7 and 12 are the centre, kicker and holder, so 7 and 12 are left out of the general
    // aMajorTasks loop below.
    clsTorqPlayer& centre = Teams(kicking).Player(3);
    clsTorqPlayer& kicker = Teams(kicking).Player(7);
    clsTorqPlayer& holder = Teams(kicking).Player(12);
    CameraFollowPlayer(centre);
    for (int i = 0; i < 75; ++i) UnpacedFrame();
    platform::Sleep(500);
    kicker.PFrameNumber = 1;
    UnpacedFrame();

    // The aim: the computer's distance factor, or the meter for a user who kicks himself.
    rules::KickTarget target;
    int16_t distance = 0, targetX = 0;
    // The meter only aims for a person's team (PlayMode 0), and only if AimWithKickMeter succeeds.
    // Its distance counts upward from the kicker's row: a kicker at y 300 with distance 120 aims
    // at y 180.
    const bool meterAim = Teams(kicking).PlayMode == 0 && AimWithKickMeter(kicker, &distance, &targetX);
    if (meterAim) {
        target = {targetX, static_cast<int16_t>(kicker.PCurrentY() - distance)};
    } else {
        // Without the meter, a random factor from 20 to 35 and the kicker's PKick go to
        // ComputerFieldGoalTarget.
        const int16_t d = static_cast<int16_t>(RandomNumber(20, 35));
        target = rules::ComputerFieldGoalTarget(kicker.PCurrentX(), kicker.PCurrentY(), kicker.PKick, d);
    }

    PlayWave("ReadySet", 0, false);
    // A person's kicker keeps the view on him and his meter until the snap.
    WaitForKickSnap(kicking, !meterAim);
    KickMeterShown = false;
    SetCameraScrolling(g.UseSlidingField);
    platform::Sleep(1000);
    PlayWave("Hut", 0, true);
    ball.BallVisible = true;
    ball.Speed = 25;
    ball.SendBallTo(holder.PCurrentX(), holder.PCurrentY(), 2);
    // The snap flies at speed 25 to the holder and is hidden once it arrives. The kick loop ends
    // when aPlaceKick reports the kick, or when the down has run too long.
    bool snapArrived = false, kicked = false;
    while (!kicked) {
        if (!snapArrived) {
            if (ball.IsFlying() && !ball.ReachedPoint()) ball.MoveBall(2);
            if (ball.ReachedPoint() || !ball.IsFlying()) {
                snapArrived = true;
                ball.BallVisible = false;
            }
        }
        kicked = aPlaceKick(kicker) || DownTooLong();
        holder.SetCurrentAction(3);
        for (int16_t slot = 1; slot <= 12; ++slot) {
            if (slot != 7 && slot != 12) aMajorTasks(Teams(kicking).Player(slot));
            aMajorTasks(Teams(returning).Player(slot));
        }
        // No frame is drawn on the pass that kicks, so the flight starts straight away.
        if (!kicked) PacedFrame();
    }

    PlayWave("Ball2", 0, false);
    // The flight speed is 1.5 times PKick, rounded by CInt: a PKick of 12 gives 18.
    ball.Speed = platform::CInt(kicker.PKick * 1.5);
    ball.CurrentX = kicker.PCurrentX();
    ball.CurrentY = kicker.PCurrentY();
    ball.SendBallTo(target.X, target.Y, 1);
    ball.BallVisible = true;
    CameraFollowBall();

    bool good = false;
    clsTorqPlayer* fielder = nullptr;
    clsTorqPlayer& deepMan = Teams(returning).Player(12);
    for (;;) {
        // Landing is judged before this pass moves the ball, so a ball that lands while moving is
        // seen on the next pass.
        const bool landed = ball.ReachedPoint() || !ball.IsFlying();
        // Once the kick is good, nobody acts any more; only the ball keeps flying.
        if (!good) {
            kicker.SetCurrentAction(3);
            Teams(kicking).Player(11).SetCurrentAction(3);
            for (int16_t slot = 1; slot <= 12; ++slot) {
                if (slot != 7 && slot != 11) aMajorTasks(Teams(kicking).Player(slot));
                if (slot != 12) aBlockClosestPlayer(Teams(returning).Player(slot));
            }
            // The deep man runs to the target, then waits there facing direction 5. He becomes the
            // fielder only when he stands there and the ball has landed.
            if (!deepMan.ReachedPoint(target.X, target.Y)) {
                deepMan.SetCurrentAction(11);
                deepMan.MovePlayerTo(target.X, target.Y);
            } else if (!landed) {
                deepMan.SetCurrentAction(3);
                deepMan.SetPDirection(5);
            } else {
                fielder = &deepMan;
            }
        }
        if (fielder) break;
        if (landed && good) {
            PlayState = psDeadBall;
            break;
        }
        // A miss that comes down beyond the end line is a single: nobody fields it.
        if (landed && ball.CurrentY <= rules::SingleMaxRow) break;
        // A ball that never comes down (a kicker without a kick), or that nobody reaches, is
        // fielded by the deep man once the down has run too long.
        if (DownTooLong()) {
            fielder = &deepMan;
            break;
        }
        if (!landed) {
            ball.MoveBall(1);
            // Good is set the first time the ball is inside the goal rectangle in flight, and it
            // stays set after the ball leaves it.
            if (rules::InGoalRectangle(static_cast<int16_t>(ball.CurrentX),
                                       static_cast<int16_t>(ball.CurrentY)))
                good = true;
        }
        PacedFrame();
    }

    lastKickGood_ = good;
    const int16_t points = rules::PlaceKickPoints(good, pat, static_cast<int16_t>(ball.CurrentY));
    MatchTeamTally& tally = Tally.Team[static_cast<size_t>(kicking)];
    if (good) {
        Flash_KickGood(pat);
        PlayWave("FG", 0, true);
        platform::Sleep(1000);
        PlayState = psDeadBall;
        if (pat) {
            ++tally.ConvertsKick;
        } else {
            ++tally.FieldGoals;
        }
    } else if (points == 0) {
        clsTorqPlayer& carrier = fielder ? *fielder : deepMan;
        carrier.PUserControlled = Teams(returning).PlayMode == 0;
        carrier.PHasBall = true;
        BallCarrier = &carrier;
        CameraFollowPlayer(carrier);
        GoKickReturn(kicking, returning);
    } else {
        // A missed kick that still scores is a single: it shows the convert picture and counts in
        // Singles.
        Flash_KickGood(true);
        PlayState = psDeadBall;
        platform::Sleep(1000);
        ++tally.Singles;
    }
    g.ShowGoalPosts = rememberedPosts;
    SetCameraScrolling(g.UseSlidingField);
    return points;
}

} // namespace torq
