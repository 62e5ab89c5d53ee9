// A game pad driven through SDL's own game-controller layer: an SDL virtual controller is
// plugged in after the device was chosen, its stick moved and let go, then pulled out, all
// read back through the SDL back end and the side's input object (SDL's dummy video driver,
// as the test run sets).
#include "game/input/clsDirectInput.h"
#include "platform/Backend.h"
#include "platform/Events.h"
#include "platform/Files.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
        platform::Shutdown();
        platform::SetProgramFolder("");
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

} // namespace
} // namespace torq
