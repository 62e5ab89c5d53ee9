// The league screens driven in this process by headless scripts of clicks, on a copy of the
// program folder's league: the facts and team count, switching leagues, the team browser's
// ends, the schedule's views, the refusals of "Play Selected" and "Fast Sim.", a fast
// simulation and a game simulated through the match engine, each written once.
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/flow/frmMain.h"
#include "game/frontend/FrontEnd.h"
#include "game/core/MatchStarter.h"
#include "game/frontend/frmGameSetup.h"
#include "game/frontend/frmLeagueFastSim.h"
#include "game/frontend/frmLeagueInfo.h"
#include "game/frontend/frmLeagueLeaders.h"
#include "game/frontend/frmLeagueOptions.h"
#include "game/frontend/frmLeagueSchedule.h"
#include "game/frontend/frmLeagueStandings.h"
#include "game/frontend/frmLeagueTeams.h"
#include "game/league/LeagueChoice.h"
#include "game/league/Leaders.h"

#include "platform/Backend.h"
#include "platform/Database.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "game/frontend/FrontEndRun.h"
#include "support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace {

namespace fs = std::filesystem;
const fs::path ProgramDir = TORQ_PROGRAM_DIR;

// Stands in for the match window: ends the process at kick-off, or returns as a match that is
// over does.
class RecordingStarter : public torq::IMatchStarter {
public:
    void StartMatch() override {
        ++Starts;
        if (!Returns) throw platform::EndProcess{0};
    }
    int Starts = 0;
    bool Returns = false;
};

class LeagueScreens : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ProgramDir / "99 Torq.lge")) GTEST_SKIP() << "no program folder at " << ProgramDir;
        // The league is a copy the test may write; everything else is the built folder's.
        folder_.emplace("league");
        folder_->UseAsHome(); // the screens' child matches are told this folder too
        work_ = folder_->Root();
        home_ = folder_->Home();
        fs::create_directories(work_ / "user");
        platform::SetUserFolder((work_ / "user").string());
        torq::GameInfo() = torq::clsGameInfo();
        torq::InstallLeagueScreens();
    }
    void TearDown() override {
        torq::SetMatchStarter(nullptr);
        torq::SetLeagueMenu(nullptr);
        platform::SetProgramFolder("");
        platform::SetUserFolder("");
        folder_.reset(); // children were told this folder; later tests must not inherit it
    }

    platform::DatabasePtr League(const std::string& name = "99 Torq") {
        return platform::Database::Open((home_ / (name + ".lge")).string());
    }
    int64_t Number(const std::string& sql, const platform::Params& params = {}) {
        return League()->Query(sql, params).Field(size_t{0}).AsInteger();
    }

    // From start-up through the title's "League" to the league menu, then the script.
    int Run(const std::string& script) {
        const fs::path file = work_ / "script.txt";
        std::ofstream(file)
            << "click \"OK\"\nwait 100\nkey Space press\nwait 100\nclick \"League\"\nwait 100\n"
            << script << "end\n";
        const torq::testing::FrontEndRunResult run = torq::testing::RunFrontEnd(file, home_, &starter_, 21);
        lastSink_ = run.LastSink;
        leaguePath_ = run.LeaguePath;
        out_ = run.Out;
        return run.Code;
    }

    // A schedule row as the list shows it, for `click "..."`.
    static std::string Row(const std::string& visitors, const std::string& home, int week) {
        return visitors + "\t0\t\t" + home + "\t0\t" + std::to_string(week) + "\tFalse";
    }
    static std::string Click(const std::string& caption) { return "click \"" + caption + "\"\nwait 100\n"; }
    // Saves the screen as NAME.png in TORQ_LEAGUE_SHOTS (kept for looking at) or the scratch folder.
    std::string Shot(const std::string& name) {
        const char* keep = std::getenv("TORQ_LEAGUE_SHOTS");
        const fs::path file = (keep ? fs::path(keep) : work_) / (name + ".png");
        shots_[name] = file;
        return "screenshot \"" + file.string() + "\"\n";
    }
    void ExpectShot(const std::string& name) {
        ASSERT_TRUE(fs::exists(shots_[name])) << shots_[name];
        EXPECT_GT(fs::file_size(shots_[name]), 5000u) << "a picture of a whole screen, not an empty one";
    }

    std::optional<torq::testing::ScratchProgramFolder> folder_;
    fs::path work_, home_;
    RecordingStarter starter_;
    platform::EventSink* lastSink_ = nullptr;
    std::string out_, leaguePath_;
    std::map<std::string, fs::path> shots_;
};

