// The one-second tick (game clock, play clock, time count), the time-out dialog and the quit
// dialog. They run only when the match yields to window events.
#include "game/flow/frmMain.h"
#include "game/presentation/SheetColours.h"

#include "game/field/clsTorqTeam.h"
#include "game/core/ResourceLibrary.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMainRenderState.h"
#include "game/core/modTorqFootball.h"
#include "game/presentation/clsDialogs.h"
#include "game/presentation/modDDUTIL.h"
#include "game/presentation/modTextToPicture.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Events.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace torq {

namespace {

constexpr uint32_t Yellow = 0x0000FFFF;
constexpr uint32_t Black = 0x00000000;
constexpr int32_t TimeOutWidth = 569, TimeOutHeight = 179;
constexpr int TimeOutX = 30, TimeOutRestY = 150;

// A team's time-outs left, "00", in "Arial Black" 48 point, yellow on black.
platform::SurfacePtr TimeOutCount(int16_t left, int depth) {
    platform::PicturePtr text =
        TextToPicture(FormatTwoDigits(left), "Arial Black", 48, 400, false, Yellow, Black);
    return text ? SurfaceFromPicture(text, depth) : nullptr;
}

// The dialog's picture and both counts, painted every frame while it is up: made again only
// for another depth or another count.
struct TimeOutPictures {
    int depth = 0;
    platform::SurfacePtr dialog;
    int16_t left[3] = {-1, -1, -1};
    platform::SurfacePtr count[3];
};

TimeOutPictures& TimeOutPicturesFor(int depth) {
    static TimeOutPictures p;
    if (p.depth != depth || !p.dialog) {
        p = TimeOutPictures{};
        p.depth = depth;
        p.dialog = SurfaceFromPicture(ResourcePicture("DIALOG_TIMEOUT"), depth);
        if (p.dialog) SetSourceColourKey(p.dialog, SheetGreen);
    }
    for (int16_t team = 1; team <= 2; ++team) {
        if (p.left[team] == Teams(team).TimeOutsLeft) continue;
        p.left[team] = Teams(team).TimeOutsLeft;
        p.count[team] = TimeOutCount(p.left[team], depth);
    }
    return p;
}

// The time-out dialog at (30, dialogY); once it has come to rest, both logos and both counts.
void PaintTimeOutDialog(frmMain& form, platform::Surface& back, int dialogY, bool settled) {
    const TimeOutPictures& p = TimeOutPicturesFor(back.Depth());
    if (!p.dialog) return;
    ClippedCopy(back, TimeOutX, dialogY, *p.dialog, {0, 0, TimeOutWidth, TimeOutHeight}, true);
    if (!settled) return;
    form.PaintTeamLogo(1, 120, 15);
    form.PaintTeamLogo(2, 120, 495);
    const int16_t xs[3] = {0, 110, 425};
    for (int16_t team = 1; team <= 2; ++team) CopyWhole(back, xs[team], 220, p.count[team], false);
}

} // namespace

void frmMain::tmrPlayClock_Timer() {
    clsGameInfo& g = GameInfo();
    if (g.PlayClockRunning) {
        SetPlayClockTime(static_cast<int16_t>(PlayClockTime() - 1));
        if (PlayClockTime() == 0) {
            // Both clocks stop before the flash, which yields: the count is called once.
            g.PlayClockRunning = false;
            g.GameClockRunning = false;
            g.PenaltyCode = 1;
            Flash_Penalty(Teams(OffenseTeam).Player(7));
            SetPlayClockTime(g.PlayClockSeconds);
            PlayState = psDeadBall;
            PlayAborted = true;
        }
    }
    // What is left of a down that ended the half (a convert, the score screen) takes no time
    // from the next period.
    if (g.GameClockRunning && !HalfEnded()) {
        // The tick that finds the clock at 0:00 ends the quarter: no second of play went by.
        bool secondPlayed = true;
        g.QuarterSeconds = static_cast<int16_t>(g.QuarterSeconds - 1);
        if (g.QuarterSeconds < 0) {
            if (g.QuarterMinutes > 0) {
                g.QuarterMinutes = static_cast<int16_t>(g.QuarterMinutes - 1);
                g.QuarterSeconds = 59;
            } else {
                // The quarter is over; the next one starts from the full length.
                Tally.GameSeconds += g.QuarterLength * 60;
                secondPlayed = false;
                g.Quarter = static_cast<int16_t>(g.Quarter + 1);
                ShowGameClock(0, 0);
                g.GameClockRunning = false;
                g.QuarterMinutes = g.QuarterLength;
                g.QuarterSeconds = 0;
                if (g.Quarter == 3) g.ThreeMinuteWarning = false;
            }
        }
        if (g.QuarterMinutes <= 3 && g.Quarter >= 1 && g.Quarter <= 4) {
            g.ThreeMinuteWarning = (g.Quarter == 2 || g.Quarter == 4);
        }
        if (secondPlayed) Teams(OffenseTeam).Possession += 1;
    }
    if (g.GameClockRunning) ShowGameClock(g.QuarterMinutes, g.QuarterSeconds);
}

