// Game pads driven through SDL's own game-controller layer: SDL virtual controllers are
// plugged in after the device was chosen, their sticks, d-pads and buttons worked, then
// pulled out and plugged in again, all read back through the SDL back end and the sides'
// input objects (SDL's dummy video driver, as the test run sets).
#include "game/input/clsDirectInput.h"
#include "platform/Backend.h"
#include "platform/Events.h"
#include "platform/Files.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace torq {
namespace {

class SdlGamePad : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
        folder_ = std::filesystem::path(::testing::TempDir()) / "sdl_pad";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::SetProgramFolder(folder_.string()); // the log goes here
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Sdl;
        platform::Start(options);
        platform::ClearKeyboard();
    }
    void TearDown() override {
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        for (SDL_Joystick* pad : pads_) Pull(pad);
        platform::Shutdown();
        platform::SetProgramFolder("");
    }

    // Another virtual controller, as a second person plugs his in; kept until pulled.
    SDL_Joystick* PlugInAnother() {
        const int index_before = index_;
        SDL_Joystick* joystick_before = joystick_;
        PlugIn();
        SDL_Joystick* pad = joystick_;
        index_ = index_before;
        joystick_ = joystick_before;
        if (pad) pads_.push_back(pad);
        return pad;
    }
    // Pulls a virtual controller out (device numbers move up as others go, so it is found by
    // its instance).
    void Pull(SDL_Joystick* pad) {
        if (!pad) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        pads_.erase(std::remove(pads_.begin(), pads_.end(), pad), pads_.end());
        platform::DoEvents(); // the removed event closes it
    }
    static void Press(SDL_Joystick* pad, SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
        platform::DoEvents();
    }
    static void Stick(SDL_Joystick* pad, int x, int y) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
        platform::DoEvents();
    }
    std::string Log() const {
        std::ifstream in(folder_ / "LogFile.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Plugs a virtual game controller in, as SDL reports a real one: its stick rests at 0.
    void PlugIn() {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index_, 0) << SDL_GetError();
        platform::DoEvents(); // the added event opens it
        joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
        ASSERT_NE(joystick_, nullptr);
    }
    void Stick(int x, int y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
        platform::DoEvents(); // SDL updates the controller and queues its axis motion
    }
    int Poll(clsDirectInput& input) {
        input.PollDevice();
        return input.Result();
    }

    std::filesystem::path folder_;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    std::vector<SDL_Joystick*> pads_;
};

TEST_F(SdlGamePad, APadPluggedInLateRestsAndSteersPastTheDeadZone) {
    clsDirectInput input;
    input.SetDevice(clsDirectInput::GamePad); // no pad yet
    input.SetEnabled(true);
    PlugIn();
    ASSERT_TRUE(platform::GamePadPresent());
    EXPECT_EQ(Poll(input), 0) << "a stick at rest must not steer";

    const int inside = clsDirectInput::DefaultDeadZone - 1; // worn-stick noise
    const int past = clsDirectInput::DefaultDeadZone + 2000;
    struct Case {
        int x, y, direction;
    };
    const Case cases[] = {
        {inside, 0, 0},     {-inside, inside, 0}, {600, -900, 0}, // noise
        {0, -past, 1},      {past, -past, 2},     {past, 0, 3},   {past, past, 4},
        {0, past, 5},       {-past, past, 6},     {-past, 0, 7},  {-past, -past, 8},
        {32767, inside, 3}, {-32768, -32768, 8},  {0, 0, 0}, // let go
    };
    for (const Case& c : cases) {
        Stick(c.x, c.y);
        EXPECT_EQ(Poll(input), c.direction) << "stick at " << c.x << ", " << c.y;
    }

    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
    platform::DoEvents();
    input.PollDevice();
    EXPECT_TRUE(input.Button1Down());
}

TEST_F(SdlGamePad, APadPulledOutMidMatchLeavesTheSideOnTheKeyboard) {
    PlugIn();
    clsDirectInput input;
    input.SetDevice(clsDirectInput::GamePad);
    input.SetEnabled(true);
    Stick(-20000, 0);
    EXPECT_EQ(Poll(input), 7);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index_), 0);
    index_ = -1;
    platform::DoEvents(); // the removed event closes it
    EXPECT_FALSE(platform::GamePadPresent());
    platform::SetKeyState(scan::Up, true);
    EXPECT_EQ(Poll(input), 1) << "the cursor keys steer now";
    platform::ClearKeyboard();
    EXPECT_EQ(Poll(input), 0);

    std::ifstream in(folder_ / "LogFile.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("The game pad was unplugged"), std::string::npos) << log;
}

