// Whole headless matches through the computer coach: a computer team put three points behind
// as the fourth quarter's last two minutes start calls its time-out, the record and the report
// show it, and a person's team in the same spot is never given one; a computer team put three
// ahead lets the play clock run down before its snaps, a person's team does not.
#include "game/field/clsTorqTeam.h"
#include "game/flow/MatchRunner.h"
#include "game/flow/PlayRecorder.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/ClockManagement.h"
#include "game/flow/frmMain.h"
#include "game/core/modTorqFootball.h"
#include "platform/Events.h"

#include "support/HeadlessProgram.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

// Puts the home team homeLead points ahead (or behind) at the first yield within the fourth
// quarter's last two minutes, and plays it in the given mode (2 the computer, 1 a person's
// "Coach Mode" without a device: its plays are still called for it, its time-outs and snaps
// stay its own). Notes the play clock as each offence ends its wait at the line.
struct LateScore {
    platform::Timer timer;
    frmMain* form = nullptr;
    int16_t homeMode = 2;
    int homeLead = -3;
    bool done = false;
    int32_t lastState = -1;
    bool clockRanInWait = false; // the game clock ran while the offence stood at the line
    std::vector<int> homeLeadingLateSnaps, earlySnaps; // the play clock at the end of the wait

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
        if (PlayState == psReadyForSnap && lastState != psReadyForSnap) NoteSnap();
        if (PlayState == psFormation) clockRanInWait = g.GameClockRunning;
        lastState = PlayState;
        if (done || g.Quarter != 4 || form->QuarterSeen != 4) return;
        if (g.QuarterMinutes * 60 + g.QuarterSeconds > 120) return;
        // Not while an offence waits at the line: its hold was settled on the old score.
        if (PlayState == psFormation) return;
        Teams(2).Score = static_cast<int16_t>(Teams(1).Score - homeLead);
        done = true;
    }
    void NoteSnap() {
        const clsGameInfo& g = GameInfo();
        if (!LateInHalf(g.Quarter, g.QuarterMinutes, g.QuarterSeconds)) {
            if (g.Quarter == 1 || g.Quarter == 3) earlySnaps.push_back(form->PlayClockTime());
            return;
        }
        // With the clock stopped (a time-out, a convert) waiting would spend nothing.
        if (OffenseTeam == 1 && Teams(1).Score > Teams(2).Score && clockRanInWait)
            homeLeadingLateSnaps.push_back(form->PlayClockTime());
    }
};

int Seconds(const std::string& clock) {
    return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
}

struct Played {
    MatchReport report;
    PlayRecorder record;
    bool behind = false; // the score was set
};

void Play(uint32_t seed, int16_t homeMode, int homeLead, Played* out, LateScore* watch) {
    MatchRunOptions o;
    o.Home = "Calgary Chinooks";
    o.Visitors = "Ottawa Lumberjacks";
    o.Seed = seed;
    o.QuarterMinutes = 3;
    o.Recorder = &out->record;
    watch->homeMode = homeMode;
    watch->homeLead = homeLead;
    watch->Attach(o);
    out->report = RunMatch(o);
    out->behind = watch->done;
}

TEST_F(ComputerCoachMatchTest, AComputerTeamBehindLateCallsItsTimeOutAndTheRecordShowsIt) {
    for (uint32_t seed : {3u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Played m;
        LateScore watch;
        Play(seed, 2, -3, &m, &watch);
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
        // One a half and one an overtime period.
        const int periods = 2 + std::max(0, m.report.Quarters - 4);
        EXPECT_LE(home, periods);
        EXPECT_LE(visitors, periods);
    }
}

TEST_F(ComputerCoachMatchTest, APersonsTeamBehindLateIsNeverGivenAComputerTimeOut) {
    for (uint32_t seed : {3u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Played m;
        LateScore watch;
        Play(seed, 1, -3, &m, &watch);
        ASSERT_TRUE(m.report.Played) << m.report.Error;
        ASSERT_TRUE(m.behind);
        EXPECT_EQ(m.report.Home.TimeOutsUsed, 0);
        for (const DownRecord& r : m.record.Records())
            if (r.Result == "time_out")
                EXPECT_NE(r.TimeOutBy, m.report.Home.Name) << r.Quarter << " " << r.Clock;
        EXPECT_EQ(Teams(1).TimeOutsLeft, 1) << "its second-half time-out is still its own";
    }
}

double ShareAbove(const std::vector<int>& values, int limit) {
    const auto above = std::count_if(values.begin(), values.end(), [limit](int v) { return v > limit; });
    return values.empty() ? 0 : static_cast<double>(above) / static_cast<double>(values.size());
}

TEST_F(ComputerCoachMatchTest, AComputerTeamAheadLateLetsThePlayClockRunDownAPersonsTeamDoesNot) {
    for (int16_t mode : {int16_t{2}, int16_t{1}}) {
        SCOPED_TRACE("home play mode " + std::to_string(mode));
        // The home side must have the ball again once it leads: the first of a few seeds in
        // which it has.
        std::unique_ptr<Played> played;
        std::unique_ptr<LateScore> watched;
        for (uint32_t seed : {3u, 5u, 7u, 9u}) {
            played = std::make_unique<Played>();
            watched = std::make_unique<LateScore>();
            Play(seed, mode, 3, played.get(), watched.get());
            ASSERT_TRUE(played->report.Played) << played->report.Error;
            if (!watched->homeLeadingLateSnaps.empty()) break;
        }
        const Played& m = *played;
        const LateScore& watch = *watched;
        ASSERT_TRUE(watch.done);
        ASSERT_FALSE(watch.homeLeadingLateSnaps.empty());
        ASSERT_FALSE(watch.earlySnaps.empty());
        // Early in a half nobody waits: the offences snap with most of the play clock left (a
        // convert play lines up on whatever the clock showed after the touchdown, so "most").
        EXPECT_GE(ShareAbove(watch.earlySnaps, RunDownSnapAt), 0.9);
        if (mode == 2) {
            for (int shown : watch.homeLeadingLateSnaps) EXPECT_LE(shown, RunDownSnapAt);
        } else {
            EXPECT_GE(ShareAbove(watch.homeLeadingLateSnaps, RunDownSnapAt), 0.9)
                << "a person's snap is his own";
        }
        // Held, the snap still comes before a time count.
        EXPECT_EQ(m.report.Home.Penalties, 0);
    }
}

} // namespace
} // namespace torq
