// The playoffs and seasons on a small league made by the test: the standings' order with its
// tie-breakers, the rounds added one by one once the round before is decided, the champion
// kept, a new season that clears the records, and leagues whose season tables are missing,
// empty or hold rows that no longer fit.
#include "game/core/modTorqFootball.h"
#include "game/league/FastSimulation.h"
#include "game/league/LeagueStatements.h"
#include "game/league/NewSeason.h"
#include "game/league/Playoffs.h"
#include "game/league/RoundRobinSchedule.h"
#include "game/league/Season.h"
#include "game/league/SeasonNumber.h"
#include "game/league/SeasonTables.h"
#include "game/league/Standings.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <unistd.h>

namespace torq::league {
namespace {

// West has four teams, East three: each division plays a semi-final.
struct TeamSeed {
    const char *Name, *Division;
};
const TeamSeed kTeams[] = {{"Victoria Tides", "West"},     {"Calgary Winds", "West"},
                           {"Regina Plains", "West"},      {"Winnipeg Rails", "West"},
                           {"St. John's Whalers", "East"}, {"Halifax Gales", "East"},
                           {"Moncton Tides", "East"}};

class Playoffs : public ::testing::Test {
protected:
    void SetUp() override {
        db = platform::Database::InMemory();
        db->Execute("CREATE TABLE [League] (LeagueName TEXT, LeagueChampionship TEXT, NumberOfWeeks INTEGER, "
                    "CurrentWeekOfSchedule INTEGER)");
        db->Execute("INSERT INTO [League] VALUES ('Test League', 'The Northern Lights Cup', 2, 1)");
        db->Execute(
            "CREATE TABLE [Teams] (TeamName TEXT, Division TEXT, W INTEGER, L INTEGER, T INTEGER, P INTEGER, "
            "StatsPointsFor INTEGER, StatsPointsAgainst INTEGER, StatsPassAttempts INTEGER, "
            "StatsPassCompletions INTEGER, StatsRushingAttempts INTEGER, StatsRushingYards INTEGER, "
            "StatsSacksFor INTEGER, StatsSacksAgainst INTEGER, StatsInterceptionsFor INTEGER, "
            "StatsInterceptionsAgainst INTEGER, StatsTotalYardsFor INTEGER, StatsTotalYardsAgainst INTEGER)");
        for (const TeamSeed& t : kTeams)
            db->Execute(
                "INSERT INTO [Teams] (TeamName, Division, W, L, T, P, StatsPointsFor, StatsPointsAgainst) "
                "VALUES (?, ?, 0, 0, 0, 0, 0, 0)",
                {t.Name, t.Division});
        db->Execute("CREATE TABLE [Schedule] (WeekNumber INTEGER, VisitingTeam TEXT, VScore INTEGER, "
                    "HomeTeam TEXT, HScore INTEGER, Played INTEGER)");
    }

    void AddGame(int week, const std::string& visitors, const std::string& home) {
        db->Execute("INSERT INTO [Schedule] VALUES (?, ?, 0, ?, 0, 0)", {week, visitors, home});
    }
    // Writes a game's result as every way of deciding a game does.
    void Decide(int week, const std::string& home, const std::string& visitors, int homeScore,
                int visitorScore) {
        GameResult r;
        r.Week = week;
        r.Home = TeamGameTotals{home, homeScore, visitorScore};
        r.Visitors = TeamGameTotals{visitors, visitorScore, homeScore};
        WriteGameResult(*db, r);
    }
    // Every open game of the current week, won by the home team unless `visitorsWin` names it.
    void DecideWeek(const std::set<std::string>& visitorsWin = {}) {
        const int week = CurrentWeekOfSchedule(*db);
        platform::Recordset rs = db->Query(
            "SELECT HomeTeam, VisitingTeam FROM [Schedule] WHERE WeekNumber = ? AND Played = 0", {week});
        for (; !rs.EndOfFile(); rs.MoveNext()) {
            const std::string home = rs.Field(size_t{0}).AsText(), visitors = rs.Field(size_t{1}).AsText();
            if (visitorsWin.count(visitors))
                Decide(week, home, visitors, 10, 17);
            else
                Decide(week, home, visitors, 24, 3);
        }
    }
    // A regular season that leaves the West as Victoria, Calgary, Regina, Winnipeg and the East
    // as St. John's, Halifax, Moncton (home teams win).
    void RegularSeason() {
        AddGame(1, "Calgary Winds", "Victoria Tides");
        AddGame(1, "Winnipeg Rails", "Regina Plains");
        AddGame(1, "Halifax Gales", "St. John's Whalers");
        AddGame(2, "Regina Plains", "Victoria Tides");
        AddGame(2, "Winnipeg Rails", "Calgary Winds");
        AddGame(2, "Moncton Tides", "Halifax Gales");
    }
    std::vector<std::string> Week(int week) {
        std::vector<std::string> games;
        for (platform::Recordset rs = db->Query("SELECT VisitingTeam, HomeTeam FROM [Schedule] WHERE "
                                                "WeekNumber = ? ORDER BY HomeTeam",
                                                {week});
             !rs.EndOfFile(); rs.MoveNext())
            games.push_back(rs.Field(size_t{0}).AsText() + " at " + rs.Field(size_t{1}).AsText());
        return games;
    }
    int64_t Number(const std::string& sql) { return db->Query(sql).Field(size_t{0}).AsInteger(); }
    std::vector<std::string> Order(const std::string& division) {
        std::vector<std::string> teams;
        for (const StandingsLine& l : DivisionStandingsInOrder(*db, division)) teams.push_back(l.Team);
        return teams;
    }

