/*
 * Builds the box-score screen for league results: a title, two logos and Lines rows, each holding
 * a home value, a caption and a visitors value. Three calls fill it. FastSimGame has the league
 * simulate a game of the current week and copies both sides into Teams(1) and Teams(2). ShowMatch
 * does the same for a match played through the engine. ShowBoxScore shows a stored result without
 * touching the teams. Each of the three ends in Present, which sets the background, shows this
 * screen and closes the schedule; Done goes back to the schedule.
 */
#include "game/frontend/frmLeagueFastSim.h"

#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/frontend/frmLeagueLook.h"
#include "game/frontend/frmLeagueSchedule.h"
#include "game/league/BoxScoreLines.h"
#include "game/league/LeagueStatements.h"

namespace torq {

using namespace platform::ui;

namespace {

platform::PicturePtr TeamLogo(const std::string& team) {
    platform::Recordset row = league::TeamRow(*LeagueDatabase, team);
    // A team with no row or no SelectionLogo gives no picture, which leaves its panel empty.
    if (row.EndOfFile() || !row.HasField("SelectionLogo") || row.Field("SelectionLogo").IsNull())
        return nullptr;
    return LoadLogoPicture(1, FieldAsInteger(row.Field("SelectionLogo")));
}

} // namespace

frmLeagueFastSim::frmLeagueFastSim() {
    title_ = &AddLeagueTitle(*this, {10, 64, 630, 100});
    title_->Font.Points = 12;
    homeLogo_ = &AddLeaguePicturePanel(*this, {40, 104, 180, 214});
    visitorsLogo_ = &AddLeaguePicturePanel(*this, {460, 104, 600, 214});
    for (int i = 0; i < Lines; ++i) {
        // Each row is 19 pixels below the one before, though each label is 20 high; row 0 starts
        // at 220.
        const int top = 220 + i * 19;
        auto& h = AddLeagueValue(*this, {40, top, 180, top + 20});
        h.Alignment = Align::Centre;
        auto& c = AddLeagueCaption(*this, {180, top, 460, top + 20}, "");
        c.Alignment = Align::Centre;
        auto& v = AddLeagueValue(*this, {460, top, 600, top + 20});
        v.Alignment = Align::Centre;
        home_[static_cast<size_t>(i)] = &h;
        captions_[static_cast<size_t>(i)] = &c;
        visitors_[static_cast<size_t>(i)] = &v;
    }
    auto& done = AddTextButton(*this, {260, 420, 380, 456}, "Done", [this] {
        LeagueScheduleForm().Open();
        Close();
    });
    // Done serves as both the default and the cancel button.
    DefaultButton = CancelButton = &done;
    // The close box ends the program rather than returning to the schedule.
    CloseRequested = [] { EndProgram(); };
}

bool frmLeagueFastSim::FastSimGame(const std::string& homeTeamName, const std::string& awayTeamName) {
    // The game is looked up in the current week, GameInfo().WeekOfSched.
    outcome_ = league::FastSimGame(*LeagueDatabase, GameInfo().WeekOfSched, homeTeamName, awayTeamName);
    if (!outcome_.Simulated()) {
        // A missing game selection only plays the refusal sound; any other refusal shows its
        // message and icon. Either way the screen is left unchanged and false is returned.
        if (outcome_.Refusal == league::FastSimRefusal::NoGameSelected)
            InterfaceSound(13);
        else
            LeagueMessage(outcome_.Message, outcome_.Icon);
        return false;
    }
    title_->Caption = outcome_.Title;
    ShowLogos(homeTeamName, awayTeamName);
    ShowLines(outcome_.BoxScore);
    // Home goes into Teams(1) and visitors into Teams(2) once the lines are shown.
    league::CopyIntoTeam(outcome_.Home, Teams(1));
    league::CopyIntoTeam(outcome_.Visitors, Teams(2));
    Present("BACKGROUND_FASTSIM");
    return true;
}

void frmLeagueFastSim::ShowMatch(const league::LeagueMatchResult& match) {
    title_->Caption =
        "Simulation - [" + Trimmed(match.Home.Name) + " vs. " + Trimmed(match.Visitors.Name) + "]";
    ShowLogos(match.Home.Name, match.Visitors.Name);
    ShowLines(league::MatchBoxScore(match));
    league::CopyIntoTeam(match.Home, Teams(1));
    league::CopyIntoTeam(match.Visitors, Teams(2));
    Present("BACKGROUND_BOXSCORE"); // a match played through the engine, not drawn figures
}

void frmLeagueFastSim::ShowBoxScore(const league::StoredBoxScore& box) {
    title_->Caption = "Week " + std::to_string(box.Week) + " - [" + Trimmed(box.Home.TeamName) + " vs. " +
                      Trimmed(box.Visitors.TeamName) + "]";
    ShowLogos(box.Home.TeamName, box.Visitors.TeamName);
    ShowLines(league::StoredBoxScoreLines(box));
    Present("BACKGROUND_BOXSCORE");
}

void frmLeagueFastSim::ShowLines(const std::vector<league::BoxScoreLine>& lines) {
    for (int i = 0; i < Lines; ++i) {
        // Rows past the given lines are blanked, so a shorter box score leaves none of an earlier
        // one behind; lines beyond Lines are not shown.
        const bool shown = static_cast<size_t>(i) < lines.size();
        HomeValue(i).Caption = shown ? lines[static_cast<size_t>(i)].Home : "";
        LineCaption(i).Caption = shown ? lines[static_cast<size_t>(i)].Caption : "";
        VisitorsValue(i).Caption = shown ? lines[static_cast<size_t>(i)].Visitors : "";
    }
}

void frmLeagueFastSim::ShowLogos(const std::string& home, const std::string& visitors) {
    homeLogo_->Picture = TeamLogo(home);
    visitorsLogo_->Picture = TeamLogo(visitors);
}

// This screen is shown before the schedule is closed.
void frmLeagueFastSim::Present(const std::string& background) {
    SetBackground(LibraryPicture(background));
    Show();
    LeagueScheduleForm().Close();
}

frmLeagueFastSim& LeagueFastSimForm() {
    // Built on the first call and reused on every later one.
    static frmLeagueFastSim form;
    return form;
}

} // namespace torq
