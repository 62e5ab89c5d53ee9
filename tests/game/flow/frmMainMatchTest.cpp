// Whole headless matches between computer teams, and the rules of the match window that carry
// numbers: the one-second tick with its negative seconds and quarter changes, the end of
// regulation by TieGameResolution.
#include "game/field/clsTorqTeam.h"
#include "game/flow/MatchRunner.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMain.h"
#include "game/core/modTorqFootball.h"
#include "game/input/clsDirectInput.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Events.h"
#include "platform/Files.h"

#include "support/HeadlessProgram.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace torq {
namespace {

class MatchTest : public ::testing::Test {
protected:
    void SetUp() override { torq::testing::StartHeadlessOnProgramFolder(); }
    void TearDown() override {
        torq::testing::StopHeadlessOnProgramFolder();
        LeagueDatabase.reset();
    }

    static MatchRunOptions Short(uint32_t seed) {
        MatchRunOptions o;
        o.Home = "Calgary Chinooks";
        o.Visitors = "St. John's Whalers";
        o.Seed = seed;
        o.QuarterMinutes = 2;
        return o;
    }
};

// Watches the situation at every yield of the match: downs stay 1 to 3 (0 only right after a
// kick return), and a new series starts with 10 to go.
struct DownWatcher {
    platform::Timer timer;
    int16_t lastDown = -1;
    int16_t lastOffence = 0;
    int badDowns = 0, badResets = 0, samples = 0;

    void Attach(MatchRunOptions& o) {
        o.Prepare = [this](frmMain&) {
            timer.SetInterval(1);
            timer.OnTimer = [this] { Sample(); };
            timer.SetEnabled(true);
        };
    }
    void Sample() {
        const clsGameInfo& g = GameInfo();
        if (g.Quarter == 0) return;
        ++samples;
        if (g.Down < 0 || g.Down > 3) ++badDowns;
        if (g.Down == 1 && lastDown > 1 && OffenseTeam == lastOffence && g.YardsToGo != 10) ++badResets;
        lastDown = g.Down;
        lastOffence = OffenseTeam;
    }
};

TEST_F(MatchTest, WholeMatchesEndWithScoresThatAddUpAndDownsInRange) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MatchRunOptions o = Short(seed);
        DownWatcher watch;
        watch.Attach(o);
        const MatchReport r = RunMatch(o);
        ASSERT_TRUE(r.Played) << r.Error;
        // Four two-minute quarters, then five-minute periods while the scores are level.
        EXPECT_GE(r.Quarters, 4);
        EXPECT_EQ(r.GameSeconds, 4 * 2 * 60 + (r.Quarters - 4) * 5 * 60);
        EXPECT_EQ(r.Home.Score, r.Home.PointsFromEvents);
        EXPECT_EQ(r.Visitors.Score, r.Visitors.PointsFromEvents);
        EXPECT_EQ(r.Home.Score, 6 * r.Home.Touchdowns + r.Home.ConvertsKick + 2 * r.Home.ConvertsPlay +
                                    3 * r.Home.FieldGoals + r.Home.Singles);
        EXPECT_NE(r.Home.Score, r.Visitors.Score) << "tied matches are played on in five-minute periods";
        EXPECT_GT(r.Plays, 10);
        EXPECT_GT(watch.samples, 100);
        EXPECT_EQ(watch.badDowns, 0);
        EXPECT_EQ(watch.badResets, 0);
        EXPECT_GT(r.Home.RushAtt + r.Home.PassAtt + r.Visitors.RushAtt + r.Visitors.PassAtt, 0);
    }
}

TEST_F(MatchTest, SameSeedGivesTheSameMatchWithAndWithoutDrawing) {
    const std::string first = MatchReportJson(RunMatch(Short(11)));
    platform::Shutdown();
    SetUp();
    const std::string second = MatchReportJson(RunMatch(Short(11)));
    EXPECT_EQ(first, second);
    platform::Shutdown();
    SetUp();
    MatchRunOptions drawn = Short(11);
    drawn.Draw = true;
    EXPECT_EQ(first, MatchReportJson(RunMatch(drawn)));
}

