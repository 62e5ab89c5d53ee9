/*
 * Builds the season's leaders screen: four tables, one per LeaderCategory, each with columns and
 * rows shaped by that category. The constructor creates the tables and stores each one at the
 * index of its category value. Fill then reads the current season number and asks CategoryLeaders
 * for each category's lines. It turns every line into a tab-separated row whose cells match
 * ColumnsOf.
 */
#include "game/frontend/frmLeagueLeaders.h"

#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/frontend/frmLeagueLook.h"
#include "game/frontend/frmLeagueOptions.h"
#include "game/league/SeasonNumber.h"

namespace torq {

using namespace platform::ui;
using league::LeaderCategory;

namespace {

// The team's last word ("Chinooks"), which is short enough for a table cell.
std::string TeamNickname(const std::string& team) {
    const std::string name = Trimmed(team);
    // The last space is used and the name is trimmed first, so "Red River Hawks" gives "Hawks". A
    // name without a space comes back whole.
    const size_t space = name.rfind(' ');
    return space == std::string::npos ? name : name.substr(space + 1);
}

std::vector<ListView::Column> ColumnsOf(LeaderCategory c) {
    using C = ListView::Column;
    // The five widths add up to 298, which fits inside the 302-pixel tables the constructor makes.
    const C player{league::CategoryTitle(c), 110}, team{"Team", 78};
    switch (c) {
    case LeaderCategory::Passing:
        return {player, team, {"C/A", 46, Align::Right}, {"Yds", 38, Align::Right}, {"TD", 26, Align::Right}};
    case LeaderCategory::Rushing:
        return {player, team, {"Car", 46, Align::Right}, {"Yds", 38, Align::Right}, {"TD", 26, Align::Right}};
    case LeaderCategory::Receiving:
        return {player, team, {"Rec", 46, Align::Right}, {"Yds", 38, Align::Right}, {"TD", 26, Align::Right}};
    case LeaderCategory::Defence:
        return {
            player, team, {"Tkl", 46, Align::Right}, {"Sck", 38, Align::Right}, {"Int", 26, Align::Right}};
    }
    // Reached only for a value outside the four cases, which leaves the table with no columns.
    return {};
}

std::string RowOf(LeaderCategory c, const league::PlayerSeasonLine& p) {
    // The tabs split the row into cells in the same order as ColumnsOf's columns.
    std::string row = league::ShortPlayerName(p.Name) + "\t" + TeamNickname(p.TeamName) + "\t";
    auto n = [](int32_t v) { return std::to_string(v); };
    switch (c) {
    case LeaderCategory::Passing:
        // Completions and attempts share one cell, as "12/20", under the "C/A" column.
        return row + n(p.PassComp) + "/" + n(p.PassAtt) + "\t" + n(p.PassYards) + "\t" + n(p.PassTD);
    case LeaderCategory::Rushing:
        return row + n(p.RushAtt) + "\t" + n(p.RushYards) + "\t" + n(p.RushTD);
    case LeaderCategory::Receiving:
        return row + n(p.Receptions) + "\t" + n(p.RecYards) + "\t" + n(p.RecTD);
    case LeaderCategory::Defence:
        return row + n(p.Tackles) + "\t" + n(p.Sacks) + "\t" + n(p.Interceptions);
    }
    return row;
}

} // namespace

frmLeagueLeaders::frmLeagueLeaders() {
    title_ = &AddLeagueTitle(*this, {20, 66, 620, 104});
    for (LeaderCategory c : league::kLeaderCategories) {
        const int i = static_cast<int>(c);
        // Even category values go in the left column and odd ones in the right, values 0 and 1 on
        // the top row and 2 and 3 below. So value 3 lands at (324, 262).
        const int left = i % 2 == 0 ? 14 : 324, top = i < 2 ? 112 : 262;
        ListView& table = Add<ListView>(platform::Rect{left, top, left + 302, top + 140});
        table.Font = LeagueListFont();
        table.Columns = ColumnsOf(c);
        // Table(c) depends on this slot matching static_cast<int>(c).
        tables_[static_cast<size_t>(i)] = &table;
    }
    auto& done = AddTextButton(*this, {260, 416, 380, 452}, "Done", [this] {
        LeagueOptionsForm().Open();
        Close();
    });
    DefaultButton = CancelButton = &done;
    CloseRequested = [] { EndProgram(); };
}

void frmLeagueLeaders::Open() {
    SetBackground(LibraryPicture("BACKGROUND_LEADERS"));
    Fill();
    Show();
}

void frmLeagueLeaders::Fill() {
    // The title and every table use the same season number, so they always agree.
    const int32_t season = league::CurrentSeasonNumber(*LeagueDatabase);
    title_->Caption = "League Leaders - Season " + std::to_string(season);
    for (LeaderCategory c : league::kLeaderCategories) {
        ListView& table = Table(c);
        table.Items.clear();
        table.ListIndex = -1;
        for (const league::PlayerSeasonLine& p : league::CategoryLeaders(*LeagueDatabase, season, c))
            table.Items.push_back(RowOf(c, p));
        // A category with no lines gets a single placeholder row instead of an empty table.
        if (table.Items.empty()) table.Items.push_back("No games played yet");
    }
    Redraw();
}

frmLeagueLeaders& LeagueLeadersForm() {
    static frmLeagueLeaders form;
    return form;
}

} // namespace torq