    platform::DatabasePtr db;
};

TEST_F(Playoffs, RoundsFollowTheRegularSeasonAndTheCupNamesTheChampion) {
    RegularSeason();
    // Six regular games, then two semi-finals, two finals and the cup.
    EXPECT_EQ(GamesLeftInSeason(*db), 6 + 5);
    DecideWeek();
    EXPECT_EQ(GamesLeftInSeason(*db), 3 + 5);
    EXPECT_TRUE(Week(3).empty()) << "no playoffs while a regular game is open";
    const int64_t games = Number("SELECT sum(W + L + T) FROM [Teams]");
    const int64_t pointsFor = Number("SELECT sum(StatsPointsFor) FROM [Teams]");
    DecideWeek();

    // Second hosts third in each division.
    ASSERT_EQ(CurrentWeekOfSchedule(*db), 3);
    EXPECT_EQ(Week(3),
              (std::vector<std::string>{"Regina Plains at Calgary Winds", "Moncton Tides at Halifax Gales"}));
    EXPECT_EQ(PlayoffWeekCaption(*db, 3), "Division Semi-Finals");
    EXPECT_TRUE(IsPlayoffGame(*db, 3, "Calgary Winds"));
    EXPECT_FALSE(IsPlayoffGame(*db, 2, "Calgary Winds"));
    EXPECT_FALSE(SeasonFinished(*db));
    EXPECT_EQ(GamesLeftInSeason(*db), 5);

    // A visitor who wins its semi-final goes on to the final at first place's field.
    DecideWeek({"Regina Plains"});
    ASSERT_EQ(CurrentWeekOfSchedule(*db), 4);
    EXPECT_EQ(Week(4), (std::vector<std::string>{"Halifax Gales at St. John's Whalers",
                                                 "Regina Plains at Victoria Tides"}));
    EXPECT_EQ(PlayoffWeekCaption(*db, 4), "Division Finals");

    DecideWeek({"Halifax Gales"});
    ASSERT_EQ(CurrentWeekOfSchedule(*db), 5);
    // Victoria (2-0, +42) has the better record than Halifax (1-1): it hosts the cup.
    EXPECT_EQ(Week(5), std::vector<std::string>{"Halifax Gales at Victoria Tides"});
    EXPECT_EQ(PlayoffWeekCaption(*db, 5), "The Northern Lights Cup");

    DecideWeek({"Halifax Gales"});
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 5) << "the season is over: the week stays";
    const std::optional<Champion> champion = SeasonChampion(*db);
    ASSERT_TRUE(champion);
    EXPECT_EQ(champion->Team, "Halifax Gales");
    EXPECT_EQ(champion->RunnerUp, "Victoria Tides");
    EXPECT_EQ(champion->Championship, "The Northern Lights Cup");
    EXPECT_EQ(champion->WinnerScore, 17);
    EXPECT_EQ(champion->RunnerUpScore, 10);
    EXPECT_TRUE(SeasonFinished(*db));
    EXPECT_EQ(GamesLeftInSeason(*db), 0);
    EXPECT_FALSE(AdvanceWeekIfComplete(*db));
    EXPECT_EQ(Champions(*db).size(), 1u) << "the champion is kept once";