TEST_F(MatchTest, LeagueMatchWritesItsRowAndBothTeamsOnce) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("torq-match-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path league = dir / "League.lge";
    std::filesystem::copy_file(std::string(TORQ_PROGRAM_DIR) + "/99 Torq.lge", league,
                               std::filesystem::copy_options::overwrite_existing);
    auto games = [&](const std::string& team) {
        auto db = platform::Database::Open(league.string());
        auto rs = db->Query("select coalesce(W,0)+coalesce(L,0)+coalesce(T,0) from Teams where TeamName = ?",
                            {platform::Value(team)});
        return rs.Field(size_t{0}).AsInteger();
    };
    const auto homeBefore = games("Calgary Chinooks"), visitorsBefore = games("St. John's Whalers");

    MatchRunOptions o = Short(5);
    o.League = (dir / "League").string();
    o.LeagueGame = true;
    o.Week = 1;
    const MatchReport r = RunMatch(o);
    ASSERT_TRUE(r.Played) << r.Error;
    EXPECT_TRUE(r.ResultWritten);
    LeagueDatabase.reset();

    auto db = platform::Database::Open(league.string());
    auto row = db->Query("select HScore, VScore, Played from Schedule where WeekNumber = 1 and HomeTeam = ?",
                         {platform::Value(std::string("Calgary Chinooks"))});
    ASSERT_FALSE(row.EndOfFile());
    EXPECT_EQ(row.Field("HScore").AsInteger(), r.Home.Score);
    EXPECT_EQ(row.Field("VScore").AsInteger(), r.Visitors.Score);
    EXPECT_TRUE(row.Field("Played").AsBool());
    db.reset();
    EXPECT_EQ(games("Calgary Chinooks"), homeBefore + 1);
    EXPECT_EQ(games("St. John's Whalers"), visitorsBefore + 1);
    std::filesystem::remove_all(dir);
}

TEST_F(MatchTest, AnUnknownTeamIsReportedWithoutAMatch) {
    MatchRunOptions o = Short(1);
    o.Home = "Nowhere Nobodies";
    const MatchReport r = RunMatch(o);
    EXPECT_FALSE(r.Played);
    EXPECT_NE(r.Error.find("Nowhere Nobodies"), std::string::npos);
}

// Holds the scores level while the last down of regulation finishes, so that the tie rule
// decides, and notes every change of the scores in overtime with the plays run by then.
struct LevelAtFullTime {
    platform::Timer timer;
    frmMain* form = nullptr;
    int32_t lastTotal = -1;
    std::vector<std::pair<int32_t, int32_t>> overtimeScores; // (points scored, plays run by then)

    void Attach(MatchRunOptions& o) {
        o.Prepare = [this](frmMain& f) {
            form = &f;
            timer.SetInterval(1);
            timer.OnTimer = [this] { Sample(); };
            timer.SetEnabled(true);
        };
    }
    void Sample() {
        const clsGameInfo& g = GameInfo();
        if (g.Quarter == 5 && form->QuarterSeen == 4) Teams(2).Score = Teams(1).Score;
        if (form->QuarterSeen < 5) return;
        const int32_t total = Teams(1).Score + Teams(2).Score;
        if (lastTotal >= 0 && total != lastTotal)
            overtimeScores.push_back({total - lastTotal, form->Tally.Plays});
        lastTotal = total;
    }
};

TEST_F(MatchTest, SuddenDeathEndsTheMatchAtTheFirstOvertimeScore) {
    MatchRunOptions o = Short(4);
    o.TieGameResolution = TieSuddenDeath;
    LevelAtFullTime watch;
    watch.Attach(o);
    const MatchReport r = RunMatch(o);
    ASSERT_TRUE(r.Played) << r.Error;
    EXPECT_TRUE(GameInfo().GameOver);
    EXPECT_GE(GameInfo().Quarter, 5) << "overtime was played";
    ASSERT_EQ(watch.overtimeScores.size(), 1u) << "one score, and no convert after a touchdown";
    const int32_t points = watch.overtimeScores[0].first;
    EXPECT_TRUE(points == 6 || points == 3 || points == 1) << points;
    EXPECT_EQ(std::abs(r.Home.Score - r.Visitors.Score), points);
    EXPECT_EQ(r.Plays, watch.overtimeScores[0].second) << "no kick-off or down after the score";
    EXPECT_GT(r.GameSeconds, 4 * 2 * 60) << "the seconds of overtime count";
    // The period the score came in counts as played, as its seconds do.
    EXPECT_EQ(r.Quarters, GameInfo().Quarter);
    EXPECT_GT(r.GameSeconds, 4 * 2 * 60 + (r.Quarters - 5) * 5 * 60);
    EXPECT_LE(r.GameSeconds, 4 * 2 * 60 + (r.Quarters - 4) * 5 * 60);
}

// ---- The one-second tick -----------------------------------------------------------------
struct TickCase {
    int16_t quarter, minutes, seconds;
    bool warning;
    int16_t wantQuarter, wantMinutes, wantSeconds;
    bool wantWarning, wantRunning;
    int16_t quarterSeen = 0; // the quarter the match loop has acted on (0: the one ticking)
};

class TickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickTest, SettlesTheGameClock) {
    const TickCase& c = GetParam();
    CreateTeams();
    frmMain form;
    clsGameInfo& g = GameInfo();
    g.QuarterLength = 15;
    g.Quarter = c.quarter;
    g.QuarterMinutes = c.minutes;
    g.QuarterSeconds = c.seconds;
    g.ThreeMinuteWarning = c.warning;
    g.GameClockRunning = true;
    g.PlayClockRunning = false;
    form.QuarterSeen = c.quarterSeen != 0 ? c.quarterSeen : c.quarter;
    form.tmrPlayClock_Timer();
    EXPECT_EQ(g.Quarter, c.wantQuarter);
    EXPECT_EQ(g.QuarterMinutes, c.wantMinutes);
    EXPECT_EQ(g.QuarterSeconds, c.wantSeconds);
    EXPECT_EQ(g.ThreeMinuteWarning, c.wantWarning);
    EXPECT_EQ(g.GameClockRunning, c.wantRunning);
}

INSTANTIATE_TEST_SUITE_P(Clock, TickTest,
                         ::testing::Values(
                             // 0:05 less a 12-second play call: the next tick counts it as the minute used.
                             TickCase{1, 3, -7, false, 1, 2, 59, false, true},
                             // In the last minute the same call ends the quarter; the next starts from 15:00.
                             TickCase{1, 0, -7, false, 2, 15, 0, false, false},
                             // The first tick of a new quarter shows 14:59.
                             TickCase{2, 15, 0, false, 2, 14, 59, false, true},
                             // The warning comes within the last three minutes of the second quarter...
                             TickCase{2, 3, 30, false, 2, 3, 29, true, true},
                             // ...not in the first...
                             TickCase{1, 2, 30, false, 1, 2, 29, false, true},
                             // ...is dropped at the start of the third...
                             TickCase{2, 0, 0, true, 3, 15, 0, false, false},
                             // ...and stays on in overtime.
                             TickCase{5, 2, 0, true, 5, 1, 59, true, true},
                             // A convert after the half ran out takes nothing from the third...
                             TickCase{3, 15, 0, false, 3, 15, 0, false, true, 2},
                             // ...nor from an overtime period; a new second quarter does run.
                             TickCase{5, 5, 0, true, 5, 5, 0, true, true, 4},
                             TickCase{2, 15, 0, false, 2, 14, 59, false, true, 1}));

TEST(PlayClockTick, ATimeCountAbortsTheDownAndResetsThePlayClock) {
    CreateTeams();
    SetUpMatchPlayers();
    frmMain form;
    clsGameInfo& g = GameInfo();
    g.PlayClockSeconds = 20;
    g.PlayClockRunning = true;
    g.GameClockRunning = true;
    g.ThreeMinuteWarning = false;
    g.Quarter = 1;
    g.QuarterMinutes = 10;
    g.Down = 2;
    g.YardsToGo = 7;
    OffenseTeam = 1;
    DefenseTeam = 2;
    form.SetPlayClockTime(1);
    form.tmrPlayClock_Timer();
    EXPECT_EQ(PlayState, psDeadBall);
    EXPECT_TRUE(form.PlayAborted);
    EXPECT_EQ(form.PlayClockTime(), 20);
    EXPECT_FALSE(g.PlayClockRunning);
    EXPECT_FALSE(g.GameClockRunning);
    EXPECT_EQ(g.PenaltyCode, 1);
    EXPECT_EQ(g.YardsToGo, 12);
    EXPECT_EQ(Teams(1).Penalties, 1);
}

// ---- The end of regulation ---------------------------------------------------------------
// Headless with no script: the end-of-match statistics screen has nobody to wait for.
TEST_F(MatchTest, ATiedMatchEndsAfterRegulationUnlessPlayedOn) {
    {
        CreateTeams();
        frmMain form;
        bool ended = false;
        form.MatchEnded = [&](const frmMain&) { ended = true; };
        GameInfo().TieGameResolution = TieEndsInTie;
        GameInfo().GameType = 0;
        GameInfo().GameOver = false;
        GameInfo().Quarter = 5;
        Teams(1).Score = Teams(2).Score = 10;
        EXPECT_THROW(form.ActOnQuarterChange(), MatchOver);
        EXPECT_TRUE(ended);
        EXPECT_TRUE(GameInfo().GameOver);
    }
    CreateTeams();
    frmMain form;
    GameInfo().TieGameResolution = 0;
    GameInfo().GameOver = false;
    GameInfo().Quarter = 5;
    Teams(1).Score = 7;
    Teams(2).Score = 3;
    EXPECT_THROW(form.ActOnQuarterChange(), MatchOver) << "scores apart end the match";
}

} // namespace
} // namespace torq

