// F12's pictures: where they go, what they are called, and that a press of F12 saves the view
// at 640 x 480 in both back ends.
#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Screenshot.h"
#include "platform/Surface.h"

#include <SDL2/SDL.h>
#include "support/SdlEventRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Sets environment variables for one test and puts them back after it.
class Environment {
public:
    // Puts back every variable that Set touched, as it was before the first Set: it is set again
    // if it had a value and removed if it had none.
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Only the first Set of a name records the old value, so later Sets in the same test never
        // replace the original that the destructor restores.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// A PNG's width and height from its header; 0 x 0 when it is no PNG.
std::pair<int, int> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A short read or a missing PNG signature gives 0 x 0, and bytes 1 to 3 of the signature are
    // the letters PNG.
    if (!in || std::memcmp(header + 1, "PNG", 3) != 0) return {0, 0};
    auto big = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    // Width and height are the first two big-endian fields of the IHDR chunk, at bytes 16 and 20.
    return {big(16), big(20)};
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Today's local date in the year-month-day form used in file names, which the regex's first group
// captures.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

class Screenshots : public ::testing::Test {
protected:
    fs::path dir;
    Environment env;
    void SetUp() override {
        // The folder name carries the process id and the test's name, so concurrent runs and the
        // tests of this fixture never share pictures.
        dir = fs::temp_directory_path() / ("torq-shots-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "user");
        SetUserFolder((dir / "user").string());
        // XDG_PICTURES_DIR starts unset while HOME and XDG_CONFIG_HOME point inside dir, so the
        // user's own settings never reach PicturesFolder, and env restores all three when the
        // fixture is destroyed after TearDown.
        env.Set("XDG_PICTURES_DIR", std::nullopt);
        env.Set("XDG_CONFIG_HOME", (dir / "config").string());
        env.Set("HOME", (dir / "home").string());
    }
    void TearDown() override {
        // The hooks and the back end are cleared before the folder goes, and the user folder is
        // reset so nothing is left pointing at the deleted path.
        SetScreenshotSound(nullptr);
        SetActiveSink(nullptr);
        if (IsStarted()) Shutdown();
        SetUserFolder("");
        fs::remove_all(dir);
    }
    void WriteUserDirs(const std::string& line) {
        fs::create_directories(dir / "config");
        // Each call truncates and rewrites the file with a desktop entry and the given line, so
        // only that line can name the pictures folder.
        std::ofstream(dir / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                         << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                         << line << "\n";
    }
    // Checks the folder holds the pictures of presses, each 640 x 480 and named by today.
    void ExpectPictures(const fs::path& folder, size_t presses) {
        const std::vector<std::string> names = FilesIn(folder);
        ASSERT_EQ(names.size(), presses);
        // A picture taken in the same second gets a -N suffix, which the optional group allows.
        const std::regex pattern(R"(Torq Zerizodu (\d{4}-\d\d-\d\d) \d\d-\d\d-\d\d(-\d+)?\.png)");
        for (const std::string& name : names) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(name, m, pattern)) << name;
            EXPECT_EQ(m[1].str(), Today()) << name; // (a run across midnight would be the exception)
            EXPECT_EQ(PngSize(folder / name), std::make_pair(640, 480)) << name;
        }
    }
};

TEST_F(Screenshots, ThePicturesFolderFollowsTheDesktopsSettings) {
    struct Case {
        const char* what;
        std::optional<std::string> environment; // XDG_PICTURES_DIR
        std::optional<std::string> userDirsLine;
        fs::path expected;
    };
    // An absolute environment value wins over user-dirs.dirs, and $HOME in the file expands to the
    // HOME set in SetUp. A relative environment value, an unquoted file value, or neither setting
    // falls back to the user folder.
    const Case cases[] = {
        {"the environment first", (dir / "env pics").string(), "XDG_PICTURES_DIR=\"$HOME/Bilder\"",
         dir / "env pics"},
        {"xdg-user-dirs' $HOME form", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/Bilder\"",
         dir / "home" / "Bilder"},
        {"xdg-user-dirs' absolute form", std::nullopt, "XDG_PICTURES_DIR=\"" + (dir / "abs").string() + "\"",
         dir / "abs"},
        {"a relative value in the environment is no folder", "pics", std::nullopt, dir / "user"},
        {"an unquoted line is not trusted", std::nullopt, "XDG_PICTURES_DIR=$HOME/Bilder", dir / "user"},
        {"neither: the data folder", std::nullopt, std::nullopt, dir / "user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a settings file, so a case with no line cannot read the
        // previous case's file.
        fs::remove_all(dir / "config");
        env.Set("XDG_PICTURES_DIR", c.environment);
        if (c.userDirsLine) WriteUserDirs(*c.userDirsLine);
        EXPECT_EQ(PicturesFolder(), c.expected.string());
        EXPECT_TRUE(fs::is_directory(c.expected)) << "the folder is made when missing";
    }
}

TEST_F(Screenshots, NamesCarryTheDateAndTimeAndNeverOverwrite) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    // tm_mon counts from zero and tm_year from 1900, so these fields give month 12 and the year
    // shown in the expected names.
    when.tm_mon = 11;
    when.tm_mday = 3;
    when.tm_hour = 14;
    when.tm_min = 5;
    when.tm_sec = 9;
    const std::string folder = dir.string();
    const std::string expected[] = {"Torq Zerizodu 2026-12-03 14-05-09.png",
                                    "Torq Zerizodu 2026-12-03 14-05-09-2.png",
                                    "Torq Zerizodu 2026-12-03 14-05-09-3.png"};
    for (const std::string& name : expected) {
        const std::string path = ScreenshotPath(folder, when);
        EXPECT_EQ(path, folder + "/" + name);
        // Each path is written before the next call, so the next name must avoid it: the first
        // clash gets -2, then -3, and there is no -1.
        std::ofstream(path) << "taken";
    }
}

// A headless run: F12 in the script saves the view (the top left 640 x 480 of a larger frame)
// with the sound, and the window never sees the key.
TEST_F(Screenshots, F12InAHeadlessScriptSavesTheViewEachTime) {
    const fs::path pictures = dir / "pics";
    env.Set("XDG_PICTURES_DIR", pictures.string());
    int sounds = 0;
    // Counts each request for the sound, and an empty result still counts.
    SetScreenshotSound([&sounds] {
        ++sounds;
        return std::vector<uint8_t>{};
    });
    // "press" takes one picture and the separate down and up take a second, so two pictures and
    // two sounds are expected.
    std::ofstream(dir / "input.txt")
        << "wait 10\nkey F12 press\nwait 10\nkey F12 down\nkey F12 up\nwait 10\nend\n";
    torq::testing::RecordingSink sink;
    try {
        BackendOptions options;
        options.Kind = BackendKind::Headless;
        options.ScriptFile = (dir / "input.txt").string();
        Start(options);
        SetActiveSink(&sink);
        SurfacePtr frame = Surface::Create(800, 600, 16);
        ASSERT_NE(frame, nullptr);
        // An 800 x 600 frame checks that the saved picture still measures 640 x 480.
        frame->Fill(0x07E0);
        Present(*frame);
        // The loop only ends through EndProcess, thrown when the script's end line runs, and exit
        // code 0 marks a normal finish.
        RunMessageLoop([] { return true; });
    } catch (const EndProcess& end) {
        EXPECT_EQ(end.ExitCode, 0);
    }
    ExpectPictures(pictures, 2);
    EXPECT_EQ(sounds, 2);
    // An empty log shows that F12 was kept from the window, and front() is read only when the
    // check fails, that is, when the log holds an entry.
    EXPECT_TRUE(sink.log.empty()) << sink.log.front();
}

// The SDL back end, on SDL's dummy video driver: F12 as the keyboard sends it; a held key's
// repeats take no more pictures.
TEST_F(Screenshots, F12InTheWindowSavesTheView) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    const fs::path pictures = dir / "pics";
    env.Set("XDG_PICTURES_DIR", pictures.string());
    BackendOptions options;
    options.Kind = BackendKind::Sdl;
    Start(options);
    OpenDisplay(false, 16);
    torq::testing::RecordingSink sink;
    SetActiveSink(&sink);
    SurfacePtr frame = Surface::Create(640, 480, 16);
    ASSERT_NE(frame, nullptr);
    frame->Fill(0x001F);
    Present(*frame);
    torq::testing::PushKey(SDL_KEYDOWN, SDL_SCANCODE_F12);
    // A key-down with repeat set stands for the keyboard's auto-repeat and must not take a third
    // picture.
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_F12;
    SDL_PushEvent(&repeat);
    torq::testing::PushKey(SDL_KEYUP, SDL_SCANCODE_F12);
    torq::testing::PushKey(SDL_KEYDOWN, SDL_SCANCODE_F12);
    // One DoEvents call handles down, repeat, up and down again, and the two fresh presses give
    // two pictures.
    DoEvents();
    ExpectPictures(pictures, 2);
    EXPECT_TRUE(sink.log.empty()) << sink.log.front();
}

} // namespace