TEST_F(LeagueScreens, FactsShowTheLeagueAndCountTheTeamRows) {
    // The stored count is only a number in the table; the screen counts the rows.
    League()->Execute("UPDATE [League] SET [NumberOfTeams] = 12");
    ASSERT_EQ(Run(Click("League")), 0) << out_;
    torq::frmLeagueInfo& info = torq::LeagueInfoForm();
    EXPECT_EQ(lastSink_, &info);
    EXPECT_EQ(info.Facts(0).Caption, "Torq Canadian Football League");
    EXPECT_EQ(info.Facts(1).Caption, "TCFL");
    EXPECT_EQ(info.Facts(3).Caption, "2");
    EXPECT_EQ(info.Facts(4).Caption, "18");
    EXPECT_EQ(info.Facts(5).Caption, "9");
    // Each division's name once, followed by its teams indented by three spaces.
    const std::vector<std::string>& items = info.TeamList().Items;
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0], "East");
    EXPECT_EQ(std::count(items.begin(), items.end(), "West"), 1);
    EXPECT_NE(std::find(items.begin(), items.end(), "   Calgary Chinooks"), items.end());
}

TEST_F(LeagueScreens, SwitchingLeaguesKeepsTheChoiceForTheNextStart) {
    fs::copy_file(home_ / "99 Torq.lge", home_ / "Prairie.lge");
    {
        platform::DatabasePtr prairie = League("Prairie");
        prairie->Execute("UPDATE [League] SET [LeagueName] = 'Prairie Football League'");
        prairie->Execute("DELETE FROM [Teams] WHERE [Division] = 'East'");
    }
    // "Cancel" changes nothing; then the other league is chosen.
    ASSERT_EQ(Run(Click("League") + Click("Select League") + Click("Cancel") + Click("Select League") +
                  Click("Prairie") + Click("Select")),
              0)
        << out_;
    EXPECT_EQ(torq::LeagueInfoForm().Facts(0).Caption, "Prairie Football League");
    EXPECT_EQ(torq::LeagueInfoForm().Facts(5).Caption, "5");
    EXPECT_EQ(torq::league::StartupLeagueName(), "Prairie");

    // The next start opens it again.
    ASSERT_EQ(Run(Click("League")), 0) << out_;
    EXPECT_EQ(fs::path(leaguePath_).filename(), "Prairie.lge");
    EXPECT_EQ(torq::LeagueInfoForm().Facts(0).Caption, "Prairie Football League");

    // A remembered league that has gone since: the start falls back to "99 Torq".
    fs::remove(home_ / "Prairie.lge");
    EXPECT_EQ(torq::league::StartupLeagueName(), "99 Torq");
}

// Installed or read-only content is never written: the game plays the player's copy in the
// user folder, made at the first start, and lists the player's own leagues beside the shipped.
TEST_F(LeagueScreens, ReadOnlyContentIsPlayedFromThePlayersCopy) {
    const fs::path user = work_ / "user";
    fs::copy_file(home_ / "99 Torq.lge", user / "Prairie.lge");
    platform::Database::Open((user / "Prairie.lge").string())
        ->Execute("UPDATE [League] SET [LeagueName] = 'Prairie Football League'");
    auto readBytes = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string shipped = readBytes(home_ / "99 Torq.lge");
    fs::permissions(home_ / "99 Torq.lge", fs::perms::owner_read);
    fs::permissions(home_, fs::perms::owner_read | fs::perms::owner_exec);

    const std::string game = "Edmonton Northstars";
    const int code =
        Run(Click("Schedule") + Click(game) + Click("Fast Sim.") + Click("Done") + Click("Done") +
            Click("League") + Click("Select League") + Click("Prairie") + Click("Select"));
    fs::permissions(home_, fs::perms::owner_all);
    ASSERT_EQ(code, 0) << out_;
    EXPECT_EQ(torq::LeagueInfoForm().Facts(0).Caption, "Prairie Football League");
    EXPECT_EQ(fs::path(leaguePath_), user / "Prairie.lge");
    EXPECT_EQ(readBytes(home_ / "99 Torq.lge"), shipped) << "the shipped league was written";
    auto copy = platform::Database::Open((user / "99 Torq.lge").string());
    EXPECT_EQ(copy->Query("SELECT count(*) FROM [Schedule] WHERE [Played] <> 0").Field(size_t{0}).AsInteger(),
              1);
    EXPECT_TRUE(fs::exists(user / "Teams" / "Edmonton Northstars.ros"));
    EXPECT_TRUE(fs::exists(user / "Teams" / "Edmonton Northstars.pbk"));
}