namespace torq {
namespace {

// ---- The time-out dialog -------------------------------------------------------------------
class TimeOutTest : public ::testing::Test {
protected:
    void StartWithScript(const std::string& text) {
        script_ =
            std::filesystem::temp_directory_path() / ("torq-timeout-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(script_) << text;
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Headless;
        options.ScriptFile = script_.string();
        platform::Start(options);
        CreateTeams();
        for (int team = 1; team <= 2; ++team) {
            SetInputDevice(team, std::make_shared<clsDirectInput>());
            InputDevice(team)->SetDevice(clsDirectInput::Keyboard);
            InputDevice(team)->SetEnabled(true);
        }
    }
    void TearDown() override {
        SetInputDevice(1, nullptr);
        SetInputDevice(2, nullptr);
        platform::Shutdown();
        std::filesystem::remove(script_);
    }
    std::filesystem::path script_;
};

TEST_F(TimeOutTest, ATeamWithoutTimeOutsIsRefusedAndTheDialogWaitsForTheOther) {
    // Button 1 (key 1) is team 1's call, button 2 (key 2) team 2's.
    StartWithScript("wait 200\nkey 1 down\nwait 300\nkey 1 up\nwait 300\nkey 2 down\nwait 300\nkey 2 up\n");
    Teams(1).PlayMode = 1;
    Teams(2).PlayMode = 1;
    Teams(1).TimeOutsLeft = 0;
    Teams(2).TimeOutsLeft = 1;
    frmMain form;
    form.FrameDelay = 20;
    GameInfo().GameClockRunning = true;
    form.TakeTimeOut();
    EXPECT_GE(platform::TickCount(), 800u) << "team 1's press did not close the dialog";
    EXPECT_EQ(Teams(1).TimeOutsLeft, 0);
    EXPECT_EQ(Teams(2).TimeOutsLeft, 0);
    EXPECT_EQ(form.Tally.Team[2].TimeOutsUsed, 1);
    EXPECT_EQ(form.Tally.Team[1].TimeOutsUsed, 0);
    EXPECT_FALSE(GameInfo().GameClockRunning);
}

// A stray T opens the dialog; Esc or T again closes it at once with nothing used, neither
// asking to quit nor opening a second dialog. (Should either happen, the N and the visitors'
// button 2 that follow close what is open, and the checks below fail.)
TEST_F(TimeOutTest, EscOrTClosesTheDialogWithoutATimeOut) {
    for (const char* key : {"Esc", "T"}) {
        SCOPED_TRACE(key);
        StartWithScript(std::string("wait 300\nkey ") + key +
                        " press\nwait 500\nkey N press\nwait 500\nkey 2 press\nwait 600000\n");
        Teams(1).PlayMode = 1;
        Teams(2).PlayMode = 1;
        frmMain form;
        form.FrameDelay = 20;
        platform::SetActiveSink(&form);
        clsGameInfo& g = GameInfo();
        g.GameClockRunning = true;
        g.PlayClockRunning = true;
        form.Form_KeyDown(84); // T
        EXPECT_LT(platform::TickCount(), 700u) << "closed by the key, not by what follows it";
        EXPECT_FALSE(form.TimeOutDialogOpen());
        EXPECT_FALSE(form.QuitDialogOpen());
        EXPECT_EQ(Teams(1).TimeOutsLeft, 1);
        EXPECT_EQ(Teams(2).TimeOutsLeft, 1);
        EXPECT_EQ(form.Tally.Team[1].TimeOutsUsed + form.Tally.Team[2].TimeOutsUsed, 0);
        EXPECT_TRUE(g.GameClockRunning);
        EXPECT_TRUE(g.PlayClockRunning) << "the play clock goes on as before";
        platform::SetActiveSink(nullptr);
        TearDown();
    }
}

TEST_F(TimeOutTest, NoDialogWhenNoHumanTeamHasATimeOut) {
    StartWithScript("");
    Teams(1).PlayMode = 2;
    Teams(2).PlayMode = 1;
    Teams(1).TimeOutsLeft = 1;
    Teams(2).TimeOutsLeft = 0;
    frmMain form;
    GameInfo().GameClockRunning = true;
    const uint32_t before = platform::TickCount();
    form.TakeTimeOut();
    EXPECT_EQ(platform::TickCount(), before);
    EXPECT_TRUE(GameInfo().GameClockRunning);
    EXPECT_EQ(Teams(1).TimeOutsLeft, 1);
}

} // namespace
} // namespace torq