// Two people with pads: the first pad plugged in is the home side's, the second the
// visitors'. Each side steers and presses with its own pad only, by stick and by d-pad, and
// keeps it while the other's comes and goes.
TEST_F(SdlGamePad, TwoPadsSteerTheirOwnSidesAndSurviveEachOthersUnplugging) {
    clsDirectInput home, visitors;
    for (auto [side, pad] : {std::pair{&home, 0}, std::pair{&visitors, 1}}) {
        side->SetDevice(clsDirectInput::GamePad);
        side->SetPadNumber(pad);
        side->SetEnabled(true);
    }
    SDL_Joystick* first = PlugInAnother();
    SDL_Joystick* second = PlugInAnother();
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(platform::GamePadPresent(0) && platform::GamePadPresent(1));

    const int past = clsDirectInput::DefaultDeadZone + 2000;
    Stick(first, past, 0);                              // home: right on the stick
    Press(second, SDL_CONTROLLER_BUTTON_DPAD_UP, true); // visitors: up on the d-pad
    EXPECT_EQ(Poll(home), 3);
    EXPECT_EQ(Poll(visitors), 1);
    Press(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true); // up and left: diagonal
    EXPECT_EQ(Poll(visitors), 8);
    Press(second, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    Press(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    Stick(first, 0, 0);
    EXPECT_EQ(Poll(home), 0);
    EXPECT_EQ(Poll(visitors), 0);

    // A, B, X, Y are buttons 1 to 4, on the side whose pad it is.
    const SDL_GameControllerButton buttons[] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                                                SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y};
    for (int b = 0; b < 4; ++b) {
        SDL_Joystick* pad = b % 2 == 0 ? second : first;
        clsDirectInput& owner = b % 2 == 0 ? visitors : home;
        clsDirectInput& other = b % 2 == 0 ? home : visitors;
        Press(pad, buttons[b], true);
        owner.PollDevice();
        other.PollDevice();
        const bool down[] = {owner.Button1Down(), owner.Button2Down(), owner.Button3Down(),
                             owner.Button4Down()};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(down[i], i == b) << "button " << b + 1 << " reads as " << i + 1;
        EXPECT_FALSE(other.Button1Down() || other.Button2Down() || other.Button3Down() || other.Button4Down())
            << "button " << b + 1 << " reached the other side";
        Press(pad, buttons[b], false);
    }

    // The home pad goes: the home side is on the cursor keys, the visitors keep their pad.
    Pull(first);
    EXPECT_FALSE(platform::GamePadPresent(0));
    platform::SetKeyState(scan::Up, true);
    Stick(second, -past, 0);
    EXPECT_EQ(Poll(home), 1);
    EXPECT_EQ(Poll(visitors), 7);
    platform::ClearKeyboard();
    EXPECT_NE(Log().find("The game pad was unplugged (pad 1)"), std::string::npos) << Log();

    // Plugged in again, it is the home side's once more.
    SDL_Joystick* again = PlugInAnother();
    ASSERT_NE(again, nullptr);
    Stick(again, 0, past);
    EXPECT_EQ(Poll(home), 5);
    EXPECT_EQ(Poll(visitors), 7);
    EXPECT_NE(Log().find("A game pad was plugged in (pad 1)"), std::string::npos) << Log();
}

// One pad serves whichever side chose it, whichever number it has.
TEST_F(SdlGamePad, OnePadServesTheSideThatChoseItWhateverItsNumber) {
    SDL_Joystick* first = PlugInAnother();
    SDL_Joystick* second = PlugInAnother();
    ASSERT_TRUE(first && second);
    Pull(first); // the one left is pad 1
    clsDirectInput visitors;
    visitors.SetDevice(clsDirectInput::GamePad);
    visitors.SetEnabled(true);
    Press(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(Poll(visitors), 3);
}

// Start, on either pad, reaches the window the game shows as its first choice (Return for a
// window with no choice of its own); the other buttons do not.
TEST_F(SdlGamePad, StartOnEitherPadReachesTheWindow) {
    struct Window : platform::EventSink {
        std::vector<int> keys;
        void OnKeyDown(int code) override { keys.push_back(code); }
    } window;
    SDL_Joystick* first = PlugInAnother();
    SDL_Joystick* second = PlugInAnother();
    ASSERT_TRUE(first && second);
    platform::SetActiveSink(&window); // from here no assertion ends the test early
    Press(first, SDL_CONTROLLER_BUTTON_A, true);
    Press(second, SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_TRUE(window.keys.empty());
    Press(second, SDL_CONTROLLER_BUTTON_START, true);
    Press(second, SDL_CONTROLLER_BUTTON_START, false);
    Press(first, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(window.keys, (std::vector<int>{28, 28}));
    platform::SetActiveSink(nullptr);
}

} // namespace
} // namespace torq
