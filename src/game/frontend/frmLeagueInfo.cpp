/*
 * Shows the current league's facts, the teams grouped by division and the champion of each
 * finished season, and lets the person switch leagues. LoadLeague fills every label and both lists
 * from LeagueDatabase, and Open and SwitchLeague both call it. The stored team count is not
 * trusted; the rows are counted instead. "Done" returns to the league menu, and closing the window
 * ends the program.
 */
#include "game/frontend/frmLeagueInfo.h"

#include "game/core/modTorqFootball.h"
#include "game/flow/modTorqFootballStartup.h"
#include "game/frontend/frmLeagueLook.h"
#include "game/frontend/frmLeagueOptions.h"
#include "game/frontend/frmSelectLeague.h"
#include "game/league/LeagueChoice.h"
#include "game/league/LeagueStatements.h"
#include "game/league/Playoffs.h"

namespace torq {

using namespace platform::ui;

namespace {

// Each fact is read on its own: a column the league lacks leaves its label as it was.
void ReadFact(const platform::Recordset& row, const char* column, Label& label) {
    // A DatabaseError is swallowed, so one unreadable fact cannot stop the others from loading.
    try {
        // On an empty recordset the label keeps its previous caption instead of being blanked.
        if (row.HasField(column) && !row.EndOfFile()) label.Caption = Trimmed(row.Field(column).AsText());
    } catch (const platform::DatabaseError&) {
    }
}

} // namespace

frmLeagueInfo::frmLeagueInfo() {
    // Slot 0 is the title; the loop fills slots 1 to 5, so Facts(index) maps straight to these
    // labels.
    facts_[0] = &AddLeagueTitle(*this, {20, 70, 620, 110});
    const char* captions[] = {
        "League Abv.:", "Championship:", "Number of Divisions:", "Number of Weeks:", "Teams in League:"};
    for (int i = 0; i < 5; ++i) {
        // The rows are 34 pixels apart, so the fifth one (i = 4) spans 266 to 294, just above the
        // "Champions:" caption at 302.
        const int top = 130 + i * 34;
        AddLeagueCaption(*this, {40, top, 220, top + 28}, captions[i]);
        facts_[static_cast<size_t>(i + 1)] = &AddLeagueValue(*this, {222, top, 400, top + 28});
    }
    AddLeagueCaption(*this, {40, 302, 220, 330}, "Champions:");
    champions_ = &Add<ListBox>(platform::Rect{40, 332, 400, 404});
    champions_->Font = LeagueListFont();
    teams_ = &Add<ListBox>(platform::Rect{410, 126, 610, 400});
    teams_->Font = LeagueListFont();
    AddTextButton(*this, {40, 416, 200, 452}, "Select League", [this] { SelectLeague(); });
    // The menu is opened before this form closes, so one league screen is always showing.
    auto& done = AddTextButton(*this, {450, 416, 610, 452}, "Done", [this] {
        LeagueOptionsForm().Open();
        Close();
    });
    CancelButton = &done;
    CloseRequested = [] { EndProgram(); };
}

void frmLeagueInfo::Open() {
    // The data is loaded before Show, so the first paint already shows the league.
    SetBackground(LibraryPicture("BACKGROUND_LEAGUEINFO"));
    LoadLeague();
    Show();
}

void frmLeagueInfo::LoadLeague() {
    platform::Recordset facts = league::LeagueFacts(*LeagueDatabase);
    ReadFact(facts, "LeagueName", Facts(0));
    ReadFact(facts, "SmallName", Facts(1));
    ReadFact(facts, "LeagueChampionship", Facts(2));
    ReadFact(facts, "NumberOfDivisions", Facts(3));
    ReadFact(facts, "NumberOfWeeks", Facts(4));

    // Resetting ListIndex with the items means no stale selection points past the new list.
    teams_->Items.clear();
    teams_->ListIndex = -1;
    size_t count = 0;
    std::string division;
    bool first = true;
    for (platform::Recordset rs = league::TeamsByDivision(*LeagueDatabase); !rs.EndOfFile(); rs.MoveNext()) {
        const std::string d = rs.HasField("Division") ? Trimmed(rs.Field("Division").AsText()) : "";
        // A heading is added only when the division text changes from the previous row, so each
        // division's teams must come back adjacent. A league without a Division column gets one
        // empty heading.
        if (first || d != division) teams_->Items.push_back(d);
        first = false;
        division = d;
        // The three leading spaces indent each team under its division heading.
        teams_->Items.push_back("   " + Trimmed(rs.Field("TeamName").AsText()));
        ++count;
    }
    // The rows the league really has, whatever its stored NumberOfTeams says.
    Facts(5).Caption = std::to_string(count);
    LoadChampions();
    Redraw();
}

void frmLeagueInfo::LoadChampions() {
    champions_->Items.clear();
    champions_->ListIndex = -1;
    const std::vector<league::Champion> champions = league::Champions(*LeagueDatabase);
    // The list is walked in reverse, so the last champion returned is listed first.
    for (auto c = champions.rbegin(); c != champions.rend(); ++c)
        champions_->Items.push_back("Season " + std::to_string(c->Season) + ": " + Trimmed(c->Team));
    if (champions.empty()) champions_->Items.push_back("No season finished yet");
}

void frmLeagueInfo::SelectLeague() {
    const std::string choice = SelectLeagueForm().Ask();
    // The literal "Cancel" from the dialog means the person chose no league, and the current one
    // stays.
    if (choice == "Cancel") return;
    SwitchLeague(choice);
}

void frmLeagueInfo::SwitchLeague(const std::string& name) {
    OpenLeagueDatabase(name); // ends the program when the file cannot be opened
    // The choice is remembered only after the database has opened.
    league::RememberLeague(name);
    LoadLeague();
}

frmLeagueInfo& LeagueInfoForm() {
    static frmLeagueInfo form;
    return form;
}

} // namespace torq
