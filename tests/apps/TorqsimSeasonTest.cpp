// torqsim's league commands on a copy of the program folder's league: "season --week" plays
// the current week through child matches and moves on, "season" plays every remaining week,
// and "match --league-week" refuses a game that is played or of another week.
#include "platform/Database.h"
#include "platform/Process.h"
#include "support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
}

} // namespace
