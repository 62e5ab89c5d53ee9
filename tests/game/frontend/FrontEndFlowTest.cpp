// The front end driven end to end in this process, as a person would drive it: a headless
// input script of clicks and keys against the real windows, from start-up to "Kick Off", the
// "Back" paths, a team without a roster, the manager and the credits.
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/frontend/FrontEnd.h"
#include "game/core/MatchStarter.h"
#include "game/frontend/frmCredits.h"
#include "game/frontend/frmOptions.h"
#include "game/frontend/frmPickTeams.h"
#include "game/frontend/frmTitle.h"
#include "game/input/clsDirectInput.h"

#include "platform/Backend.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "game/frontend/FrontEndRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
const fs::path ProgramDir = TORQ_PROGRAM_DIR;

// Stands in for the match window: records that the match was asked for, then either ends the
// process (so a test can look at the state at kick-off) or returns, as a match that is over does.
class RecordingStarter : public torq::IMatchStarter {
public:
    void StartMatch() override {
        ++Starts;
        HomeName = torq::Teams(1).Name;
        if (!Returns) throw platform::EndProcess{0};
    }
    int Starts = 0;
    std::string HomeName;
    bool Returns = false;
};

class FrontEndFlow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ProgramDir / "99 Torq.lge")) GTEST_SKIP() << "no program folder at " << ProgramDir;
        work_ = fs::temp_directory_path() / ("torq-frontend-" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
        torq::GameInfo() = torq::clsGameInfo();
        torq::SetInputDevice(1, nullptr);
        torq::SetInputDevice(2, nullptr);
    }
    void TearDown() override {
        torq::SetMatchStarter(nullptr);
        platform::SetProgramFolder("");
        if (!work_.empty()) fs::remove_all(work_);
    }

    // A program folder like the built one whose "Teams" lacks one file.
    fs::path FolderWithout(const std::string& teamsFile) {
        fs::path home = work_ / "home";
        fs::create_directories(home / "Teams");
        for (const auto& entry : fs::directory_iterator(ProgramDir)) {
            if (entry.path().filename() == "Teams") continue;
            if (entry.path().filename() == "99 Torq.lge")
                fs::copy_file(entry.path(), home / "99 Torq.lge");
            else
                fs::create_symlink(entry.path(), home / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(ProgramDir / "Teams"))
            if (entry.path().filename() != teamsFile)
                fs::create_symlink(entry.path(), home / "Teams" / entry.path().filename());
        return home;
    }

    // Runs start-up and the windows under the script; returns the exit code. The active
    // window at the end is kept in lastSink_ and what was printed in out_.
    int Run(const std::string& script, const fs::path& folder = ProgramDir) {
        const fs::path file = work_ / "script.txt";
        std::ofstream(file) << script;
        const torq::testing::FrontEndRunResult run = torq::testing::RunFrontEnd(file, folder, &starter_);
        lastSink_ = run.LastSink;
        out_ = run.Out;
        return run.Code;
    }

    // From start-up to the title: the screen check (the headless desktop is not 640 x 480)
    // and the splash.
    static constexpr const char* ToTitle = "click \"OK\"\nwait 100\nkey Space press\nwait 100\n";

    fs::path work_;
    RecordingStarter starter_;
    platform::EventSink* lastSink_ = nullptr;
    std::string out_;
};