void frmMain::TakeTimeOut() {
    auto mayCall = [](int team) {
        return Teams(team).TimeOutsLeft > 0 && !IsComputer(static_cast<int16_t>(team));
    };
    if (timeOutOpen_ || (!mayCall(1) && !mayCall(2))) return;
    timeOutOpen_ = true;
    timeOutDismissed_ = false;
    const bool playClockWasRunning = GameInfo().PlayClockRunning;
    const bool taken = RunTimeOutDialog();
    timeOutOpen_ = false;
    // Closed without a time-out: the play clock goes on as it was.
    if (!taken) GameInfo().PlayClockRunning = playClockWasRunning;
}

// The time-out dialog until a team takes its time-out (true) or the dialog is closed with
// Esc or T (false).
bool frmMain::RunTimeOutDialog() {
    int dialogY = -400;
    for (;;) {
        if (dialogY < TimeOutRestY) {
            dialogY += 50;
        } else {
            dialogY = TimeOutRestY;
            GameInfo().PlayClockRunning = false;
        }
        const bool settled = dialogY >= TimeOutRestY;
        OverlayFrame(false, [&](platform::Surface& back) {
            try {
                PaintTimeOutDialog(*this, back, dialogY, settled);
            } catch (const std::exception&) {
                // A dialog that cannot be drawn leaves the field in view; the buttons still work.
            }
        });
        // A headless run whose script is over: nobody can call it.
        if (timeOutDismissed_ || platform::InputHasEnded()) return false;
        for (int16_t team = 1; team <= 2; ++team) {
            bool b1 = false, b2 = false;
            if (!PollButtons(team, &b1, &b2, nullptr)) continue;
            const bool pressed = team == 1 ? b1 : b2;
            if (!pressed) continue;
            if (Teams(team).TimeOutsLeft > 0) {
                Teams(team).TimeOutsLeft = 0;
                ++Tally.Team[static_cast<size_t>(team)].TimeOutsUsed;
                GameInfo().GameClockRunning = false;
                return true;
            }
            PlayResourceSound(13);
        }
        platform::Sleep(static_cast<uint32_t>(FrameDelay > 0 ? FrameDelay : 10));
        platform::DoEvents();
        if (timeOutDismissed_) return false;
    }
}

void frmMain::AskQuitGame() {
    if (quitOpen_) return;
    LastKey.clear();
    static clsDialogs dialog;
    OverlayFrame(false, [&](platform::Surface&) {
        try {
            dialog.BackBuffer = render_->View1.Surface.BackBuffer;
            dialog.Paint("DIALOG_EXITGAME", 199, 149);
        } catch (const std::exception&) {
            // Without its picture the dialog still answers Y and N.
        }
    });
    quitOpen_ = true;
    for (;;) {
        platform::Sleep(50);
        platform::DoEvents();
        const char key =
            LastKey.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(LastKey[0])));
        if (key == 'Y') EndMatch(false);
        // No answer can come in a headless run whose script is over: the match goes on, as it
        // would after N.
        if (key == 'N' || platform::InputHasEnded()) break;
    }
    quitOpen_ = false;
}

} // namespace torq