TEST_F(LeagueScreens, TeamBrowserStopsAtBothEnds) {
    ASSERT_EQ(Run(Click("Teams") + Click("Prev")), 0) << out_;
    torq::frmLeagueTeams& teams = torq::LeagueTeamsForm();
    ASSERT_EQ(teams.TeamList().size(), 9u);
    EXPECT_EQ(teams.Position(), 1u);
    EXPECT_EQ(teams.Title().Caption, "Calgary Chinooks"); // the first by name

    std::string nexts;
    for (int i = 0; i < 12; ++i) nexts += Click("Next");
    ASSERT_EQ(Run(Click("Teams") + nexts), 0) << out_;
    EXPECT_EQ(teams.Position(), 9u);
    EXPECT_EQ(teams.Title().Caption, "Winnipeg Voyageurs");
    EXPECT_EQ(teams.Fact(1).Caption, "Division: West");
    EXPECT_TRUE(teams.Badge().Visible);
    EXPECT_EQ(static_cast<int64_t>(teams.Games().Items.size()),
              Number("SELECT count(*) FROM [Schedule] WHERE [HomeTeam] = ? OR [VisitingTeam] = ?",
                     {"Winnipeg Voyageurs", "Winnipeg Voyageurs"}));
}

TEST_F(LeagueScreens, ScheduleListsTheWeekOrEveryGameWithARowBetweenWeeks) {
    League()->Execute("UPDATE [League] SET [CurrentWeekOfSchedule] = 3");
    ASSERT_EQ(Run(Click("Schedule")), 0) << out_;
    torq::frmLeagueSchedule& schedule = torq::LeagueScheduleForm();
    ASSERT_EQ(schedule.Rows().size(), 4u);
    for (const auto& row : schedule.Rows()) EXPECT_EQ(row.Week, 3);

    ASSERT_EQ(Run(Click("Schedule") + Click("Full Schedule")), 0) << out_;
    const int64_t games = Number("SELECT count(*) FROM [Schedule]");
    const int64_t weeks = Number("SELECT count(DISTINCT [WeekNumber]) FROM [Schedule]");
    ASSERT_EQ(static_cast<int64_t>(schedule.Rows().size()), games + weeks - 1);
    const auto& rows = schedule.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& text = schedule.Games().Items[i];
        if (rows[i].Separator) {
            // Only between two weeks, and empty.
            ASSERT_GT(i, 0u);
            ASSERT_LT(i + 1, rows.size());
            EXPECT_EQ(rows[i + 1].Week, rows[i - 1].Week + 1);
            EXPECT_EQ(text, "");
        } else {
            EXPECT_TRUE(i == 0 || rows[i - 1].Separator || rows[i - 1].Week == rows[i].Week) << i;
            EXPECT_NE(text.find(rows[i].Played ? "\tTrue" : "\tFalse"), std::string::npos) << text;
        }
    }
}

TEST_F(LeagueScreens, PlaySelectedTakesOnlyAnUnplayedGameOfTheCurrentWeek) {
    League()->Execute(
        "UPDATE [Schedule] SET [Played] = -1, [HScore] = 9, [VScore] = 3 WHERE [WeekNumber] = 1 "
        "AND [HomeTeam] = 'Calgary Chinooks'");
    const std::string played = "St. John's Whalers\t3\t\tCalgary Chinooks\t9\t1\tTrue"; // week 1's view
    struct Case {
        const char* what;
        std::string script;
        bool refusedWeek, setupReached;
    };
    const Case cases[] = {
        {"another week's game",
         Click("Full Schedule") + Click(Row("Victoria Tidebreakers", "St. John's Whalers", 2)), true, false},
        // The empty row after week 1's games: Down from week 1's last game.
        {"the row between weeks",
         Click("Full Schedule") + Click(Row("Winnipeg Voyageurs", "Hamilton Forgemen", 1)) +
             "key Down press\nwait 50\n",
         true, false},
        {"a played game", Click(played), false, false},
        {"an open game of this week", Click("Edmonton Northstars"), false, true},
    };
    const std::string before = std::to_string(Number("SELECT sum([P]) FROM [Teams]"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Run(Click("Schedule") + c.script + Click("Play Selected")), 0) << out_;
        EXPECT_EQ(out_.find("You must finish week 1 of the schedule.") != std::string::npos, c.refusedWeek)
            << out_;
        EXPECT_EQ(lastSink_ == &torq::GameSetupForm(), c.setupReached);
    }
    EXPECT_EQ(torq::GameInfo().GameType, 1);
    EXPECT_EQ(torq::GameInfo().WeekOfSched, 1);
    EXPECT_EQ(torq::Teams(1).Name, "Quebec Citadelles");
    EXPECT_EQ(torq::Teams(2).Name, "Edmonton Northstars");

    // The played game's row disables "Play Selected"; "Fast Sim." on it is refused and writes nothing.
    ASSERT_EQ(Run(Click("Schedule") + Click(played) + Click("Fast Sim.")), 0) << out_;
    EXPECT_FALSE(torq::LeagueScheduleForm().PlaySelectedButton().Enabled);
    EXPECT_NE(out_.find("This game has already been played."), std::string::npos) << out_;
    EXPECT_EQ(std::to_string(Number("SELECT sum([P]) FROM [Teams]")), before);
    EXPECT_EQ(
        Number("SELECT [HScore] FROM [Schedule] WHERE [WeekNumber] = 1 AND [HomeTeam] = 'Calgary Chinooks'"),
        9);
}

