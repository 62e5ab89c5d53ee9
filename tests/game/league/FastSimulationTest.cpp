// A fast simulation on a small league made by the test: one result written, standings that
// follow, and every refusal leaving the league exactly as it was.
#include "game/core/modTorqFootball.h"
#include "game/league/BoxScoreLines.h"
#include "game/league/FastSimulation.h"
#include "game/league/LeagueStatements.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace torq::league {
namespace {

using platform::Database;

const char* const kWhalers = "St. John's Whalers";
const char* const kGales = "Halifax Gales";
const char* const kTides = "Moncton Tides";
const char* const kHarbour = "Saint John Harbour";

// Each test gets its own folder holding roster files, an in-memory league at week 2, and four
// teams with the same starting totals. The schedule has a played week 1 game, two open week 2
// games and a week 3 game.
class FastSim : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test's name, so tests and parallel runs
        // never share roster files; TearDown deletes it.
        folder_ = std::filesystem::temp_directory_path() /
                  ("torq-fastsim-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // FastSimGame looks for a team's ".ros" file here; MissingRosterFileIsRefused removes one
        // to provoke a refusal.
        std::filesystem::create_directories(folder_ / "Teams");
        for (const char* team : {kWhalers, kGales, kTides, kHarbour}) WriteRoster(team);
        platform::SetProgramFolder(folder_.string());
        // The clock mode in force before the test is kept so TearDown can put it back.
        wasVirtual_ = platform::ClockIsVirtual();
        platform::UseVirtualClock(true);
        // The generator gets the same seed before every test.
        SeedRandomNumbers(11);

        // The tables hold only the columns these tests read or expect to be written.
        db = Database::InMemory();
        db->Execute("CREATE TABLE [League] (LeagueName TEXT, CurrentWeekOfSchedule INTEGER)");
        // With the current week at 2, only week 2 games may be simulated; weeks 1 and 3 are
        // refused with "You must finish week 2 of the schedule."
        db->Execute("INSERT INTO [League] VALUES ('Atlantic Football League', 2)");
        db->Execute(
            "CREATE TABLE [Teams] (TeamName TEXT, SelectionLogo TEXT, W INTEGER, L INTEGER, T INTEGER, "
            "P INTEGER, StatsPointsFor INTEGER, StatsPointsAgainst INTEGER, StatsPassAttempts INTEGER, "
            "StatsPassCompletions INTEGER, StatsRushingAttempts INTEGER, StatsRushingYards INTEGER, "
            "StatsSacksFor INTEGER, StatsSacksAgainst INTEGER, StatsInterceptionsFor INTEGER, "
            "StatsInterceptionsAgainst INTEGER, StatsTotalYardsFor INTEGER, StatsTotalYardsAgainst INTEGER)");
        // The counter gives the Whalers logo 3, the Gales 4, the Tides 5 and the Harbour 6, as
        // text. WritesExactlyOneResultAndTheStandingsFollow expects home logo 3 and visitors logo
        // 4.
        int logo = 3;
        // Every team starts at 1-0-0 with 2 points, 20 for, 10 against and so on; the standings
        // test adds the simulated game to these bases.
        for (const char* team : {kWhalers, kGales, kTides, kHarbour})
            db->Execute("INSERT INTO [Teams] VALUES (?, ?, 1, 0, 0, 2, 20, 10, 30, 20, 25, 100, 1, 1, 1, 1, "
                        "300, 280)",
                        {team, std::to_string(logo++)});
        // AddGame inserts by position, so the column order here must match its parameter order.
        db->Execute("CREATE TABLE [Schedule] (WeekNumber INTEGER, VisitingTeam TEXT, VScore INTEGER, "
                    "HomeTeam TEXT, HScore INTEGER, Played INTEGER)");
        // Week 1's game counts as played, 14 to 21, so the week 2 run makes two played rows.
        AddGame(1, kGales, kWhalers, true);
        AddGame(2, kGales, kWhalers, false); // the game the tests simulate
        // This second week 2 game shows that one simulated game does not close the week.
        AddGame(2, kHarbour, kTides, false);
        // A game of a later week, for the refusal cases.
        AddGame(3, kWhalers, kTides, false);
    }
    // The folder is released as program folder and the clock restored before the folder is
    // deleted.
    void TearDown() override {
        platform::SetProgramFolder("");
        platform::UseVirtualClock(wasVirtual_);
        std::filesystem::remove_all(folder_);
    }
    // Only the file's presence matters to FastSimGame's roster check; its content is a placeholder
    // word.
    void WriteRoster(const std::string& team) {
        std::ofstream(folder_ / "Teams" / (team + ".ros")) << "roster";
    }
    // Played games get 14 for the visitors and 21 for the home side; open games are 0 to 0 and not
    // played.
    void AddGame(int week, const char* visitors, const char* home, bool played) {
        db->Execute("INSERT INTO [Schedule] VALUES (?, ?, ?, ?, ?, ?)",
                    {week, visitors, played ? 14 : 0, home, played ? 21 : 0, platform::Value::Bool(played)});
    }
    // Every row of the schedule and the teams, to see that a refusal writes nothing.
    std::string Everything() {
        // Every cell is joined as text with "|" after each and a newline after each row, in rowid
        // order. Any changed, added or removed row changes the string. The League table is left
        // out, so a change of the current week does not show.
        std::string text;
        for (const char* sql :
             {"SELECT * FROM [Schedule] ORDER BY rowid", "SELECT * FROM [Teams] ORDER BY rowid"}) {
            // The recordset is walked row by row until EndOfFile.
            for (platform::Recordset rs = db->Query(sql); !rs.EndOfFile(); rs.MoveNext()) {
                for (size_t i = 0; i < rs.FieldNames().size(); ++i) text += rs.Field(i).AsText() + "|";
                text += "\n";
            }
        }
        return text;
    }
    // Reads one column of the team's row through TeamRow as an integer.
    int64_t Team(const char* team, const char* column) {
        return TeamRow(*db, team).Field(column).AsInteger();
    }

