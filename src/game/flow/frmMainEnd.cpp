// The end of a match: the presentation is released and a league game's result is written
// (the schedule row, both teams' season rows, the box scores and the players' lines in one
// transaction). The match then hands
// back to whoever started it, which is why nothing here ends the process or restores the
// display: the front end comes back on the same screen.
#include "game/flow/frmMain.h"

#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/flow/MatchStatistics.h"
#include "game/league/MatchResultWrite.h"
#include "platform/MessageBox.h"

#include <exception>

namespace torq {

namespace {
// The match's count of a side's sacks suffered and passes intercepted, for its league totals.
PassingLosses LossesOf(const MatchTeamTally& side) {
    return PassingLosses{side.Sacks, side.Interceptions};
}
} // namespace

void frmMain::EndMatch(bool save) {
    tmrPlayClock.SetEnabled(false);
    ReleasePresentation();
    if (GameInfo().GameType == 1 && save && LeagueDatabase && !Tally.ResultWritten) {
        try {
            WriteLeagueMatchResult(*LeagueDatabase, GameInfo().WeekOfSched, LossesOf(Tally.Team[1]),
                                   LossesOf(Tally.Team[2]), MatchStatistics(*this));
            Tally.ResultWritten = true;
        } catch (const std::exception& e) {
            // The write is one transaction, so the league is as it was before the match: say
            // so rather than pretend the game counted.
            WriteToLog(std::string("The league result could not be written: ") + e.what());
            platform::ShowMessage("The result of this game could not be written to the league, which is "
                                  "unchanged.\n" +
                                      std::string(e.what()),
                                  "Torq Zerizodu", platform::MessageButtons::Ok,
                                  platform::MessageIcon::Warning);
        }
    }
    if (MatchEnded) MatchEnded(*this);
    throw MatchOver{};
}

} // namespace torq
