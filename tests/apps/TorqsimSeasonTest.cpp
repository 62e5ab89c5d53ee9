// torqsim's league commands on a copy of the program folder's league: "season --week" plays
// the current week through child matches and moves on, "season" plays every remaining week and
// the playoffs and names the champion, "league --report" shows standings and champions, and
// "match --league-week" refuses a game that is played or of another week.
#include "game/league/Playoffs.h"
#include "game/league/SeasonTables.h"
#include "game/league/Standings.h"
#include "platform/Database.h"
#include "platform/Process.h"
#include "support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path ProgramDir = TORQ_PROGRAM_DIR;

class TorqsimSeason : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ProgramDir / "99 Torq.lge")) GTEST_SKIP() << "no league in " << ProgramDir;
        folder_.emplace("season-run");
        folder_->UseAsHome(); // the children read this folder's league
        home_ = folder_->Home();
    }
    int Sim(const std::vector<std::string>& args, std::string* out) {
        return platform::RunProgram((ProgramDir / "torqsim").string(), args, out);
    }
    int64_t Number(const std::string& sql) {
        return platform::Database::Open((home_ / "99 Torq.lge").string())
            ->Query(sql)
            .Field(size_t{0})
            .AsInteger();
    }
    std::optional<torq::testing::ScratchProgramFolder> folder_;
    fs::path home_;
};

TEST_F(TorqsimSeason, WeekPlaysEveryGameOfTheCurrentWeekOnceAndMovesOn) {
    std::string out;
    ASSERT_EQ(Sim({"season", "--week", "--seed", "7", "--league", "99 Torq"}, &out), 0) << out;
    EXPECT_EQ(Number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 2);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] = 1 AND [Played] = 0"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] > 1 AND [Played] <> 0"), 0);
    const int64_t games = Number("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] = 1");
    EXPECT_EQ(Number("SELECT sum([W] + [L] + [T]) FROM [Teams]"), 2 * games);
    EXPECT_EQ(Number("SELECT sum([StatsPointsFor]) FROM [Teams]"),
              Number("SELECT sum([HScore] + [VScore]) FROM [Schedule]"));
    EXPECT_NE(out.find("week 1 is complete; week 2 is the current week"), std::string::npos) << out;

    // A game of week 1 again, and a game of week 3: both refused, nothing written.
    const int64_t points = Number("SELECT sum([P]) FROM [Teams]");
    for (const char* week : {"1", "3"}) {
        std::string refused;
        EXPECT_EQ(
            Sim({"match", "--home", week == std::string("1") ? "Calgary Chinooks" : "Quebec Citadelles",
                 "--visitors", week == std::string("1") ? "St. John's Whalers" : "Victoria Tidebreakers",
                 "--league-week", week, "--json"},
                &refused),
            1)
            << refused;
        EXPECT_EQ(refused, "") << "no report for a refused game";
    }
    EXPECT_EQ(Number("SELECT sum([P]) FROM [Teams]"), points);
}

TEST_F(TorqsimSeason, WithoutWeekEveryRemainingWeekIsPlayed) {
    // A short season: weeks 1 and 2 only, then the playoffs' three weeks.
    platform::Database::Open((home_ / "99 Torq.lge").string())
        ->Execute("DELETE FROM [Schedule] WHERE [WeekNumber] > 2");
    std::string out;
    ASSERT_EQ(Sim({"season", "--seed", "11"}, &out), 0) << out;
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [Played] = 0"), 0);
    EXPECT_EQ(Number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 5) << "the championship's week stays";
    EXPECT_EQ(Number("SELECT sum([W] + [L] + [T]) FROM [Teams]"),
              2 * Number("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] <= 2"));
    EXPECT_NE(out.find("champion of season 1: "), std::string::npos) << out;
}