    std::filesystem::path folder_;
    bool wasVirtual_ = false;
    platform::DatabasePtr db;
};

// Simulates week 2 with the Whalers at home and the Gales visiting, then checks the schedule row
// and both teams' standings and totals against what the run drew.
TEST_F(FastSim, WritesExactlyOneResultAndTheStandingsFollow) {
    const std::string before = Everything();
    // The arguments are the week, the home team and the visitors, the same order the title shows.
    const FastSimOutcome run = FastSimGame(*db, 2, kWhalers, kGales);
    ASSERT_TRUE(run.Simulated()) << run.Message;
    EXPECT_EQ(run.Title, "Fast Sim - [St. John's Whalers vs. Halifax Gales]");
    EXPECT_EQ(run.HomeLogo, std::optional<int16_t>(3));
    EXPECT_EQ(run.VisitorsLogo, std::optional<int16_t>(4));

    // The scores come from the outcome, since the drawn game is not fixed in the test.
    const int32_t home = run.Home.TotalPointsScored, visitors = run.Visitors.TotalPointsScored;
    // Exactly one schedule row changed: week 2, the Whalers at home.
    int playedRows = 0;
    for (platform::Recordset rs = ScheduleAllWeeks(*db); !rs.EndOfFile(); rs.MoveNext()) {
        const bool thisGame =
            rs.Field("WeekNumber").AsInteger() == 2 && rs.Field("HomeTeam").AsText() == kWhalers;
        playedRows += rs.Field("Played").AsBool() ? 1 : 0;
        if (thisGame) {
            // The game's Played flag is stored as -1; the count above reads it through AsBool, so
            // it still counts as played.
            EXPECT_EQ(rs.Field("Played").AsInteger(), -1);
            EXPECT_EQ(rs.Field("HScore").AsInteger(), home);
            EXPECT_EQ(rs.Field("VScore").AsInteger(), visitors);
        }
    }
    EXPECT_EQ(playedRows, 2); // week 1's game and this one

    // The references bind to the members of run, which outlives the loop.
    struct Expect {
        const char* team;
        int32_t own, other;
        const clsSimulateGame& game;
        const clsSimulateGame& opponent;
    };
    // The Whalers are at home, so their own game object is run.Home and their opponent's is
    // run.Visitors; the Gales get the reverse.
    for (Expect e : {Expect{kWhalers, home, visitors, run.Home, run.Visitors},
                     Expect{kGales, visitors, home, run.Visitors, run.Home}}) {
        // Exactly one of the three is true, and each bool adds 0 or 1 below. A Whalers win of 24
        // to 17 would expect W 2, L 0, T 0, P 4, points for 44 and against 27.
        const bool win = e.own > e.other, loss = e.own < e.other, tie = e.own == e.other;
        EXPECT_EQ(Team(e.team, "W"), 1 + win) << e.team;
        EXPECT_EQ(Team(e.team, "L"), 0 + loss) << e.team;
        EXPECT_EQ(Team(e.team, "T"), 0 + tie) << e.team;
        // A win is worth 2 points and a tie 1, on top of the 2 each team had.
        EXPECT_EQ(Team(e.team, "P"), 2 + 2 * win + tie) << e.team;
        EXPECT_EQ(Team(e.team, "StatsPointsFor"), 20 + e.own) << e.team;
        EXPECT_EQ(Team(e.team, "StatsPointsAgainst"), 10 + e.other) << e.team;
        // Each season total is the setup's base plus what this one game drew.
        EXPECT_EQ(Team(e.team, "StatsPassAttempts"), 30 + e.game.PassAttempts) << e.team;
        EXPECT_EQ(Team(e.team, "StatsPassCompletions"), 20 + e.game.PassCompletions) << e.team;
        EXPECT_EQ(Team(e.team, "StatsRushingAttempts"), 25 + e.game.RunAttempts) << e.team;
        EXPECT_EQ(Team(e.team, "StatsRushingYards"), 100 + e.game.RushingYardage) << e.team;
        // The drawn sacks and interceptions are the team's own on defence; the other side's
        // count against it. Total yards are passing plus rushing.
        EXPECT_EQ(Team(e.team, "StatsSacksFor"), 1 + e.game.SacksFor) << e.team;
        EXPECT_EQ(Team(e.team, "StatsSacksAgainst"), 1 + e.opponent.SacksFor) << e.team;
        EXPECT_EQ(Team(e.team, "StatsInterceptionsFor"), 1 + e.game.InterceptionsFor) << e.team;
        EXPECT_EQ(Team(e.team, "StatsInterceptionsAgainst"), 1 + e.opponent.InterceptionsFor) << e.team;
        EXPECT_EQ(Team(e.team, "StatsTotalYardsFor"), 300 + e.game.PassingYardage + e.game.RushingYardage)
            << e.team;
        EXPECT_EQ(Team(e.team, "StatsTotalYardsAgainst"),
                  280 + e.opponent.PassingYardage + e.opponent.RushingYardage)
            << e.team;
    }
    // The teams of the other game are untouched.
    for (const char* team : {kTides, kHarbour}) EXPECT_EQ(Team(team, "P"), 2) << team;
    // The schedule and team rows as a whole have changed, on top of the checks of single cells.
    EXPECT_NE(Everything(), before);
}

