// torqsim's league commands on a copy of the program folder's league: "season --week" plays
// the current week through child matches and moves on, "season" plays every remaining week,
// and "match --league-week" refuses a game that is played or of another week.
#include "platform/Database.h"
#include "platform/Process.h"
#include "support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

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
    // A short season: weeks 1 and 2 only.
    platform::Database::Open((home_ / "99 Torq.lge").string())
        ->Execute("DELETE FROM [Schedule] WHERE [WeekNumber] > 2");
    std::string out;
    ASSERT_EQ(Sim({"season", "--seed", "11"}, &out), 0) << out;
    EXPECT_EQ(Number("SELECT count(*) FROM [Schedule] WHERE [Played] = 0"), 0);
    EXPECT_EQ(Number("SELECT [CurrentWeekOfSchedule] FROM [League]"), 2) << "the last week stays current";
    EXPECT_EQ(Number("SELECT sum([W] + [L] + [T]) FROM [Teams]"),
              2 * Number("SELECT count(*) FROM [Schedule]"));
    EXPECT_NE(out.find("the season is over"), std::string::npos) << out;
    // Asked again, there is nothing to play and it says so.
    ASSERT_EQ(Sim({"season", "--week"}, &out), 0) << out;
    EXPECT_EQ(out, "the season is over: every game of the schedule has been played\n");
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

} // namespace
