// A week at a time on a small league made by the test: every open game decided once through
// the given player, the week moved on only when it is complete, and weeks without games
// skipped.
#include "game/league/LeagueStatements.h"
#include "game/league/Season.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <fstream>
#include <unistd.h>

namespace torq::league {
namespace {

const char* const kTeams[] = {"St. John's Whalers", "Halifax Gales", "Moncton Tides", "Saint John Harbour"};

class Season : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("torq-season-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "Teams");
        for (const char* team : kTeams)
            std::ofstream(folder_ / "Teams" / (std::string(team) + ".ros")) << "roster";
        platform::SetProgramFolder(folder_.string());

        db = platform::Database::InMemory();
        db->Execute("CREATE TABLE [League] (CurrentWeekOfSchedule INTEGER)");
        db->Execute("INSERT INTO [League] VALUES (1)");
        db->Execute(
            "CREATE TABLE [Teams] (TeamName TEXT, W INTEGER, L INTEGER, T INTEGER, P INTEGER, "
            "StatsPointsFor INTEGER, StatsPointsAgainst INTEGER, StatsPassAttempts INTEGER, "
            "StatsPassCompletions INTEGER, StatsRushingAttempts INTEGER, StatsRushingYards INTEGER, "
            "StatsSacksFor INTEGER, StatsSacksAgainst INTEGER, StatsInterceptionsFor INTEGER, "
            "StatsInterceptionsAgainst INTEGER, StatsTotalYardsFor INTEGER, StatsTotalYardsAgainst INTEGER)");
        for (const char* team : kTeams)
            db->Execute("INSERT INTO [Teams] (TeamName, W, L, T, P) VALUES (?, 0, 0, 0, 0)", {team});
        db->Execute("CREATE TABLE [Schedule] (WeekNumber INTEGER, VisitingTeam TEXT, VScore INTEGER, "
                    "HomeTeam TEXT, HScore INTEGER, Played INTEGER)");
        // Week 1 has a game played already; there is no week 3.
        AddGame(1, 1, 0, true);
        AddGame(1, 3, 2, false);
        AddGame(2, 0, 3, false);
        AddGame(2, 2, 1, false);
        AddGame(4, 1, 3, false);
    }
    void TearDown() override {
        platform::SetProgramFolder("");
        std::filesystem::remove_all(folder_);
    }
    void AddGame(int week, int visitors, int home, bool played) {
        db->Execute("INSERT INTO [Schedule] VALUES (?, ?, ?, ?, ?, ?)",
                    {week, kTeams[visitors], played ? 7 : 0, kTeams[home], played ? 14 : 0,
                     platform::Value::Bool(played)});
    }
    // Plays a game by writing a result the way a child torqsim does, home winning 21-10.
    LeagueMatchResult Write(const ScheduledGameRow& g) {
        played.push_back(g.Home);
        GameResult r;
        r.Week = g.Week;
        r.Home = TeamGameTotals{g.Home, 21, 10};
        r.Visitors = TeamGameTotals{g.Visitors, 10, 21};
        WriteGameResult(*db, r);
        LeagueMatchResult m;
        m.Played = true;
        m.Home.Name = g.Home;
        m.Home.Score = 21;
        m.Visitors.Name = g.Visitors;
        m.Visitors.Score = 10;
        return m;
    }
    int64_t Games() { return db->Query("SELECT sum(W + L + T) FROM [Teams]").Field(size_t{0}).AsInteger(); }

    std::filesystem::path folder_;
    platform::DatabasePtr db;
    std::vector<std::string> played;
};

TEST_F(Season, EveryOpenGameOnceThenTheNextWeekWithGames) {
    auto play = [this](const ScheduledGameRow& g) { return Write(g); };
    WeekRun week1 = PlayCurrentWeek(*db, play);
    EXPECT_EQ(played, std::vector<std::string>{kTeams[2]}); // the played game is left alone
    EXPECT_TRUE(week1.Failures.empty());
    EXPECT_TRUE(week1.Advanced);
    EXPECT_EQ(week1.CurrentWeek, 2);

    WeekRun week2 = PlayCurrentWeek(*db, play);
    EXPECT_EQ(week2.Results.size(), 2u);
    EXPECT_EQ(week2.CurrentWeek, 4) << "week 3 has no games";
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 4);