    // The standings are the regular season's: five playoff games changed no team row.
    EXPECT_EQ(Number("SELECT sum(W + L + T) FROM [Teams]"), games + 2 * 3);
    EXPECT_EQ(Number("SELECT sum(StatsPointsFor) FROM [Teams]"), pointsFor + 3 * 27);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE WeekNumber > 2 AND Played <> 0"), 5);
}

TEST_F(Playoffs, ALevelPlayoffResultIsRefusedAndWritesNothing) {
    RegularSeason();
    DecideWeek();
    DecideWeek();
    ASSERT_EQ(CurrentWeekOfSchedule(*db), 3);
    EXPECT_THROW(Decide(3, "Calgary Winds", "Regina Plains", 14, 14), platform::DatabaseError);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE WeekNumber = 3 AND Played <> 0"), 0);
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 3);
}

// Each case: the division's rows (name, W, L, T, P, points for, against), the games the teams
// played against each other (visitors, home, visitors' score, home score), the order.
struct OrderCase {
    const char* Why;
    std::vector<std::tuple<std::string, int, int, int, int, int, int>> Rows;
    std::vector<std::tuple<std::string, std::string, int, int>> Games;
    std::vector<std::string> Expected;
};

TEST_F(Playoffs, StandingsTiesGoToWinsThenDifferenceThenHeadToHead) {
    const std::vector<OrderCase> cases = {
        {"points first", {{"A", 1, 3, 0, 2, 90, 10}, {"B", 2, 0, 0, 4, 20, 30}}, {}, {"B", "A"}},
        {"level points: more wins", {{"A", 1, 0, 2, 4, 90, 10}, {"B", 2, 1, 0, 4, 20, 30}}, {}, {"B", "A"}},
        {"level wins: the better difference",
         {{"A", 2, 1, 0, 4, 50, 40}, {"B", 2, 1, 0, 4, 60, 30}},
         {},
         {"B", "A"}},
        {"level difference: the games between them",
         {{"A", 2, 1, 0, 4, 50, 40}, {"B", 2, 1, 0, 4, 50, 40}},
         {{"A", "B", 3, 10}},
         {"B", "A"}},
        {"three level: points won against each other",
         {{"A", 2, 2, 0, 4, 50, 50}, {"B", 2, 2, 0, 4, 50, 50}, {"C", 2, 2, 0, 4, 50, 50}},
         {{"A", "C", 3, 10}, {"B", "C", 3, 10}, {"B", "A", 3, 10}},
         {"C", "A", "B"}},
        {"nothing apart: by name", {{"B", 1, 1, 0, 2, 5, 5}, {"A", 1, 1, 0, 2, 5, 5}}, {}, {"A", "B"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.Why);
        db->Execute("DELETE FROM [Teams]");
        db->Execute("DELETE FROM [Schedule]");
        for (const auto& [name, w, l, t, p, pf, pa] : c.Rows)
            db->Execute(
                "INSERT INTO [Teams] (TeamName, Division, W, L, T, P, StatsPointsFor, StatsPointsAgainst) "
                "VALUES (?, 'North', ?, ?, ?, ?, ?, ?)",
                {name, w, l, t, p, pf, pa});
        for (const auto& [visitors, home, v, h] : c.Games)
            db->Execute("INSERT INTO [Schedule] VALUES (1, ?, ?, ?, ?, -1)", {visitors, v, home, h});
        EXPECT_EQ(Order("North"), c.Expected);
    }
}

TEST_F(Playoffs, SmallDivisionsPlayOnlyTheRoundsTheyCan) {
    // West keeps two teams (a final only), East one (its winner without a game).
    db->Execute(
        "DELETE FROM [Teams] WHERE TeamName NOT IN ('Victoria Tides', 'Calgary Winds', 'Moncton Tides')");
    AddGame(1, "Calgary Winds", "Victoria Tides");
    DecideWeek();
    ASSERT_EQ(CurrentWeekOfSchedule(*db), 2);
    EXPECT_EQ(PlayoffWeekCaption(*db, 2), "Division Finals");
    EXPECT_EQ(Week(2), std::vector<std::string>{"Calgary Winds at Victoria Tides"});
    DecideWeek();
    EXPECT_EQ(Week(3), std::vector<std::string>{"Moncton Tides at Victoria Tides"});
    DecideWeek({"Moncton Tides"});
    ASSERT_TRUE(SeasonChampion(*db));
    EXPECT_EQ(SeasonChampion(*db)->Team, "Moncton Tides");
}

TEST_F(Playoffs, SeasonTablesMissingEmptyOrStaleStillPlay) {
    // A league of today has none of the tables: season 1, no champions, and nothing is made
    // while the league is only read.
    EXPECT_EQ(CurrentSeasonNumber(*db), 1);
    EXPECT_TRUE(Champions(*db).empty());
    EXPECT_FALSE(IsPlayoffGame(*db, 1, "Victoria Tides"));
    EXPECT_FALSE(TableExists(*db, "PlayoffGames"));

    // Empty tables read the same; rows of another season or of teams and games that are not
    // there any more change nothing.
    EnsureSeasonTables(*db);
    EXPECT_EQ(CurrentSeasonNumber(*db), 1);
    db->Execute("INSERT INTO [PlayoffGames] VALUES (1, 3, 'Gone Team', 'Other Gone', 'Semi-Final', 'West')");
    db->Execute(
        "INSERT INTO [PlayoffGames] VALUES (7, 2, 'Victoria Tides', 'Regina Plains', 'Final', 'West')");
    db->Execute("INSERT INTO [Champions] VALUES (0, 'Gone Team', 'Cup', 'Other Gone', 3, 1)");
    RegularSeason();
    DecideWeek();
    DecideWeek();
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 3);
    EXPECT_EQ(PlayoffWeekCaption(*db, 3), "Division Semi-Finals");
    EXPECT_EQ(Week(3).size(), 2u);
    EXPECT_EQ(Champions(*db).size(), 1u) << "the old row is kept";
    EXPECT_FALSE(SeasonFinished(*db));
}

