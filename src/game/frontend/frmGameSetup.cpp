/*
 * Builds the game setup screen and prepares a match from it. ReadyForUse is the way in. It refuses
 * a league game when the league cannot be written, then runs PrepareTeam for team 1 and team 2.
 * PrepareTeam reads the team's league row, opens its roster, checks its files, and fills the team
 * and its side of the screen. Any refusal is shown as a message, and the calling form comes back.
 * Once both teams are ready, each side gets a keyboard input, the league's clock facts are read,
 * and this screen replaces the caller. Kick Off hands control to the installed match starter and
 * then returns to the league caller or the title.
 */
#include "game/frontend/frmGameSetup.h"

#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/core/MatchStarter.h"
#include "game/frontend/frmGameSettings.h"
#include "game/frontend/frmTitle.h"
#include "game/frontend/frmOptions.h"
#include "game/input/clsDirectInput.h"
#include "game/league/LeagueStatements.h"
#include "game/league/LeagueWriteCheck.h"

#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "game/core/PlayerCopy.h"

namespace torq {

using namespace platform::ui;

namespace {

// Reads one column when the row has it and it is not null; a missing column leaves the field.
template <class F> void Read(const platform::Recordset& row, const char* column, F store) {
    // Missing or null columns keep the team's earlier value, so a partial row overwrites only what
    // it holds.
    if (row.HasField(column) && !row.Field(column).IsNull()) store(row.Field(column));
}

int16_t Int(const platform::Value& v) {
    return FieldAsInteger(v);
}

void CopyTeamRow(const platform::Recordset& row, clsTorqTeam& t) {
    using V = const platform::Value&;
    Read(row, "TeamSmallName", [&](V v) { t.SmallName = v.AsText(); });
    Read(row, "Location", [&](V v) { t.Location = v.AsText(); });
    Read(row, "Stadium", [&](V v) { t.Stadium = v.AsText(); });
    Read(row, "Division", [&](V v) { t.Division = v.AsText(); });
    Read(row, "CoachesName", [&](V v) { t.CoachesName = v.AsText(); });
    Read(row, "IsCanadianTeam", [&](V v) { t.IsCanadian = v.AsBool(); });
    Read(row, "StadiumType", [&](V v) { t.StadiumType = static_cast<int32_t>(v.AsInteger()); });
    Read(row, "PlayBookFile", [&](V v) { t.PlayBookFile = v.AsText(); });
    Read(row, "W", [&](V v) { t.Wins = Int(v); });
    Read(row, "L", [&](V v) { t.Losses = Int(v); });
    Read(row, "T", [&](V v) { t.Ties = Int(v); });
    // Built after W, L and T are read, so it uses this row's values, or the earlier ones for
    // missing columns. For example, 9, 6 and 1 give "9-6-1".
    t.Record = std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + "-" + std::to_string(t.Ties);
    Read(row, "StatsPointsFor", [&](V v) { t.StatsPointsFor = Int(v); });
    Read(row, "StatsPointsAgainst", [&](V v) { t.StatsPointsAgainst = Int(v); });
    Read(row, "StatsPassAttempts", [&](V v) { t.StatsPassingAttempt = Int(v); });
    Read(row, "StatsPassCompletions", [&](V v) { t.StatsPassingComplete = Int(v); });
    Read(row, "StatsRushingAttempts", [&](V v) { t.StatsRushingAttempt = Int(v); });
    Read(row, "StatsRushingYards", [&](V v) { t.StatsRushingYards = Int(v); });
    Read(row, "StatsSacksFor", [&](V v) { t.StatsSacksFor = Int(v); });
    Read(row, "StatsSacksAgainst", [&](V v) { t.StatsSacksAgainst = Int(v); });
    Read(row, "StatsInterceptionsFor", [&](V v) { t.StatsInterceptionsfor = Int(v); });
    Read(row, "StatsInterceptionsAgainst", [&](V v) { t.StatsInterceptionsAgainst = Int(v); });
    Read(row, "StatsTotalYardsFor", [&](V v) { t.StatstotalYardsFor = Int(v); });
    Read(row, "StatsTotalYardsAgainst", [&](V v) { t.StatsTotalYardsAgainst = Int(v); });
    // Stored as -1 for true and 0 for false.
    Read(row, "IsComputerManager", [&](V v) { t.ComputerControled = v.AsBool() ? -1 : 0; });
    Read(row, "SelectionLogo", [&](V v) {
        // The same SelectionLogo number loads two pictures, kind 1 and kind 2. The second is the
        // helmet that PrepareTeam puts on this screen.
        t.Logo = LoadLogoPicture(1, Int(v));
        t.Logo_Helmet = LoadLogoPicture(2, Int(v));
    });
    Read(row, "PlayerBitMap", [&](V v) { t.UniformBitMap = Int(v); });
}

std::string InfoLines(const clsTorqTeam& t) {
    // Lines are separated by "\r", with one after the coach line too. For example, 180 completions
    // from 300 attempts gives "Passing: 180 of 300 Attempts".
    return "Division: " + t.Division + "\r" + "Passing: " + std::to_string(t.StatsPassingComplete) + " of " +
           std::to_string(t.StatsPassingAttempt) + " Attempts\r" +
           "Rushing: " + std::to_string(t.StatsRushingAttempt) + " for " +
           std::to_string(t.StatsRushingYards) + " yds\r" + "Points: " + std::to_string(t.StatsPointsFor) +
           " for / " + std::to_string(t.StatsPointsAgainst) + " against\r" + "Coach: " + t.CoachesName + "\r";
}

} // namespace

frmGameSetup::frmGameSetup() {
    for (int i = 0; i < 2; ++i) {
        // Team 1's row starts at top 92 and team 2's at 252, 160 pixels lower. The helmet panel is
        // 170 x 140, with the name and info labels to its right.
        const int top = 92 + i * 160;
        auto& helmet = Add<Panel>(platform::Rect{44, top, 214, top + 140});
        helmet.AcceptsFocus = false;
        helmet.BackColour = 0x00302020;
        helmet.PictureUsesKey = true;
        helmet.PictureArea = {12, 15, 157, 125};
        helmets_[static_cast<size_t>(i)] = &helmet;
        auto& name = Add<Label>(platform::Rect{232, top, 610, top + 40});
        name.Font.Face = "Arial Black";
        name.Font.Points = 20;
        name.Font.Weight = 900;
        name.ForeColour = Yellow;
        names_[static_cast<size_t>(i)] = &name;
        auto& info = Add<Label>(platform::Rect{236, top + 42, 610, top + 140});
        info.Font.Points = 11;
        info.Font.Weight = 700;
        info.ForeColour = 0x00FFFFFF;
        infos_[static_cast<size_t>(i)] = &info;
    }
    AddTextButton(*this, {30, 416, 150, 452}, "Options", [] { OptionsForm().Open(); });
    settings_ = &AddTextButton(*this, {160, 416, 280, 452}, "Settings", [] { GameSettingsForm().Open(); });
    auto& kickOff = Add<Panel>(platform::Rect{300, 392, 470, 476});
    kickOff.ToolTip = "Kick Off";
    kickOff.Caption = "Kick Off";
    // The caption shows only while the pointer is over the panel, in the area right of the whistle
    // picture set in ReadyForUse. The panel is not made by AddTextButton, so it plays its own
    // hover and click sounds.
    kickOff.CaptionOnlyWhenHot = true;
    kickOff.Transparent = true;
    kickOff.Raised = false;
    kickOff.PictureUsesKey = true;
    kickOff.PictureArea = {0, 0, 84, 84};
    kickOff.CaptionArea = {84, 0, 160, 84};
    kickOff.Font.Face = "Arial Black";
    kickOff.Font.Points = 12;
    kickOff.Font.Weight = 900;
    kickOff.ForeColour = Yellow;
    kickOff.MouseEnter = [] { InterfaceSound(12); };
    kickOff.Click = [this] {
        InterfaceSound(10);
        KickOff();
    };
    // Reopens the form that called ReadyForUse before closing, so the person lands back there;
    // with no caller recorded it only closes.
    auto& back = AddTextButton(*this, {490, 416, 610, 452}, "Back", [this] {
        if (ReferingForm) ReferingForm->Open();
        Close();
    });
    DefaultButton = &kickOff;
    CancelButton = &back;
    // Closing the window through its close box ends the program rather than going back.
    CloseRequested = [] { EndProgram(); };
}

std::string frmGameSetup::PrepareTeam(int i) {
    // Team numbers here are 1 and 2, while the screen's arrays are indexed 0 and 1, hence i - 1
    // below.
    clsTorqTeam& team = Teams(i);
    platform::Recordset row = league::TeamRow(*LeagueDatabase, team.Name);
    // A team with no league row gets the same roster-failure message as a roster that cannot be
    // opened.
    if (row.EndOfFile()) return RosterFailure(team.Name);
    const std::string file =
        row.HasField("RosterDataFile") ? Trimmed(row.Field("RosterDataFile").AsText()) : "";
    platform::DatabasePtr roster = league::OpenRoster(file);
    if (!roster) return RosterFailure(team.Name);
    // The playbook is checked before kick-off, so that no damage is met in the middle of a match.
    const std::string fault = league::TeamFilesFault(*LeagueDatabase, team.Name);
    if (!fault.empty()) return fault;
    // The team and the screen are changed only after every check has passed, so a refusal leaves
    // this team as it was.
    team.SetRosterDatabase(roster);
    CopyTeamRow(row, team);
    ImgPic(i - 1).Picture = team.Logo_Helmet;
    TeamNameLbl(i - 1).Caption = Trimmed(team.Name);
    TeamInfoLbl(i - 1).Caption = InfoLines(team);
    return "";
}

bool frmGameSetup::ReadyForUse(FrontEndForm& fromForm) {
    // Says why the game cannot be set up and goes back to the screen it came from.
    auto refused = [&](const std::string& refusal) {
        if (refusal.empty()) return false;
        platform::ShowMessage(refusal, "Torq Zerizodu", platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning);
        fromForm.Show();
        Close();
        return true;
    };
    // A league game whose result could not be written is not begun.
    if (GameInfo().GameType == 1 && refused(league::LeagueWriteFault(*LeagueDatabase))) return false;
    for (int i = 1; i <= 2; ++i)
        if (refused(PrepareTeam(i))) return false;
    for (int i = 1; i <= 2; ++i) {
        // An input object is created only when one is missing; both are set to the keyboard on
        // every call.
        if (!InputDevice(i)) SetInputDevice(i, std::make_shared<clsDirectInput>());
        InputDevice(i)->SetDevice(clsDirectInput::Keyboard);
    }
    Teams(1).PlayMode = 1;
    Teams(2).PlayMode = 2;
    platform::Recordset facts = league::LeagueFacts(*LeagueDatabase);
    // Fields that are missing leave the current values, and an empty facts result changes nothing.
    auto readFacts = [&] {
        if (facts.EndOfFile()) return;
        if (facts.HasField("PlayClockSeconds"))
            GameInfo().PlayClockSeconds = FieldAsInteger(facts.Field("PlayClockSeconds"));
        if (facts.HasField("QuarterLength"))
            GameInfo().QuarterLength = FieldAsInteger(facts.Field("QuarterLength"));
    };
    readFacts();
    // The match field follows team 1's stadium type.
    GameInfo().SetMatchField(Teams(1).StadiumType);
    // Settings is re-enabled first on each call, so a quick game that follows a league game gets
    // it back.
    settings_->Enabled = true;
    if (GameInfo().GameType == 1) {
        settings_->Enabled = false;
        GameInfo().UsePlayClock = true;
        // For a league game the facts are read again after the play clock has been forced on.
        readFacts();
    }
    // Recorded so that Back and the end of a league match can return to this caller.
    ReferingForm = &fromForm;
    SetBackground(LibraryPicture("BACKGROUND_GAMESETUP"));
    // The kick-off panel is found by its caption, and the whistle picture is set again on each
    // call.
    if (auto* kickOff = dynamic_cast<Panel*>(Find("Kick Off"))) kickOff->Picture = LibraryPicture("WHISTLE");
    Show();
    // This screen is shown before the caller is closed.
    fromForm.Close();
    return true;
}

void frmGameSetup::KickOff() {
    IMatchStarter* starter = MatchStarter();
    // Without an installed starter, this screen stays open and only a message is shown.
    if (!starter) {
        platform::ShowMessage("The match cannot start yet: the match window is not installed.",
                              "Torq Zerizodu", platform::MessageButtons::Ok,
                              platform::MessageIcon::Information);
        return;
    }
    // Closed before StartMatch, so the setup screen is not open during the match.
    Close();
    starter->StartMatch();
    // The match is over (played out or quit): a league game goes back to the schedule it came
    // from, which shows the result; a quick play to the title, ready for the next match.
    if (GameInfo().GameType == 1 && ReferingForm) {
        ReferingForm->Open();
    } else {
        TitleForm().Open();
    }
}

} // namespace torq
