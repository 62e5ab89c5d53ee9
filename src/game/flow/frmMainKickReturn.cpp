// The punt and the return of a punt or a missed place kick.
#include "game/flow/AfterPlayRules.h"
#include "game/flow/HumanAids.h"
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
#include "platform/Events.h"
#include "platform/Rounding.h"

#include <utility>

namespace torq {

namespace {

// The kick meter as the punter's tasks read it. Each half of the kick takes a press of
// button 1 of its own: while the button is held the needle swings and nothing is returned;
// when it is let go the needle's value is the answer. Without more input to come (a headless
// run whose script is over) the needle sets the kick where it stands.
class KickMeterBridge : public IKickMeterReader {
public:
    void Reset() {
        held_ = 0;
        mode_ = -1;
    }
    int16_t ReadKickMeter(int16_t x, int16_t y, int16_t mode) override {
        frmMain* form = MatchForm();
        if (!form) return 0;
        form->KickMeterShown = true;
        if (mode != mode_) {
            mode_ = mode;
            held_ = 0;
        }
        const int16_t value = form->ReadKickMeter(x, y, mode);
        if (value != 0) {
            held_ = value;
            return platform::InputHasEnded() ? Take() : 0;
        }
        if (held_ != 0) return Take();
        if (platform::InputHasEnded()) {
            const clsKickMeter& meter = ProcessKickMeter();
            return mode == 0 ? clsKickMeter::DistanceOf(meter.Power)
                             : clsKickMeter::TargetXOf(meter.Accuracy);
        }
        return 0;
    }

private:
    int16_t Take() {
        const int16_t value = held_;
        held_ = 0;
        mode_ = -1;
        return value;
    }
    int16_t held_ = 0;
    int16_t mode_ = -1;
};

KickMeterBridge& Bridge() {
    static KickMeterBridge bridge;
    return bridge;
}

void ApplyKickSpotLimit(int16_t nearAtOrBelow) {
    const rules::SpotLimitResult r = rules::LimitKickSpot(Ball().BallOnPixel, nearAtOrBelow);
    if (!r.Limited) return;
    Ball().BallOnPixel = r.BallOnPixel;
    GameInfo().BallOn = r.Shown.BallOn;
    GameInfo().SetEndofField(r.Shown.EndofField);
}

} // namespace

void frmMain::GoPunt() {
    clsGameInfo& g = GameInfo();
    const int16_t punting = OffenseTeam, receiving = DefenseTeam;
    ++Tally.Team[static_cast<size_t>(punting)].Punts;
    LoadDepthChart(1);
    CrowdSound(true);
    PlayState = psPuntPlay;
    StartDownFrames();

    const int16_t x = SpotX();
    const int16_t y = rules::PuntSpotY(BallOnPixel());
    LoadOffensePlay(PlayFilePath("Punt.sfm"));
    for (int16_t slot = 1; slot <= 12; ++slot) {
        clsTorqPlayer& p = Teams(punting).Player(slot);
        aLineUpForPunt(p, x, y);
        p.SetPDirection(1);
    }
    LoadDefensePlay(PlayFilePath("KickReturn.sfm"));
    for (int16_t slot = 1; slot <= 12; ++slot) aLineUpForPuntReturn(Teams(receiving).Player(slot), x, y);

    clsBall& ball = Ball();
    ball.BallVisible = false;
    ball.CurrentX = x;
    ball.CurrentY = y;
    CameraFollowCentre();
    SetCameraScrolling(false);
    UnpacedFrame();
    SetCameraScrolling(true);
    platform::Sleep(5);
    SetCameraScrolling(g.UseSlidingField);
    PlayWave("Ready", 0, true);
    WaitForKickSnap(punting, false);

    platform::Sleep(500);
    PlayWave("Hut", 0, true);
    clsTorqPlayer& centre = Teams(punting).Player(3);
    clsTorqPlayer& punter = Teams(punting).Player(7);
    ball.BallVisible = true;
    centre.PHasBall = false;
    punter.PHasBall = true;
    BallCarrier = &punter;
    ball.CurrentX = x;
    ball.CurrentY = y;
    ball.Speed = 25;
    ball.SendBallTo(punter.PCurrentX(), punter.PCurrentY(), 2);
    CameraFollowBall();
    while (ball.IsFlying() && !ball.ReachedPoint() && !DownTooLong()) {
        ball.MoveBall(2);
        UnpacedFrame();
    }
    CameraFollowPlayer(punter);
    ball.BallVisible = false;

    // Until the kick: protection, the coverage men release, the punter kicks (a human punter
    // aims with the meter).
    // A user's punter aims with the meter; without a device he kicks as the computer does.
    const bool userPunter = Teams(punting).PlayMode == 0 && InputDevice(punting) != nullptr;
    Bridge().Reset();
    RegisterKickMeterReader(userPunter ? &Bridge() : nullptr);
    int16_t spotX = 0, spotY = 0;
    bool kicked = false;
    while (!kicked) {
        for (int16_t slot = 1; slot <= 12 && !kicked; ++slot) {
            clsTorqPlayer& p = Teams(punting).Player(slot);
            if (slot == 7) {
                kicked = aPuntBall(p, spotX, spotY);
            } else if (slot == 6 || slot == 8 || slot == 11 || slot == 12) {
                aCoverPunt(p);
            } else {
                aMajorTasks(p);
            }
        }
        for (int16_t slot = 1; slot <= 12 && !kicked; ++slot) aMajorTasks(Teams(receiving).Player(slot));
        if (!kicked && (PlayState == psDeadBall || DownTooLong())) {
            // The punter was brought down before he kicked: the ball goes over where it is.
            if (PlayState != psDeadBall) BallOnPixel() = punter.PCurrentY();
            std::swap(OffenseTeam, DefenseTeam);
            g.Down = 1;
            g.YardsToGo = 10;
            SetYardLineFromRow();
            SpotForNewPossession();
            ApplyKickSpotLimit(rules::PunterDownedNear);
            PlayState = psDeadBall;
            KickMeterShown = false;
            return;
        }
        if (!kicked) PacedFrame();
    }
    KickMeterShown = false;

    // The kick.
    punter.PHasBall = false;
    PlayWave("Ball", 0, false);
    ball.Speed = platform::CInt(punter.PKick * 1.5);
    ball.CurrentX = punter.PCurrentX();
    ball.CurrentY = punter.PCurrentY();
    ball.SendBallTo(spotX, spotY, 1);
    ball.BallVisible = true;
    CameraFollowBall();

    clsTorqPlayer* fielder = nullptr;
    while (!fielder) {
        const bool landed = ball.ReachedPoint() || !ball.IsFlying();
        for (int16_t slot = 1; slot <= 12; ++slot) aCoverPunt(Teams(punting).Player(slot));
        for (int16_t slot = 1; slot <= 12 && !fielder; ++slot) {
            clsTorqPlayer& p = Teams(receiving).Player(slot);
            if (slot < 11) {
                aMajorTasks(p);
            } else if (!p.ReachedPoint(spotX, spotY)) {
                p.SetCurrentAction(11);
                p.MovePlayerTo(spotX, spotY);
            } else if (!landed) {
                p.SetCurrentAction(3);
                p.SetPDirection(5);
            } else {
                fielder = &p;
            }
        }
        // A ball that never comes down (a punter without a kick), or that nobody reaches, is
        // fielded by the nearer deep man once the down has run too long.
        if (!fielder && DownTooLong()) {
            const clsTorqPlayer& a = Teams(receiving).Player(11);
            clsTorqPlayer& b = Teams(receiving).Player(12);
            fielder = Distance(a.PCurrentX() - spotX, a.PCurrentY() - spotY) <=
                              Distance(b.PCurrentX() - spotX, b.PCurrentY() - spotY)
                          ? &Teams(receiving).Player(11)
                          : &b;
        }
        if (!landed && ball.IsFlying()) ball.MoveBall(1);
        if (!fielder) PacedFrame();
    }
    fielder->PUserControlled = Teams(receiving).PlayMode == 0;
    fielder->PHasBall = true;
    BallCarrier = fielder;
    CameraFollowPlayer(*fielder);
    GoKickReturn(punting, receiving, true);
}

void frmMain::GoKickReturn(int16_t kickingTeam, int16_t receivingTeam, bool swap) {
    clsGameInfo& g = GameInfo();
    clsBall& ball = Ball();
    ball.BallVisible = false;
    const int32_t remembered = PlayState;
    ReturnLane = static_cast<int16_t>(RandomNumber(1, 3));
    if (BallCarrier) BallOnPixel() = BallCarrier->PCurrentY();
    while (PlayState == remembered) {
        if (BallCarrier) CameraFollowPlayer(*BallCarrier);
        for (int16_t slot = 1; slot <= 12; ++slot) aReturnKick(Teams(receivingTeam).Player(slot), ReturnLane);
        if (BallCarrier) BallOnPixel() = BallCarrier->PCurrentY();
        for (int16_t slot = 1; slot <= 12 && PlayState == remembered; ++slot) {
            clsTorqPlayer& p = Teams(kickingTeam).Player(slot);
            if (aCoverPunt(p) && GoTackle(p)) {
                platform::Sleep(500);
                PlayState = psDeadBall;
            }
        }
        if (PlayState != remembered || DownTooLong()) break;
        PacedFrame();
    }
    if (swap) {
        OffenseTeam = receivingTeam;
        DefenseTeam = kickingTeam;
    }
    g.Down = 1;
    g.YardsToGo = 10;
    SetYardLineFromRow();
    SpotForNewPossession();
    ApplyKickSpotLimit(rules::KickReturnNear);
}

} // namespace torq
