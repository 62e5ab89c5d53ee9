// Scoring: the touchdown and its convert, the computer's and the user's convert choice, what
// follows a field-goal try, and the score screen on which the scored-upon team chooses how to
// get the ball back.
#include "game/flow/AfterPlayRules.h"
#include "game/flow/frmMain.h"

#include "game/field/clsBall.h"
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "platform/Clock.h"

#include <utility>

namespace torq {

namespace {

// The touchdown banner is the flash sheet's top row.
constexpr int16_t TouchDownFlashRow = 0;

int16_t TeamOf(const clsTorqPlayer* player, int16_t fallback) {
    if (player && (player->TeamNumber == 1 || player->TeamNumber == 2)) return player->TeamNumber;
    return fallback;
}

} // namespace

void frmMain::Flash_TouchDown(bool pat) {
    ReceiverOffScreen = false;
    const int16_t team = TeamOf(BallCarrier, OffenseTeam);
    SetCameraScrolling(false);
    PlayWave("TD", 0, false);
    if (BallCarrier) {
        // The scorer's celebration, one step a frame until the animation has run through.
        BallCarrier->SetCurrentAction(14);
        BallCarrier->PFrameNumber = 1;
        BallCarrier->SetPDirection(4);
        while (BallCarrier->PFrameNumber <= 14) {
            ++BallCarrier->PFrameNumber;
            PacedFrame();
        }
    }
    ShowFlash(TouchDownFlashRow, team);
    platform::Sleep(2000);
    AddPoints(team, pat ? rules::ConvertPlayPoints : rules::TouchDownPoints);
    MatchTeamTally& tally = Tally.Team[static_cast<size_t>(team)];
    if (pat) {
        ++tally.ConvertsPlay;
    } else {
        ++tally.Touchdowns;
    }
}

int16_t frmMain::AskConvertType(int16_t team) {
    UnpacedFrame();
    const clsGameInfo& g = GameInfo();
    if (!IsComputer(team)) {
        LastKey.clear();
        UnpacedFrame();
        const int16_t choice = DialogChoice(team, "DIALOG_PAT", 199, 149, 180, 110);
        if (choice != 0) return choice;
        // A human side without an input device is answered as the computer would answer.
    }
    return rules::ComputerConvertChoice(g.Quarter, g.QuarterMinutes, g.QuarterLength, Teams(team).Score,
                                        Teams(3 - team).Score);
}

void frmMain::RunTouchDownSequence() {
    clsGameInfo& g = GameInfo();
    // The scoring team is fixed here: a convert may leave the ball with the other team.
    const int16_t scoringTeam = TeamOf(BallCarrier, OffenseTeam);
    const bool fromKickReturn = touchDownOnReturn_;
    touchDownOnReturn_ = false;
    Flash_TouchDown(false);
    if (!fromKickReturn) {
        CountGain(OffenseTeam, rules::TouchDownGainYards(ScrimmageY) * rules::PixelsPerYard);
    }
    RecordScrimmageEnd();
    OffenseTeam = scoringTeam;
    DefenseTeam = static_cast<int16_t>(3 - scoringTeam);

    // Under sudden death the touchdown has ended the match: no convert can change the result.
    const int16_t choice = g.GameOver ? 0 : AskConvertType(scoringTeam);
    if (choice == 1) {
        BallOnPixel() = rules::ConvertRow;
        g.BallOn = rules::ConvertBallOn;
        RecordOpen("convert_kick");
        const int16_t points = GoFieldGoal(true);
        RecordKickEnd();
        AddPoints(scoringTeam, points);
    } else if (choice == 2) {
        RecordOpen("convert_play");
        RunConvertPlay();
        RecordScrimmageEnd();
    }
    ShowScoreScreen(scoringTeam, true);
    // After the last play of a half (or of the match) the convert is the end of it: the loop
    // goes on to half time or the end of the match, not to a kick-off.
    if (g.GameOver || HalfEnded()) return;
    g.BallOn = rules::KickOffBallOnTouchDown;
    SetCameraScrolling(g.UseSlidingField);
    GoKickOff(scoringTeam, static_cast<int16_t>(3 - scoringTeam));
}

void frmMain::RunConvertPlay() {
    clsGameInfo& g = GameInfo();
    BallOnPixel() = rules::ConvertRow;
    g.BallOn = rules::ConvertBallOn;
    g.SetEndofField(1);
    convertTry_ = true;
    // A time count (or offside) before the snap stops the try: it is tried again, with a
    // play of its own, from the spot the penalty left.
    while (!TryConvertPlay()) {
    }
    convertTry_ = false;
}

bool frmMain::TryConvertPlay() {
    clsGameInfo& g = GameInfo();
    g.GameClockRunning = false;
    PlayAborted = false;
    PlayState = psBetweenDowns;
    PassPlay = 0;
    // The touchdown stopped the play clock wherever it stood: the call gets all of it.
    if (g.UsePlayClock) SetPlayClockTime(g.PlayClockSeconds);
    GoHuddleUp();
    SelectPlay();
    if (!PlayAborted) GoHuddleBreak();
    if (!PlayAborted) GoFormation();
    if (PlayAborted) return false;
    g.GameClockRunning = true;
    GoMotion();
    if (PlayAborted) return false;
    g.PlayClockRunning = false;
    GoPlay();
    if (PlayState == psAboutToThrow) GoPass();
    if (PlayState == psCarrierRunning) {
        ReceiverOffScreen = false;
        GoPursuit();
    }
    if (PlayState == psTouchDown) Flash_TouchDown(true);
    return true;
}

void frmMain::FieldGoalOutcome(int16_t points) {
    clsGameInfo& g = GameInfo();
    if (points > 0) {
        AddPoints(OffenseTeam, points);
        g.BallOn = rules::KickOffBallOnOpening;
        if (g.GameOver || HalfEnded()) {
            // The kick was the last play of the half or of the match: the score is shown, but
            // there is no restart to choose.
            ShowScoreScreen(OffenseTeam, true);
            return;
        }
        if (ShowScoreScreen(OffenseTeam, false) == 1) {
            GoKickOff(OffenseTeam, DefenseTeam);
            return;
        }
    }
    // The other team scrimmages from its own 35.
    NoHuddleNext = true;
    BallOnPixel() = rules::FieldGoalTurnoverNewRow();
    const rules::YardLine shown = rules::FieldGoalTurnoverYardLine();
    g.BallOn = shown.BallOn;
    g.SetEndofField(shown.EndofField);
    if (IFieldView* view = FieldView(1))
        view->CentreOn(static_cast<int16_t>(view->ViewX() + 320), BallOnPixel());
    g.Down = 1;
    g.YardsToGo = 10;
    std::swap(OffenseTeam, DefenseTeam);
}

int16_t frmMain::ShowScoreScreen(int16_t scoringTeam, bool afterTouchDown) {
    const int16_t choosing = static_cast<int16_t>(3 - scoringTeam);
    auto panelFrame = [this, choosing](bool prompt) {
        OverlayFrame(true, [this, choosing, prompt](platform::Surface& back) {
            PaintScorePanel(back, choosing, prompt);
        });
    };
    // The panel slides down from above the screen, one paced frame a step.
    for (scorePanelY_ = -585; scorePanelY_ + 50 <= 0;
         scorePanelY_ = static_cast<int16_t>(scorePanelY_ + 50)) {
        panelFrame(false);
    }
    scorePanelY_ = 0;
    const bool asks = !afterTouchDown && !IsComputer(choosing) && InputDevice(choosing) != nullptr;
    int16_t result = 0;
    if (afterTouchDown) {
        result = 1;
    } else if (asks) {
        // The prompt stays up until the scored-upon team presses button 1 or 2.
        // A headless run whose script is over can press nothing more: the computer chooses.
        while (result == 0 && !platform::InputHasEnded()) {
            bool b1 = false, b2 = false;
            PollDialogButtons(choosing, &b1, &b2, nullptr);
            result = b1 ? 1 : (b2 ? 2 : 0);
            panelFrame(true);
        }
    }
    if (result == 0) {
        // A computer team, or a human side without a device, chooses as the computer does.
        result = rules::ComputerScoreScreenChoice(GameInfo().Quarter, Teams(choosing).Score,
                                                  Teams(scoringTeam).Score);
    }
    panelFrame(asks);
    platform::Sleep(3500);
    platform::DoEvents();
    scorePanelY_ = -1000;
    return result;
}

} // namespace torq