// The stored box score is keyed by season, week and home team, and marked as fast simulated.
TEST_F(FastSim, KeepsBothBoxScoresOfWhatItDrewButNoPlayers) {
    const FastSimOutcome run = FastSimGame(*db, 2, kWhalers, kGales);
    ASSERT_TRUE(run.Simulated()) << run.Message;
    // Season 1 is the season a league has without a LeagueSeason table, as
    // TheSeasonIsOneUntilTheLeagueCountsThem shows.
    const std::optional<StoredBoxScore> box = ReadBoxScore(*db, 1, 2, kWhalers);
    ASSERT_TRUE(box.has_value());
    // The flag decides which lines the stored box score shows: eight for a fast simulation, ten
    // for a played game.
    EXPECT_TRUE(box->FastSimulated);
    EXPECT_EQ(box->Home.TeamName, kWhalers);
    EXPECT_EQ(box->Home.Score, run.Home.TotalPointsScored);
    EXPECT_EQ(box->Visitors.Score, run.Visitors.TotalPointsScored);
    EXPECT_EQ(box->Home.PassYards, run.Home.PassingYardage);
    EXPECT_EQ(box->Visitors.RushYards, run.Visitors.RushingYardage);
    // Touchdowns store passing and rushing touchdowns together.
    EXPECT_EQ(box->Home.Touchdowns, run.Home.PassingTDs + run.Home.RushingTDs);
    // What befell a side's passer is what the other side drew on defence.
    EXPECT_EQ(box->Home.Sacks, run.Visitors.SacksFor);
    EXPECT_EQ(box->Visitors.Interceptions, run.Home.InterceptionsFor);
    // An absent figure, not a zero; in a played game's lines such a figure shows as "-".
    EXPECT_FALSE(box->Home.Punts.has_value()) << "the simulation draws no punts";
    // The stored box score shows the lines the fast simulation's window showed.
    const std::vector<BoxScoreLine> lines = StoredBoxScoreLines(*box);
    ASSERT_EQ(lines.size(), run.BoxScore.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Caption, run.BoxScore[i].Caption) << i;
        EXPECT_EQ(lines[i].Home, run.BoxScore[i].Home) << i;
        EXPECT_EQ(lines[i].Visitors, run.BoxScore[i].Visitors) << i;
    }
    // A fast simulation writes no player lines.
    EXPECT_EQ(db->Query("SELECT count(*) FROM [PlayerGameStats]").Field(size_t{0}).AsInteger(), 0);
}

