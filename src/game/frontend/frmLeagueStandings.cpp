/*
 * Shows the league standings one division at a time. Open reads the division names into divisions_
 * and shows the first one. ShowDivision fills the list for a chosen index: each team's counts
 * become a tab-separated line keyed by team name, and a separate ordered standings list decides
 * the order in which those lines are shown. Back and Next move division_ without leaving the
 * list's bounds. Done reopens the league options form and closes this one.
 */
#include "game/frontend/frmLeagueStandings.h"

#include "game/core/modTorqFootball.h"
#include "game/frontend/frmLeagueLook.h"
#include "game/frontend/frmLeagueOptions.h"
#include "game/league/LeagueStatements.h"
#include "game/league/Standings.h"

#include <map>

namespace torq {

using namespace platform::ui;

namespace {

// A count of the row; a null or unreadable count shows 0.
std::string Count(const platform::Recordset& row, const char* column) {
    // A missing column also gives "0". Only platform::DatabaseError is caught, so any other
    // exception passes to the caller.
    try {
        return row.HasField(column) ? std::to_string(row.Field(column).AsInteger()) : "0";
    } catch (const platform::DatabaseError&) {
        return "0";
    }
}

} // namespace

frmLeagueStandings::frmLeagueStandings() {
    title_ = &AddLeagueTitle(*this, {20, 70, 620, 110});
    auto& corner = Add<Label>(platform::Rect{500, 460, 632, 478}, "Torq League");
    corner.Font.Points = 8;
    corner.Font.Weight = 700;
    corner.ForeColour = Silver;
    corner.Alignment = Align::Right;
    table_ = &Add<ListView>(platform::Rect{60, 124, 580, 400});
    table_->Font = LeagueListFont();
    table_->Font.Points = 11;
    table_->Columns = {{"Team Name", 236},
                       {"Wins", 70, Align::Right},
                       {"Losses", 70, Align::Right},
                       {"Ties", 70, Align::Right},
                       {"Points", 70, Align::Right}};
    auto& done = AddTextButton(*this, {60, 416, 200, 452}, "Done", [this] {
        LeagueOptionsForm().Open();
        Close();
    });
    AddTextButton(*this, {300, 416, 430, 452}, "Back", [this] {
        // division_ is unsigned, so the > 0 test keeps division_ - 1 from wrapping; at the first
        // division Back does nothing.
        if (division_ > 0) ShowDivision(division_ - 1);
    });
    AddTextButton(*this, {450, 416, 580, 452}, "Next", [this] {
        // At the last division, or when there are none, Next does nothing, and ShowDivision checks
        // the bound again.
        if (division_ + 1 < divisions_.size()) ShowDivision(division_ + 1);
    });
    CancelButton = &done;
    // Closing the window ends the whole program, while Done returns to the league options.
    CloseRequested = [] { EndProgram(); };
}

void frmLeagueStandings::Open() {
    SetBackground(LibraryPicture("BACKGROUND_STANDINGS"));
    // The names are read again on every Open. With no divisions the title and table stay empty and
    // division_ keeps its old value.
    divisions_.clear();
    for (platform::Recordset rs = league::Divisions(*LeagueDatabase); !rs.EndOfFile(); rs.MoveNext())
        divisions_.push_back(rs.Field("Division").AsText());
    table_->Items.clear();
    title_->Caption.clear();
    if (!divisions_.empty()) ShowDivision(0);
    Show();
}

void frmLeagueStandings::ShowDivision(size_t i) {
    if (i >= divisions_.size()) return;
    division_ = i;
    title_->Caption = "Standings - " + Trimmed(divisions_[i]) + " Division";
    table_->Items.clear();
    // -1 leaves no row selected after the refill.
    table_->ListIndex = -1;
    std::map<std::string, std::string> rows;
    for (platform::Recordset rs = league::DivisionStandings(*LeagueDatabase, divisions_[i]); !rs.EndOfFile();
         rs.MoveNext()) {
        // The key is the untrimmed name, which the loop below looks up by line.Team; only the
        // shown name is trimmed. Each value holds the name and four counts, one per column.
        rows[rs.Field("TeamName").AsText()] = Trimmed(rs.Field("TeamName").AsText()) + "\t" + Count(rs, "W") +
                                              "\t" + Count(rs, "L") + "\t" + Count(rs, "T") + "\t" +
                                              Count(rs, "P");
    }
    // Teams level on points are ordered by wins, points difference and their games together.
    for (const league::StandingsLine& line : league::DivisionStandingsInOrder(*LeagueDatabase, divisions_[i]))
        table_->Items.push_back(rows[line.Team]);
    Redraw();
}

frmLeagueStandings& LeagueStandingsForm() {
    // One form, built on first use and shared by every later call.
    static frmLeagueStandings form;
    return form;
}

} // namespace torq
