// The real game program driven through its front end by an input script: quick play through
// "Kick Off" into the match, and "Exit" through the credits, both ending cleanly, with a
// screenshot of every screen.
#include "platform/Process.h"
#include "support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
const std::string ProgramDir = TORQ_PROGRAM_DIR;

class FrontendRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ProgramDir + "/99 Torq.lge")) GTEST_SKIP() << "no league in " << ProgramDir;
        dir_ = fs::temp_directory_path() / ("torq-frontend-run-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    std::string Shot(const std::string& name) {
        return "screenshot " + (dir_ / (name + ".png")).string() + "\n";
    }
    int RunGame(const std::string& script, std::string* out) {
        const fs::path file = dir_ / "script.txt";
        std::ofstream(file) << script;
        return platform::RunProgram(ProgramDir + "/torqfootball", {"--headless", "--script", file.string()},
                                    out);
    }
    // From start-up to the title, and from the title through team picking (Ottawa at home)
    // and the given set-up clicks to "Kick Off".
    static constexpr const char* ToTitle = "wait 100\nclick \"OK\"\nwait 100\nkey Space press\nwait 100\n";
    static std::string QuickPlay(const std::string& setup) {
        return "click \"Quick Play\"\nwait 300\n"
               "click \"Hamilton Forgemen\"\nwait 300\nclick \"Ottawa Lumberjacks\"\nwait 300\n"
               "click \"Next\"\nwait 100\n" +
               setup + "click \"Kick Off\"\n";
    }
    static constexpr const char* ComputerModes =
        "click \"Options\"\nwait 100\n"
        "click \"Home Play Mode\"\nclick \"Computer Mode\"\n"
        "click \"Away Play Mode\"\nclick \"Computer Mode\"\nclick \"Done\"\nwait 100\n";
    fs::path dir_;
};

TEST_F(FrontendRun, QuickPlayReachesKickOffAndEveryScreenIsShown) {
    std::string script = "wait 100\n" + Shot("check") + "click \"OK\"\nwait 100\n" + Shot("splash") +
                         "key Space press\nwait 100\n" + Shot("title") + "click \"Quick Play\"\nwait 300\n" +
                         "click \"Hamilton Forgemen\"\nwait 300\nclick \"Ottawa Lumberjacks\"\nwait 300\n" +
                         Shot("pick") + "click \"Next\"\nwait 100\n" + Shot("setup") +
                         "click \"Options\"\nwait 100\n" + Shot("options") + "click \"Done\"\nwait 100\n" +
                         "click \"Settings\"\nwait 100\n" + Shot("settings") + "click \"Done\"\nwait 100\n" +
                         "click \"Kick Off\"\nwait 100\n" + Shot("kickoff") + "wait 5000\n" + Shot("match") +
                         "end\n";
    std::string out;
    ASSERT_EQ(RunGame(script, &out), 0) << out;
    EXPECT_EQ(out.find("The match cannot start yet"), std::string::npos) << out;
    for (const char* name :
         {"check", "splash", "title", "pick", "setup", "options", "settings", "kickoff", "match"})
        EXPECT_GT(fs::file_size(dir_ / (std::string(name) + ".png")), 1000u) << name;
    // Each screen differs from the one before it.
    EXPECT_NE(fs::file_size(dir_ / "title.png"), fs::file_size(dir_ / "pick.png"));
    EXPECT_NE(fs::file_size(dir_ / "setup.png"), fs::file_size(dir_ / "match.png"));
}

// Quick play through "Kick Off", after which the script ends: with both sides set to "Computer
// Mode", and with the play modes left as they open (people's sides, whose questions nobody is
// left to answer, so the computer answers them), the match plays to its end on the clock and
// the program ends cleanly.
TEST_F(FrontendRun, QuickPlayPlaysAWholeMatchAndEndsCleanly) {
    for (const std::string& options : {std::string(ComputerModes), std::string()}) {
        SCOPED_TRACE(options.empty() ? "play modes as they open" : "both sides computer");
        torq::testing::ScratchProgramFolder folder("frontend-match");
        folder.SetQuarterLength(1);
        folder.UseAsHome();
        const std::string script =
            std::string(ToTitle) +
            QuickPlay(options + "click \"Settings\"\nwait 100\nclick \"Done\"\nwait 100\n");
        std::string out;
        const int code = RunGame(script, &out);
        ASSERT_EQ(code, 0) << out;
        // Home is the second pick. The match ended on the clock (the quarter after the last one
        // played), not because the script or a quit stopped it.
        const size_t result = out.find("torqfootball: final score Ottawa Lumberjacks ");
        ASSERT_NE(result, std::string::npos) << out;
        EXPECT_NE(out.find(", Hamilton Forgemen ", result), std::string::npos) << out;
        const size_t over = out.find("(over, quarter ", result);
        ASSERT_NE(over, std::string::npos) << out;
        EXPECT_GE(std::atoi(out.c_str() + over + 15), 5) << out;
        EXPECT_NE(out.find("ended with code 0", result), std::string::npos) << out;
    }
}

// A person plays quick play after quick play in one run: every match plays out on the clock
// and hands back to the title, the next starts from there like the first, and only "Exit" ends
// the program.
TEST_F(FrontendRun, TenQuickPlayMatchesInARowEachReturnToTheTitle) {
    torq::testing::ScratchProgramFolder folder("frontend-ten");
    folder.SetQuarterLength(1);
    folder.UseAsHome();
    // The wait is far longer than a match of one-minute quarters; the virtual clock jumps
    // through it at the title.
    const std::string match = QuickPlay(ComputerModes) + "wait 3600000\n";
    std::string script = ToTitle;
    for (int i = 0; i < 10; ++i) script += match;
    script += Shot("title") + "click \"Exit\"\nwait 100\nkey Return press\nwait 100\nclick \"Quick Play\"\n";
    std::string out;
    ASSERT_EQ(RunGame(script, &out), 0) << out;
    int over = 0;
    for (size_t at = out.find("final score"); at != std::string::npos; at = out.find("final score", at + 1)) {
        EXPECT_EQ(out.compare(out.find('(', at), 7, "(over, "), 0) << out.substr(at, 120);
        ++over;
    }
    EXPECT_EQ(over, 10) << out;
    // Every Quick Play click found the title, and Exit's credits ended the run before the last.
    EXPECT_EQ(out.find("no control"), std::string::npos) << out;
    EXPECT_GT(fs::file_size(dir_ / "title.png"), 1000u);
}

TEST_F(FrontendRun, ExitGoesThroughTheCreditsAndEndsTheProgram) {
    std::string out;
    ASSERT_EQ(
        RunGame(
            "key Down press\nwait 50\nkey Return press\nwait 100\nclick 300 200\nwait 100\nclick \"Exit\"\n"
            "wait 100\nkey Return press\nwait 100\nclick \"Quick Play\"\n",
            &out),
        0)
        << out;
    // The credits ended the run: the script's last click never found a window to go to.
    EXPECT_EQ(out.find("no control"), std::string::npos) << out;
    EXPECT_NE(out.find("ended with code 0"), std::string::npos) << out;
}

} // namespace