// The shipped league's whole season, then its playoffs: the standings add up game by game,
// every round follows the standings and the round before, no playoff game is level, and the
// champion is named by season and by "league --report".
TEST_F(TorqsimSeason, AWholeSeasonEndsWithThePlayoffsAndAChampion) {
    std::string out;
    ASSERT_EQ(Sim({"season", "--seed", "5"}, &out), 0) << out;
    platform::DatabasePtr db = platform::Database::Open((home_ / "99 Torq.lge").string());
    auto number = [&](const std::string& sql, const platform::Params& p = {}) {
        return db->Query(sql, p).Field(size_t{0}).AsInteger();
    };
    EXPECT_EQ(number("SELECT count(*) FROM [Schedule] WHERE [Played] = 0"), 0);
    EXPECT_EQ(number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 21);

    // Each team's row holds its regular-season games, and only those.
    for (platform::Recordset t = db->Query("SELECT * FROM [Teams]"); !t.EndOfFile(); t.MoveNext()) {
        const std::string team = t.Field("TeamName").AsText();
        SCOPED_TRACE(team);
        const platform::Params p = {team, team};
        const std::string regular = " FROM [Schedule] WHERE [WeekNumber] <= 18 AND ";
        EXPECT_EQ(t.Field("StatsPointsFor").AsInteger(),
                  number("SELECT sum(CASE WHEN [HomeTeam] = ? THEN [HScore] ELSE [VScore] END)" + regular +
                             "(? IN ([HomeTeam], [VisitingTeam]))",
                         p));
        EXPECT_EQ(t.Field("StatsPointsAgainst").AsInteger(),
                  number("SELECT sum(CASE WHEN [HomeTeam] = ? THEN [VScore] ELSE [HScore] END)" + regular +
                             "(? IN ([HomeTeam], [VisitingTeam]))",
                         p));
        EXPECT_EQ(t.Field("W").AsInteger() + t.Field("L").AsInteger() + t.Field("T").AsInteger(), 16);
    }

    // The rounds: week 19 second hosts third, week 20 first hosts the semi-final's winner,
    // week 21 the two division winners; the winner of week 21 is the champion.
    std::map<std::string, std::vector<std::string>> order;
    for (const std::string& division : torq::league::DivisionNames(*db))
        for (const torq::league::StandingsLine& l : torq::league::DivisionStandingsInOrder(*db, division))
            order[division].push_back(l.Team);
    std::map<std::string, std::string> semiWinner, divisionWinner;
    std::string champion;
    for (const torq::league::PlayoffGame& g : torq::league::CurrentPlayoffGames(*db)) {
        SCOPED_TRACE(g.Visitors + " at " + g.Home);
        EXPECT_TRUE(g.Played);
        EXPECT_NE(g.HomeScore, g.VisitorsScore) << "a playoff game is never level";
        if (g.Round == torq::league::kSemiFinal) {
            EXPECT_EQ(g.Week, 19);
            EXPECT_EQ(g.Home, order[g.Division].at(1));
            EXPECT_EQ(g.Visitors, order[g.Division].at(2));
            semiWinner[g.Division] = g.Winner();
        } else if (g.Round == torq::league::kFinal) {
            EXPECT_EQ(g.Week, 20);
            EXPECT_EQ(g.Home, order[g.Division].at(0));
            EXPECT_EQ(g.Visitors, semiWinner[g.Division]);
            divisionWinner[g.Division] = g.Winner();
        } else {
            EXPECT_EQ(g.Week, 21);
            EXPECT_EQ(std::set<std::string>({g.Home, g.Visitors}),
                      std::set<std::string>({divisionWinner["East"], divisionWinner["West"]}));
            champion = g.Winner();
        }
    }
    EXPECT_EQ(semiWinner.size(), 2u);
    EXPECT_EQ(divisionWinner.size(), 2u);
    ASSERT_FALSE(champion.empty());
    EXPECT_NE(out.find("champion of season 1: " + champion + " wins The Northern Lights Cup"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("week 21 (The Northern Lights Cup): "), std::string::npos) << out;

    std::string report;
    ASSERT_EQ(Sim({"league", "--report", "--league", "99 Torq"}, &report), 0) << report;
    EXPECT_NE(report.find("season 1: " + champion + " (The Northern Lights Cup"), std::string::npos)
        << report;
    EXPECT_NE(report.find("West Division"), std::string::npos) << report;
    std::string json;
    ASSERT_EQ(Sim({"league", "--report", "--json"}, &json), 0) << json;
    EXPECT_NE(json.find("\"champions\": [{\"season\": 1, \"team\": \"" + champion + "\""), std::string::npos)
        << json;
    // The report's leading passer is the season's: the most passing yards of any player.
    const int64_t mostYards =
        Number("SELECT max(y) FROM (SELECT sum([PassYards]) AS y FROM [PlayerGameStats] WHERE [Season] = 1 "
               "GROUP BY [TeamName], [PlayerNumber], [PlayerName])");
    EXPECT_GT(mostYards, 0);
    const size_t passing = json.find("\"leaders\": {\"season\": 1, \"passing\": [{");
    ASSERT_NE(passing, std::string::npos) << json;
    EXPECT_EQ(json.find("\"pass_yards\": ", passing),
              json.find("\"pass_yards\": " + std::to_string(mostYards), passing))
        << json.substr(passing, 400);
    EXPECT_NE(report.find("Leaders of season 1"), std::string::npos) << report;

    // Nothing is left to play; a second run plays nothing and names the same champion.
    std::string again;
    ASSERT_EQ(Sim({"season"}, &again), 0) << again;
    EXPECT_EQ(again.find("week "), std::string::npos) << again;
    EXPECT_NE(again.find("champion of season 1: " + champion), std::string::npos) << again;
}

// A figure of one side ("home" or "visitors") in torqsim's match JSON.
int64_t SideFigure(const std::string& json, const std::string& side, const std::string& key) {
    const size_t start = json.find("\"" + side + "\": {");
    const size_t at = json.find("\"" + key + "\": ", start);
    if (start == std::string::npos || at == std::string::npos) ADD_FAILURE() << key << " of " << side;
    return at == std::string::npos ? 0 : std::atoll(json.c_str() + at + key.size() + 4);
}

// Week 1 decided game by game through "match --league-week": the last result moves the league
// on; every game is played on its home team's field; the team rows add up each match's own
// sacks, interceptions and yards.
TEST_F(TorqsimSeason, LeagueMatchesOneByOneWriteTheirFiguresAndMoveTheWeek) {
    struct Game {
        const char *home, *visitors, *field;
    };
    const Game week1[] = {{"Calgary Chinooks", "St. John's Whalers", "TurfField.bmp"},
                          {"Quebec Citadelles", "Edmonton Northstars", "SnowField.bmp"},
                          {"Saskatoon Harvesters", "Ottawa Lumberjacks", "NormalField.bmp"},
                          {"Hamilton Forgemen", "Winnipeg Voyageurs", "TurfField.bmp"}};
    struct Sums {
        int64_t sacksFor = 0, sacksAgainst = 0, interceptionsFor = 0, interceptionsAgainst = 0, yardsFor = 0,
                yardsAgainst = 0;
    };
    std::map<std::string, Sums> expected;
    int64_t sacks = 0, interceptions = 0;
    int n = 0;
    for (const Game& g : week1) {
        SCOPED_TRACE(g.home);
        EXPECT_EQ(Number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 1) << "a game of week 1 is open";
        std::string json;
        ASSERT_EQ(Sim({"match", "--home", g.home, "--visitors", g.visitors, "--league-week", "1", "--json",
                       "--seed", std::to_string(31 + n++)},
                      &json),
                  0)
            << json;
        EXPECT_NE(json.find(std::string("\"field\": \"") + g.field + "\""), std::string::npos) << json;
        for (const char* side : {"home", "visitors"}) {
            const char* other = side == std::string("home") ? "visitors" : "home";
            Sums& t = expected[side == std::string("home") ? g.home : g.visitors];
            // A side's "sacks" and "interceptions" are its own passer's losses: the other
            // team's sacks and interceptions made.
            t.sacksAgainst += SideFigure(json, side, "sacks");
            t.sacksFor += SideFigure(json, other, "sacks");
            t.interceptionsAgainst += SideFigure(json, side, "interceptions");
            t.interceptionsFor += SideFigure(json, other, "interceptions");
            t.yardsFor += SideFigure(json, side, "pass_yards") + SideFigure(json, side, "rush_yards");
            t.yardsAgainst += SideFigure(json, other, "pass_yards") + SideFigure(json, other, "rush_yards");
            sacks += SideFigure(json, side, "sacks");
            interceptions += SideFigure(json, side, "interceptions");
        }
    }
    EXPECT_EQ(Number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 2) << "the week's last result moved it";
    // A quick match at Quebec is not a league game: it keeps the field the settings hold
    // (artificial turf unless one is chosen).
    std::string quick;
    ASSERT_EQ(Sim({"match", "--home", "Quebec Citadelles", "--visitors", "Edmonton Northstars", "--json",
                   "--quarter-minutes", "1"},
                  &quick),
              0)
        << quick;
    EXPECT_NE(quick.find("\"field\": \"TurfField.bmp\""), std::string::npos) << quick;
    EXPECT_GT(sacks + interceptions, 0) << "four matches without a sack or an interception prove nothing";
    for (const auto& [team, t] : expected) {
        SCOPED_TRACE(team);
        auto column = [&](const char* name) {
            return platform::Database::Open((home_ / "99 Torq.lge").string())
                ->Query(std::string("SELECT [") + name + "] FROM [Teams] WHERE [TeamName] = ?", {team})
                .Field(size_t{0})
                .AsInteger();
        };
        EXPECT_EQ(column("StatsSacksFor"), t.sacksFor);
        EXPECT_EQ(column("StatsSacksAgainst"), t.sacksAgainst);
        EXPECT_EQ(column("StatsInterceptionsFor"), t.interceptionsFor);
        EXPECT_EQ(column("StatsInterceptionsAgainst"), t.interceptionsAgainst);
        EXPECT_EQ(column("StatsTotalYardsFor"), t.yardsFor);
        EXPECT_EQ(column("StatsTotalYardsAgainst"), t.yardsAgainst);
    }
}

// The same week-1 game, as a regular game and as a playoff game, under "End in Tie" with
// one-minute quarters: seeds whose game is level after regulation. The regular game ends in a
// tie; the playoff game plays further periods until one side leads, and only its schedule row
// is written.
TEST_F(TorqsimSeason, APlayoffGameLevelAfterRegulationPlaysOnUntilOneSideLeads) {
    const fs::path league = home_ / "99 Torq.lge";
    auto play = [&](uint32_t seed, bool playoff, std::string* json) {
        fs::copy_file(ProgramDir / "99 Torq.lge", league, fs::copy_options::overwrite_existing);
        if (playoff) {
            platform::DatabasePtr db = platform::Database::Open(league.string());
            torq::league::EnsureSeasonTables(*db);
            db->Execute("INSERT INTO [PlayoffGames] VALUES (1, 1, 'Calgary Chinooks', 'St. John''s Whalers', "
                        "'Final', 'West')");
        }
        return Sim({"match", "--home", "Calgary Chinooks", "--visitors", "St. John's Whalers",
                    "--league-week", "1", "--seed", std::to_string(seed), "--quarter-minutes", "1",
                    "--tie-resolution", "2", "--json"},
                   json);
    };
    auto quarters = [](const std::string& json) {
        const size_t at = json.find("\"quarters\": ");
        return at == std::string::npos ? 0 : std::atoi(json.c_str() + at + 12);
    };
    for (uint32_t seed : {4u, 10u}) {
        SCOPED_TRACE(seed);
        std::string regular, playoff;
        ASSERT_EQ(play(seed, false, &regular), 0) << regular;
        EXPECT_EQ(quarters(regular), 4);
        EXPECT_EQ(SideFigure(regular, "home", "score"), SideFigure(regular, "visitors", "score")) << regular;

        ASSERT_EQ(play(seed, true, &playoff), 0) << playoff;
        EXPECT_GT(quarters(playoff), 4) << playoff;
        const int64_t home = SideFigure(playoff, "home", "score"),
                      visitors = SideFigure(playoff, "visitors", "score");
        EXPECT_NE(home, visitors) << playoff;
        EXPECT_EQ(Number("SELECT [HScore] FROM [Schedule] WHERE [WeekNumber] = 1 AND [HomeTeam] = "
                         "'Calgary Chinooks' AND [Played] <> 0"),
                  home);
        EXPECT_EQ(Number("SELECT sum([W] + [L] + [T] + [StatsPointsFor]) FROM [Teams]"), 0)
            << "the standings are the regular season's";
    }
}

// A playoff game nobody can win (every play file cut to nothing, so nobody scores) still ends:
// after the last overtime period allowed it ends undecided, the league refuses its level
// result, torqsim says so and nothing is written.
TEST_F(TorqsimSeason, APlayoffGameNobodyCanWinEndsUndecidedAndWritesNothing) {
    const fs::path plays = home_ / "Plays";
    fs::remove(plays);
    fs::copy(ProgramDir / "Plays", plays, fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(plays))
        if (entry.path().extension() == ".ply") fs::resize_file(entry.path(), 0);
    {
        platform::DatabasePtr db = platform::Database::Open((home_ / "99 Torq.lge").string());
        torq::league::EnsureSeasonTables(*db);
        db->Execute("INSERT INTO [PlayoffGames] VALUES (1, 1, 'Calgary Chinooks', 'St. John''s Whalers', "
                    "'Final', 'West')");
    }
    std::string out;
    EXPECT_NE(Sim({"match", "--home", "Calgary Chinooks", "--visitors", "St. John's Whalers", "--league-week",
                   "1", "--seed", "5", "--quarter-minutes", "1", "--json", "--time-limit", "120"},
                  &out),
              0)
        << out;
    std::ifstream logFile(home_ / "LogFile.txt");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("overtime periods: the playoff game ends undecided and is not written."),
              std::string::npos)
        << log;
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [Played] <> 0"), 0);
    EXPECT_EQ(Number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 1);
}

