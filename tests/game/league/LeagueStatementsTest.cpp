// League statements on a small league database made by the test.
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include "game/league/LeagueStatements.h"
#include "game/league/MatchResultWrite.h"
#include <gtest/gtest.h>

namespace torq::league {
namespace {

using platform::Database;

// Fixture that gives each test a fresh in-memory league: one League row at week 2, three teams and
// one scheduled game in each of weeks 1 to 3. The tests read expected values as the seeded
// baselines plus one game's figures.
class League : public ::testing::Test {
protected:
    // Replaces db with a new in-memory database, which drops everything written before. That is
    // why a test may call it again inside a loop to start each case over. The names with
    // apostrophes only work if the statements under test pass text as parameters rather than
    // splicing it into SQL.
    void SetUp() override {
        db = Database::InMemory();
        db->Execute("CREATE TABLE [League] (LeagueName TEXT, SmallName TEXT, CurrentWeekOfSchedule INTEGER, "
                    "PlayClockSeconds INTEGER, QuarterLength INTEGER)");
        // The first test reads back SmallName 'AFL' and QuarterLength 15. The CurrentWeek test
        // expects the stored 2.
        db->Execute("INSERT INTO [League] VALUES ('Atlantic Football League', 'AFL', 2, 20, 15)");
        db->Execute(
            "CREATE TABLE [Teams] (TeamName TEXT, Division TEXT, W INTEGER, L INTEGER, T INTEGER, "
            "P INTEGER, StatsPointsFor INTEGER, StatsPointsAgainst INTEGER, StatsPassAttempts INTEGER, "
            "StatsPassCompletions INTEGER, StatsRushingAttempts INTEGER, StatsRushingYards INTEGER, "
            "StatsSacksFor INTEGER, StatsSacksAgainst INTEGER, StatsInterceptionsFor INTEGER, "
            "StatsInterceptionsAgainst INTEGER, StatsTotalYardsFor INTEGER, StatsTotalYardsAgainst INTEGER)");
        // Two teams in "O'Brien Division" and one in "Fundy", so Divisions returns 2 rows and the
        // O'Brien standings return 2.
        AddTeam("St. John's Whalers", "O'Brien Division");
        AddTeam("Halifax Gales", "O'Brien Division");
        AddTeam("Moncton Tides", "Fundy");
        // Leaves Moncton's W and P as NULL for NullColumnsCountAsZero; its other columns keep the
        // AddTeam baseline.
        db->Execute("UPDATE [Teams] SET W = NULL, P = NULL WHERE TeamName = 'Moncton Tides'");
        db->Execute(
            "CREATE TABLE [Schedule] (WeekNumber INTEGER, VisitingTeam TEXT, VScore INTEGER, HomeTeam TEXT, "
            "HScore INTEGER, Played INTEGER)");
        // Week 1: Halifax at St. John's. Week 2: St. John's at Moncton. Week 3: Moncton at
        // Halifax. St. John's therefore appears in two games, and each week holds a single game,
        // so one result completes its week.
        db->Execute("INSERT INTO [Schedule] VALUES (1, ?, 0, ?, 0, 0)",
                    {"Halifax Gales", "St. John's Whalers"});
        db->Execute("INSERT INTO [Schedule] VALUES (2, ?, 0, ?, 0, 0)",
                    {"St. John's Whalers", "Moncton Tides"});
        db->Execute("INSERT INTO [Schedule] VALUES (3, ?, 0, ?, 0, 0)", {"Moncton Tides", "Halifax Gales"});
    }
    // Seeds every team at W1 L1 T0 P2, points 40-30, passes 50/30, rushes 40/200, sacks 2/2,
    // interceptions 2/2 and total yards 500/450.
    void AddTeam(const std::string& name, const std::string& division) {
        db->Execute(
            "INSERT INTO [Teams] VALUES (?, ?, 1, 1, 0, 2, 40, 30, 50, 30, 40, 200, 2, 2, 2, 2, 500, 450)",
            {name, division});
    }
    // Reads one column of the team's row as an integer through TeamRow, the same lookup the first
    // test checks by name.
    int64_t TeamValue(const std::string& team, const std::string& column) {
        platform::Recordset rs = TeamRow(*db, team);
        return rs.Field(column).AsInteger();
    }
    // Builds one side's figures for a game. The 140 lands in StatsRushingYards (200 + 140 = 340
    // below), and the named fields add 3/1 sacks, 2/0 interceptions and 310/290 total yards.
    static TeamGameTotals Totals(const std::string& name, int pointsFor, int pointsAgainst) {
        TeamGameTotals t{name, pointsFor, pointsAgainst, 30, 18, 25, 140};
        t.SacksFor = 3;
        t.SacksAgainst = 1;
        t.InterceptionsFor = 2;
        t.InterceptionsAgainst = 0;
        t.TotalYardsFor = 310;
        t.TotalYardsAgainst = 290;
        return t;
    }
    // Shared by every helper and test; SetUp reassigns it.
    platform::DatabasePtr db;
};

// Halifax sorts first by name and Fundy first by division, so the first row of each ordered query
// shows the sort order.
TEST_F(League, NamesWithApostrophesWorkEverywhere) {
    EXPECT_EQ(TeamRow(*db, "St. John's Whalers").RecordCount(), 1u);
    EXPECT_EQ(TeamGames(*db, "St. John's Whalers").RecordCount(), 2u);
    platform::Recordset standings = DivisionStandings(*db, "O'Brien Division");
    EXPECT_EQ(standings.RecordCount(), 2u);
    EXPECT_EQ(Divisions(*db).RecordCount(), 2u);
    EXPECT_EQ(ScheduleWeek(*db, 2).RecordCount(), 1u);
    EXPECT_EQ(TeamsByName(*db).Field("TeamName").AsText(), "Halifax Gales");
    EXPECT_EQ(TeamsByDivision(*db).Field("Division").AsText(), "Fundy");
    EXPECT_EQ(LeagueFacts(*db).Field("SmallName").AsText(), "AFL");
    EXPECT_EQ(LeagueGameSettings(*db).Field("QuarterLength").AsInteger(), 15);
    EXPECT_EQ(ScheduleAllWeeks(*db).RecordCount(), 3u);
}

// Both a stored 0 and a stored -3 read as week 1, while the seeded 2 reads back unchanged.
TEST_F(League, CurrentWeekBelowOneCountsAsOne) {
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 2);
    for (int stored : {0, -3}) {
        db->Execute("UPDATE [League] SET CurrentWeekOfSchedule = ?", {stored});
        EXPECT_EQ(CurrentWeekOfSchedule(*db), 1) << stored;
    }
}

// Trace of the cases. A 24-17 home win takes the home team from W1 P2 to W2 P4 and the visitors to
// L2 with P still 2. A 21-21 tie gives both sides T1 and P3, so a win is worth 2 points and a tie
// 1.
TEST_F(League, WinLossAndTieUpdateTheRecord) {
    struct Case {
        int home, visitors;
        int homeW, homeL, homeT, homeP, visW, visL, visT, visP;
    };
    for (Case c : {Case{24, 17, 2, 1, 0, 4, 1, 2, 0, 2}, Case{10, 31, 1, 2, 0, 2, 2, 1, 0, 4},
                   Case{21, 21, 1, 1, 1, 3, 1, 1, 1, 3}}) {
        // Resets the database so each case starts at the baseline; otherwise the week-1 game would
        // already carry a result and the next write would be refused.
        SetUp();
        SCOPED_TRACE(::testing::Message() << c.home << "-" << c.visitors);
        GameResult r{1, Totals("St. John's Whalers", c.home, c.visitors),
                     Totals("Halifax Gales", c.visitors, c.home)};
        WriteGameResult(*db, r);
        const std::string h = "St. John's Whalers", v = "Halifax Gales";
        EXPECT_EQ(TeamValue(h, "W"), c.homeW);
        EXPECT_EQ(TeamValue(h, "L"), c.homeL);
        EXPECT_EQ(TeamValue(h, "T"), c.homeT);
        EXPECT_EQ(TeamValue(h, "P"), c.homeP);
        EXPECT_EQ(TeamValue(v, "W"), c.visW);
        EXPECT_EQ(TeamValue(v, "L"), c.visL);
        EXPECT_EQ(TeamValue(v, "T"), c.visT);
        EXPECT_EQ(TeamValue(v, "P"), c.visP);
        EXPECT_EQ(TeamValue(h, "StatsPointsFor"), 40 + c.home);
        EXPECT_EQ(TeamValue(h, "StatsPointsAgainst"), 30 + c.visitors);
        EXPECT_EQ(TeamValue(v, "StatsPointsAgainst"), 30 + c.home);
        // The visitors' rushing yards are 200 + 140 whatever the score, because Totals fixes the
        // 140.
        EXPECT_EQ(TeamValue(v, "StatsRushingYards"), 340);
        // Each game adds its own counts, not one a game.
        EXPECT_EQ(TeamValue(v, "StatsSacksFor"), 2 + 3);
        EXPECT_EQ(TeamValue(v, "StatsSacksAgainst"), 2 + 1);
        EXPECT_EQ(TeamValue(v, "StatsInterceptionsFor"), 2 + 2);
        EXPECT_EQ(TeamValue(v, "StatsInterceptionsAgainst"), 2 + 0);
        // Total yards add the game's own 310 and 290 to the 500 and 450 baselines.
        EXPECT_EQ(TeamValue(h, "StatsTotalYardsFor"), 500 + 310);
        EXPECT_EQ(TeamValue(h, "StatsTotalYardsAgainst"), 450 + 290);
        platform::Recordset game = ScheduleWeek(*db, 1);
        EXPECT_EQ(game.Field("HScore").AsInteger(), c.home);
        EXPECT_EQ(game.Field("VScore").AsInteger(), c.visitors);
        // A written game reads Played as -1, while unplayed games hold 0, which is why other
        // checks test Played <> 0.
        EXPECT_EQ(game.Field("Played").AsInteger(), -1);
    }
}

// Moncton's W and P are NULL. After a 14-7 win they read 1 and 2, so NULL is taken as 0 before the
// win and its two points are added.
TEST_F(League, NullColumnsCountAsZero) {
    AddGameToTeam(*db, Totals("Moncton Tides", 14, 7));
    EXPECT_EQ(TeamValue("Moncton Tides", "W"), 1);
    EXPECT_EQ(TeamValue("Moncton Tides", "P"), 2);
}

TEST_F(League, AResultThatCannotBeWrittenWholeWritesNothing) {
    // The visitors' row is missing: the schedule row and the home row must stay as they were.
    GameResult r{1, Totals("St. John's Whalers", 20, 3), Totals("Nowhere Wanderers", 3, 20)};
    // The missing visitors' row makes the whole write throw. The checks after it show the home
    // team still at W1 and 40 points and the week-1 game still unplayed.
    EXPECT_THROW(WriteGameResult(*db, r), platform::DatabaseError);
    EXPECT_EQ(TeamValue("St. John's Whalers", "W"), 1);
    EXPECT_EQ(TeamValue("St. John's Whalers", "StatsPointsFor"), 40);
    EXPECT_EQ(ScheduleWeek(*db, 1).Field("Played").AsInteger(), 0);

    // No such game in the schedule, teams first (the fast simulation's order).
    GameResult late{9, Totals("St. John's Whalers", 20, 3), Totals("Halifax Gales", 3, 20)};
    // With the teams written first and no week-9 game to mark, both teams still show their
    // baseline W and L afterwards.
    EXPECT_THROW(WriteGameResult(*db, late, ResultOrder::TeamsFirst), platform::DatabaseError);
    EXPECT_EQ(TeamValue("St. John's Whalers", "W"), 1);
    EXPECT_EQ(TeamValue("Halifax Gales", "L"), 1);
}

// The first result is a 20-3 home win, which moves St. John's to W2 and Halifax to 40 + 3 = 43
// points for. The checks at the end show the refused second results left these and HScore
// untouched.
TEST_F(League, AGameGetsOneResultOnly) {
    WriteGameResult(*db, GameResult{1, Totals("St. John's Whalers", 20, 3), Totals("Halifax Gales", 3, 20)});
    // A second result for the same game, in either order, is refused whole.
    for (ResultOrder order : {ResultOrder::ScheduleFirst, ResultOrder::TeamsFirst}) {
        EXPECT_THROW(WriteGameResult(
                         *db,
                         GameResult{1, Totals("St. John's Whalers", 0, 30), Totals("Halifax Gales", 30, 0)},
                         order),
                     platform::DatabaseError);
    }
    EXPECT_EQ(ScheduleWeek(*db, 1).Field("HScore").AsInteger(), 20);
    EXPECT_EQ(TeamValue("St. John's Whalers", "W"), 2);
    EXPECT_EQ(TeamValue("St. John's Whalers", "L"), 1);
    EXPECT_EQ(TeamValue("Halifax Gales", "StatsPointsFor"), 43);
}

// Teams(1) is taken as the home side and Teams(2) as the visitors of week 2's game, matching
// Moncton hosting St. John's in the schedule.
TEST_F(League, AMatchResultFromTheTwoTeams) {
    CreateTeams();
    Teams(1).Name = "Moncton Tides";
    Teams(1).Score = 13;
    Teams(1).PassAtt = 22;
    Teams(2).Name = "St. John's Whalers";
    Teams(2).Score = 27;
    Teams(2).RushYards = 95;
    Teams(1).PassYards = 180;
    Teams(1).RushYards = 40;
    Teams(2).PassYards = 120;
    // The home passer was sacked 4 times and intercepted once; the visitors' once and twice.
    WriteLeagueMatchResult(*db, 2, PassingLosses{4, 1}, PassingLosses{1, 2});
    // St. John's points against are 30 plus Moncton's 13.
    EXPECT_EQ(TeamValue("St. John's Whalers", "StatsPointsAgainst"), 30 + 13)
        << "the visitors' points against";
    EXPECT_EQ(TeamValue("St. John's Whalers", "StatsRushingYards"), 200 + 95);
    EXPECT_EQ(TeamValue("St. John's Whalers", "W"), 2);
    EXPECT_EQ(TeamValue("Moncton Tides", "StatsPointsAgainst"), 30 + 27);
    EXPECT_EQ(TeamValue("Moncton Tides", "StatsPassAttempts"), 50 + 22);
    EXPECT_EQ(TeamValue("Moncton Tides", "L"), 2);
    struct Expect {
        const char* team;
        int sacksFor, sacksAgainst, interceptionsFor, interceptionsAgainst, yardsFor, yardsAgainst;
    };
    // Total yards for are pass plus rush yards: Moncton 180 + 40 = 220. Its yards against are St.
    // John's 120 + 95 = 215, and the reverse holds for St. John's.
    for (Expect e : {Expect{"Moncton Tides", 1, 4, 2, 1, 180 + 40, 120 + 95},
                     Expect{"St. John's Whalers", 4, 1, 1, 2, 120 + 95, 180 + 40}}) {
        SCOPED_TRACE(e.team);
        EXPECT_EQ(TeamValue(e.team, "StatsSacksFor"), 2 + e.sacksFor);
        EXPECT_EQ(TeamValue(e.team, "StatsSacksAgainst"), 2 + e.sacksAgainst);
        EXPECT_EQ(TeamValue(e.team, "StatsInterceptionsFor"), 2 + e.interceptionsFor);
        EXPECT_EQ(TeamValue(e.team, "StatsInterceptionsAgainst"), 2 + e.interceptionsAgainst);
        EXPECT_EQ(TeamValue(e.team, "StatsTotalYardsFor"), 500 + e.yardsFor);
        EXPECT_EQ(TeamValue(e.team, "StatsTotalYardsAgainst"), 450 + e.yardsAgainst);
    }
    // The week-2 row takes HScore from Teams(1) and VScore from Teams(2).
    platform::Recordset week = db->Query("SELECT * FROM [Schedule] WHERE WeekNumber = 2 AND HomeTeam = ? "
                                         "AND VisitingTeam = ?",
                                         {"Moncton Tides", "St. John's Whalers"});
    EXPECT_EQ(week.Field("HScore").AsInteger(), 13);
    EXPECT_EQ(week.Field("VScore").AsInteger(), 27);
}

TEST_F(League, TheLastResultOfTheWeekMovesTheLeagueOn) {
    // Week 2 has one game, so its result completes the week; week 3 follows.
    for (ResultOrder order : {ResultOrder::ScheduleFirst, ResultOrder::TeamsFirst}) {
        // Resets so each order starts at week 2 with its one game open.
        SetUp();
        WriteGameResult(*db, GameResult{2, Totals("Moncton Tides", 7, 3), Totals("St. John's Whalers", 3, 7)},
                        order);
        EXPECT_EQ(CurrentWeekOfSchedule(*db), 3);
    }
    // Week 3 is the last: its result leaves the league on it.
    WriteGameResult(*db, GameResult{3, Totals("Halifax Gales", 7, 3), Totals("Moncton Tides", 3, 7)});
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 3);
}