TEST_F(LeagueScreens, AfterALeagueMatchTheScheduleComesBack) {
    starter_.Returns = true;
    ASSERT_EQ(
        Run(Click("Schedule") + Click("Edmonton Northstars") + Click("Play Selected") + Click("Kick Off")), 0)
        << out_;
    EXPECT_EQ(starter_.Starts, 1);
    EXPECT_EQ(lastSink_, &torq::LeagueScheduleForm());
}

// The real match: played out by the computer from "Play Selected", its result written, and
// the schedule back with the game shown as played.
TEST_F(LeagueScreens, APlayedLeagueMatchIsWrittenAndTheScheduleShowsIt) {
    folder_->SetQuarterLength(1);
    torq::InstallMatchWindow();
    const std::string computerModes = Click("Options") +
                                      "click \"Home Play Mode\"\nclick \"Computer Mode\"\n" +
                                      "click \"Away Play Mode\"\nclick \"Computer Mode\"\n" + Click("Done");
    const fs::path file = work_ / "script.txt";
    std::ofstream(file) << "click \"OK\"\nwait 100\nkey Space press\nwait 100\nclick \"League\"\nwait 100\n"
                        << Click("Schedule") << Click("Edmonton Northstars") << Click("Play Selected")
                        << computerModes << "click \"Kick Off\"\nwait 3600000\nend\n";
    const torq::testing::FrontEndRunResult run =
        torq::testing::RunFrontEnd(file, home_, torq::MatchStarter(), 5);
    ASSERT_EQ(run.Code, 0) << run.Out;
    ASSERT_NE(run.Out.find("(over, quarter"), std::string::npos) << run.Out;
    EXPECT_EQ(run.LastSink, &torq::LeagueScheduleForm());
    const std::string where = " FROM [Schedule] WHERE [WeekNumber] = 1 AND [HomeTeam] = 'Quebec Citadelles'";
    EXPECT_NE(Number("SELECT [Played]" + where), 0);
    EXPECT_EQ(Number("SELECT [HScore]" + where), torq::Teams(1).Score);
    EXPECT_EQ(Number("SELECT [VScore]" + where), torq::Teams(2).Score);
    const auto& rows = torq::LeagueScheduleForm().Rows();
    const auto game =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Home == "Quebec Citadelles"; });
    ASSERT_NE(game, rows.end());
    EXPECT_TRUE(game->Played) << "the schedule was read again after the match";
    // The box scores and the players' lines were written with the result and add up to the
    // figures the match counted.
    for (int side : {1, 2}) {
        const torq::clsTorqTeam& t = torq::Teams(side);
        SCOPED_TRACE(t.Name);
        const std::string box = " FROM [BoxScores] WHERE [WeekNumber] = 1 AND [TeamName] = ?";
        const std::string players = " FROM [PlayerGameStats] WHERE [WeekNumber] = 1 AND [TeamName] = ?";
        EXPECT_EQ(Number("SELECT [Score]" + box, {t.Name}), t.Score);
        EXPECT_EQ(Number("SELECT [PassYards]" + box, {t.Name}), t.PassYards);
        EXPECT_EQ(Number("SELECT [RushYards]" + box, {t.Name}), t.RushYards);
        EXPECT_EQ(Number("SELECT coalesce(sum([PassYards]), 0)" + players, {t.Name}), t.PassYards);
        EXPECT_EQ(Number("SELECT coalesce(sum([RushYards]), 0)" + players, {t.Name}), t.RushYards);
        EXPECT_EQ(Number("SELECT coalesce(sum([RushAtt]), 0)" + players, {t.Name}), t.RushAtt);
        EXPECT_GT(Number("SELECT count(*)" + players, {t.Name}), 0);
    }
}

