// The match loop: down after down it asks for the play type, runs the scrimmage phases or a
// kick, hands the result to the after-play rules, and acts on the quarters as they change.
#include "game/flow/frmMain.h"

#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/PlayTypeChoice.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMainRenderState.h"
#include "game/core/modTorqFootball.h"
#include "game/league/Playoffs.h"
#include "game/plays/ComputerPlayChoice.h"
#include "game/plays/clsPlayBook.h"
#include "game/plays/modPlay.h"
#include "game/presentation/clsDialogs.h"
#include "platform/Clock.h"
#include "platform/Events.h"

#include <algorithm>
#include <exception>

namespace torq {

namespace {
// Overtime periods a level match may play before it ends in a tie: far more than two sides
// that can move the ball ever need.
constexpr int16_t MaxOvertimePeriods = 20;
} // namespace

void frmMain::PlayGame() {
    clsGameInfo& g = GameInfo();
    g.QuarterMinutes = g.QuarterLength;
    g.QuarterSeconds = 0;
    g.Down = 1;
    g.Quarter = 1;
    g.YardsToGo = 10;
    g.BallOn = 30;
    PlayState = psOpeningKickOff;
    Tally.MaxQuarter = 1;
    // The boards show a full play clock (standing) from the opening kick-off on, not 00.
    if (g.UsePlayClock) SetPlayClockTime(g.PlayClockSeconds);
    PlayoffGame = g.GameType == 1 && LeagueDatabase &&
                  league::IsPlayoffGame(*LeagueDatabase, g.WeekOfSched, Teams(1).Name);
    GoKickOff(2, 1);
    QuarterSeen = 1;
    for (;;) {
        if (g.GameOver) {
            // A sudden-death score ends the match within its period: count the seconds that ran.
            if (g.Quarter == QuarterSeen)
                Tally.GameSeconds +=
                    g.QuarterLength * 60 - (g.QuarterMinutes * 60 + std::max<int>(g.QuarterSeconds, 0));
            ShowPeriodStats();
            EndMatch(true);
        }
        // The generator mixes the tick into every draw; nothing more to do here.
        if (g.Quarter != QuarterSeen) {
            // A period's kick-off may itself end the match (a sudden-death return): look again.
            ActOnQuarterChange();
            continue;
        }
        PrepareDown();
        switch (ChoosePlayType()) {
        case 1:
            RunScrimmageDown();
            break;
        case 2:
            ++Tally.Plays;
            g.PlayClockRunning = false;
            RecordOpen("punt");
            GoPunt();
            RecordKickEnd();
            NoHuddleNext = true;
            break;
        case 3: {
            ++Tally.Plays;
            g.PlayClockRunning = false;
            ++Tally.Team[static_cast<size_t>(OffenseTeam)].FieldGoalsAttempted;
            RecordOpen("field_goal");
            const int16_t points = GoFieldGoal(false);
            RecordKickEnd();
            FieldGoalOutcome(points);
            break;
        }
        default:
            break;
        }
    }
}

void frmMain::ActOnQuarterChange() {
    clsGameInfo& g = GameInfo();
    QuarterSeen = g.Quarter;
    if (g.Quarter > Tally.MaxQuarter) Tally.MaxQuarter = g.Quarter;
    switch (g.Quarter) {
    case 2:
    case 4:
        ShowPeriodStats();
        return;
    case 3:
        ShowPeriodStats();
        Teams(1).TimeOutsLeft = 1;
        Teams(2).TimeOutsLeft = 1;
        g.BallOn = 35; // the second half opens from the kicking team's 35
        GoKickOff(1, 2);
        return;
    default:
        break;
    }
    // Level scores go on in five-minute periods, under "Sudden Death" only until the first
    // score (AddPoints); "End in Tie" ends the match here. A playoff game is never a tie: it
    // goes on until one side leads. However long damaged plays keep both sides from scoring, a
    // match ends: still level after MaxOvertimePeriods it is a tie, and a playoff game ends
    // undecided, its result refused by the league (which stays as it was) rather than written.
    const bool outOfPeriods = g.Quarter > 4 + MaxOvertimePeriods;
    if (outOfPeriods && Teams(1).Score == Teams(2).Score)
        WriteToLog("Still level after " + std::to_string(MaxOvertimePeriods) + " overtime periods: " +
                   (PlayoffGame ? "the playoff game ends undecided and is not written."
                                : "the match ends in a tie."));
    const bool tieAllowed = g.TieGameResolution == TieEndsInTie && !PlayoffGame;
    if (Teams(1).Score != Teams(2).Score || tieAllowed || outOfPeriods) {
        g.GameOver = true;
        ShowPeriodStats();
        EndMatch(true);
    }
    Teams(1).TimeOutsLeft = 1;
    Teams(2).TimeOutsLeft = 1;
    ShowPeriodStats();
    g.QuarterLength = 5;
    g.QuarterMinutes = 5;
    g.QuarterSeconds = 0;
    g.BallOn = 35;
    PlayState = psOpeningKickOff;
    GoKickOff(2, 1);
}

bool frmMain::HalfEnded() const {
    const int16_t quarter = GameInfo().Quarter;
    return quarter != QuarterSeen && (quarter == 3 || quarter >= 5);
}

bool frmMain::SuddenDeathPeriod() const {
    return GameInfo().TieGameResolution == TieSuddenDeath && QuarterSeen >= 5;
}

void frmMain::PrepareDown() {
    ReceiverOffScreen = false;
    // A computer's time-out after the last down keeps the clock stopped through this one.
    GameInfo().GameClockRunning = !timeOutHoldsClock_;
    timeOutHoldsClock_ = false;
    SetCameraScrolling(GameInfo().UseSlidingField);
    PlayAborted = false;
    MoveFocus(1, -10, -10);
    MoveFocus(2, -10, -10);
    CrowdSound(false);
    UpdateBoards();
}

void frmMain::RunScrimmageDown() {
    clsGameInfo& g = GameInfo();
    ++Tally.Plays;
    RecordOpen("");
    PlayState = psBetweenDowns;
    PassPlay = 0;
    downOutOfPlay_ = false;
    if (NoHuddleNext) {
        SelectPlay();
        NoHuddleNext = false;
    } else {
        GoHuddleUp();
        SelectPlay();
        if (!PlayAborted) GoHuddleBreak();
    }
    if (PlayState != psDeadBall) GoFormation();
    if (PlayState != psDeadBall) GoMotion();
    g.PlayClockRunning = false;
    if (PlayState != psDeadBall) GoPlay();
    if (PlayState == psAboutToThrow) GoPass();
    if (PlayState == psCarrierRunning) {
        ReceiverOffScreen = false;
        GoPursuit();
    }
    if (PlayState == psTouchDown) {
        RunTouchDownSequence();
        return;
    }
    if (!PlayAborted) {
        AfterPlay();
        RecordScrimmageEnd();
        ComputerTimeOuts();
    }
}

int16_t frmMain::ChoosePlayType() {
    clsGameInfo& g = GameInfo();
    try {
        UpdateBoards();
        if (g.UsePlayClock) SetPlayClockTime(g.PlayClockSeconds);
        g.PlayClockRunning = true;
        auto computerChoice = [&g]() -> int16_t {
            return ComputerPlayType(g.Down, g.YardsToGo, g.BallOn, g.EndofField() == 1);
        };
        const bool hasDevice = InputDevice(OffenseTeam) != nullptr;
        if (IsComputer(OffenseTeam) || !hasDevice) return computerChoice();
        LastKey.clear();
        static clsDialogs dialog;
        const int16_t team = OffenseTeam;
        auto paintDialog = [this, team](platform::Surface&) {
            try {
                dialog.BackBuffer = render_->View1.Surface.BackBuffer;
                dialog.Paint("DIALOG_SELECTPLAYTYPE", 224, 159);
            } catch (const std::exception&) {
                // Without its picture the dialog still takes the buttons.
            }
            PaintTeamLogo(team, 110, 180);
            PaintOverDialog(224, 159, 3);
        };
        OverlayFrame(false, paintDialog);
        for (;;) {
            bool b1 = false, b2 = false, b3 = false;
            PollDialogButtons(OffenseTeam, &b1, &b2, &b3);
            if (b1) return 1;
            if (b2) return 2;
            if (b3) return 3;
            // A headless run whose script is over can press nothing more: the computer calls it.
            if (platform::InputHasEnded()) return computerChoice();
            OverlayFrame(true, paintDialog);
            // A time count while the question waits: the penalty has been enforced and the
            // down is not played; the loop asks again from the new spot.
            if (PlayAborted) return 0;
        }
    } catch (const std::exception& e) {
        WriteToLog(std::string("ChoosePlayType: ") + e.what());
    }
    return 0;
}

std::string frmMain::ChooseComputerPlay(int16_t team) {
    clsGameInfo& g = GameInfo();
    ChoiceSituation s;
    s.Down = g.Down;
    s.Quarter = g.Quarter;
    s.QuarterMinutes = g.QuarterMinutes;
    s.YardsToGo = g.YardsToGo;
    s.Lead = Teams(team).Score - Teams(3 - team).Score;
    s.BallRow = BallOnPixel();
    const SituationCodes c = BucketSituation(s);
    clsPlayBook& book = PlayBookOf(team);
    book.PlayCategory = team == OffenseTeam ? 0 : 1;
    // Late in a half an offence behind looks for passes and one ahead for runs.
    const int preferred = team == OffenseTeam ? ComputerPreferredPlayType(team) : -1;
    return book.ComputerSelectedPlay(c.Down, c.Score, c.Y2G, c.FieldPosition, c.TimeInHalf, preferred);
}

} // namespace torq
