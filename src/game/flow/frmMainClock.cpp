// The one-second tick (game clock, play clock, time count), the time-out dialog and the quit
// dialog. They run only when the match yields to window events.
#include "game/flow/frmMain.h"

#include "game/field/clsTorqTeam.h"
#include "game/flow/clsGameInfo.h"
#include "game/flow/modTorqFootball.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Events.h"

#include <cctype>

namespace torq {

void frmMain::tmrPlayClock_Timer() {
    clsGameInfo& g = GameInfo();
    if (g.PlayClockRunning) {
        SetPlayClockTime(static_cast<int16_t>(PlayClockTime() - 1));
        if (PlayClockTime() == 0) {
            g.PenaltyCode = 1;
            Flash_Penalty(Teams(OffenseTeam).Player(7));
            SetPlayClockTime(g.PlayClockSeconds);
            PlayState = psDeadBall;
            PlayAborted = true;
            g.PlayClockRunning = false;
            g.GameClockRunning = false;
        }
    }
    if (g.GameClockRunning) {
        g.QuarterSeconds = static_cast<int16_t>(g.QuarterSeconds - 1);
        if (g.QuarterSeconds < 0) {
            if (g.QuarterMinutes > 0) {
                g.QuarterMinutes = static_cast<int16_t>(g.QuarterMinutes - 1);
                g.QuarterSeconds = 59;
            } else {
                // The quarter is over; the next one starts from the full length.
                Tally.GameSeconds += g.QuarterLength * 60;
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
        Teams(OffenseTeam).Possession += 1;
    }
    if (g.GameClockRunning) ShowGameClock(g.QuarterMinutes, g.QuarterSeconds);
}

void frmMain::TakeTimeOut() {
    auto mayCall = [](int team) {
        return Teams(team).TimeOutsLeft > 0 && !IsComputer(static_cast<int16_t>(team));
    };
    if (!mayCall(1) && !mayCall(2)) return;
    int dialogY = -400;
    for (;;) {
        if (dialogY < 150) {
            dialogY += 50;
        } else {
            dialogY = 150;
            GameInfo().PlayClockRunning = false;
        }
        UnpacedFrame();
        for (int16_t team = 1; team <= 2; ++team) {
            bool b1 = false, b2 = false;
            if (!PollButtons(team, &b1, &b2, nullptr)) continue;
            const bool pressed = team == 1 ? b1 : b2;
            if (!pressed) continue;
            if (Teams(team).TimeOutsLeft > 0) {
                Teams(team).TimeOutsLeft = 0;
                ++Tally.Team[static_cast<size_t>(team)].TimeOutsUsed;
                GameInfo().GameClockRunning = false;
                return;
            }
            PlayResourceSound(13);
        }
        platform::Sleep(static_cast<uint32_t>(FrameDelay > 0 ? FrameDelay : 10));
        platform::DoEvents();
    }
}

void frmMain::AskQuitGame() {
    if (quitOpen_) return;
    LastKey.clear();
    UnpacedFrame();
    quitOpen_ = true;
    for (;;) {
        platform::Sleep(50);
        platform::DoEvents();
        const char key =
            LastKey.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(LastKey[0])));
        if (key == 'Y') EndMatch(false);
        if (key == 'N') break;
    }
    quitOpen_ = false;
}

} // namespace torq