// Week 1 decided game by game, every way the schedule offers but "Play Week": the last result
// moves the league to week 2, whose games "Play Selected" then takes.
TEST_F(LeagueScreens, DecidingTheWeeksGamesOneByOneMovesTheLeagueOn) {
    folder_->SetQuarterLength(1);
    torq::InstallMatchWindow();
    const std::string computerModes = Click("Options") +
                                      "click \"Home Play Mode\"\nclick \"Computer Mode\"\n" +
                                      "click \"Away Play Mode\"\nclick \"Computer Mode\"\n" + Click("Done");
    auto play = [&](const std::string& visitors) {
        return Click(visitors) + Click("Play Selected") + computerModes +
               "click \"Kick Off\"\nwait 3600000\n";
    };
    const fs::path file = work_ / "script.txt";
    std::ofstream(file) << "click \"OK\"\nwait 100\nkey Space press\nwait 100\nclick \"League\"\nwait 100\n"
                        << Click("Schedule") << Click("St. John's Whalers") << Click("Simulate")
                        << Click("Done") << Click("Winnipeg Voyageurs") << Click("Fast Sim.") << Click("Done")
                        << play("Edmonton Northstars")
                        << play("Ottawa Lumberjacks")
                        // Week 2's game at Calgary, now the current week's.
                        << Click("Ottawa Lumberjacks") << Click("Play Selected") << "end\n";
    const torq::testing::FrontEndRunResult run =
        torq::testing::RunFrontEnd(file, home_, torq::MatchStarter(), 5);
    ASSERT_EQ(run.Code, 0) << run.Out;
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] = 1 AND [Played] = 0"), 0)
        << run.Out;
    EXPECT_EQ(Number("SELECT sum([W] + [L] + [T]) FROM [Teams]"), 8);
    EXPECT_EQ(Number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 2);
    EXPECT_EQ(run.Out.find("You must finish week"), std::string::npos) << run.Out;
    EXPECT_EQ(run.LastSink, &torq::GameSetupForm()) << "week 2's game was taken";
    EXPECT_EQ(torq::GameInfo().WeekOfSched, 2);
    EXPECT_EQ(torq::Teams(1).Name, "Calgary Chinooks");
}

// The league's field goes with the home team's stadium; quick play keeps the field chosen in
// "Settings" before and after a league game.
TEST_F(LeagueScreens, ALeagueGameIsSetUpOnItsHomeFieldAndQuickPlayKeepsTheChosenOne) {
    const std::string quickPlay =
        Click("Quick Play") + Click("Edmonton Northstars") + Click("Calgary Chinooks") + Click("Next");
    const std::string toTitle = Click("Back") + Click("Back");
    // From the league menu: a quick play with a muddy field chosen, then Quebec's league game.
    const std::string script = Click("Done") + quickPlay + Click("Settings") + Click("Muddy Field") +
                               Click("Done") + toTitle + Click("League") + Click("Schedule") +
                               Click("Edmonton Northstars") + Click("Play Selected");
    ASSERT_EQ(Run(script), 0) << out_;
    ASSERT_EQ(lastSink_, &torq::GameSetupForm());
    EXPECT_EQ(torq::Teams(1).Name, "Quebec Citadelles");
    EXPECT_EQ(torq::GameInfo().FieldConditions, 2) << "Quebec plays on snow";
    EXPECT_FALSE(torq::GameSetupForm().SettingsButton().Enabled);

    // The same process, back to a quick play: the muddy field again.
    ASSERT_EQ(Run(Click("Done") + quickPlay), 0) << out_;
    ASSERT_EQ(lastSink_, &torq::GameSetupForm());
    EXPECT_EQ(torq::GameInfo().FieldConditions, 3);
}