// A week played through child matches keeps each game's two box scores, matching its score,
// and player lines that add up to them: passers' yards to the team's passing yards, carriers'
// to its rushing, catches and receivers' yards to its completions and passing yards. Rows left
// by a team the league no longer has change nothing.
TEST_F(TorqsimSeason, AWeekKeepsBoxScoresAndPlayerLinesThatAddUp) {
    {
        platform::DatabasePtr league = platform::Database::Open((home_ / "99 Torq.lge").string());
        league->Execute(
            "CREATE TABLE [PlayerGameStats] ([Season] INTEGER NOT NULL, [WeekNumber] INTEGER NOT "
            "NULL, [TeamName] TEXT NOT NULL, [PlayerNumber] INTEGER NOT NULL, [PlayerName] TEXT NOT "
            "NULL, [Position] TEXT, [PassAtt] INTEGER, [PassComp] INTEGER, [PassYards] INTEGER, "
            "[PassTD] INTEGER, [PassInt] INTEGER, [RushAtt] INTEGER, [RushYards] INTEGER, [RushTD] "
            "INTEGER, [Receptions] INTEGER, [RecYards] INTEGER, [RecTD] INTEGER, [Tackles] "
            "INTEGER, [Sacks] INTEGER, [Interceptions] INTEGER, PRIMARY KEY ([Season], "
            "[WeekNumber], [TeamName], [PlayerNumber], [PlayerName]))");
        league->Execute(
            "INSERT INTO [PlayerGameStats] ([Season], [WeekNumber], [TeamName], [PlayerNumber], "
            "[PlayerName], [PassAtt], [PassYards]) VALUES (1, 1, 'Truro Bygones', 9, 'Long Gone', "
            "50, 999)");
    }
    std::string out;
    ASSERT_EQ(Sim({"season", "--week", "--seed", "5"}, &out), 0) << out;
    const int64_t games = Number("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] = 1");
    ASSERT_EQ(
        Number("SELECT count(*) FROM [BoxScores] WHERE [Season] = 1 AND [WeekNumber] = 1 AND [FastSim] = 0"),
        2 * games);
    // Each box score's score is the schedule's.
    EXPECT_EQ(
        Number("SELECT count(*) FROM [BoxScores] b JOIN [Schedule] s ON s.[WeekNumber] = b.[WeekNumber] "
               "AND s.[HomeTeam] = b.[HomeTeam] WHERE b.[Score] = CASE WHEN b.[IsHome] <> 0 THEN "
               "s.[HScore] ELSE s.[VScore] END"),
        2 * games);
    const std::string players =
        "(SELECT coalesce(sum(p.[%s]), 0) FROM [PlayerGameStats] p WHERE p.[Season] = "
        "b.[Season] AND p.[WeekNumber] = b.[WeekNumber] AND p.[TeamName] = b.[TeamName])";
    auto sum = [&](const char* column) {
        std::string sql = players;
        return sql.replace(sql.find("%s"), 2, column);
    };
    struct Check {
        const char *team, *player;
    };
    for (Check c :
         {Check{"PassAtt", "PassAtt"}, Check{"PassComp", "PassComp"}, Check{"PassYards", "PassYards"},
          Check{"RushAtt", "RushAtt"}, Check{"RushYards", "RushYards"}, Check{"PassComp", "Receptions"},
          Check{"PassYards", "RecYards"}}) {
        SCOPED_TRACE(std::string(c.team) + " against the players' " + c.player);
        EXPECT_EQ(Number(std::string("SELECT count(*) FROM [BoxScores] b WHERE b.[") + c.team + "] <> " +
                         sum(c.player)),
                  0);
    }
    // A side's sacks and interceptions suffered are the other side's defenders' sacks and picks.
    for (const char* column : {"Sacks", "Interceptions"}) {
        SCOPED_TRACE(column);
        const std::string other =
            "(SELECT coalesce(sum(p.[" + std::string(column) +
            "]), 0) FROM [PlayerGameStats] p JOIN [BoxScores] o ON o.[Season] = "
            "b.[Season] AND o.[WeekNumber] = b.[WeekNumber] AND o.[HomeTeam] = b.[HomeTeam] "
            "AND o.[TeamName] <> b.[TeamName] WHERE p.[Season] = o.[Season] AND "
            "p.[WeekNumber] = o.[WeekNumber] AND p.[TeamName] = o.[TeamName])";
        EXPECT_EQ(
            Number("SELECT count(*) FROM [BoxScores] b WHERE b.[" + std::string(column) + "] <> " + other),
            0);
    }
    // Figures that prove something: yards were gained and tackles made.
    EXPECT_GT(Number("SELECT sum([PassYards]) FROM [BoxScores]"), 0);
    EXPECT_GT(Number("SELECT sum([RushYards]) FROM [BoxScores]"), 0);
    EXPECT_GT(Number("SELECT sum([Tackles]) FROM [PlayerGameStats]"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM [PlayerGameStats] WHERE [TeamName] = 'Truro Bygones'"), 1)
        << "nothing stored is lost";
}

} // namespace
