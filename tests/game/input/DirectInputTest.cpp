// Keyboard and game-pad directions, buttons and the global keys, and the second key set for
// two people on one keyboard.
#include "game/input/clsDirectInput.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace torq {
namespace {

// Sets 0x80 in the slot of each given scan code, the mark the direction reader takes as held, and
// leaves every other slot zero.
platform::KeyboardState Keys(const std::vector<int>& down) {
    platform::KeyboardState k{};
    for (int code : down) k[static_cast<size_t>(code)] = 0x80;
    return k;
}

TEST(InputDirections, KeyboardRulesInOrder) {
    using namespace scan;
    struct Case {
        std::vector<int> keys;
        int direction;
    };
    // Directions run clockwise from 1 for up to 8 for up-left, with 0 for none. Opposite keys do
    // not cancel: Left with Right gives 7 and Up with Down gives 1. A diagonal pair outranks a
    // lone key, so Right, Up and Left give 2 rather than 8.
    const std::vector<Case> cases = {
        {{}, 0},
        {{Up}, 1},
        {{Right, Up}, 2},
        {{Right}, 3},
        {{Right, Down}, 4},
        {{Down}, 5},
        {{Left, Down}, 6},
        {{Left}, 7},
        {{Left, Up}, 8},
        {{Left, Right}, 7},
        {{Right, Up, Left}, 2},
        {{Right, Down, Left}, 4},
        {{Up, Down}, 1},
        {{Up, Down, Left, Right}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(clsDirectInput::KeyboardDirection(Keys(c.keys)), c.direction);
}

TEST(InputDirections, GamePadRulesAroundTheCentre) {
    struct Case {
        int x, y, sensitivity, direction;
    };
    // The centre is 1000 on both axes and y grows downward, so 999,999 is up-left (8). Sensitivity
    // is a dead zone that the offset must exceed. With 100, x at 1100 is exactly 100 off and still
    // reads 0. For 1101,900 only x passes (101 > 100) while y sits on the edge, so the answer is
    // 3, not 2.
    for (Case c :
         {Case{1000, 1000, 0, 0}, Case{1001, 1000, 0, 3}, Case{999, 1000, 0, 7}, Case{1000, 999, 0, 1},
          Case{1000, 1001, 0, 5}, Case{1001, 1001, 0, 4}, Case{999, 1001, 0, 6}, Case{1001, 999, 0, 2},
          Case{999, 999, 0, 8}, Case{1100, 1000, 100, 0}, Case{1101, 900, 100, 3}}) {
        platform::GamePadState pad;
        pad.X = c.x;
        pad.Y = c.y;
        EXPECT_EQ(clsDirectInput::GamePadDirection(pad, 1000, 1000, c.sensitivity), c.direction)
            << c.x << "," << c.y << " s " << c.sensitivity;
    }
}

class DirectInput : public ::testing::Test {
protected:
    void SetUp() override {
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Headless;
        platform::Start(options);
        platform::ClearKeyboard();
        // Every global key the poller reports lands in keys, so the tests can check both which key
        // came and how often.
        clsDirectInput::SetMatchKeyHandler([this](int key) { keys.push_back(key); });
    }
    void TearDown() override {
        // The handler captures this, so it is removed here, before the fixture that owns keys is
        // destroyed.
        clsDirectInput::SetMatchKeyHandler(nullptr);
        platform::ClearKeyboard();
        platform::Shutdown();
    }
    std::vector<int> keys;
};

TEST_F(DirectInput, KeyboardButtonsHaveTwoKeysEach) {
    clsDirectInput input;
    input.SetDevice(clsDirectInput::Keyboard);
    input.SetEnabled(true);
    struct Case {
        int key, button;
    };
    for (Case c : {Case{scan::Insert, 1}, Case{scan::Key1, 1}, Case{scan::Home, 2}, Case{scan::Key2, 2},
                   Case{scan::Delete, 3}, Case{scan::Key3, 3}, Case{scan::End, 4}, Case{scan::Key4, 4}}) {
        platform::ClearKeyboard();
        platform::SetKeyState(c.key, true);
        input.PollDevice();
        const bool down[4] = {input.Button1Down(), input.Button2Down(), input.Button3Down(),
                              input.Button4Down()};
        // For each key exactly one of the four buttons must be down, and it must be the one the
        // case names.
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(down[b - 1], b == c.button) << "key " << c.key << " button " << b;
    }
}

TEST_F(DirectInput, GlobalKeysActOnEveryPollInOrderOfPrecedence) {
    clsDirectInput input;
    input.SetDevice(clsDirectInput::Keyboard);
    input.SetEnabled(false); // the device is not read, the global keys still are
    platform::SetKeyState(scan::N, true);
    platform::SetKeyState(scan::Escape, true);
    // N and Escape are both held, yet each of three polls reports N once and only N. A global key
    // fires on every poll while it is held, not just on the press, and N outranks Escape even
    // while the device is disabled.
    for (int i = 0; i < 3; ++i) input.PollDevice();
    EXPECT_EQ(keys, (std::vector<int>{scan::N, scan::N, scan::N}));
    platform::SetKeyState(scan::N, false);
    // With N let go, the still-held Escape is the only global key left to report.
    input.PollDevice();
    EXPECT_EQ(keys.back(), scan::Escape);
    platform::SetKeyState(scan::G, true);
    // G is reported while Escape is still held, so G outranks Escape.
    input.PollDevice();
    EXPECT_EQ(keys.back(), scan::G);
}

TEST_F(DirectInput, DeviceOneReadsNothing) {
    clsDirectInput input;
    input.SetDevice(clsDirectInput::Nothing);
    input.SetEnabled(true);
    platform::SetKeyState(scan::Left, true);
    platform::SetKeyState(scan::Insert, true);
    // The Nothing device ignores the held Left and Insert keys, giving no direction and no button.
    input.PollDevice();
    EXPECT_EQ(input.Result(), 0);
    EXPECT_FALSE(input.Button1Down());
}

TEST_F(DirectInput, TheStickRestsAtTheControllersCentreWhereverItWasWhenChosen) {
    platform::GamePadState pad;
    pad.X = 60000; // held hard right while the device is chosen
    pad.Y = platform::GamePadCentre;
    platform::SetScriptedGamePad(&pad);
    clsDirectInput input;
    input.SetDevice(clsDirectInput::GamePad);
    input.SetEnabled(true);
    // The rest position is the platform's fixed centre, not the 60000 the stick held when the
    // device was chosen.
    EXPECT_EQ(input.CentreX(), platform::GamePadCentre);
    EXPECT_EQ(input.CentreY(), platform::GamePadCentre);
    input.PollDevice();
    // Read against that centre, the stick held far right gives 3.
    EXPECT_EQ(input.Result(), 3);
    pad.X = platform::GamePadCentre;
    // Pad button index 1 shows up as Button2, so pad buttons count from index 0.
    pad.Buttons[1] = 1;
    platform::SetScriptedGamePad(&pad);
    input.PollDevice();
    EXPECT_EQ(input.Result(), 0) << "let go, the stick is at rest";
    EXPECT_TRUE(input.Button2Down());
    EXPECT_FALSE(input.Button1Down());
}

// A game-pad side whose pad is missing or pulled out plays on the keyboard and says so in the
// log; a pad that comes back steers again at once.
TEST_F(DirectInput, APadSideFollowsThePadAsItComesAndGoes) {
    const std::string folder = ::testing::TempDir() + "/pad_log";
    // Points the log at a fresh temporary folder, so the test reads only what this run writes.
    platform::SetProgramFolder(folder);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto log = [&] {
        std::ifstream in(folder + "/LogFile.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    clsDirectInput input;
    input.SetDevice(clsDirectInput::GamePad);
    input.SetEnabled(true);
    platform::SetKeyState(scan::Left, true);
    platform::SetKeyState(scan::Insert, true);
    input.PollDevice();
    EXPECT_EQ(input.Result(), 7) << "no pad yet: the keyboard steers";
    EXPECT_TRUE(input.Button1Down());
    EXPECT_EQ(log(), "") << "a pad that was never there is not news";

    platform::ClearKeyboard();
    platform::GamePadState pad; // plugged in at rest
    // A default pad state counts as resting, so from this poll on the held Left key no longer
    // steers the side.
    platform::SetScriptedGamePad(&pad);
    platform::SetKeyState(scan::Left, true);
    input.PollDevice();
    EXPECT_EQ(input.Result(), 0) << "the pad took over and rests";
    EXPECT_FALSE(input.Button1Down());
    EXPECT_NE(log().find("A game pad was plugged in"), std::string::npos);

    // Clearing the scripted pad is how the test unplugs it. Left is still held, so the keyboard's
    // 7 returns on the very next poll.
    platform::SetScriptedGamePad(nullptr);
    input.PollDevice();
    EXPECT_EQ(input.Result(), 7) << "pulled out: back on the keyboard";
    EXPECT_EQ(input.Device(), clsDirectInput::GamePad) << "the side's choice stands for when it returns";
    EXPECT_NE(log().find("The game pad was unplugged: the side that used it plays on the keyboard."),
              std::string::npos);
    // Resets the program folder so later tests do not write their log into this temporary one.
    platform::SetProgramFolder("");
}

// The second side's keys for two people on one keyboard, and how the match hands them out.
TEST(SecondKeySet, SteersWithWAXDAndLeavesTheCursorKeysToTheOtherSide) {
    using namespace scan;
    struct Case {
        std::vector<int> keys;
        int first, second; // direction read with key set 1 and key set 2
    };
    // Both sideways keys at once: left wins, as on the cursor keys.
    const std::vector<Case> cases = {
        {{W}, 0, 1},    {{W, D}, 0, 2}, {{D}, 0, 3},    {{X, D}, 0, 4}, {{X}, 0, 5},
        {{A, X}, 0, 6}, {{A}, 0, 7},    {{A, W}, 0, 8}, {{A, D}, 0, 7}, {{Up, Left}, 8, 0},
    };
    for (const Case& c : cases) {
        // Key set 1 leaves W, A, X and D to the other side and key set 2 leaves the cursor keys,
        // so each combination reads 0 under one of the two.
        EXPECT_EQ(clsDirectInput::KeyboardDirection(Keys(c.keys), 1), c.first);
        EXPECT_EQ(clsDirectInput::KeyboardDirection(Keys(c.keys), 2), c.second);
    }
}

TEST_F(DirectInput, OnOneKeyboardEachSideReadsOnlyItsOwnButtons) {
    clsDirectInput home, visitors;
    home.SetEnabled(true);
    visitors.SetEnabled(true);
    // home keeps its constructed key set and reads the cursor-side buttons. visitors switches to
    // set 2, where Q, E, Z and C are buttons 1 to 4 and W only steers.
    visitors.SetKeySet(2);
    struct Case {
        int key;
        int homeButton, visitorsButton; // 1..4, 0 none
    };
    const std::vector<Case> cases = {{scan::Insert, 1, 0}, {scan::Key1, 1, 0}, {scan::End, 4, 0},
                                     {scan::Q, 0, 1},      {scan::E, 0, 2},    {scan::Z, 0, 3},
                                     {scan::C, 0, 4},      {scan::W, 0, 0}};
    // Answers with the lowest-numbered held button, or 0 when none is held.
    auto pressed = [](const clsDirectInput& d) {
        if (d.Button1Down()) return 1;
        if (d.Button2Down()) return 2;
        if (d.Button3Down()) return 3;
        if (d.Button4Down()) return 4;
        return 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        platform::SetKeyState(c.key, true);
        home.PollDevice();
        visitors.PollDevice();
        EXPECT_EQ(pressed(home), c.homeButton);
        EXPECT_EQ(pressed(visitors), c.visitorsButton);
        // Releasing the key leaves the next case with only its own key held.
        platform::SetKeyState(c.key, false);
    }
}

} // namespace
} // namespace torq
