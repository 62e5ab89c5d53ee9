// The real game program played as a new user would, from an input script: Quick Play, the
// home side in "Arcade Mode" on the keyboard, and then nothing but keys — the play-type
// dialog, the selection panel, the snap, the quarterback, the punts' meter, the kick-off and
// convert dialogs and the statistics screens — until the match ends on the clock.
#include "platform/Process.h"
#include "support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

namespace fs = std::filesystem;
const std::string ProgramDir = TORQ_PROGRAM_DIR;

// The program folder with a league of one-minute quarters.
class HumanPlayRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ProgramDir + "/99 Torq.lge")) GTEST_SKIP() << "no league in " << ProgramDir;
        folder_.emplace("human-run");
        folder_->SetQuarterLength(1);
        dir_ = folder_->Root();
    }
    std::optional<torq::testing::ScratchProgramFolder> folder_;
    fs::path dir_;
};

TEST_F(HumanPlayRun, AWholeMatchIsPlayedWithTheKeyboardInArcadeMode) {
    std::string script = "wait 100\nclick \"OK\"\nwait 100\nkey Space press\nwait 100\n"
                         "click \"Quick Play\"\nwait 300\n"
                         "click \"Hamilton Forgemen\"\nwait 300\nclick \"Ottawa Lumberjacks\"\nwait 300\n"
                         "click \"Next\"\nwait 100\nclick \"Options\"\nwait 100\n"
                         "click \"Home Play Mode\"\nclick \"Arcade Mode\"\n"
                         "click \"Away Play Mode\"\nclick \"Computer Mode\"\nclick \"Done\"\nwait 100\n"
                         "click \"Kick Off\"\n";
    // A person who keeps pressing the same few keys: down and 1 call a play on the panel (1 on
    // the play-type dialog is a scrimmage play), Home sets the offence and switches the
    // receiver, 1 snaps and throws; left steers; 1 also works the kick meter and answers the
    // kick-off and convert dialogs; any of them closes a statistics screen.
    // About nine virtual minutes of keys; a match of one-minute quarters takes about three, and
    // the check below makes sure the person's keys outlast it.
    constexpr int Rounds = 500;
    constexpr uint32_t RoundMs = 150 + 150 + 150 + 300 + 100 + 150;
    for (int i = 0; i < Rounds; ++i) {
        script += "key Down press\nwait 150\nkey Insert press\nwait 150\nkey Home press\nwait 150\n"
                  "key Left down\nwait 300\nkey Left up\nwait 100\nkey Insert press\nwait 150\n";
        if (i == 40) script += "screenshot " + (dir_ / "playing.png").string() + "\n";
    }
    script += "end\n";
    const fs::path file = dir_ / "script.txt";
    std::ofstream(file) << script;
    folder_->UseAsHome();
    std::string out;
    const int code =
        platform::RunProgram(ProgramDir + "/torqfootball", {"--headless", "--script", file.string()}, &out);
    ASSERT_EQ(code, 0) << out;
    // The match ended on the clock, not at the script's end.
    const size_t over = out.find("(over, quarter ");
    ASSERT_NE(over, std::string::npos) << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    EXPECT_GE(std::atoi(out.c_str() + over + 15), 5);
    // The person was still at the keys when the match ended: the computer answered nothing.
    const size_t at = out.find(") at ", over);
    ASSERT_NE(at, std::string::npos) << out.substr(over, 200);
    EXPECT_LT(std::strtoul(out.c_str() + at + 5, nullptr, 10), Rounds * RoundMs);
    EXPECT_GT(fs::file_size(dir_ / "playing.png"), 1000u);
}

// The game itself with the two empty play files of torqsim's smallest damaged case: the match,
// computer against computer, is played to its end; the log names the refused file and the
// person is told of it once, however many downs call it.
TEST_F(HumanPlayRun, AMatchWithTwoEmptyPlayFilesIsPlayedToItsEndAndToldOnce) {
    const fs::path plays = folder_->Home() / "Plays";
    fs::remove(plays);
    fs::copy(fs::path(ProgramDir) / "Plays", plays, fs::copy_options::recursive);
    for (const char* file : {"I Sweep Right.ply", "Base Man Under.ply"}) fs::resize_file(plays / file, 0);
    const std::string script =
        "wait 100\nclick \"OK\"\nwait 100\nkey Space press\nwait 100\n"
        "click \"Quick Play\"\nwait 300\n"
        "click \"St. John's Whalers\"\nwait 300\nclick \"Calgary Chinooks\"\nwait 300\n"
        "click \"Next\"\nwait 100\nclick \"Options\"\nwait 100\n"
        "click \"Home Play Mode\"\nclick \"Computer Mode\"\n"
        "click \"Away Play Mode\"\nclick \"Computer Mode\"\nclick \"Done\"\nwait 100\n"
        "click \"Kick Off\"\n";
    const fs::path file = dir_ / "script.txt";
    std::ofstream(file) << script;
    folder_->UseAsHome();
    std::string out;
    const int code = platform::RunProgram(ProgramDir + "/torqfootball",
                                          {"--headless", "--script", file.string(), "--seed", "5"}, &out);
    ASSERT_EQ(code, 0) << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    const size_t over = out.find("(over, quarter ");
    ASSERT_NE(over, std::string::npos) << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    EXPECT_GE(std::atoi(out.c_str() + over + 15), 5);
    std::ifstream logFile(folder_->Home() / "LogFile.txt");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("The play file \"I Sweep Right.ply\" was refused"), std::string::npos) << log;
    size_t told = 0;
    for (size_t at = out.find("I Sweep Right.ply"); at != std::string::npos;
         at = out.find("I Sweep Right.ply", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << out;
}

} // namespace
