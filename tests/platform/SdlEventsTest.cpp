// SDL's events through the real SDL back end, on SDL's dummy video driver (what the test run
// sets): the events are pushed into SDL's queue as the system would put them there.
#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Input.h"

#include <SDL2/SDL.h>
#include "support/SdlEventRecording.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace platform;

using Recorder = torq::testing::RecordingSink;
using torq::testing::PushKey;

class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
        Start(BackendOptions{BackendKind::Sdl});
        OpenDisplay(false, 16);
        SetActiveSink(&sink);
    }
    void TearDown() override {
        SetActiveSink(nullptr);
        Shutdown();
    }
    Recorder sink;
};

TEST_F(SdlEvents, KeysMouseAndCloseReachTheActiveWindow) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_UP);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_INSERT);
    PushKey(SDL_KEYUP, SDL_SCANCODE_UP);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F24); // not in the table: nothing
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "n");
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.clicks = 1;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    EXPECT_TRUE(sink.log.empty()); // nothing arrives outside DoEvents
    DoEvents();
    const std::vector<std::string> expected = {"down 200", "down 210",    "up 200",
                                               "text n",   "right 10,20", "close"};
    EXPECT_EQ(sink.log, expected);
    EXPECT_FALSE(KeyDown(200));
    EXPECT_TRUE(KeyDown(210));
}

// A quit from outside the window (the session ending, a termination signal) ends the program
// cleanly instead of asking the game's quit question, which nobody would be there to answer.
TEST_F(SdlEvents, AQuitFromOutsideEndsTheProgram) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    try {
        DoEvents();
        ADD_FAILURE() << "the quit was not acted on";
    } catch (const EndProcess& end) {
        EXPECT_EQ(end.ExitCode, 0);
    }
    EXPECT_TRUE(sink.log.empty());
}

TEST_F(SdlEvents, AltEnterTogglesFullScreenAndNeverReachesTheGame) {
    ASSERT_FALSE(IsFullScreen());
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
    PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN); // a plain Enter afterwards is the game's
    DoEvents();
    EXPECT_TRUE(IsFullScreen());
    EXPECT_EQ(sink.log, std::vector<std::string>{"down 28"});
    EXPECT_TRUE(KeyDown(28));
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_RALT);
    DoEvents();
    EXPECT_FALSE(IsFullScreen());
}

} // namespace