TEST_F(Playoffs, TheSeasonTablesAreMadeWithTheFirstRoundInItsTransaction) {
    RegularSeason();
    DecideWeek();
    // The last regular result fails after its rows are written: nothing stays, no table either.
    db->Execute("CREATE TRIGGER [NoWeekThree] BEFORE INSERT ON [Schedule] WHEN NEW.WeekNumber = 3 "
                "BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_THROW(DecideWeek(), platform::DatabaseError);
    EXPECT_FALSE(TableExists(*db, "PlayoffGames"));
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 2);
    db->Execute("DROP TRIGGER [NoWeekThree]");
    DecideWeek();
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 3);
    EXPECT_TRUE(TableExists(*db, "PlayoffGames"));
}

TEST_F(Playoffs, NewSeasonClearsTheRecordsKeepsTheChampionsAndCountsUp) {
    EXPECT_THROW(StartNewSeason(*db), platform::DatabaseError) << "not before the champion is decided";
    RegularSeason();
    for (int week = 0; week < 5; ++week) DecideWeek();
    ASSERT_TRUE(SeasonFinished(*db));
    const std::string champion = SeasonChampion(*db)->Team;

    // A failing write leaves the league as it was.
    const int64_t rows = Number("SELECT count(*) FROM [Schedule]");
    db->Execute("CREATE TRIGGER [Full] BEFORE INSERT ON [Schedule] BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_THROW(StartNewSeason(*db), platform::DatabaseError);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule]"), rows);
    EXPECT_EQ(CurrentSeasonNumber(*db), 1);
    EXPECT_GT(Number("SELECT sum(W) FROM [Teams]"), 0);
    db->Execute("DROP TRIGGER [Full]");

    EXPECT_EQ(StartNewSeason(*db), 2);
    EXPECT_EQ(CurrentSeasonNumber(*db), 2);
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 1);
    EXPECT_EQ(Number("SELECT count(*) FROM [Teams] WHERE W + L + T + P + StatsPointsFor + StatsPointsAgainst "
                     "<> 0"),
              0);
    // Seven teams: 2 x 7 weeks, three games a week, none played.
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule]"), 2 * 7 * 3);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE Played <> 0 OR HScore <> 0"), 0);
    EXPECT_EQ(Number("SELECT NumberOfWeeks FROM [League]"), 14);
    EXPECT_TRUE(CurrentPlayoffGames(*db).empty());
    EXPECT_FALSE(SeasonFinished(*db));
    ASSERT_EQ(Champions(*db).size(), 1u);
    EXPECT_EQ(Champions(*db)[0].Team, champion);
    EXPECT_EQ(Champions(*db)[0].Season, 1);
}