TEST_F(FrontEndFlow, QuickPlayFromStartToKickOffWritesEverySetting) {
    std::string script = std::string(ToTitle) +
                         "click \"Quick Play\"\nwait 100\n"
                         "click \"Edmonton Northstars\"\nwait 100\n" // the first pick: visitors
                         "click \"Calgary Chinooks\"\nwait 100\n"    // the second: home
                         "click \"Next\"\nwait 100\n"
                         "click \"Options\"\nwait 100\n"
                         "click \"Home Play Mode\"\nclick \"Arcade Mode\"\n"
                         "click \"Away Play Mode\"\nclick \"Coach Mode\"\n"
                         "click \"Game Pad\"\nclick \"Numbers\"\nclick \"Use Sounds\"\n"
                         "click \"Done\"\nwait 100\n"
                         // Opening again shows the choices made instead of resetting them.
                         "click \"Options\"\nwait 100\nclick \"Done\"\nwait 100\n"
                         "click \"Settings\"\nwait 100\n"
                         "click \"Muddy Field\"\nclick \"End in Tie\"\nclick \"Use Play Clock\"\n"
                         "click \"Game Speed\"\nkey End press\nwait 50\n"
                         "click \"Done\"\nwait 100\n"
                         "click \"Kick Off\"\nwait 100\n";
    ASSERT_EQ(Run(script), 0) << out_;
    EXPECT_EQ(starter_.Starts, 1);
    EXPECT_EQ(torq::Teams(1).Name, "Calgary Chinooks");
    EXPECT_EQ(torq::Teams(2).Name, "Edmonton Northstars");
    EXPECT_FALSE(torq::Teams(1).SmallName.empty());
    EXPECT_NE(torq::Teams(1).RosterDatabase(), nullptr);
    EXPECT_NE(torq::Teams(2).RosterDatabase(), nullptr);
    EXPECT_NE(torq::Teams(1).Logo_Helmet, nullptr);
    // The side frames of the options name both teams.
    EXPECT_EQ(torq::OptionsForm().SideFrame(1).Caption, "Player 1 (Home-" + torq::Teams(1).SmallName + ")");
    EXPECT_EQ(torq::OptionsForm().SideFrame(2).Caption, "Player 2 (Away-" + torq::Teams(2).SmallName + ")");
    EXPECT_EQ(torq::Teams(1).PlayMode, 0); // Arcade
    EXPECT_EQ(torq::Teams(2).PlayMode, 1); // Coach
    ASSERT_NE(torq::InputDevice(1), nullptr);
    EXPECT_EQ(torq::InputDevice(1)->Device(), torq::clsDirectInput::GamePad);
    EXPECT_EQ(torq::InputDevice(2)->Device(), torq::clsDirectInput::Keyboard);
    const torq::clsGameInfo& info = torq::GameInfo();
    EXPECT_EQ(info.GameType, 0);
    EXPECT_EQ(info.PlayerIDType, 1);
    EXPECT_FALSE(info.UseSounds);
    EXPECT_EQ(info.FieldConditions, 3);
    EXPECT_EQ(info.TieGameResolution, 2);
    EXPECT_FALSE(info.UsePlayClock);
    EXPECT_EQ(info.GameFrameSpeed, 300);
    EXPECT_GT(info.QuarterLength, 0);
    EXPECT_GT(info.PlayClockSeconds, 0);
}

TEST_F(FrontEndFlow, NextNeedsBothTeamsAndBackWalksTheWayBack) {
    std::string script = std::string(ToTitle) +
                         "click \"Quick Play\"\nwait 100\n"
                         "click \"Next\"\nwait 100\n" // no teams yet: refused, stays
                         "click \"Back\"\nwait 100\n" // to the title
                         "click \"Quick Play\"\nwait 100\n"
                         "click \"Ottawa Lumberjacks\"\nwait 100\nclick \"Ottawa Lumberjacks\"\nwait 100\n"
                         "click \"Next\"\nwait 100\n"
                         "click \"Back\"\nwait 100\n" // from the setup to a fresh team picking
                         "end\n";
    ASSERT_EQ(Run(script), 0) << out_;
    EXPECT_EQ(starter_.Starts, 0);
    EXPECT_EQ(lastSink_, &torq::PickTeamsForm());
    EXPECT_EQ(torq::PickTeamsForm().PickSide, 0);
    EXPECT_TRUE(torq::Teams(1).Name.empty());
    EXPECT_EQ(torq::PickTeamsForm().HomeLabel().Caption, "Home Team");
}

TEST_F(FrontEndFlow, PagingShowsTheNinthTeam) {
    std::string script =
        std::string(ToTitle) + "click \"Quick Play\"\nwait 100\nclick \">>\"\nwait 100\nend\n";
    ASSERT_EQ(Run(script), 0) << out_;
    torq::frmPickTeams& pick = torq::PickTeamsForm();
    EXPECT_TRUE(pick.PicTeamImg(0).Enabled);
    EXPECT_FALSE(pick.PicTeamImg(1).Enabled); // past the ninth team: blank
    EXPECT_FALSE(pick.NextPage().Visible);    // hidden once a blank panel shows
    EXPECT_TRUE(pick.FirstPage().Visible);
}