// A fast simulation shows eight lines in this order, each figure taken from the side's own
// simulated game.
TEST_F(FastSim, BoxScoreShowsBothColumns) {
    const FastSimOutcome run = FastSimGame(*db, 2, kWhalers, kGales);
    ASSERT_TRUE(run.Simulated());
    ASSERT_EQ(run.BoxScore.size(), 8u);
    const std::vector<std::string> captions = {
        "Score",       "First Downs", "Passes Att / Comp / Yards",  "Rushes / Yards", "Team Losses",
        "Net Offense", "Sacks For",   "Turnovers - Fumbles / INT's"};
    for (size_t i = 0; i < captions.size(); ++i) EXPECT_EQ(run.BoxScore[i].Caption, captions[i]);
    const clsSimulateGame& h = run.Home;
    const clsSimulateGame& v = run.Visitors;
    EXPECT_EQ(run.BoxScore[0].Home, std::to_string(h.TotalPointsScored));
    EXPECT_EQ(run.BoxScore[0].Visitors, std::to_string(v.TotalPointsScored));
    // The passing line is attempts, completions and yards, joined by "/".
    EXPECT_EQ(run.BoxScore[2].Home, std::to_string(h.PassAttempts) + "/" + std::to_string(h.PassCompletions) +
                                        "/" + std::to_string(h.PassingYardage));
    EXPECT_EQ(run.BoxScore[3].Visitors,
              std::to_string(v.RunAttempts) + "/" + std::to_string(v.RushingYardage));
    // "Team Losses" is penalties and penalty yards.
    EXPECT_EQ(run.BoxScore[4].Home, std::to_string(h.Penalties) + "/" + std::to_string(h.PenaltyYards));
    EXPECT_EQ(run.BoxScore[5].Visitors, std::to_string(v.NetYards));
    // The home column pairs the home side's fumbles lost with its InterceptionsFor count.
    EXPECT_EQ(run.BoxScore[7].Home, std::to_string(h.FumblesLost) + "/" + std::to_string(h.InterceptionsFor));
}

// Each case checks the refusal kind, the message when the case names one, that some message is
// always given, the icon, that no box score is shown, and that no schedule or team row changed.
TEST_F(FastSim, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        int32_t week;
        std::string home, visitors;
        FastSimRefusal refusal;
        std::string message;
        platform::MessageIcon icon;
    };
    using platform::MessageIcon;
    // A week other than the current one is refused even with no teams, as the separator row's case
    // shows. An empty home team refuses with NoGameSelected. The Gales have no home game in week
    // 2, so the swapped pair is NoSuchGame.
    for (const Case& c : {
             Case{"played game of an earlier week", 1, kWhalers, kGales, FastSimRefusal::NotCurrentWeek,
                  "You must finish week 2 of the schedule.", MessageIcon::Information},
             Case{"game of a later week", 3, kTides, kWhalers, FastSimRefusal::NotCurrentWeek,
                  "You must finish week 2 of the schedule.", MessageIcon::Information},
             Case{"separator row", 0, "", "", FastSimRefusal::NotCurrentWeek,
                  "You must finish week 2 of the schedule.", MessageIcon::Information},
             Case{"no teams", 2, "", kGales, FastSimRefusal::NoGameSelected, "", MessageIcon::Information},
             Case{"no such game", 2, kGales, kWhalers, FastSimRefusal::NoSuchGame, "",
                  MessageIcon::Information},
         }) {
        const std::string before = Everything();
        const FastSimOutcome run = FastSimGame(*db, c.week, c.home, c.visitors);
        EXPECT_EQ(run.Refusal, c.refusal) << c.what;
        // An empty message in a case means only that some message is given, not which.
        if (!c.message.empty()) {
            EXPECT_EQ(run.Message, c.message) << c.what;
        }
        EXPECT_FALSE(run.Message.empty()) << c.what;
        EXPECT_EQ(run.Icon, c.icon) << c.what;
        EXPECT_TRUE(run.BoxScore.empty()) << c.what;
        EXPECT_EQ(Everything(), before) << c.what;
    }
}

