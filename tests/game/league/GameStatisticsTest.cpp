// Box scores, player lines and leaders on a small league database made by the test: written
// with the game's result or not at all, read back, added up over the season, and a league
// whose statistics tables are missing, empty or hold strangers.
#include "game/league/BoxScoreLines.h"
#include "game/league/GameStatistics.h"
#include "game/league/Leaders.h"
#include "game/league/LeagueMatchProcess.h"
#include "game/league/MatchJson.h"
#include "game/league/LeagueStatements.h"
#include "game/league/SeasonNumber.h"

#include <gtest/gtest.h>

namespace torq::league {
namespace {

using platform::Database;

// The league is at week 1, with four teams that have names only and three open games: two in week
// 1 and one in week 2 with the Whalers at the Tides. The statistics tables do not exist until a
// test makes them.
class Statistics : public ::testing::Test {
protected:
    void SetUp() override {
        db = Database::InMemory();
        db->Execute("CREATE TABLE [League] (LeagueName TEXT, CurrentWeekOfSchedule INTEGER)");
        db->Execute("INSERT INTO [League] VALUES ('Atlantic Football League', 1)");
        db->Execute(
            "CREATE TABLE [Teams] (TeamName TEXT, W INTEGER, L INTEGER, T INTEGER, P INTEGER, StatsPointsFor "
            "INTEGER, StatsPointsAgainst INTEGER, StatsPassAttempts INTEGER, StatsPassCompletions INTEGER, "
            "StatsRushingAttempts INTEGER, StatsRushingYards INTEGER, StatsSacksFor INTEGER, "
            "StatsSacksAgainst "
            "INTEGER, StatsInterceptionsFor INTEGER, StatsInterceptionsAgainst INTEGER, StatsTotalYardsFor "
            "INTEGER, StatsTotalYardsAgainst INTEGER)");
        // Only the names are set, so every total stays NULL;
        // AFailingResultLeavesNoStatisticsBehind relies on that to see that no standings were
        // written.
        for (const char* team : {"St. John's Whalers", "Halifax Gales", "Moncton Tides", "Sydney Steel"})
            db->Execute("INSERT INTO [Teams] (TeamName) VALUES (?)", {team});
        db->Execute("CREATE TABLE [Schedule] (WeekNumber INTEGER, VisitingTeam TEXT, VScore INTEGER, "
                    "HomeTeam TEXT, HScore INTEGER, Played INTEGER)");
        AddGame(1, "Halifax Gales", "St. John's Whalers");
        AddGame(1, "Sydney Steel", "Moncton Tides");
        AddGame(2, "St. John's Whalers", "Moncton Tides");
    }
    // New games are unplayed, with scores of 0.
    void AddGame(int week, const std::string& visitors, const std::string& home) {
        db->Execute("INSERT INTO [Schedule] VALUES (?, ?, 0, ?, 0, 0)", {week, visitors, home});
    }
    // Returns the first column of the query's first row as an integer.
    int64_t Number(const std::string& sql, const platform::Params& params = {}) {
        return db->Query(sql, params).Field(size_t{0}).AsInteger();
    }
    // A table exists when sqlite_master lists exactly one table of that name.
    bool HasTable(const std::string& name) {
        return Number("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {name}) == 1;
    }

    // A quarterback line with passing figures only; every other statistic keeps its default.
    static PlayerGameLine Passer(const std::string& team, int number, const std::string& name, int att,
                                 int comp, int yards, int td) {
        PlayerGameLine p;
        p.TeamName = team;
        p.Number = number;
        p.Name = name;
        p.Position = "QB";
        p.PassAtt = att;
        p.PassComp = comp;
        p.PassYards = yards;
        p.PassTD = td;
        return p;
    }
    // A running back line with carries and rushing yards only.
    static PlayerGameLine Rusher(const std::string& team, int number, const std::string& name, int carries,
                                 int yards) {
        PlayerGameLine p;
        p.TeamName = team;
        p.Number = number;
        p.Name = name;
        p.Position = "RB";
        p.RushAtt = carries;
        p.RushYards = yards;
        return p;
    }
    // A linebacker line with tackles, sacks and interceptions only; all zeros make a line of
    // nothing done.
    static PlayerGameLine Defender(const std::string& team, int number, const std::string& name, int tackles,
                                   int sacks, int picks) {
        PlayerGameLine p;
        p.TeamName = team;
        p.Number = number;
        p.Name = name;
        p.Position = "LB";
        p.Tackles = tackles;
        p.Sacks = sacks;
        p.Interceptions = picks;
        return p;
    }
    // Every field listed by BoxScoreFields is set to 1 through its member pointer, then score,
    // yards and penalty yards of 5 are set. Unset figures therefore read 1, such as LongestRun or
    // the "1/1" attempts and completions.
    static TeamBoxScore Box(const std::string& team, int score, int passYards, int rushYards) {
        TeamBoxScore b;
        b.TeamName = team;
        for (const BoxScoreField& f : BoxScoreFields()) b.*f.Member = 1;
        b.Score = score;
        b.PassYards = passYards;
        b.RushYards = rushYards;
        b.PenaltyYards = 5;
        return b;
    }
    // A result of the week's game with both teams' totals and the given statistics.
    static GameResult Result(int week, const std::string& home, int homeScore, const std::string& visitors,
                             int visitorScore, std::optional<GameStatistics> stats) {
        // Each side's points against are the other side's points for.
        GameResult r;
        r.Week = week;
        r.Home.TeamName = home;
        r.Home.PointsFor = r.Visitors.PointsAgainst = homeScore;
        r.Visitors.TeamName = visitors;
        r.Visitors.PointsFor = r.Home.PointsAgainst = visitorScore;
        r.Statistics = std::move(stats);
        return r;
    }
    // The home box gets 200 passing and 90 rushing yards; the visitors get 150 and 60.
    static GameStatistics Played(const std::string& home, int homeScore, const std::string& visitors,
                                 int visitorScore, std::vector<PlayerGameLine> players) {
        GameStatistics s;
        s.Home = Box(home, homeScore, 200, 90);
        s.Visitors = Box(visitors, visitorScore, 150, 60);
        s.Players = std::move(players);
        return s;
    }

    platform::DatabasePtr db;
};

TEST_F(Statistics, AResultWritesBothBoxScoresAndThePlayersOnce) {
    // The statistics tables are made by the first result that carries statistics.
    EXPECT_FALSE(HasTable("BoxScores"));
    WriteGameResult(*db, Result(1, "St. John's Whalers", 24, "Halifax Gales", 17,
                                Played("St. John's Whalers", 24, "Halifax Gales", 17,
                                       {Passer("St. John's Whalers", 12, "Sean O'Neill", 30, 20, 210, 2),
                                        Rusher("Halifax Gales", 33, "Rae Doucette", 14, 61),
                                        Defender("Halifax Gales", 50, "Gus Benoit", 0, 0, 0)})));
    const std::optional<StoredBoxScore> box = ReadBoxScore(*db, 1, 1, "St. John's Whalers");
    ASSERT_TRUE(box.has_value());
    EXPECT_FALSE(box->FastSimulated);
    EXPECT_EQ(box->Home.TeamName, "St. John's Whalers");
    EXPECT_EQ(box->Visitors.TeamName, "Halifax Gales");
    EXPECT_EQ(box->Home.Score, 24);
    // 150 is the visitors' passing yards that Played gives every game.
    EXPECT_EQ(box->Visitors.PassYards, 150);
    // Not set by the test: it keeps the 1 that Box gives every field.
    EXPECT_EQ(box->Home.LongestRun, 1);

    // The man who did nothing keeps no line; the others read back as written.
    const std::vector<PlayerGameLine> players =
        ReadGamePlayers(*db, 1, 1, "St. John's Whalers", "Halifax Gales");
    // The defender with no tackles, sacks or interceptions is dropped, leaving the passer and the
    // rusher.
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].Name, "Sean O'Neill");
    EXPECT_EQ(players[0].PassYards, 210);
    EXPECT_EQ(players[0].PassTD, 2);
    EXPECT_EQ(players[1].TeamName, "Halifax Gales");
    EXPECT_EQ(players[1].RushYards, 61);

