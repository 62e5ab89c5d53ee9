// The kick meter, the kick-off type and the kick-off with its return; the snap wait that
// punts and place kicks share.
#include "game/flow/AfterPlayRules.h"
#include "game/flow/HumanAids.h"
#include "game/flow/frmMain.h"
#include "game/flow/frmMainRenderState.h"

#include "game/field/DefenseTasks.h"
#include "game/field/KickingTasks.h"
#include "game/field/OffenseTasks.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Rounding.h"

namespace torq {

namespace {

void Stand(clsTorqPlayer& p, int32_t facing) {
    p.SetCurrentAction(3);
    p.SetPDirection(facing);
}

clsTorqPlayer& NearestTo(int16_t team, int16_t x, int16_t y) {
    clsTorqPlayer* best = &Teams(team).Player(1);
    int32_t bestDistance = Distance(best->PCurrentX() - x, best->PCurrentY() - y);
    for (int16_t slot = 2; slot <= 12; ++slot) {
        clsTorqPlayer& p = Teams(team).Player(slot);
        const int32_t d = Distance(p.PCurrentX() - x, p.PCurrentY() - y);
        if (d < bestDistance) {
            bestDistance = d;
            best = &p;
        }
    }
    return *best;
}

} // namespace

int16_t frmMain::ReadKickMeter(int16_t x, int16_t y, int16_t mode) {
    clsKickMeter& meter = ProcessKickMeter();
    kickMeterX_ = static_cast<int16_t>(x + 75);
    kickMeterY_ = static_cast<int16_t>(y - 90);
    meter.SetMeterX(kickMeterX_);
    meter.SetMeterY(kickMeterY_);
    bool b1 = false;
    if (!PollButtons(OffenseTeam, &b1, nullptr, nullptr) || !b1) return 0;
    // The needle steps here; the frame paints the meter where it then stands.
    if (mode == 0) {
        meter.StepPower();
        return clsKickMeter::DistanceOf(meter.Power);
    }
    if (mode == 1) {
        meter.StepAccuracy();
        return clsKickMeter::TargetXOf(meter.Accuracy);
    }
    return 0;
}

int16_t frmMain::AskKickoffType(int16_t team) {
    const int16_t computerChoice =
        rules::ComputerKickoffType(GameInfo().Quarter, Teams(team).Score, Teams(3 - team).Score);
    if (IsComputer(team)) return computerChoice;
    if (kickoffDialogOpen_) return 0;
    LastKey.clear();
    kickoffDialogOpen_ = true;
    UnpacedFrame();
    const int16_t choice = DialogChoice(team, "DIALOG_KICKOFF", 199, 149, 185, 120);
    kickoffDialogOpen_ = false;
    // A human side without a device kicks as the computer would.
    return choice != 0 ? choice : computerChoice;
}

void frmMain::WaitForKickSnap(int16_t team, bool followCamera) {
    auto testPositions = [] {
        for (int t = 1; t <= 2; ++t) {
            for (int16_t slot = 1; slot <= 12; ++slot) {
                clsTorqPlayer& p = Teams(t).Player(slot);
                p.TestPosition(p.PCurrentX(), p.PCurrentY());
            }
        }
    };
    if (Teams(team).PlayMode == 0 && InputDevice(team)) {
        for (;;) {
            bool b1 = false;
            PollButtons(team, &b1, nullptr, nullptr);
            if (b1 || platform::InputHasEnded()) return;
            testPositions();
            if (followCamera) CameraFollowPlayer(Teams(team).Player(3));
            PacedFrame();
        }
    }
    // 250 passes of a spinning loop: only the passes at which the frame delay has run out
    // draw, so this wait is short.
    for (int pass = 0; pass < 250; ++pass) {
        const uint32_t due = static_cast<uint32_t>(LastFrameTick + std::max<int32_t>(0, FrameDelay));
        if (platform::TickBefore(platform::TickCount(), due)) continue;
        testPositions();
        if (followCamera) CameraFollowPlayer(Teams(team).Player(3));
        UnpacedFrame();
    }
}

bool frmMain::AimWithKickMeter(clsTorqPlayer& kicker, int16_t* distance, int16_t* targetX) {
    if (!InputDevice(OffenseTeam) || platform::InputHasEnded()) return false;
    auto buttonDown = [this] {
        bool b1 = false;
        PollButtons(OffenseTeam, &b1, nullptr, nullptr);
        return b1;
    };
    // The meter stands beside the kicker. Power first, then direction, each on a press of
    // button 1 of its own: the needle swings while the button is held and stays where it is
    // when the button is let go, which sets that half of the kick.
    ReadKickMeter(kicker.PCurrentX(), kicker.PCurrentY(), -1);
    KickMeterShown = true;
    // The view stands on the kicker, so that he and the meter beside him are both in it.
    SetCameraScrolling(false);
    CameraFollowPlayer(kicker);
    int16_t value = 0, last = 0;
    for (int16_t mode = 0; mode <= 1; ++mode) {
        while (buttonDown()) {
            if (platform::InputHasEnded()) break;
            PacedFrame();
        }
        while ((value = ReadKickMeter(kicker.PCurrentX(), kicker.PCurrentY(), mode)) == 0) {
            if (platform::InputHasEnded()) break;
            PacedFrame();
        }
        while (value != 0) {
            last = value;
            PacedFrame();
            value = ReadKickMeter(kicker.PCurrentX(), kicker.PCurrentY(), mode);
        }
        if (last == 0) {
            // Nothing more can be pressed (a headless run whose script is over): the needle
            // where it stands sets the kick.
            clsKickMeter& meter = ProcessKickMeter();
            last =
                mode == 0 ? clsKickMeter::DistanceOf(meter.Power) : clsKickMeter::TargetXOf(meter.Accuracy);
        }
        if (mode == 0) {
            *distance = last;
        } else {
            *targetX = last;
        }
        last = 0;
    }
    return true;
}

void frmMain::GoKickOff(int16_t kickingTeam, int16_t receivingTeam) {
    clsGameInfo& g = GameInfo();
    ++Tally.Plays;
    OffenseTeam = kickingTeam;
    DefenseTeam = receivingTeam;
    RecordOpen("kick_off");
    StartDownFrames();
    LoadDepthChart(2);
    const int16_t row = rules::KickOffRow(g.BallOn);
    for (int16_t slot = 1; slot <= 12; ++slot) {
        aLineUpForKickOff(Teams(kickingTeam).Player(slot), row);
        aLineUpForKickOffReturn(Teams(receivingTeam).Player(slot), row);
    }
    MoveFocus(1, -10, -10);
    MoveFocus(2, -10, -10);
    clsBall& ball = Ball();
    ball.BallVisible = false;
    clsTorqPlayer& kicker = Teams(kickingTeam).Player(7);
    if (PlayState != psOpeningKickOff) {
        ball.CurrentX = kicker.PCurrentX();
        ball.CurrentY = kicker.PCurrentY();
    } else {
        SetCameraScrolling(true);
    }
    // Every kick-off starts with the view on the kicker, wherever the last play left it.
    if (render_) render_->Camera.OnObject = false;
    CameraFollowPlayer(kicker);
    for (int i = 0; i < 75; ++i) UnpacedFrame();
    platform::Sleep(5);
    g.PlayClockRunning = false;
    SetCameraScrolling(g.UseSlidingField);

    kicker.PKick = rules::KickOffKick;
    const int16_t kickType = AskKickoffType(kickingTeam);
    const rules::KickTarget target = rules::KickOffTarget(kickType == 2 ? 2 : 1, kicker.PCurrentY());
    CrowdSound(true);
    PacedFrame();
    platform::Sleep(500);
    PlayWave("Ref1", 0, false);
    platform::Sleep(1000);

    // The run-up: the kicker's kicking action until his animation passes frame 14.
    kicker.SetCurrentAction(7);
    kicker.SetPDirection(5);
    kicker.PFrameNumber = 1;
    while (kicker.PFrameNumber <= 14) {
        for (int16_t slot = 1; slot <= 12; ++slot) {
            if (slot != 7) Stand(Teams(kickingTeam).Player(slot), 5);
            Stand(Teams(receivingTeam).Player(slot), 1);
        }
        ++kicker.PFrameNumber;
        PacedFrame();
    }

    PlayWave("Ball", 0, false);
    ball.Speed = platform::CInt(kicker.PKick * 1.5);
    ball.CurrentX = kicker.PCurrentX();
    ball.CurrentY = kicker.PCurrentY();
    ball.BallVisible = true;
    ball.SendBallTo(target.X, target.Y, 1);
    CameraFollowBall();
    SetCameraScrolling(g.UseSlidingField);

    clsTorqPlayer* catcher = nullptr;
    while (!catcher) {
        const bool landed = ball.ReachedPoint() || !ball.IsFlying();
        for (int16_t slot = 1; slot <= 12; ++slot) {
            clsTorqPlayer& p = Teams(kickingTeam).Player(slot);
            p.SetCurrentAction(11);
            p.SetPDirection(5);
            p.MovePlayer(5, platform::CInt(p.PSpeed / 1.25));
        }
        for (int16_t slot = 1; slot <= 12 && !catcher; ++slot) {
            clsTorqPlayer& p = Teams(receivingTeam).Player(slot);
            if (!p.ReachedPoint(target.X, target.Y)) {
                p.SetCurrentAction(11);
                p.MovePlayerTo(target.X, target.Y);
            } else if (!landed) {
                Stand(p, 1);
            } else {
                catcher = &p;
            }
        }
        // A ball that never comes down (a kicker without a kick), or that nobody reaches, is
        // taken by the nearest man once the down has run too long.
        if (!catcher && DownTooLong()) catcher = &NearestTo(receivingTeam, target.X, target.Y);
        if (!landed && ball.IsFlying()) ball.MoveBall(1);
        if (!catcher) PacedFrame();
    }

    // The catch and the return.
    catcher->PUserControlled = Teams(receivingTeam).PlayMode == 0;
    catcher->PHasBall = true;
    BallCarrier = catcher;
    CameraFollowPlayer(*catcher);
    ball.BallVisible = false;
    ReturnLane = static_cast<int16_t>(RandomNumber(1, 3));
    BallOnPixel() = catcher->PCurrentY();
    // The return runs while the play state stays as it was; a state that a tackle, the
    // sideline or a touchdown would set is first moved to "carrier running", or their
    // reports could not end it.
    if (PlayState == psBetweenDowns || PlayState == psDeadBall || PlayState == psTouchDown ||
        PlayState == psPenaltyShown) {
        PlayState = psCarrierRunning;
    }
    const int32_t remembered = PlayState;
    while (PlayState == remembered) {
        for (int16_t slot = 1; slot <= 12 && PlayState == remembered; ++slot) {
            clsTorqPlayer& p = Teams(kickingTeam).Player(slot);
            if (aChasePlayer_Far(p) && GoTackle(p)) {
                platform::Sleep(500);
                PlayState = psBetweenDowns;
            }
        }
        if (PlayState != remembered) break;
        const bool arcade = Teams(receivingTeam).PlayMode == 0;
        for (int16_t slot = 1; slot <= 12; ++slot) {
            clsTorqPlayer& p = Teams(receivingTeam).Player(slot);
            if (&p == BallCarrier) {
                if (arcade && p.PUserControlled) {
                    p.MoveUserPlayer();
                } else {
                    aRunToDayLight(p, ReturnLane, 0);
                    MoveFocus(receivingTeam, p.PCurrentX(), p.PCurrentY());
                }
                BallOnPixel() = p.PCurrentY();
            } else {
                p.CurrentAssignment = 9;
                aKickingPlayBlock(p);
            }
        }
        if (DownTooLong()) {
            PlayState = psBetweenDowns;
            break;
        }
        PacedFrame();
    }

    OffenseTeam = receivingTeam;
    DefenseTeam = kickingTeam;
    if (PlayState == psTouchDown && BallCarrier &&
        rules::ReturnerInScoringEndZone(BallCarrier->PCurrentY())) {
        // The returner ran it back all the way: a touchdown for the receiving team.
        touchDownOnReturn_ = true;
        RunTouchDownSequence();
        return;
    }
    g.Down = 0;
    g.YardsToGo = 10;
    ScrimmageY = BallOnPixel();
    AfterPlay();
    RecordKickEnd();
}

} // namespace torq
