// Whole headless matches through the computer coach: a computer team put three points behind
// as the fourth quarter's last two minutes start calls its time-out, the record and the report
// show it, and a person's team in the same spot is never given one.
#include "game/field/clsTorqTeam.h"
#include "game/flow/MatchRunner.h"
#include "game/flow/PlayRecorder.h"
#include "game/flow/clsGameInfo.h"
#include "game/flow/frmMain.h"
#include "game/flow/modTorqFootball.h"
#include "platform/Events.h"

#include "support/HeadlessProgram.h"
#include <gtest/gtest.h>

#include <string>

namespace torq {
namespace {

class ComputerCoachMatchTest : public ::testing::Test {
protected:
    void SetUp() override { torq::testing::StartHeadlessOnProgramFolder(); }
    void TearDown() override {
        torq::testing::StopHeadlessOnProgramFolder();
        LeagueDatabase.reset();
    }
};

// Puts the home team three points behind at the first yield within the fourth quarter's last
// two minutes, and plays it in the given mode (2 the computer, 1 a person's "Coach Mode"
// without a device: its plays are still called for it, its time-outs stay its own).
struct BehindByThree {
    platform::Timer timer;
    frmMain* form = nullptr;
    int16_t homeMode = 2;
    bool done = false;

    void Attach(MatchRunOptions& o) {
        o.Prepare = [this](frmMain& f) {
            form = &f;
            Teams(1).PlayMode = homeMode;
            timer.SetInterval(1);
            timer.OnTimer = [this] { Sample(); };
            timer.SetEnabled(true);
        };
    }
    void Sample() {
        const clsGameInfo& g = GameInfo();
        if (done || g.Quarter != 4 || form->QuarterSeen != 4) return;
        if (g.QuarterMinutes * 60 + g.QuarterSeconds > 120) return;
        Teams(2).Score = static_cast<int16_t>(Teams(1).Score + 3);
        done = true;
    }
};

int Seconds(const std::string& clock) {
    return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
}

struct Played {
    MatchReport report;
    PlayRecorder record;
    bool behind = false;
};

void Play(uint32_t seed, int16_t homeMode, Played* out) {
    MatchRunOptions o;
    o.Home = "Calgary Chinooks";
    o.Visitors = "Ottawa Lumberjacks";
    o.Seed = seed;
    o.QuarterMinutes = 3;
    o.Recorder = &out->record;
    BehindByThree watch;
    watch.homeMode = homeMode;
    watch.Attach(o);
    out->report = RunMatch(o);
    out->behind = watch.done;
}

TEST_F(ComputerCoachMatchTest, AComputerTeamBehindLateCallsItsTimeOutAndTheRecordShowsIt) {
    for (uint32_t seed : {3u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Played m;
        Play(seed, 2, &m);
        ASSERT_TRUE(m.report.Played) << m.report.Error;
        ASSERT_TRUE(m.behind);
        int home = 0, visitors = 0, homeLateInFourth = 0;
        for (const DownRecord& r : m.record.Records()) {
            if (r.Result != "time_out") continue;
            // Only late in a half, and only after a down that left the clock running.
            EXPECT_TRUE(r.Quarter == 2 || r.Quarter >= 4) << r.Quarter;
            EXPECT_LE(Seconds(r.Clock), 120) << r.Clock;
            if (r.TimeOutBy == m.report.Home.Name) ++home;
            if (r.TimeOutBy == m.report.Visitors.Name) ++visitors;
            if (r.TimeOutBy == m.report.Home.Name && r.Quarter == 4) ++homeLateInFourth;
        }
        EXPECT_EQ(homeLateInFourth, 1) << "one time-out a half";
        EXPECT_EQ(m.report.Home.TimeOutsUsed, home);
        EXPECT_EQ(m.report.Visitors.TimeOutsUsed, visitors);
        EXPECT_LE(home, 2);
        EXPECT_LE(visitors, 2);
    }
}

TEST_F(ComputerCoachMatchTest, APersonsTeamBehindLateIsNeverGivenAComputerTimeOut) {
    for (uint32_t seed : {3u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Played m;
        Play(seed, 1, &m);
        ASSERT_TRUE(m.report.Played) << m.report.Error;
        ASSERT_TRUE(m.behind);
        EXPECT_EQ(m.report.Home.TimeOutsUsed, 0);
        for (const DownRecord& r : m.record.Records())
            if (r.Result == "time_out")
                EXPECT_NE(r.TimeOutBy, m.report.Home.Name) << r.Quarter << " " << r.Clock;
        EXPECT_EQ(Teams(1).TimeOutsLeft, 1) << "its second-half time-out is still its own";
    }
}

} // namespace
} // namespace torq
