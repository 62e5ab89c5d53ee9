// The end of a match: the presentation is released, a league game's result is written (the
// schedule row and both teams' season rows in one transaction), the display is restored and
// the process ends.
#include "game/flow/frmMain.h"

#include "game/field/clsTorqTeam.h"
#include "game/flow/clsGameInfo.h"
#include "game/flow/modTorqFootball.h"
#include "platform/Backend.h"

namespace torq {

void frmMain::EndMatch(bool save) {
    tmrPlayClock.SetEnabled(false);
    ReleasePresentation();
    if (GameInfo().GameType == 1 && save && LeagueDatabase && !Tally.ResultWritten) {
        WriteLeagueMatchResult(*LeagueDatabase, GameInfo().WeekOfSched);
        Tally.ResultWritten = true;
    }
    if (DisplayChanged) RestoreScreenMode();
    if (MatchEnded) MatchEnded(*this);
    throw platform::EndProcess{0};
}

} // namespace torq