TEST_F(LeagueScreens, FastSimWritesOneResultOnceAndTheStandingsShowIt) {
    // The week's only game with these visitors, played or not.
    const std::string game = "Edmonton Northstars";
    // Simulated, back to the schedule, and the same game tried again.
    ASSERT_EQ(Run(Click("Schedule") + Click(game) + Click("Fast Sim.") + Click("Done") + Click(game) +
                  Click("Fast Sim.") + Click("Done") + Click("Standings")),
              0)
        << out_;
    EXPECT_NE(out_.find("This game has already been played."), std::string::npos)
        << "the second try must be refused: " << out_;
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [Played] <> 0"), 1);
    const int64_t home = Number("SELECT [HScore] FROM [Schedule] WHERE [Played] <> 0");
    const int64_t visitors = Number("SELECT [VScore] FROM [Schedule] WHERE [Played] <> 0");
    EXPECT_EQ(torq::LeagueFastSimForm().HomeValue(0).Caption, std::to_string(home));
    EXPECT_EQ(torq::LeagueFastSimForm().VisitorsValue(0).Caption, std::to_string(visitors));
    // Each team has exactly one game in its record.
    for (const char* team : {"Quebec Citadelles", "Edmonton Northstars"})
        EXPECT_EQ(Number("SELECT [W] + [L] + [T] FROM [Teams] WHERE [TeamName] = ?", {team}), 1) << team;
    EXPECT_EQ(Number("SELECT sum([W] + [L] + [T]) FROM [Teams]"), 2);

    // The standings (first division shown: the one of the first row the league lists) show it.
    torq::frmLeagueStandings& standings = torq::LeagueStandingsForm();
    ASSERT_EQ(standings.Divisions().size(), 2u);
    const std::string division = standings.Divisions()[0];
    const std::string team = division == "East" ? "Quebec Citadelles" : "Edmonton Northstars";
    const int64_t w = Number("SELECT [W] FROM [Teams] WHERE [TeamName] = ?", {team});
    const int64_t l = Number("SELECT [L] FROM [Teams] WHERE [TeamName] = ?", {team});
    const int64_t t = Number("SELECT [T] FROM [Teams] WHERE [TeamName] = ?", {team});
    const std::string line = team + "\t" + std::to_string(w) + "\t" + std::to_string(l) + "\t" +
                             std::to_string(t) + "\t" + std::to_string(2 * w + t);
    const auto& items = standings.Table().Items;
    EXPECT_NE(std::find(items.begin(), items.end(), line), items.end()) << line;
    EXPECT_EQ(standings.Title().Caption, "Standings - " + division + " Division");
    if (w + t > 0) EXPECT_EQ(items.front(), line) << "the only team with points leads";
}

TEST_F(LeagueScreens, SimulatePlaysTheGameInTheMatchEngineAndWritesItOnce) {
    const std::string game = "Ottawa Lumberjacks"; // week 1's game at Saskatoon
    ASSERT_EQ(Run(Click("Schedule") + Click(game) + Click("Simulate") + Click("Done") + Click(game) +
                  Click("Simulate")),
              0)
        << out_;
    torq::frmLeagueFastSim& box = torq::LeagueFastSimForm();
    EXPECT_EQ(box.Title().Caption, "Simulation - [Saskatoon Harvesters vs. Ottawa Lumberjacks]");
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [Played] <> 0"), 1);
    const int64_t home = Number("SELECT [HScore] FROM [Schedule] WHERE [Played] <> 0 AND [HomeTeam] = ?",
                                {"Saskatoon Harvesters"});
    EXPECT_EQ(box.HomeValue(0).Caption, std::to_string(home));
    EXPECT_EQ(box.LineCaption(6).Caption, "Touchdowns"); // a line only the match engine's report has
    EXPECT_EQ(Number("SELECT sum([W] + [L] + [T]) FROM [Teams]"), 2);
    EXPECT_EQ(Number("SELECT [StatsPointsFor] FROM [Teams] WHERE [TeamName] = ?", {"Saskatoon Harvesters"}),
              home);
    EXPECT_NE(out_.find("This game has already been played."), std::string::npos) << out_;
}

TEST_F(LeagueScreens, PlayWeekDecidesTheWeeksOpenGamesAndMovesToTheNextWeek) {
    // One game of the week is fast-simulated first; "Play Week" plays the other three.
    ASSERT_EQ(Run(Click("Schedule") + Click("Edmonton Northstars") + Click("Fast Sim.") + Click("Done") +
                  Click("Play Week")),
              0)
        << out_;
    EXPECT_NE(out_.find("Week 1 is complete. Week 2 is the current week now."), std::string::npos) << out_;
    // The message lists the games "Play Week" decided with their scores, and only those.
    platform::Recordset games = League()->Query(
        "SELECT [VisitingTeam], [VScore], [HomeTeam], [HScore] FROM [Schedule] WHERE [WeekNumber] = 1");
    for (; !games.EndOfFile(); games.MoveNext()) {
        const std::string line = games.Field(size_t{0}).AsText() + " " + games.Field(size_t{1}).AsText() +
                                 " at " + games.Field(size_t{2}).AsText() + " " +
                                 games.Field(size_t{3}).AsText() + "\n";
        const bool byPlayWeek = games.Field(size_t{2}).AsText() != "Quebec Citadelles";
        EXPECT_EQ(out_.find(line) != std::string::npos, byPlayWeek) << line << out_;
    }
    EXPECT_EQ(Number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 2);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] = 1 AND [Played] = 0"), 0);
    EXPECT_EQ(Number("SELECT sum([W] + [L] + [T]) FROM [Teams]"), 8);
    torq::frmLeagueSchedule& schedule = torq::LeagueScheduleForm();
    EXPECT_EQ(schedule.CurrentWeekOfSchedule(), 2);
    ASSERT_FALSE(schedule.Rows().empty());
    for (const auto& row : schedule.Rows()) EXPECT_EQ(row.Week, 2);
}

