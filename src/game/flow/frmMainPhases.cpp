// The phases of a scrimmage down before the snap: depth charts, huddle, huddle break, the
// two formations, the pre-snap wait with its offside call, and the pre-snap motion.
#include "game/flow/frmMain.h"
#include "game/flow/HumanAids.h"
#include "platform/Events.h"

#include "game/field/DefenseTasks.h"
#include "game/field/OffenseTasks.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/plays/modPlay.h"
#include "platform/Clock.h"

namespace torq {

namespace {
void Stand(clsTorqPlayer& p, int32_t facing) {
    p.SetPDirection(facing);
    p.SetCurrentAction(3);
    p.TestPosition(p.PCurrentX(), p.PCurrentY());
}

void KeepClockRunningUnlessWarned() {
    if (!GameInfo().ThreeMinuteWarning) GameInfo().GameClockRunning = true;
}

// The spot of the down: the ball's row, its X kept between the hash marks.
void TakeSpot() {
    ScrimmageX = frmMain::SpotX();
    ScrimmageY = frmMain::BallOnPixel();
    DefenseX = ScrimmageX;
    DefenseY = static_cast<int16_t>(frmMain::BallOnPixel() - 10);
    TargetReceiver = 0;
}
} // namespace

void frmMain::LoadDepthChart(int16_t playType) {
    FillLineUpsFromDepthCharts(playType);
}

void frmMain::GoHuddleUp() {
    TakeSpot();
    clsBall& ball = Ball();
    ball.CurrentX = ScrimmageX;
    ball.CurrentY = ScrimmageY;
    ball.BallVisible = false;
    CameraFollowBall();
    LoadOffensePlay(PlayFilePath("OHuddle.ply"));
    LoadDefensePlay(PlayFilePath("DHuddle.ply"));
    LoadDepthChart(0);
    ShowBoardsInHuddle(true);
    for (int frame = 0; frame < 50; ++frame) {
        for (int16_t i = 1; i <= 12; ++i) {
            clsTorqPlayer& o = Teams(OffenseTeam).Player(i);
            o.PHasBall = false;
            o.PUserControlled = false;
            o.PCurrentTarget = false;
            aLineUpForhuddle(o, ScrimmageX, ScrimmageY + 38);
            clsTorqPlayer& d = Teams(DefenseTeam).Player(i);
            d.PHasBall = false;
            d.PUserControlled = false;
            aLineUpForhuddle(d, ScrimmageX, ScrimmageY);
        }
        KeepClockRunningUnlessWarned();
        UnpacedFrame();
    }
}

void frmMain::GoHuddleBreak() {
    TakeSpot();
    clsBall& ball = Ball();
    ball.CurrentX = ScrimmageX;
    ball.CurrentY = ScrimmageY;
    ball.Speed = 25;
    ball.BallVisible = false;
    CameraFollowCentre();
    CrowdSound(true);
    for (int frame = 0; frame < 25; ++frame) {
        for (int16_t i = 1; i <= 12; ++i) {
            aBreakHuddle(Teams(OffenseTeam).Player(i), ScrimmageX, ScrimmageY);
            aBreakHuddle(Teams(DefenseTeam).Player(i), DefenseX, DefenseY);
        }
        KeepClockRunningUnlessWarned();
        UnpacedFrame();
    }
}

void frmMain::OffenseFormation() {
    ScrimmageX = SpotX();
    ScrimmageY = BallOnPixel();
    clsTorqPlayer& centre = Teams(OffenseTeam).Player(3);
    centre.PHasBall = true;
    if (Teams(OffenseTeam).PlayMode == 0) centre.PUserControlled = true;
    CameraFollowPlayer(centre);
    BallCarrier = &centre;
    MoveFocus(OffenseTeam, ScrimmageX, ScrimmageY);
    for (int16_t i = 1; i <= 12; ++i) {
        clsTorqPlayer& p = Teams(OffenseTeam).Player(i);
        p.Index = i;
        aLineUpForOffense(p, ScrimmageX, ScrimmageY);
    }
}

void frmMain::DefenseFormation() {
    const clsTorqPlayer& centre = Teams(OffenseTeam).Player(3);
    DefenseX = centre.PCurrentX();
    DefenseY = static_cast<int16_t>(centre.PCurrentY() - 10);
    for (int16_t i = 1; i <= 12; ++i) {
        clsTorqPlayer& p = Teams(DefenseTeam).Player(i);
        p.Index = i;
        aLineUpForDefense(p, DefenseX, DefenseY);
    }
}

void frmMain::GoFormation() {
    ShowBoardsInHuddle(false);
    LoadDepthChart(0);
    OffenseFormation();
    DefenseFormation();
    CrowdSound(true);
    PlayState = psFormation;
    Ball().BallLive = false;
    Ball().BallVisible = false;
    CameraFollowCentre();
    PlayWave("Ready", 0, true);
    if (!PreSnapWait()) return; // offside: the down is over
    PlayState = psReadyForSnap;
}

// The wait between the line-up and the snap: a computer (or coach-mode) offence snaps after
// 5 to 35 frames (one running the clock late in a half waits for the play clock to run
// down first). A person's offence sets with button 2 (the motion starts) or snaps at once
// with button 1; each acts on a fresh press, so a key still held from the play call does
// nothing. A user-controlled defender may be switched with button 1 and is offside once he
// crosses the line. False when offside was called.
bool frmMain::PreSnapWait() {
    const int32_t count = RandomNumber(5, 35);
    const bool arcadeOffence = SteeredByPerson(OffenseTeam);
    const bool arcadeDefence = SteeredByPerson(DefenseTeam);
    int16_t userSlot = 0;
    if (arcadeDefence) {
        for (int16_t i = 1; i <= 12; ++i) {
            if (Teams(DefenseTeam).Player(i).PUserControlled) userSlot = i;
        }
        if (userSlot == 0) {
            userSlot = 12;
            Teams(DefenseTeam).Player(userSlot).PUserControlled = true;
        }
    }
    FreshPress nextPlayer(false), set(true), snap(true);
    // A computer offence that runs the clock lets the play clock run down before it snaps.
    const int hold = ComputerSnapHold();
    const int32_t snapAt = PlayClockTime() - hold;
    auto computerReady = [&](int32_t frame) {
        if (frame < count) return false;
        return hold == 0 || PlayClockTime() <= snapAt || !GameInfo().PlayClockRunning;
    };
    snapAtLine_ = false;
    for (int32_t frame = 0; PlayState == psFormation; ++frame) {
        if (arcadeOffence) {
            bool b1 = false, b2 = false;
            PollButtons(OffenseTeam, &b1, &b2, nullptr);
            snapAtLine_ = snap(b1);
            if (set(b2) || snapAtLine_) break;
            // A headless run whose script is over can press nothing more: the count snaps it.
            if (platform::InputHasEnded() && frame >= count) break;
        } else if (computerReady(frame)) {
            break;
        }
        for (int16_t i = 1; i <= 12; ++i) Stand(Teams(OffenseTeam).Player(i), 1);
        for (int16_t i = 1; i <= 12; ++i) {
            clsTorqPlayer& d = Teams(DefenseTeam).Player(i);
            if (arcadeDefence && i == userSlot) {
                d.MoveUserPlayer();
                if (d.PCurrentY() > ScrimmageY - 10) {
                    GameInfo().PenaltyCode = 2;
                    CallOffside(d);
                    return false;
                }
            } else {
                Stand(d, 5);
            }
        }
        if (arcadeDefence) {
            bool b1 = false;
            PollButtons(DefenseTeam, &b1, nullptr, nullptr);
            if (nextPlayer(b1)) {
                Teams(DefenseTeam).Player(userSlot).PUserControlled = false;
                userSlot = static_cast<int16_t>(userSlot % 12 + 1);
                Teams(DefenseTeam).Player(userSlot).PUserControlled = true;
            }
        }
        PacedFrame();
    }
    return PlayState != psDeadBall;
}

// The down is not measured by the after-play rules, so the penalty yards are not counted
// twice. Short of the line to gain the same down is played again; reaching it gives the first
// and 10 the enforcement set, counted as the offence's first down (but not on a convert).
void frmMain::CallOffside(clsTorqPlayer& offender) {
    clsGameInfo& g = GameInfo();
    const int16_t down = g.Down;
    Flash_Penalty(offender);
    PlayState = psDeadBall;
    PlayAborted = true;
    if (!penaltyFirstDown_) {
        g.Down = down;
    } else if (!convertTry_) {
        ++Teams(OffenseTeam).FirstDowns;
    }
    UpdateBoards();
}

// The men in motion go until the snap. A person's offence snaps with a fresh press of button 1
// (and at once when 1 was pressed at the line); the snap waits for him while the play clock
// runs. Any other offence snaps when its quarterback is ready, or by the clocks below.
void frmMain::GoMotion() {
    PlayState = snapAtLine_ ? psSnapped : psReadyForSnap;
    snapAtLine_ = false;
    const int16_t clockAtStart = PlayClockTime();
    const uint32_t startTick = platform::TickCount();
    const bool personSnaps = SteeredByPerson(OffenseTeam);
    FreshPress snap(true);
    int32_t frames = 0;
    while (PlayState == psReadyForSnap) {
        for (int16_t i = 1; i <= 12; ++i) {
            clsTorqPlayer& o = Teams(OffenseTeam).Player(i);
            if (i <= 5) {
                o.SetPDirection(1);
                o.SetCurrentAction(3);
            } else if (i == 7) {
                if (aQBMotion(o)) PlayState = psSnapped;
            } else {
                aFollowMotion(o);
            }
            o.TestPosition(o.PCurrentX(), o.PCurrentY());
        }
        // The play clock brings the snap at the latest 3 seconds into the motion. When it is
        // stopped (the convert play), 3 seconds on the match's own clock or 60 frames do.
        ++frames;
        const bool clockSnap = PlayClockTime() == clockAtStart - 3;
        const bool stoppedClockSnap =
            !GameInfo().PlayClockRunning &&
            (!platform::TickBefore(platform::TickCount(), startTick + 3000) || frames >= 60);
        if (personSnaps) {
            bool b1 = false;
            PollButtons(OffenseTeam, &b1, nullptr, nullptr);
            if (snap(b1)) PlayState = psSnapped;
        }
        // A headless run whose script is over can press nothing more: the clocks snap it.
        const bool clocksSnap = !personSnaps || platform::InputHasEnded();
        if (PlayState == psReadyForSnap && clocksSnap && (clockSnap || stoppedClockSnap))
            PlayState = psSnapped;
        const bool arcadeDefence = Teams(DefenseTeam).PlayMode == 0;
        for (int16_t i = 1; i <= 12; ++i) {
            clsTorqPlayer& d = Teams(DefenseTeam).Player(i);
            if (d.PUserControlled && arcadeDefence) {
                d.MoveUserPlayer();
            } else if (i == 8 || i == 10) {
                aFollowMotionDefense(d);
            } else {
                d.SetPDirection(5);
                d.SetCurrentAction(3);
            }
            d.TestPosition(d.PCurrentX(), d.PCurrentY());
        }
        PacedFrame();
    }
}

} // namespace torq
