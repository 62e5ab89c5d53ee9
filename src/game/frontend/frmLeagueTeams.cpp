/*
 * Browses the league's teams one at a time. Open loads every team row, with its logo and helmet
 * pictures, into teams_, then shows the first team or a blank "No Teams" screen. ShowTeam fills
 * the picture panels, the title, the five fact captions, the badge and both lists for a 1-based
 * position. The games list and the players list cover the same rectangle, and ShowList switches
 * which one is visible along with the two option buttons. Prev and Next keep position_ within 1 to
 * teams_.size(); Done returns to the league options form.
 */
#include "game/frontend/frmLeagueTeams.h"

#include "game/core/modTorqFootball.h"
#include "game/frontend/frmLeagueLook.h"
#include "game/frontend/frmLeagueOptions.h"
#include "game/league/Leaders.h"
#include "game/league/LeagueStatements.h"
#include "game/league/SeasonNumber.h"

namespace torq {

using namespace platform::ui;

namespace {

// The order matches the values array in ShowTeam and the Fact index. ShowNoTeams shows the
// captions with nothing after them.
const char* const FactCaptions[] = {"Small Name: ", "Division: ", "Coach: ", "Stadium: ", "Location: "};

// A missing column gives an empty string instead of failing the load.
std::string TextOf(const platform::Recordset& row, const char* column) {
    return row.HasField(column) ? Trimmed(row.Field(column).AsText()) : "";
}

// A Teams "Select *" row's number column as text ("" for null).
std::string Score(const platform::Recordset& rs, const char* column) {
    // Unlike TextOf, the text is not trimmed.
    return rs.HasField(column) ? rs.Field(column).AsText() : "";
}

} // namespace

frmLeagueTeams::frmLeagueTeams() {
    helmet_ = &AddLeaguePicturePanel(*this, {30, 70, 190, 200});
    logo_ = &AddLeaguePicturePanel(*this, {450, 70, 610, 200});
    title_ = &AddLeagueTitle(*this, {196, 70, 444, 112});
    title_->WordWrap = true;
    title_->Font.Points = 16;
    // The labels stack 21 pixels apart from y 114, so index 4 spans 198 to 218, above the option
    // buttons at 212 only on the right side of the form.
    for (int i = 0; i < 5; ++i) {
        const int top = 114 + i * 21;
        facts_[static_cast<size_t>(i)] = &AddLeagueCaption(*this, {204, top, 446, top + 20}, FactCaptions[i]);
    }
    // ShowTeam makes the badge visible only for a team whose IsCanadianTeam is set; ShowNoTeams
    // hides it.
    badge_ = &Add<Panel>(platform::Rect{480, 206, 580, 232}, "CANADA");
    badge_->AcceptsFocus = false;
    badge_->BackColour = 0x002020D0; // red
    badge_->ForeColour = 0x00FFFFFF;
    badge_->Font.Face = "Arial Black";
    badge_->Font.Points = 11;
    badge_->Font.Weight = 900;
    badge_->ToolTip = "Canadian Team";
    games_ = &Add<ListView>(platform::Rect{30, 240, 610, 410});
    games_->Font = LeagueListFont();
    games_->Columns = {{"Visiting", 200}, {"", 50, Align::Right}, {"", 30},
                       {"Home", 200},     {"", 50, Align::Right}, {"Week", 46, Align::Right}};
    // The players list takes the same rectangle as the games list, and only one of the two is
    // visible at a time, starting with the games.
    players_ = &Add<ListView>(platform::Rect{30, 240, 610, 410});
    players_->Font = LeagueListFont();
    players_->Columns = {{"Player", 132},           {"Pos", 32},
                         {"C/A", 50, Align::Right}, {"Yds", 40, Align::Right},
                         {"TD", 24, Align::Right},  {"Int", 26, Align::Right},
                         {"Car", 32, Align::Right}, {"Yds", 40, Align::Right},
                         {"TD", 24, Align::Right},  {"Rec", 30, Align::Right},
                         {"Yds", 40, Align::Right}, {"TD", 24, Align::Right},
                         {"Tkl", 30, Align::Right}, {"Sck", 28, Align::Right},
                         {"Int", 26, Align::Right}};
    players_->Visible = false;
    auto addOption = [this](const platform::Rect& r, const char* caption) -> OptionButton& {
        return AddLeagueOption(*this, r, caption);
    };
    gamesOption_ = &addOption({30, 212, 110, 234}, "Games");
    gamesOption_->Click = [this] { ShowList(false); };
    playersOption_ = &addOption({112, 212, 200, 234}, "Players");
    playersOption_->Click = [this] { ShowList(true); };
    gamesOption_->Value = true;
    // The team browser's buttons click without the click sound.
    prev_ = &AddSilentTextButton(*this, {30, 420, 130, 456}, "Prev", [this] {
        // position_ is 1-based and is 0 when no team is shown, so Prev stops at the first team.
        if (position_ > 1) ShowTeam(position_ - 1);
    });
    next_ = &AddSilentTextButton(*this, {140, 420, 240, 456}, "Next", [this] {
        // Stops at the last team; with no teams position_ is 0, so 0 < 0 fails and nothing
        // happens.
        if (position_ < teams_.size()) ShowTeam(position_ + 1);
    });
    // The caption is fixed, and nothing in this form changes it.
    auto& managed = Add<Panel>(platform::Rect{260, 420, 480, 456}, "Computer Managed : False");
    managed.Font.Points = 9;
    managed.Font.Weight = 700;
    auto& done = AddSilentTextButton(*this, {510, 420, 610, 456}, "Done", [this] {
        LeagueOptionsForm().Open();
        Close();
    });
    CancelButton = &done;
    // Closing the window ends the program.
    CloseRequested = [] { EndProgram(); };
}

void frmLeagueTeams::Open() {
    SetBackground(LibraryPicture("BACKGROUND_TEAMS"));
    // LoadTeams resets position_ to 0, so every Open starts again from the first team.
    LoadTeams();
    if (teams_.empty())
        ShowNoTeams();
    else
        ShowTeam(1);
    Show();
}

void frmLeagueTeams::LoadTeams() {
    teams_.clear();
    for (platform::Recordset rs = league::TeamsByName(*LeagueDatabase); !rs.EndOfFile(); rs.MoveNext()) {
        LeagueTeam t;
        t.Name = rs.Field("TeamName").AsText();
        t.SmallName = TextOf(rs, "TeamSmallName");
        t.Division = TextOf(rs, "Division");
        t.Coach = TextOf(rs, "CoachesName");
        t.Location = TextOf(rs, "Location");
        t.Stadium = TextOf(rs, "Stadium");
        // A missing column reads as not Canadian.
        t.IsCanadian = rs.HasField("IsCanadianTeam") && rs.Field("IsCanadianTeam").AsBool();
        // Without a logo number both pictures keep their default value, and ShowTeam copies that
        // value into the panels.
        if (rs.HasField("SelectionLogo") && !rs.Field("SelectionLogo").IsNull()) {
            const int16_t logo = FieldAsInteger(rs.Field("SelectionLogo"));
            // The same logo number loads both pictures: first argument 1 for Logo and 2 for
            // Helmet.
            t.Logo = LoadLogoPicture(1, logo);
            t.Helmet = LoadLogoPicture(2, logo);
        }
        teams_.push_back(std::move(t));
    }
    // No team is shown yet; Open follows with ShowTeam(1) or ShowNoTeams.
    position_ = 0;
}

void frmLeagueTeams::ShowNoTeams() {
    // Clears both panels so the previous team's pictures do not remain.
    logo_->Picture = helmet_->Picture = nullptr;
    title_->Caption = "No Teams In League";
    for (int i = 0; i < 5; ++i) Fact(i).Caption = FactCaptions[i];
    badge_->Visible = false;
    games_->Items.clear();
    players_->Items.clear();
    // With position_ at 0 both handlers would already do nothing; disabling the buttons also shows
    // this.
    prev_->Enabled = next_->Enabled = false;
    Redraw();
}

void frmLeagueTeams::ShowTeam(size_t n) {
    // An out-of-range n, including 0, leaves the screen unchanged.
    if (n < 1 || n > teams_.size()) return;
    position_ = n;
    const LeagueTeam& t = teams_[n - 1];
    logo_->Picture = t.Logo;
    helmet_->Picture = t.Helmet;
    title_->Caption = Trimmed(t.Name);
    const std::string values[] = {t.SmallName, t.Division, t.Coach, t.Stadium, t.Location};
    for (int i = 0; i < 5; ++i) Fact(i).Caption = FactCaptions[i] + values[i];
    badge_->Visible = t.IsCanadian;
    // Both buttons stay enabled even at the ends, because the click handlers do the bounds checks.
    prev_->Enabled = next_->Enabled = true;
    // Both lists are refilled whichever one is visible, so ShowList can switch between them
    // without reloading.
    FillGames(t.Name);
    FillPlayers(t.Name);
    Redraw(); // once, after the whole screen is rebuilt
}

void frmLeagueTeams::FillGames(const std::string& team) {
    games_->Items.clear();
    games_->ListIndex = -1;
    for (platform::Recordset rs = league::TeamGames(*LeagueDatabase, team); !rs.EndOfFile(); rs.MoveNext()) {
        // Six fields, one per column: visitor, visitor score, the blank third column (hence the
        // double tab), home, home score, week.
        games_->Items.push_back(Trimmed(rs.Field("VisitingTeam").AsText()) + "\t" + Score(rs, "VScore") +
                                "\t\t" + Trimmed(rs.Field("HomeTeam").AsText()) + "\t" + Score(rs, "HScore") +
                                "\t" + Score(rs, "WeekNumber"));
    }
}

void frmLeagueTeams::FillPlayers(const std::string& team) {
    players_->Items.clear();
    players_->ListIndex = -1;
    // The player lines cover the current season only, while the games list shows whatever
    // TeamGames returns.
    const int32_t season = league::CurrentSeasonNumber(*LeagueDatabase);
    for (const league::PlayerSeasonLine& p : league::TeamSeasonLines(*LeagueDatabase, season, team)) {
        auto n = [](int32_t v) { return std::to_string(v); };
        // Fifteen tab-separated fields, one per column. Completions and attempts share the C/A
        // column, so 12 of 20 shows as 12/20.
        players_->Items.push_back("#" + n(p.Number) + " " + league::ShortPlayerName(p.Name) + "\t" +
                                  Trimmed(p.Position) + "\t" + n(p.PassComp) + "/" + n(p.PassAtt) + "\t" +
                                  n(p.PassYards) + "\t" + n(p.PassTD) + "\t" + n(p.PassInt) + "\t" +
                                  n(p.RushAtt) + "\t" + n(p.RushYards) + "\t" + n(p.RushTD) + "\t" +
                                  n(p.Receptions) + "\t" + n(p.RecYards) + "\t" + n(p.RecTD) + "\t" +
                                  n(p.Tackles) + "\t" + n(p.Sacks) + "\t" + n(p.Interceptions));
    }
}

void frmLeagueTeams::ShowList(bool players) {
    gamesOption_->Value = !players;
    playersOption_->Value = players;
    games_->Visible = !players;
    players_->Visible = players;
    Redraw();
}

frmLeagueTeams& LeagueTeamsForm() {
    static frmLeagueTeams form;
    return form;
}

} // namespace torq