// A one-week season played to its end from the schedule: the week, the semi-finals, the finals
// and the cup, with the bar naming the game being played; the schedule heads each playoff week
// and names the champion; "New Season" then starts week 1 of season 2 with the records cleared,
// and the league screen keeps the champion.
TEST_F(LeagueScreens, PlayToEndDecidesTheChampionAndNewSeasonStartsTheNext) {
    League()->Execute("DELETE FROM [Schedule] WHERE [WeekNumber] > 1");
    const fs::path playing = work_ / "playing.png", playoffs = work_ / "playoffs.png";
    ASSERT_EQ(Run(Click("Schedule") + Click("Play to End") + "screenshot \"" + playing.string() + "\"\n" +
                  Click("Full Schedule") + "screenshot \"" + playoffs.string() + "\"\n"),
              0)
        << out_;
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [Played] = 0"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] > 1"), 2 + 2 + 1);
    EXPECT_EQ(Number("SELECT sum([W] + [L] + [T]) FROM [Teams]"), 8) << "only week 1 counts in the standings";
    const std::string champion = League()
                                     ->Query("SELECT [TeamName] FROM [Champions] WHERE [SeasonNumber] = 1")
                                     .Field(size_t{0})
                                     .AsText();
    ASSERT_FALSE(champion.empty());
    EXPECT_NE(out_.find("9 games played in 4 weeks.\n" + champion + " wins The Northern Lights Cup!"),
              std::string::npos)
        << out_;
    torq::frmLeagueSchedule& schedule = torq::LeagueScheduleForm();
    const std::vector<std::string>& items = schedule.Games().Items;
    for (const char* heading : {"Division Semi-Finals", "Division Finals", "The Northern Lights Cup"})
        EXPECT_NE(std::find(items.begin(), items.end(), heading), items.end()) << heading;
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back(), "Champion\t\t\t" + champion);
    EXPECT_TRUE(schedule.NewSeasonButton().Visible);
    EXPECT_FALSE(schedule.PlayToEndButton().Visible);
    EXPECT_TRUE(fs::exists(playing));
    EXPECT_TRUE(fs::exists(playoffs));

    ASSERT_EQ(Run(Click("Schedule") + Click("New Season")), 0) << out_;
    EXPECT_NE(out_.find("Season 2 begins"), std::string::npos) << out_;
    EXPECT_EQ(Number("SELECT [SeasonNumber] FROM [LeagueSeason]"), 2);
    EXPECT_EQ(Number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 1);
    EXPECT_EQ(Number("SELECT count(*) FROM [Teams] WHERE [W] + [L] + [T] + [P] + [StatsPointsFor] <> 0"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule]"), 18 * 4) << "a whole new double round robin";
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [Played] <> 0"), 0);
    EXPECT_FALSE(schedule.NewSeasonButton().Visible);
    EXPECT_TRUE(schedule.PlayToEndButton().Visible);

    ASSERT_EQ(Run(Click("League")), 0) << out_;
    ASSERT_FALSE(torq::LeagueInfoForm().ChampionList().Items.empty());
    EXPECT_EQ(torq::LeagueInfoForm().ChampionList().Items[0], "Season 1: " + champion);
}

