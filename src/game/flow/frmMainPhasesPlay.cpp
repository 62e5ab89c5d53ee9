// The phases of a scrimmage down from the snap on: the play, the pass and its flight (caught,
// incomplete or intercepted), the pursuit of the ball carrier, the tackle, and the carrier
// running out of bounds.
#include "game/flow/frmMain.h"

#include "game/field/DefenseTasks.h"
#include "game/field/OffenseTasks.h"
#include "game/field/clsBall.h"
#include "game/field/CoverageSlots.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/AfterPlayRules.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/plays/modPlay.h"
#include "game/presentation/clsClockManagement.h"

#include <algorithm>
#include <string>

namespace torq {

namespace {
void TestHere(clsTorqPlayer& p) {
    p.TestPosition(p.PCurrentX(), p.PCurrentY());
}

// The target receiver while the ball is in the air: he runs to where it will come down and,
// once there, turns to the passer and waits.
void RunToBallTarget(clsTorqPlayer& receiver, const clsTorqPlayer& passer) {
    const clsBall& ball = Ball();
    if (!receiver.ReachedPoint(ball.TargetX, ball.TargetY)) {
        receiver.SetCurrentAction(11);
        receiver.MovePlayerTo(ball.TargetX, ball.TargetY);
    } else {
        receiver.LookAtPlayer(passer);
        receiver.SetCurrentAction(3);
    }
}

// How long defenders who were not rushing stand to read a hand-off, and how near the
// carrier one must be to see him at once.
constexpr int32_t RunReadFrames = 6;
constexpr int32_t RunReadReach = 57;

bool ArcadeTeam(int16_t team) {
    return Teams(team).PlayMode == 0;
}
} // namespace

void frmMain::StartDownFrames() {
    downFrames_ = 0;
    downStopped_ = false;
}

bool frmMain::DownTooLong() {
    if (downStopped_) return true;
    if (++downFrames_ <= MaxDownFrames) return false;
    downStopped_ = true;
    const bool carried = BallCarrier && BallCarrier->PHasBall;
    BallOnPixel() = carried ? BallCarrier->PCurrentY() : ScrimmageY;
    if (carried) ScrimmageX = BallCarrier->PCurrentX();
    Ball().BallVisible = false;
    PlayState = psDeadBall;
    const clsGameInfo& g = GameInfo();
    WriteToLog("A down ran " + std::to_string(MaxDownFrames) +
               " frames without ending (are the play files damaged?); it was whistled dead " +
               (carried ? "where the ball carrier stood" : "at the line of scrimmage") + " (quarter " +
               std::to_string(g.Quarter) + ", " +
               GameClockText(g.QuarterMinutes, std::max<int32_t>(g.QuarterSeconds, 0)) + ").");
    return true;
}

void frmMain::GoPlay() {
    PlayWave("Hut", 0, false);
    GameInfo().PlayClockRunning = false;
    clsTorqTeam& offence = Teams(OffenseTeam);
    clsTorqPlayer& centre = offence.Player(3);
    centre.PHasBall = false;
    centre.PUserControlled = false;
    clsTorqPlayer& qb = offence.Player(7);
    qb.PHasBall = true;
    if (ArcadeTeam(OffenseTeam)) qb.PUserControlled = true;
    BallCarrier = &qb;
    StartDownFrames();
    RecordSnap(qb);
    SetCameraScrolling(false);
    CameraFollowPlayer(qb);
    TargetReceiver = 11;
    offence.Player(11).PCurrentTarget = true;
    const int32_t state = PlayState;
    while (PlayState == state) {
        // A tackle ends the down at once: nobody after the tackler may turn the dead ball
        // back into a live one (a quarterback starting his scramble, say).
        for (int16_t i = 1; i <= 12 && PlayState != psDeadBall; ++i) {
            aMajorTasks(Teams(OffenseTeam).Player(i));
            aMajorTasks(Teams(DefenseTeam).Player(i));
        }
        if (PlayState == state && BallCarrier && BallCarrier->PCurrentY() < ScrimmageY - 10) {
            PlayState = psCarrierRunning;
            RecordCrossing();
        }
        RecordPressure();
        PacedFrame();
        if (DownTooLong()) return;
    }
    // A passer brought down while still looking for a receiver has been sacked (once he has
    // given up and scrambles, his task is a run's and so is the down).
    if (PlayState == psDeadBall && BallCarrier == &qb && OffensePlay.PlayType == 0 &&
        OffensePlay.Assignments(7).Task == 2)
        PassPlay = rules::PassPlaySacked;
}

void frmMain::GoPass() {
    clsTorqTeam& offence = Teams(OffenseTeam);
    if (TargetReceiver < 1 || TargetReceiver > 12) TargetReceiver = 11;
    clsTorqPlayer& qb = offence.Player(7);
    qb.LookAtPlayer(offence.Player(TargetReceiver));
    qb.SetCurrentAction(9);
    qb.PFrameNumber = 1;
    PassPlay = 1;

    // Until the ball leaves the passer's hand.
    const int32_t before = PlayState;
    while (PlayState == before) {
        for (int16_t i = 1; i <= 12; ++i) {
            clsTorqPlayer& p = Teams(OffenseTeam).Player(i);
            if (i == TargetReceiver && i != 7) {
                if (Ball().BallVisible) {
                    RunToBallTarget(p, qb);
                } else {
                    aMajorTasks(p);
                }
            } else if (i == 7) {
                qb.SetCurrentAction(9);
                aPassBall(qb, TargetReceiver);
            } else {
                aMajorTasks(p);
            }
            TestHere(p);
        }
        for (int16_t i = 1; i <= 12; ++i) aMajorTasks(Teams(DefenseTeam).Player(i));
        RecordPressure();
        PacedFrame();
        if (DownTooLong()) return;
    }
    if (PlayState == psDeadBall) { // the passer was brought down before he threw
        PassPlay = rules::PassPlaySacked;
        return;
    }

    // The flight.
    const int32_t inFlight = PlayState;
    clsTorqPlayer& receiver = offence.Player(TargetReceiver);
    RecordThrow(receiver);
    for (;;) {
        ReceiverOffScreen = false;
        for (int16_t i = 1; i <= 12; ++i) {
            clsTorqPlayer& p = Teams(OffenseTeam).Player(i);
            if (i == TargetReceiver && i != 7) {
                RunToBallTarget(p, qb);
            } else if (i == 7) {
                qb.SetCurrentAction(9);
                aPassBall(qb, TargetReceiver);
            } else {
                aMajorTasks(p);
            }
        }
        for (int16_t i = 1; i <= 12; ++i) aMajorTasks(Teams(DefenseTeam).Player(i));
        clsBall& ball = Ball();
        if (ball.ReachedPoint()) {
            // A defender within reach of the ball has the first try at it.
            if (clsTorqPlayer* picker = PassInterceptor(receiver, ball.TargetX, ball.TargetY)) {
                PassIntercepted(*picker);
                return;
            }
            if (receiver.ReachedPoint(ball.TargetX, ball.TargetY) && aDidCatchBall(receiver)) {
                ball.BallVisible = false;
                receiver.PHasBall = true;
                ++receiver.PStatTotalCatches;
                ++qb.PStatTotalComplete;
                ++offence.PassComp;
                BallCarrier = &receiver;
                if (ArcadeTeam(OffenseTeam)) receiver.PUserControlled = true;
                CameraFollowPlayer(receiver);
                ReceiverOffScreen = false;
                PlayState = receiver.InEndZone() == 1 ? psTouchDown : psCarrierRunning;
                return;
            }
            PlayState = psDeadBall;
            break;
        }
        ball.MoveBall(2);
        if (ball.OutOfBounds()) {
            Flash_Incomplete();
            PlayState = psDeadBall;
            BallOnPixel() = ScrimmageY;
            return;
        }
        PacedFrame();
        if (DownTooLong()) return;
        if (PlayState != inFlight) break;
    }
    // Incomplete: the ball goes back to the line of scrimmage.
    Ball().BallVisible = false;
    Flash_Incomplete();
    PlayState = psDeadBall;
    BallOnPixel() = ScrimmageY;
}

void frmMain::PassIntercepted(clsTorqPlayer& defender) {
    Ball().BallVisible = false;
    defender.PHasBall = true;
    defender.SetCurrentAction(3);
    ++defender.PStatTotalInterceptions;
    ++Tally.Team[static_cast<size_t>(OffenseTeam)].Interceptions;
    PassPlay = rules::PassPlayIntercepted;
    BallCarrier = &defender;
    CameraFollowPlayer(defender);
    // Downed where he caught it.
    BallOnPixel() = defender.PCurrentY();
    ScrimmageX = defender.PCurrentX();
    PlayState = psDeadBall;
    Flash_Interception(defender.TeamNumber);
}

void frmMain::GoPursuit() {
    const int32_t remembered = PlayState;
    ReceiverOffScreen = false;
    ReturnLane = static_cast<int16_t>(RandomNumber(1, 3));
    // A carrier who is already down cannot be tackled again: the down is over.
    if (!BallCarrier || BallCarrier->HasBeenTackled) {
        PlayState = psDeadBall;
        return;
    }
    // After a hand-off the defenders who were not rushing take a moment to read the run: for
    // the first frames they stand unless the carrier is right on them. Pursuing from the
    // first frame, linebackers met every carrier before he reached the line.
    const bool handOff = PassPlay == rules::PassPlayNone && BallCarrier && BallCarrier->Index != 7;
    int32_t pursuitFrames = 0;
    auto reading = [&](const clsTorqPlayer& d) {
        if (!handOff || pursuitFrames >= RunReadFrames || !BallCarrier) return false;
        if (DefensePlay.Assignments(d.Index).Task == 2) return false;
        return std::abs(d.PCurrentX() - BallCarrier->PCurrentX()) > RunReadReach ||
               std::abs(d.PCurrentY() - BallCarrier->PCurrentY()) > RunReadReach;
    };
    // One defender's step; true when he has brought the carrier down.
    auto defend = [&](clsTorqPlayer& d) {
        if (d.PUserControlled) {
            d.MoveUserPlayer();
        } else if (reading(d)) {
            d.SetCurrentAction(3);
            TestHere(d);
        } else if (PlayState == remembered && BallCarrier && aChasePlayer_Far(d)) {
            if (GoTackle(d)) {
                PlayState = psDeadBall;
                return true;
            }
        }
        return false;
    };
    while (PlayState == remembered) {
        // Players move in turns by number, except that a defender who covers a man moves
        // right after him. By number alone the left wide receiver (11) would always move
        // after the cornerback on him (8) and so chase where his man was, while on the right
        // (8 against 11) the receiver met his man where he is: the left side was left
        // unblocked and runs that way were stopped behind the line.
        for (int16_t i = 1; i <= 12; ++i) {
            MovePursuitOffence(Teams(OffenseTeam).Player(i), remembered);
            for (int16_t d = 1; d <= 12; ++d) {
                if (std::max<int16_t>(d, ManCoverPartner(d)) != i) continue;
                if (defend(Teams(DefenseTeam).Player(d))) return;
            }
        }
        ReceiverOffScreen = false;
        ++pursuitFrames;
        PacedFrame();
        if (DownTooLong()) return;
    }
}

// One offence player's step of the pursuit. The passer who has thrown stands; his step puts
// back a play state that another task changed, but never a touchdown or a dead ball that a
// carrier reported.
void frmMain::MovePursuitOffence(clsTorqPlayer& o, int32_t remembered) {
    if (o.Index == 0) o.Index = 7;
    if (o.PUserControlled) {
        o.MoveUserPlayer();
    } else if (o.Index == 7 && PassPlay == 1 && &o != BallCarrier) {
        o.SetCurrentAction(3);
        TestHere(o);
        if (PlayState != psTouchDown && PlayState != psDeadBall) PlayState = remembered;
    } else if (BallCarrier && o.Index == BallCarrier->Index) {
        aMajorTasks(o);
    } else {
        aBlockClosestPlayer(o);
    }
    o.PCurrentTarget = false;
}

bool frmMain::GoTackle(clsTorqPlayer& tackler) {
    clsTorqPlayer* carrier = BallCarrier;
    if (!carrier || carrier->HasBeenTackled) return false;
    if (tackler.StopDelay > 0) {
        tackler.BounceBack(carrier->PStrength, carrier->PDirection());
        tackler.SetCurrentAction(12);
        tackler.PFrameNumber = 1;
        return false;
    }
    SetCameraScrolling(false);
    carrier->SetPDirection(RandomNumber(1, 8));
    carrier->SetCurrentAction(13);
    carrier->PFrameNumber = 1;
    tackler.SetCurrentAction(12);
    tackler.PFrameNumber = 1;
    PlayWave("Tackle" + std::to_string(RandomNumber(1, 2)), 0, true);
    const int16_t carrierTeam = carrier->TeamNumber;
    const int16_t tacklerTeam = tackler.TeamNumber;
    bool done = false;
    while (!done) {
        for (int16_t team : {carrierTeam, tacklerTeam}) {
            if (team < 1 || team > 2) continue;
            for (int16_t i = 1; i <= 12; ++i) {
                clsTorqPlayer& p = Teams(team).Player(i);
                if (&p == carrier && p.PFrameNumber >= 15) done = true;
                if (&p == &tackler && p.PFrameNumber >= 15) done = true;
                p.PFrameNumber = static_cast<int16_t>(std::min<int>(16, p.PFrameNumber + 1));
                TestHere(p);
            }
        }
        PacedFrame();
    }
    BallOnPixel() = carrier->PCurrentY();
    ScrimmageX = carrier->PCurrentX();
    carrier->PFrameNumber = 16;
    tackler.PFrameNumber = 16;
    PlayWave("Ref1", 0, false);
    carrier->HasBeenTackled = true;
    StatsTackle(tackler);
    SetCameraScrolling(GameInfo().UseSlidingField);
    PlayState = psDeadBall;
    return true;
}

void frmMain::Flash_OutOfBounds(clsTorqPlayer& player) {
    downOutOfPlay_ = true;
    player.SetCurrentAction(11);
    player.PFrameNumber = 1;
    player.MovePlayer(player.PDirection(), 10);
    BallOnPixel() = player.PCurrentY();
    while (player.PFrameNumber < 15) {
        player.PFrameNumber = static_cast<int16_t>(player.PFrameNumber + 1);
        PacedFrame();
    }
    ShowFlash(553 /*flashOutOfBounds*/, player.TeamNumber);
    PlayWave("Ref1", 0, false);
    Pause(1500);
    PlayState = psDeadBall;
}

} // namespace torq