    // The last week: played, and the league stays on it.
    WeekRun week4 = PlayCurrentWeek(*db, play);
    EXPECT_EQ(week4.Results.size(), 1u);
    EXPECT_FALSE(week4.Advanced);
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 4);
    EXPECT_EQ(Games(), 2 * 4); // four games decided, two teams each
    EXPECT_TRUE(PlayCurrentWeek(*db, play).Results.empty());
    EXPECT_EQ(Games(), 8);
}

TEST_F(Season, AWeekWithAGameLeftStaysTheCurrentWeek) {
    db->Execute("UPDATE [League] SET CurrentWeekOfSchedule = 2");
    int calls = 0;
    WeekRun run = PlayCurrentWeek(*db, [&](const ScheduledGameRow& g) {
        if (++calls == 1) return Write(g);
        LeagueMatchResult failed;
        failed.Error = "The match engine (torqsim) ended with code 1.";
        return failed;
    });
    ASSERT_EQ(run.Failures.size(), 1u);
    EXPECT_NE(run.Failures[0].find("Halifax Gales"), std::string::npos) << run.Failures[0];
    EXPECT_FALSE(run.Advanced);
    EXPECT_EQ(CurrentWeekOfSchedule(*db), 2);
    EXPECT_FALSE(AdvanceWeekIfComplete(*db));

    // The next run plays only the game left, then moves on.
    played.clear();
    run = PlayCurrentWeek(*db, [this](const ScheduledGameRow& g) { return Write(g); });
    EXPECT_EQ(played, std::vector<std::string>{kTeams[1]});
    EXPECT_EQ(run.CurrentWeek, 4);
}

// Games decided together: each is set up on the calling thread in the schedule's order, at
// most `together` run at once, the results keep the schedule's order, and the last result
// still moves the week on. (Each child writes through its own connection; here one lock
// stands for that.)
// The window that plays a week keeps repainting: it is told on its own thread, while the games
// run, how many are decided and which is the first still being played.
TEST_F(Season, GamesDecidedTogetherAreSetUpInOrderAndRunAtMostSoManyAtOnce) {
    db->Execute("UPDATE [League] SET CurrentWeekOfSchedule = 2");
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::string> prepared;
    std::mutex write;
    std::atomic<int> running{0}, most{0};
    auto prepare = [&](const ScheduledGameRow& g) -> std::function<LeagueMatchResult()> {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        prepared.push_back(g.Home);
        return [&, g] {
            const int now = ++running;
            int seen = most.load();
            while (now > seen && !most.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3 * WaitingTickMs));
            LeagueMatchResult r;
            {
                std::lock_guard<std::mutex> lock(write);
                r = Write(g);
            }
            --running;
            return r;
        };
    };
    const std::vector<ScheduledGameRow> week = WeekGames(*db, 2);
    ASSERT_EQ(week.size(), 2u);
    for (int together : {2, 1}) {
        SCOPED_TRACE(together);
        db->Execute("UPDATE [League] SET CurrentWeekOfSchedule = 2");
        db->Execute("UPDATE [Schedule] SET Played = 0 WHERE WeekNumber = 2");
        prepared.clear();
        most = 0;
        std::vector<std::pair<int, std::string>> told;
        auto waiting = [&](int decided, int count, const ScheduledGameRow& deciding) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            EXPECT_EQ(count, 2);
            told.emplace_back(decided, deciding.Home);
        };
        const WeekRun run = PlayCurrentWeekTogether(*db, prepare, together, waiting);
        ASSERT_EQ(run.Results.size(), week.size());
        EXPECT_EQ(most.load(), together) << "two games of three ticks overlap when they may";
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), std::make_pair(0, week[0].Home));
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end())) << "the count of decided games only grows";
        for (size_t i = 0; i < week.size(); ++i) {
            EXPECT_EQ(prepared[i], week[i].Home);
            EXPECT_EQ(run.Results[i].Home.Name, week[i].Home) << "the schedule's order";
        }
        EXPECT_EQ(run.CurrentWeek, 4);
    }
}

} // namespace
} // namespace torq::league