// Every pair meets twice, once at each field; each team is at home in half its games and never
// more than two games in a row at home or away.
TEST(RoundRobinSchedule, EveryTeamAlternatesAndHostsHalfItsGames) {
    for (int teams = 2; teams <= 14; ++teams) {
        SCOPED_TRACE(teams);
        int weeks = 0;
        const std::vector<ScheduledGame> games = BalancedSchedule(teams, &weeks);
        EXPECT_EQ(weeks, 2 * ((teams + 1) / 2 * 2 - 1));
        std::map<std::pair<int, int>, int> meetings;
        std::vector<std::vector<bool>> atHome(static_cast<size_t>(teams));
        int lastWeek = 0;
        for (const ScheduledGame& g : games) {
            EXPECT_GE(g.Week, lastWeek) << "in week order";
            lastWeek = g.Week;
            ++meetings[{g.Home, g.Visitors}];
            atHome[static_cast<size_t>(g.Home)].push_back(true);
            atHome[static_cast<size_t>(g.Visitors)].push_back(false);
        }
        EXPECT_EQ(meetings.size(), static_cast<size_t>(teams * (teams - 1)));
        for (const auto& [pair, count] : meetings) EXPECT_EQ(count, 1);
        for (const std::vector<bool>& season : atHome) {
            EXPECT_EQ(std::count(season.begin(), season.end(), true), teams - 1);
            for (size_t k = 2; k < season.size(); ++k)
                EXPECT_FALSE(season[k] == season[k - 1] && season[k] == season[k - 2]) << "three in a row";
        }
    }
}

// A playoff game fast-simulated level goes to overtime: a field goal decides it, and the
// figures still add up. The seeds that draw a level game are found with plain simulations.
TEST_F(Playoffs, AFastSimulatedPlayoffGameIsNeverLevel) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torq-playoff-fastsim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Teams");
    for (const TeamSeed& t : kTeams)
        std::ofstream(folder / "Teams" / (std::string(t.Name) + ".ros")) << "roster";
    platform::SetProgramFolder(folder.string());
    // The virtual clock stands still, so a seed draws the same numbers every time.
    const bool wasVirtual = platform::ClockIsVirtual();
    platform::UseVirtualClock(true);
    std::vector<uint32_t> levelSeeds;
    for (uint32_t seed = 1; seed < 400 && levelSeeds.size() < 3; ++seed) {
        SeedRandomNumbers(seed);
        clsSimulateGame home, visitors;
        home.SimulateGame();
        visitors.SimulateGame();
        if (home.TotalPointsScored == visitors.TotalPointsScored) levelSeeds.push_back(seed);
    }
    ASSERT_FALSE(levelSeeds.empty());
    for (uint32_t seed : levelSeeds) {
        SCOPED_TRACE(seed);
        db->Execute("DELETE FROM [Schedule]");
        db->Execute("UPDATE [League] SET CurrentWeekOfSchedule = 1");
        AddGame(1, "Regina Plains", "Calgary Winds");
        DecideWeek();
        ASSERT_EQ(CurrentWeekOfSchedule(*db), 2);
        const std::vector<PlayoffGame> semis = CurrentPlayoffGames(*db);
        ASSERT_FALSE(semis.empty());
        SeedRandomNumbers(seed);
        const FastSimOutcome o = FastSimGame(*db, 2, semis[0].Home, semis[0].Visitors);
        ASSERT_TRUE(o.Simulated()) << o.Message;
        EXPECT_NE(o.Home.TotalPointsScored, o.Visitors.TotalPointsScored);
        for (const clsSimulateGame* g : {&o.Home, &o.Visitors})
            EXPECT_EQ(g->TotalPointsScored,
                      7 * (g->RushingTDs + g->PassingTDs) + 3 * g->FieldGoals + g->SinglePoints);
        EXPECT_EQ(std::abs(o.Home.TotalPointsScored - o.Visitors.TotalPointsScored), 3);
        db->Execute("DELETE FROM [PlayoffGames]");
    }
    platform::UseVirtualClock(wasVirtual);
    platform::SetProgramFolder("");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace torq::league