    // A second result for the same game is refused whole: no second box score either.
    EXPECT_THROW(WriteGameResult(*db, Result(1, "St. John's Whalers", 3, "Halifax Gales", 0,
                                             Played("St. John's Whalers", 3, "Halifax Gales", 0, {}))),
                 platform::DatabaseError);
    // Two rows, one for each side of the first result; the refused write added none.
    EXPECT_EQ(Number("SELECT count(*) FROM [BoxScores]"), 2);
    EXPECT_EQ(ReadBoxScore(*db, 1, 1, "St. John's Whalers")->Home.Score, 24);
}

TEST_F(Statistics, AFailingResultLeavesNoStatisticsBehind) {
    // The visitors have no team row: the result is refused, and with it every statistic and
    // the tables' first making.
    db->Execute("DELETE FROM [Teams] WHERE TeamName = 'Halifax Gales'");
    // The throw undoes the whole result, including the creation of the statistics tables.
    EXPECT_THROW(
        WriteGameResult(*db, Result(1, "St. John's Whalers", 24, "Halifax Gales", 17,
                                    Played("St. John's Whalers", 24, "Halifax Gales", 17,
                                           {Rusher("St. John's Whalers", 33, "Rae Doucette", 9, 40)}))),
        platform::DatabaseError);
    EXPECT_FALSE(HasTable("BoxScores"));
    EXPECT_FALSE(HasTable("PlayerGameStats"));
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE Played <> 0"), 0);

    // A statistics table that cannot take the rows fails the whole result too.
    db->Execute("CREATE TABLE [BoxScores] (Season INTEGER)");
    // A different week 1 game, so the refusal comes from the table and not from the game being
    // played already.
    EXPECT_THROW(WriteGameResult(*db, Result(1, "Moncton Tides", 10, "Sydney Steel", 7,
                                             Played("Moncton Tides", 10, "Sydney Steel", 7, {}))),
                 platform::DatabaseError);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE Played <> 0"), 0);
    // The team totals are still NULL from setup, so no standings were written either.
    EXPECT_EQ(Number("SELECT count(*) FROM [Teams] WHERE W IS NOT NULL OR L IS NOT NULL"), 0);
}

// Without statistics, only the schedule and standings are written. Readers of box scores, leaders
// and team lines give empty results when the tables are missing, and the report text says "(none
// yet)".
TEST_F(Statistics, AResultWithoutStatisticsNeedsNoTables) {
    WriteGameResult(*db, Result(1, "St. John's Whalers", 24, "Halifax Gales", 17, std::nullopt));
    EXPECT_FALSE(HasTable("BoxScores"));
    EXPECT_FALSE(ReadBoxScore(*db, 1, 1, "St. John's Whalers").has_value());
    EXPECT_TRUE(CategoryLeaders(*db, 1, LeaderCategory::Passing).empty());
    EXPECT_TRUE(TeamSeasonLines(*db, 1, "Halifax Gales").empty());
    EXPECT_NE(LeadersReportText(*db).find("(none yet)"), std::string::npos);
}

TEST_F(Statistics, StaleRowsOfTheSameWeekAreReplacedAndStrangersLeftOut) {
    // The tables are made up front so stale rows can be put in before the result.
    EnsureStatisticsTables(*db);
    // Left over from a file that was reset, and from a team the league no longer has.
    db->Execute("INSERT INTO [BoxScores] (Season, WeekNumber, HomeTeam, TeamName, IsHome, FastSim, Score) "
                "VALUES (1, 1, 'St. John''s Whalers', 'St. John''s Whalers', 1, 0, 99)");
    db->Execute("INSERT INTO [PlayerGameStats] (Season, WeekNumber, TeamName, PlayerNumber, PlayerName, "
                "PassAtt, PassYards) VALUES (1, 1, 'St. John''s Whalers', 7, 'Old Ghost', 40, 900)");
    db->Execute("INSERT INTO [PlayerGameStats] (Season, WeekNumber, TeamName, PlayerNumber, PlayerName, "
                "PassAtt, PassYards) VALUES (1, 1, 'Truro Bygones', 9, 'Long Gone', 50, 999)");
    WriteGameResult(*db, Result(1, "St. John's Whalers", 24, "Halifax Gales", 17,
                                Played("St. John's Whalers", 24, "Halifax Gales", 17,
                                       {Passer("St. John's Whalers", 12, "Sean O'Neill", 30, 20, 210, 2)})));
    // The stale score of 99 for the same season, week and home team was replaced by 24.
    EXPECT_EQ(ReadBoxScore(*db, 1, 1, "St. John's Whalers")->Home.Score, 24);
    // Old Ghost's line for the same week and team was replaced, and Long Gone's team is not in the
    // league, so only one passer is left.
    const std::vector<PlayerSeasonLine> passers = CategoryLeaders(*db, 1, LeaderCategory::Passing);
    ASSERT_EQ(passers.size(), 1u);
    EXPECT_EQ(passers[0].Name, "Sean O'Neill");
}

// Ann Fitz runs twice for 50 plus 45 is 95 yards on 10 plus 11 is 21 carries; then come Bo Lee 80,
// Fay Hart 70, Gil Ames 20 and Hal Ng 10. Cy Moss with 5 and Ivy Obi with 0 fall outside the five.
TEST_F(Statistics, LeadersAddUpTheSeasonAndRankTheBestFive) {
    // Week 1: two games; week 2: one more. Seven rushers, ranked by their season's yards.
    WriteGameResult(*db, Result(1, "St. John's Whalers", 24, "Halifax Gales", 17,
                                Played("St. John's Whalers", 24, "Halifax Gales", 17,
                                       {Rusher("St. John's Whalers", 22, "Ann Fitz", 10, 50),
                                        Rusher("Halifax Gales", 30, "Bo Lee", 12, 80),
                                        Rusher("Halifax Gales", 31, "Cy Moss", 3, 5),
                                        Defender("Halifax Gales", 44, "Di Roy", 6, 1, 0),
                                        Defender("St. John's Whalers", 45, "Ed Fry", 6, 2, 1)})));
    WriteGameResult(*db, Result(1, "Moncton Tides", 10, "Sydney Steel", 7,
                                Played("Moncton Tides", 10, "Sydney Steel", 7,
                                       {Rusher("Moncton Tides", 20, "Fay Hart", 8, 70),
                                        Rusher("Sydney Steel", 21, "Gil Ames", 9, 20),
                                        Rusher("Sydney Steel", 23, "Hal Ng", 4, 10)})));
    WriteGameResult(*db, Result(2, "Moncton Tides", 3, "St. John's Whalers", 6,
                                Played("Moncton Tides", 3, "St. John's Whalers", 6,
                                       {Rusher("St. John's Whalers", 22, "Ann Fitz", 11, 45),
                                        Rusher("Moncton Tides", 25, "Ivy Obi", 2, 0)})));
    // Both week 1 games are decided after the second result, which moves the current week to 2.
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 2) << "week 1's last result moved the league on";

