// The per-user settings store: values survive a round trip through the file, whatever they hold.
#include "platform/Files.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace platform;

namespace {

// Each test gets its own settings folder under the system temporary directory, named with the
// process id so that separate test processes running at once do not share files.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("torq-settings-" + std::to_string(::getpid()));
        SetUserFolder(dir_.string());
    }
    void TearDown() override {
        SetUserFolder("");
        // Deletes the folder along with every file the test's settings calls created in it.
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

// Expects the default back when nothing is stored, section and key names matched without regard to
// case so the later save wins, and values kept byte for byte, including outer spaces, a newline
// and a backslash. Each application name must also keep its own values.
TEST_F(SettingsStore, RoundTripsValuesAndKeepsOthers) {
    EXPECT_EQ(GetSetting("Torq Zerizodu", "League", "Current", "99 Torq"), "99 Torq");
    SaveSetting("Torq Zerizodu", "League", "Current", "St. John's = League");
    SaveSetting("Torq Zerizodu", "Options", "Sounds", "  spaced  ");
    SaveSetting("Torq Zerizodu", "Options", "Lines", "one\ntwo\\three");
    SaveSetting("Other App", "League", "Current", "elsewhere");
    SaveSetting("Torq Zerizodu", "league", "CURRENT", "Canadian League"); // same key, other case

    EXPECT_EQ(GetSetting("Torq Zerizodu", "League", "Current"), "Canadian League");
    EXPECT_EQ(GetSetting("Torq Zerizodu", "OPTIONS", "sounds"), "  spaced  ");
    EXPECT_EQ(GetSetting("Torq Zerizodu", "Options", "Lines"), "one\ntwo\\three");
    EXPECT_EQ(GetSetting("Other App", "League", "Current"), "elsewhere");
    EXPECT_EQ(GetSetting("Torq Zerizodu", "Options", "Missing", "d"), "d");
}

// An application name with parent steps must not write a file two levels above the folder. The
// store must still read the value back and leave exactly one regular file inside the folder.
TEST_F(SettingsStore, ApplicationNamesStayInTheUserFolder) {
    SaveSetting("../../escape", "S", "K", "v");
    EXPECT_EQ(GetSetting("../../escape", "S", "K"), "v");
    EXPECT_FALSE(std::filesystem::exists(dir_.parent_path().parent_path() / "escape.ini"));
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
}

} // namespace