// A played game's box score opens from the schedule ("Box Score", or Return or a double click
// on the chosen game) and shows what the game stored: a fast simulation's lines, or the engine's with
// its touchdowns and sacks; a game not yet played has none.
TEST_F(LeagueScreens, APlayedGamesBoxScoreOpensFromTheSchedule) {
    const std::string fast = "Edmonton Northstars", engine = "Ottawa Lumberjacks",
                      open = "St. John's Whalers";
    ASSERT_EQ(Run(Click("Schedule") + Click(fast) + Click("Fast Sim.") + Click("Done") + Click(engine) +
                  Click("Simulate") + Click("Done") + Shot("schedule") + Click(open) + Click("Box Score") +
                  Click(fast) + Click("Box Score") + Shot("box-score-fast-sim") + Click("Done") +
                  Click(engine) + "key Return press\nwait 100\n" + Shot("box-score")),
              0)
        << out_;
    EXPECT_NE(out_.find("This game has not been played yet."), std::string::npos) << out_;
    torq::frmLeagueFastSim& box = torq::LeagueFastSimForm();
    EXPECT_EQ(lastSink_, &box);
    EXPECT_EQ(box.Title().Caption, "Week 1 - [Saskatoon Harvesters vs. Ottawa Lumberjacks]");
    const int64_t home = Number("SELECT [HScore] FROM [Schedule] WHERE [HomeTeam] = ? AND [WeekNumber] = 1",
                                {"Saskatoon Harvesters"});
    const int64_t visitors =
        Number("SELECT [VScore] FROM [Schedule] WHERE [HomeTeam] = ? AND [WeekNumber] = 1",
               {"Saskatoon Harvesters"});
    EXPECT_EQ(box.HomeValue(0).Caption, std::to_string(home));
    EXPECT_EQ(box.VisitorsValue(0).Caption, std::to_string(visitors));
    EXPECT_EQ(box.LineCaption(6).Caption, "Touchdowns");
    EXPECT_EQ(box.LineCaption(9).Caption, "Sacks / INT's Thrown");
    const int64_t passYards =
        Number("SELECT [PassYards] FROM [BoxScores] WHERE [TeamName] = ? AND [WeekNumber] = 1", {engine});
    const std::string passing = box.VisitorsValue(2).Caption;
    EXPECT_EQ(passing.substr(passing.rfind('/') + 1), std::to_string(passYards)) << passing;
    ExpectShot("schedule");
    ExpectShot("box-score-fast-sim");
    ExpectShot("box-score");

    // A double click on the game's row (the second row of the week, below the list's header).
    ASSERT_EQ(Run(Click("Schedule") + "click 100 172\nwait 100\nclick 100 172\nwait 100\n"), 0) << out_;
    EXPECT_EQ(lastSink_, &box);
    EXPECT_EQ(box.Title().Caption, "Week 1 - [Quebec Citadelles vs. Edmonton Northstars]");
}

// The leaders screen ranks the season's players from their stored lines, and the team page
// shows a team's players' season lines.
TEST_F(LeagueScreens, LeadersAndATeamsPlayersShowTheSeasonsLines) {
    // Ottawa is the fourth team by name.
    ASSERT_EQ(Run(Click("Schedule") + Click("Ottawa Lumberjacks") + Click("Simulate") + Click("Done") +
                  Click("Play Week") + Click("Done") + Click("Leaders") + Shot("leaders") + Click("Done") +
                  Click("Teams") + Click("Next") + Click("Next") + Click("Next") + Click("Players") +
                  Shot("team-players")),
              0)
        << out_;
    platform::DatabasePtr league = League();
    torq::frmLeagueLeaders& leaders = torq::LeagueLeadersForm();
    EXPECT_EQ(leaders.Title().Caption, "League Leaders - Season 1");
    for (torq::league::LeaderCategory c : torq::league::kLeaderCategories) {
        SCOPED_TRACE(torq::league::CategoryTitle(c));
        const std::vector<torq::league::PlayerSeasonLine> best = torq::league::CategoryLeaders(*league, 1, c);
        ASSERT_FALSE(best.empty()) << "a whole week has leaders in every category";
        const std::vector<std::string>& rows = leaders.Table(c).Items;
        ASSERT_EQ(rows.size(), best.size());
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].substr(0, rows[i].find('\t')), torq::league::ShortPlayerName(best[i].Name))
                << i;
    }
    // The best passer's yards are those of his games.
    const torq::league::PlayerSeasonLine top =
        torq::league::CategoryLeaders(*league, 1, torq::league::LeaderCategory::Passing).front();
    EXPECT_EQ(top.PassYards, Number("SELECT sum([PassYards]) FROM [PlayerGameStats] WHERE [TeamName] = ? AND "
                                    "[PlayerName] = ? AND [PlayerNumber] = ?",
                                    {top.TeamName, top.Name, top.Number}));

    torq::frmLeagueTeams& teams = torq::LeagueTeamsForm();
    EXPECT_EQ(teams.Title().Caption, "Ottawa Lumberjacks");
    EXPECT_TRUE(teams.Players().Visible);
    EXPECT_FALSE(teams.Games().Visible);
    const int64_t lines =
        Number("SELECT count(DISTINCT [PlayerNumber] || [PlayerName]) FROM [PlayerGameStats] "
               "WHERE [TeamName] = 'Ottawa Lumberjacks'");
    EXPECT_GT(lines, 0);
    EXPECT_EQ(static_cast<int64_t>(teams.Players().Items.size()), lines);
    ExpectShot("leaders");
    ExpectShot("team-players");
}

} // namespace
