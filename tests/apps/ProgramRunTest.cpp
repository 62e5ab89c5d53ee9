// The real programs, run as a person or a script would run them: a headless game driven by an
// input script repeats byte for byte, a missing league ends cleanly with its message, and
// torqsim reads its commands.
#include "platform/Database.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The build's program folder, where both torqfootball and torqsim are found.
const std::string ProgramDir = TORQ_PROGRAM_DIR;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, so the
// comparisons below fail instead of throwing.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the folder by process id keeps concurrent test processes apart. Removing it first
        // clears anything a former process with the same id left behind.
        home_ = std::filesystem::temp_directory_path() / ("torq-apps-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        ::setenv("TORQ_HOME", home_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TORQ_HOME");
        // TORQ_HOME is unset before the folder goes, so no later test in this process inherits a
        // home that no longer exists.
        std::filesystem::remove_all(home_);
    }

    void MakeLeague() {
        // The smallest league the game accepts at start-up: only the League table, with one row
        // holding quarter length 5 and play clock 20.
        auto db = platform::Database::Create((home_ / "99 Torq.lge").string());
        db->Execute(
            "CREATE TABLE [League] ([LeagueName] TEXT, [QuarterLength] INTEGER, [PlayClockSeconds] INTEGER);"
            "INSERT INTO [League] VALUES ('Test League', 5, 20)");
    }

    // Runs the game headless with a script whose screenshot goes to shot; returns the exit code.
    int RunGame(const std::string& shot, std::string* out, uint32_t seed = 7) {
        // The script is rewritten on every call. The screenshot path is absolute, so it lands in
        // home_ even when TORQ_HOME is unset.
        std::string script = (home_ / "run.txt").string();
        // A desktop already at 640 x 480 goes straight to the league and the splash.
        std::ofstream(script) << "# show the first window, take its picture, close it\n"
                              << "desktop 640 480 16\nwait 250\nscreenshot " << (home_ / shot).string()
                              << "\nkey Escape press\nwait 50\n";
        return platform::RunProgram(ProgramDir + "/torqfootball",
                                    {"--headless", "--script", script, "--seed", std::to_string(seed)}, out);
    }

    std::filesystem::path home_;
};

TEST_F(ProgramRun, SameScriptAndSeedGiveTheSameRunByteForByte) {
    MakeLeague();
    std::string first, second;
    // Both runs use the default seed 7, so any difference in output or picture means the run
    // depends on something besides script and seed.
    ASSERT_EQ(RunGame("first.png", &first), 0) << first;
    ASSERT_EQ(RunGame("second.png", &second), 0) << second;
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("ended with code 0"), std::string::npos) << first;
    std::string a = ReadAll(home_ / "first.png"), b = ReadAll(home_ / "second.png");
    // A PNG file starts with one byte and then the letters PNG, so the file must be longer than
    // that signature before it is inspected.
    ASSERT_GT(a.size(), 8u);
    EXPECT_EQ(a.substr(1, 3), "PNG");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(std::filesystem::exists(home_ / "LogFile.txt")); // start-up clears the old log
}

TEST_F(ProgramRun, TheBuiltProgramFolderRepeatsToo) {
    // This runs against the real shipped data, so it is skipped where the build carries no league.
    if (!std::filesystem::exists(ProgramDir + "/99 Torq.lge")) GTEST_SKIP() << "no league in " << ProgramDir;
    ::unsetenv("TORQ_HOME"); // the executable's own folder, with the shipped league and pictures
    std::string first, second;
    ASSERT_EQ(RunGame("first.png", &first, 11), 0) << first;
    ASSERT_EQ(RunGame("second.png", &second, 11), 0) << second;
    EXPECT_EQ(first, second);
    std::string a = ReadAll(home_ / "first.png");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, ReadAll(home_ / "second.png"));
}

TEST_F(ProgramRun, MissingLeagueSaysSoAndEndsCleanly) {
    std::string out;
    // MakeLeague is not called, so home_ holds no league: the run ends with code 1 before the
    // script's screenshot. The log still records the message, with a leading quote.
    EXPECT_EQ(RunGame("never.png", &out), 1);
    EXPECT_NE(out.find("Could not find the League Data File."), std::string::npos) << out;
    EXPECT_NE(out.find("ended with code 1"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(home_ / "never.png"));
    EXPECT_NE(ReadAll(home_ / "LogFile.txt").find("\"Could not find the League Data File."),
              std::string::npos);
}

TEST_F(ProgramRun, BadCommandLinesAreRefusedWithUsage) {
    std::string out;
    // Exit code 2 marks a refused command line; --help succeeds, and its usage text must name
    // --headless.
    EXPECT_EQ(platform::RunProgram(ProgramDir + "/torqfootball", {"--seed", "many"}, &out), 2);
    EXPECT_EQ(platform::RunProgram(ProgramDir + "/torqfootball", {"--script", "x.txt"}, &out),
              2); // needs --headless
    EXPECT_EQ(platform::RunProgram(ProgramDir + "/torqfootball", {"--help"}, &out), 0);
    EXPECT_NE(out.find("--headless"), std::string::npos);
}

TEST(TorqSim, ReadsItsCommandsAndRefusesBadOnes) {
    const std::string sim = ProgramDir + "/torqsim";
    struct Case {
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {{"--help"}, 0},
        {{}, 2},
        {{"kickoff"}, 2},
        {{"match", "--home", "Regina"}, 2},
        {{"match", "--home", "A", "--visitors", "B", "--seed", "-1"}, 2},
        {{"match", "--home", "A", "--visitors", "B", "--every", "5"}, 2},
        {{"match", "--home", "A", "--visitors", "B", "--quarter-minutes", "0"}, 2},
        {{"season", "--month"}, 2},
    };
    // On a failure, the first argument labels the case, or nothing for the empty command line.
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(platform::RunProgram(sim, c.args, &out), c.code) << (c.args.empty() ? "" : c.args[0]);
    }
}

} // namespace
