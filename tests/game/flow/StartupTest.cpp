// Start-up: the screen check's outcomes and opening the league.
#include "FlowFixtures.h"

#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/flow/modTorqFootballStartup.h"

#include "platform/Database.h"

#include <gtest/gtest.h>

using namespace torq;

namespace {

// Answers every screen-mode question with Choice and counts the questions in Asked, so a test sets
// the answer first and afterwards checks whether the check asked at all; the splash draws nothing.
struct ScriptedScreens : IStartupScreens {
    ScreenCheckChoice Choice = ScreenCheckChoice::Window;
    int Asked = 0;
    ScreenCheckChoice AskScreenMode(int32_t, int32_t, int32_t) override {
        ++Asked;
        return Choice;
    }
    void ShowSplash() override {}
};

class ScreenCheck : public torq::testing::HeadlessProgramFolder {
protected:
    // FullScreen, DisplayChanged and the bit depth are program-wide, so each test resets them here
    // and starts from the same state whatever the previous test left.
    void SetUp() override {
        HeadlessProgramFolder::SetUp();
        SetStartupScreens(&screens_);
        FullScreen = false;
        DisplayChanged = false;
        GameInfo().BitDepth = 0;
    }
    void TearDown() override {
        // Unhooks screens_ first, since it is a member of this fixture and ends with it.
        SetStartupScreens(nullptr);
        DisplayChanged = false; // leave the program-wide values as a fresh process has them
        FullScreen = false;
        GameInfo().BitDepth = 0;
        HeadlessProgramFolder::TearDown();
    }
    // Runs the check on a desktop of the given mode; returns the exit code, or -1 when the
    // program goes on.
    int Check(int width, int height, int bits, ScreenCheckChoice choice) {
        // The headless script describes the desktop as one line, e.g. "desktop 800 600 32" for
        // Check(800, 600, 32, ...).
        StartHeadless("desktop " + std::to_string(width) + " " + std::to_string(height) + " " +
                      std::to_string(bits) + "\n");
        // Choice and Asked are set on every call, so a test that calls Check several times reads
        // the count for the last call only.
        screens_.Choice = choice;
        screens_.Asked = 0;
        // Ending the program is a thrown platform::EndProcess; catching it turns its exit code
        // into the return value, while -1 means the check returned and the program would go on.
        try {
            CheckScreenMode();
        } catch (const platform::EndProcess& e) {
            return e.ExitCode;
        }
        return -1;
    }
    ScriptedScreens screens_;
};

// At 640 x 480 the check goes full screen without asking, even though Cancel is scripted, and
// draws at the desktop's own 8 bits.
TEST_F(ScreenCheck, DesktopAt640x480IsNeverAskedAndNeverChanged) {
    EXPECT_EQ(Check(640, 480, 8, ScreenCheckChoice::Cancel), -1);
    EXPECT_EQ(screens_.Asked, 0);
    EXPECT_TRUE(FullScreen);
    EXPECT_FALSE(DisplayChanged);
    EXPECT_EQ(GameInfo().BitDepth, 8);
    EXPECT_EQ(DesktopWidth, 640);
    EXPECT_EQ(DesktopBitsPerPixel, 8);
}

TEST_F(ScreenCheck, WindowLeavesTheDisplayAlone) {
    EXPECT_EQ(Check(800, 600, 32, ScreenCheckChoice::Window), -1);
    EXPECT_EQ(screens_.Asked, 1);
    EXPECT_FALSE(FullScreen);
    EXPECT_FALSE(DisplayChanged);
    EXPECT_EQ(GameInfo().BitDepth, 16); // 32-bit desktops draw at 16 bits
}

TEST_F(ScreenCheck, FullScreenAcceptsSixteenBitsOrMore) {
    for (int bits : {16, 24, 32}) {
        // Check does not reset DisplayChanged, so each depth clears it to prove that this run set
        // it.
        DisplayChanged = false;
        EXPECT_EQ(Check(1024, 768, bits, ScreenCheckChoice::FullScreen), -1) << bits;
        EXPECT_TRUE(FullScreen);
        EXPECT_TRUE(DisplayChanged);
        EXPECT_EQ(GameInfo().BitDepth, 16);
    }
}

TEST_F(ScreenCheck, FullScreenBelowSixteenBitsWarnsAndEnds) {
    ::testing::internal::CaptureStdout();
    int code = Check(1024, 768, 8, ScreenCheckChoice::FullScreen);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("Screen Problem"), std::string::npos) << out;
    EXPECT_NE(out.find("You are currently running 8 bit mode."), std::string::npos) << out;
    EXPECT_FALSE(DisplayChanged);
}

TEST_F(ScreenCheck, CancelEndsWithoutAMessage) {
    ::testing::internal::CaptureStdout();
    // Cancel ends with exit code 0 rather than the 1 of the bit-depth warning.
    EXPECT_EQ(Check(1024, 768, 32, ScreenCheckChoice::Cancel), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

class LeagueFile : public torq::testing::HeadlessProgramFolder {
protected:
    void TearDown() override {
        // Closes what OpenLeagueDatabase opened, so the next test starts with no LeagueDatabase.
        CloseDatabases();
        HeadlessProgramFolder::TearDown();
    }
    int Open(const std::string& name) {
        try {
            OpenLeagueDatabase(name);
        } catch (const platform::EndProcess& e) {
            return e.ExitCode;
        }
        return -1;
    }
};

TEST_F(LeagueFile, OpensTheLeagueWhateverTheCaseOfItsName) {
    // Written as "99 Torq.LGE" and opened as "99 Torq", then read through "leaguename": both the
    // file's name and the column are matched whatever their case.
    auto db = platform::Database::Create((folder_ / "99 Torq.LGE").string());
    db->Execute("CREATE TABLE [League] ([LeagueName] TEXT); INSERT INTO [League] VALUES ('Torq League')");
    // Releases the writing handle before the program opens the same file.
    db.reset();
    EXPECT_EQ(Open("99 Torq"), -1);
    ASSERT_TRUE(LeagueDatabase);
    EXPECT_EQ(LeagueDatabase->Query("Select * from [League]").Field("leaguename").AsText(), "Torq League");
}

TEST_F(LeagueFile, MissingOrBrokenLeagueSaysSoLogsItAndEnds) {
    // Broken.lge is plain text; Empty.lge is a real database without a League table.
    std::ofstream(folder_ / "Broken.lge") << "not a database, only text that is long enough to have a header";
    platform::Database::Create((folder_ / "Empty.lge").string()); // a database, but no league in it
    // A file that is there but holds no league is damaged, not missing.
    const std::string damaged = "The League Data File is damaged and cannot be read.";
    const std::pair<const char*, std::string> cases[] = {
        {"99 Torq", "Could not find the League Data File."}, {"Broken", damaged}, {"Empty", damaged}};
    // Each case must end with exit code 1, print its own message and leave LeagueDatabase empty.
    for (const auto& [name, message] : cases) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Open(name), 1) << name;
        std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(message), std::string::npos) << out;
        EXPECT_FALSE(LeagueDatabase) << name;
    }
    std::string log = ReadFile("LogFile.txt");
    // rfind at position 0 checks that the log begins with the quoted missing-file message, the
    // first case; the damaged message comes later.
    EXPECT_EQ(log.rfind("\"Could not find the League Data File.", 0), 0u) << log;
    EXPECT_NE(log.find("\"" + damaged), std::string::npos) << log;
}

} // namespace