TEST_F(FrontEndFlow, ATeamWithoutARosterIsReportedAndTeamPickingReturns) {
    fs::path home = FolderWithout("Calgary Chinooks.ros");
    std::string script = std::string(ToTitle) +
                         "click \"Quick Play\"\nwait 100\n"
                         "click \"Edmonton Northstars\"\nwait 100\nclick \"Calgary Chinooks\"\nwait 100\n"
                         "click \"Next\"\nwait 100\nend\n";
    ASSERT_EQ(Run(script, home), 0) << out_;
    EXPECT_NE(out_.find("Roster for 'Calgary Chinooks' not found, or it is incomplete or corrupt."),
              std::string::npos)
        << out_;
    EXPECT_EQ(lastSink_, &torq::PickTeamsForm());
    EXPECT_EQ(starter_.Starts, 0);
}

// A playbook that cannot be read stops the match before kick-off, as a missing roster does,
// rather than letting the team play every down with the huddle play.
TEST_F(FrontEndFlow, ATeamWithoutAPlaybookIsReportedAndTeamPickingReturns) {
    fs::path home = FolderWithout("Calgary Chinooks.pbk");
    std::string script = std::string(ToTitle) +
                         "click \"Quick Play\"\nwait 100\n"
                         "click \"Edmonton Northstars\"\nwait 100\nclick \"Calgary Chinooks\"\nwait 100\n"
                         "click \"Next\"\nwait 100\nend\n";
    ASSERT_EQ(Run(script, home), 0) << out_;
    EXPECT_NE(out_.find("Playbook for 'Calgary Chinooks' not found, or it is incomplete or corrupt."),
              std::string::npos)
        << out_;
    EXPECT_EQ(lastSink_, &torq::PickTeamsForm());
    EXPECT_EQ(starter_.Starts, 0);
}

TEST_F(FrontEndFlow, ManagerMissingIsSaidAndExitEndsThroughTheCredits) {
    std::string script = std::string(ToTitle) +
                         "click \"Manager\"\nwait 100\n"
                         "click \"Exit\"\nwait 100\n"
                         "screenshot " +
                         (work_ / "credits.png").string() + "\nkey A press\nwait 100\n";
    ASSERT_EQ(Run(script), 0) << out_;
    EXPECT_NE(out_.find("The Manager program is not installed."), std::string::npos) << out_;
    EXPECT_EQ(lastSink_, &torq::CreditsForm()); // the credits ended the run, not the script
    EXPECT_TRUE(fs::exists(work_ / "credits.png"));
}

TEST_F(FrontEndFlow, CancelOnTheScreenCheckEndsBeforeAnythingElse) {
    ASSERT_EQ(Run("click \"Cancel\"\nwait 100\nclick \"Quick Play\"\n"), 0) << out_;
    EXPECT_EQ(lastSink_, nullptr);
}

// A match that is over hands back to the front end: a quick play to the title, from which the
// next match starts like the first.
TEST_F(FrontEndFlow, AfterAQuickPlayMatchTheTitleComesBackForTheNext) {
    starter_.Returns = true;
    const std::string quickPlay =
        "click \"Quick Play\"\nwait 100\n"
        "click \"Edmonton Northstars\"\nwait 100\nclick \"Calgary Chinooks\"\nwait 100\n"
        "click \"Next\"\nwait 100\nclick \"Kick Off\"\nwait 100\n";
    ASSERT_EQ(Run(std::string(ToTitle) + quickPlay + "end\n"), 0) << out_;
    EXPECT_EQ(starter_.Starts, 1);
    EXPECT_EQ(lastSink_, &torq::TitleForm());

    starter_.Starts = 0;
    ASSERT_EQ(Run(std::string(ToTitle) + quickPlay + quickPlay +
                  "click \"Exit\"\nwait 100\nkey Return press\n"
                  "wait 100\nclick \"Quick Play\"\n"),
              0)
        << out_;
    EXPECT_EQ(starter_.Starts, 2);
    // "Exit" still ends the program: the last click found no window.
    EXPECT_EQ(out_.find("no control"), std::string::npos) << out_;
}

} // namespace