// Once the game is marked played, the same call is refused as AlreadyPlayed and writes nothing
// more.
TEST_F(FastSim, SecondRunOfTheSameGameIsRefused) {
    ASSERT_TRUE(FastSimGame(*db, 2, kWhalers, kGales).Simulated());
    const std::string afterFirst = Everything();
    const FastSimOutcome again = FastSimGame(*db, 2, kWhalers, kGales);
    EXPECT_EQ(again.Refusal, FastSimRefusal::AlreadyPlayed);
    EXPECT_EQ(Everything(), afterFirst);
    // The week's other game can still be simulated.
    EXPECT_TRUE(FastSimGame(*db, 2, kTides, kHarbour).Simulated());
}

// The home roster is removed first, then the visitors', each restored before the next round.
// Either missing file refuses with a warning while the title is still built.
TEST_F(FastSim, MissingRosterFileIsRefused) {
    for (const char* missing : {kWhalers, kGales}) {
        std::filesystem::remove(folder_ / "Teams" / (std::string(missing) + ".ros"));
        const std::string before = Everything();
        const FastSimOutcome run = FastSimGame(*db, 2, kWhalers, kGales);
        EXPECT_EQ(run.Refusal, FastSimRefusal::MissingRoster) << missing;
        EXPECT_EQ(run.Message, "Missing a team roster file.");
        EXPECT_EQ(run.Icon, platform::MessageIcon::Warning);
        EXPECT_EQ(run.Title, "Fast Sim - [St. John's Whalers vs. Halifax Gales]");
        EXPECT_EQ(Everything(), before) << missing;
        WriteRoster(missing);
    }
    // With both rosters back, the same game is simulated.
    EXPECT_TRUE(FastSimGame(*db, 2, kWhalers, kGales).Simulated());
}

// The roster files exist, but the Gales have no team row, so the run is refused before anything is
// written.
TEST_F(FastSim, TeamWithoutARowIsRefusedBeforeAnyWrite) {
    db->Execute("DELETE FROM [Teams] WHERE TeamName = ?", {kGales});
    const std::string before = Everything();
    EXPECT_EQ(FastSimGame(*db, 2, kWhalers, kGales).Refusal, FastSimRefusal::NoSuchTeam);
    EXPECT_EQ(Everything(), before);
}

// A current week of 0 is read as week 1: week 2 is refused with week 1's message.
TEST_F(FastSim, CurrentWeekBelowOneCountsAsWeekOne) {
    db->Execute("UPDATE [League] SET CurrentWeekOfSchedule = 0");
    // Every game is made unplayed so week 1's game can be simulated.
    db->Execute("UPDATE [Schedule] SET Played = 0");
    EXPECT_EQ(FastSimGame(*db, 2, kWhalers, kGales).Message, "You must finish week 1 of the schedule.");
    // Week 1's only game has the Whalers at home, so the same pair is valid for week 1.
    EXPECT_TRUE(FastSimGame(*db, 1, kWhalers, kGales).Simulated());
    // Week 1's only game is decided, so the simulation's result moved the league on.
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 2);
    // Now week 2 is the current week, and its game is accepted.
    EXPECT_TRUE(FastSimGame(*db, 2, kWhalers, kGales).Simulated());
}

} // namespace
} // namespace torq::league