    const std::vector<PlayerSeasonLine> rushers = CategoryLeaders(*db, 1, LeaderCategory::Rushing);
    ASSERT_EQ(rushers.size(), 5u);
    const char* expected[] = {"Ann Fitz", "Bo Lee", "Fay Hart", "Gil Ames", "Hal Ng"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(rushers[i].Name, expected[i]) << i;
    EXPECT_EQ(rushers[0].RushYards, 95);
    EXPECT_EQ(rushers[0].RushAtt, 21);
    EXPECT_EQ(rushers[0].Games, 2);

    // Equal tackles: the sacks decide.
    const std::vector<PlayerSeasonLine> defence = CategoryLeaders(*db, 1, LeaderCategory::Defence);
    // Di Roy and Ed Fry both have 6 tackles; Ed Fry's 2 sacks beat Di Roy's 1.
    ASSERT_EQ(defence.size(), 2u);
    EXPECT_EQ(defence[0].Name, "Ed Fry");
    // Nobody passed or caught: those categories are empty, not filled with zeros.
    EXPECT_TRUE(CategoryLeaders(*db, 1, LeaderCategory::Passing).empty());
    EXPECT_TRUE(CategoryLeaders(*db, 1, LeaderCategory::Receiving).empty());

    // The Whalers had Ann Fitz, number 22, and Ed Fry in week 1.
    const std::vector<PlayerSeasonLine> whalers = TeamSeasonLines(*db, 1, "St. John's Whalers");
    ASSERT_EQ(whalers.size(), 2u);
    EXPECT_EQ(whalers[0].Number, 22);
    EXPECT_EQ(whalers[1].Name, "Ed Fry");

    // Another season's rows count for that season only.
    db->Execute("UPDATE [PlayerGameStats] SET Season = 2 WHERE PlayerName = 'Bo Lee'");
    EXPECT_EQ(CategoryLeaders(*db, 1, LeaderCategory::Rushing)[1].Name, "Fay Hart");
    ASSERT_EQ(CategoryLeaders(*db, 2, LeaderCategory::Rushing).size(), 1u);
}

// The passer's name holds double quotes and an apostrophe, so the text and the JSON both have to
// carry them through unchanged.
TEST_F(Statistics, TheLeadersReportAsTextAndJson) {
    WriteGameResult(*db,
                    Result(1, "St. John's Whalers", 24, "Halifax Gales", 17,
                           Played("St. John's Whalers", 24, "Halifax Gales", 17,
                                  {Passer("St. John's Whalers", 12, "Sean \"Gun\" O'Neill", 30, 20, 210, 2),
                                   Rusher("Halifax Gales", 30, "Bo Lee", 12, 80)})));
    const std::string text = LeadersReportText(*db);
    EXPECT_NE(text.find("Leaders of season 1"), std::string::npos) << text;
    // The passing figures read completions over attempts: 20/30.
    EXPECT_NE(text.find("1. Sean \"Gun\" O'Neill (#12, St. John's Whalers): 20/30, 210 yards, 2 TD, 0 INT"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("1. Bo Lee (#30, Halifax Gales): 12 carries, 80 yards, 0 TD"), std::string::npos)
        << text;

    // The JSON reads back with the match report's reader.
    const std::string json = LeadersReportJson(*db);
    // JsonObject::Parse gives no value for text it cannot read, so a badly escaped name fails
    // here.
    const std::optional<JsonObject> report = JsonObject::Parse(json);
    ASSERT_TRUE(report.has_value()) << json;
    EXPECT_EQ(report->Number("season"), 1);
    const std::vector<const JsonObject*> passing = report->Array("passing");
    ASSERT_EQ(passing.size(), 1u);
    EXPECT_EQ(passing[0]->Text("name"), "Sean \"Gun\" O'Neill");
    EXPECT_EQ(passing[0]->Number("pass_yards"), 210);
    EXPECT_EQ(report->Array("rushing").size(), 1u);
    // Categories with no one in them are empty arrays.
    EXPECT_TRUE(report->Array("defence").empty());
}

// Net offense is passing plus rushing less penalty yards: 180 + 70 - 5 = 245.
TEST_F(Statistics, FastSimulatedBoxScoresShowWhatTheSimulationDrew) {
    StoredBoxScore box;
    box.FastSimulated = true;
    box.Home = Box("Moncton Tides", 21, 180, 70);
    box.Visitors = Box("Sydney Steel", 3, 90, 40);
    // The count stored on the side whose passer was sacked.
    box.Home.Sacks = 4; // the passer of the Tides was brought down four times
    box.Visitors.Interceptions = 2;
    box.Home.Punts.reset();
    const std::vector<BoxScoreLine> fast = StoredBoxScoreLines(box);
    ASSERT_EQ(fast.size(), 8u);
    EXPECT_EQ(fast[5].Caption, "Net Offense");
    EXPECT_EQ(fast[5].Home, "245");
    EXPECT_EQ(fast[6].Caption, "Sacks For");
    // The Tides' four sacks show in the Steel's column, as the defence that made them.
    EXPECT_EQ(fast[6].Visitors, "4"); // the Steel made those sacks
    // The home side's turnovers are its 1 fumble from Box and the 2 interceptions thrown to the
    // Steel.
    EXPECT_EQ(fast[7].Home, "1/2");

    // The same record shown as a played game gives ten lines.
    box.FastSimulated = false;
    const std::vector<BoxScoreLine> played = StoredBoxScoreLines(box);
    ASSERT_EQ(played.size(), 10u);
    EXPECT_EQ(played[8].Caption, "Singles / Punts");
    // Singles are the 1 from Box; the punts were reset, so they show as "-".
    EXPECT_EQ(played[8].Home, "1/-"); // a figure the game did not keep
    // Attempts and completions keep Box's 1, and the passing yards are 180.
    EXPECT_EQ(played[2].Home, "1/1/180");
}

// The season is 1 when there is no LeagueSeason table or it is empty, and the stored number once a
// row exists.
TEST_F(Statistics, TheSeasonIsOneUntilTheLeagueCountsThem) {
    EXPECT_EQ(CurrentSeasonNumber(*db), 1);
    db->Execute("CREATE TABLE [LeagueSeason] (SeasonNumber INTEGER)");
    EXPECT_EQ(CurrentSeasonNumber(*db), 1);
    db->Execute("INSERT INTO [LeagueSeason] VALUES (3)");
    EXPECT_EQ(CurrentSeasonNumber(*db), 3);
}

// Each player takes the team name from its side's "name"; figures missing from a player's entry
// read as defaults.
TEST(MatchReportPlayers, EachSidesPlayersAreReadFromTheReport) {
    const std::string json =
        R"({"seed": 1, "home": {"name": "A", "score": 7, "players": [{"number": 12, "name": "Q B", )"
        R"("position": "QB", "pass_att": 3, "pass_yards": 41}, {"number": 80, "name": "W R", "rec_yards": 41}]},)"
        R"( "visitors": {"name": "B", "score": 0, "players": []}})";
    // The report's players come back on the result's Home and Visitors in the report's order.
    const LeagueMatchResult r = ReadMatchReport(json);
    ASSERT_TRUE(r.Played) << r.Error;
    ASSERT_EQ(r.Home.Players.size(), 2u);
    EXPECT_EQ(r.Home.Players[0].TeamName, "A");
    EXPECT_EQ(r.Home.Players[0].PassAtt, 3);
    EXPECT_EQ(r.Home.Players[1].RecYards, 41);
    EXPECT_TRUE(r.Visitors.Players.empty());
    // An array of anything but objects is not a match report.
    EXPECT_FALSE(ReadMatchReport(R"({"home": {"name": "A", "score": 1, "players": [1, 2]}})").Played);
}

} // namespace
} // namespace torq::league