TEST_F(League, AWeekWithAGameLeftStaysAndAFailedLastResultMovesNothing) {
    // Adds a second week-2 game whose home team has no Teams row.
    db->Execute("INSERT INTO [Schedule] VALUES (2, ?, 0, ?, 0, 0)", {"Halifax Gales", "Nowhere Wanderers"});
    // The added game is still unplayed, so week 2 is not complete and the week does not move.
    WriteGameResult(*db, GameResult{2, Totals("Moncton Tides", 7, 3), Totals("St. John's Whalers", 3, 7)});
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 2) << "a game of week 2 is still open";

    // The week's last game cannot be written whole (the home team has no row): neither its
    // result nor the week changes.
    EXPECT_THROW(WriteGameResult(
                     *db, GameResult{2, Totals("Nowhere Wanderers", 10, 0), Totals("Halifax Gales", 0, 10)}),
                 platform::DatabaseError);
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 2);
    // Only the first week-2 game counts as played.
    EXPECT_EQ(db->Query("SELECT count(*) FROM [Schedule] WHERE Played <> 0 AND WeekNumber = 2")
                  .Field(size_t{0})
                  .AsInteger(),
              1);
    // Halifax's L stays 1, so its row was rolled back along with the failed result.
    EXPECT_EQ(TeamValue("Halifax Gales", "L"), 1);
}

} // namespace
} // namespace torq::league
