// Message boxes drawn in the game's own view, answered with keys and the mouse through the
// real SDL back end on SDL's dummy video driver (what the test run sets): the presses are
// queued before the box comes up, as a person's would arrive while it is shown.
#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/MessageWindow.h"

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

void PushClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

class MessageBoxInView : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
        BackendOptions options;
        options.Kind = BackendKind::Sdl;
        Start(options);
        OpenDisplay(false, 16);
        SetActiveSink(&sink);
    }
    void TearDown() override {
        SetActiveSink(nullptr);
        Shutdown();
    }
    Recorder sink;
};

TEST_F(MessageBoxInView, KeysTakeTheButtonsTheyName) {
    struct Case {
        MessageButtons buttons;
        std::vector<SDL_Scancode> keys;
        MessageAnswer answer;
    };
    using B = MessageButtons;
    using A = MessageAnswer;
    const Case cases[] = {
        {B::Ok, {SDL_SCANCODE_RETURN}, A::Ok},
        {B::Ok, {SDL_SCANCODE_ESCAPE}, A::Ok},
        {B::YesNo, {SDL_SCANCODE_RETURN}, A::Yes},
        {B::YesNo, {SDL_SCANCODE_SPACE}, A::Yes},
        {B::YesNo, {SDL_SCANCODE_ESCAPE}, A::No},
        {B::YesNo, {SDL_SCANCODE_N}, A::No},
        {B::YesNo, {SDL_SCANCODE_Y}, A::Yes},
        {B::YesNo, {SDL_SCANCODE_TAB, SDL_SCANCODE_RETURN}, A::No},
        {B::OkCancel, {SDL_SCANCODE_Y, SDL_SCANCODE_RETURN}, A::Ok}, // Y means nothing here
        {B::OkCancel, {SDL_SCANCODE_ESCAPE}, A::Cancel},
        // Start on a game pad takes the first choice, even with the focus moved off it.
        {B::YesNo, {SDL_SCANCODE_UNKNOWN}, A::Yes},
        {B::YesNo, {SDL_SCANCODE_TAB, SDL_SCANCODE_UNKNOWN}, A::Yes},
        {B::OkCancel, {SDL_SCANCODE_TAB, SDL_SCANCODE_UNKNOWN}, A::Ok},
    };
    for (const Case& c : cases) {
        for (SDL_Scancode key : c.keys) {
            if (key == SDL_SCANCODE_UNKNOWN) {
                torq::testing::PushStartButton(); // stands for the pad's Start in the list
            } else {
                PushKey(SDL_KEYDOWN, key);
            }
        }
        EXPECT_EQ(ShowMessage("Delete it?", "Manager", c.buttons), c.answer)
            << "buttons " << static_cast<int>(c.buttons) << " first key " << c.keys.front();
    }
}

TEST_F(MessageBoxInView, ClicksOnTheButtonsAnswer) {
    // The box is laid out the same every time for the same text, so one made here shows where
    // the one ShowMessage puts up has its buttons.
    ui::MessageWindow probe("Quit the game?", "Torq Zerizodu", MessageButtons::YesNo, MessageIcon::Question,
                            CurrentMessageLook());
    const Rect area = probe.Area();
    for (const char* caption : {"No", "Yes"}) {
        const ui::Control* button = probe.Find(caption);
        ASSERT_NE(button, nullptr) << caption;
        PushClick(area.Left + (button->Bounds.Left + button->Bounds.Right) / 2,
                  area.Top + (button->Bounds.Top + button->Bounds.Bottom) / 2);
        const MessageAnswer expected = std::string(caption) == "No" ? MessageAnswer::No : MessageAnswer::Yes;
        EXPECT_EQ(
            ShowMessage("Quit the game?", "Torq Zerizodu", MessageButtons::YesNo, MessageIcon::Question),
            expected);
    }
    // A click beside the buttons answers nothing; Escape then does.
    PushClick(area.Left + 3, area.Bottom - 3);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(ShowMessage("Quit the game?", "Torq Zerizodu", MessageButtons::YesNo), MessageAnswer::No);
}

TEST_F(MessageBoxInView, IsDrawnOverTheGameAndPressesMadeMeanwhileGoNoFurther) {
    SurfacePtr frame = Surface::Create(640, 480, 16);
    frame->Fill(frame->MatchColour(0x000000FF)); // the game's picture: red
    Present(*frame);
    MessageLook look;
    look.BackColour = 0x00402818;
    SetMessageLook(look);

    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN); // pressed twice: the second is not the game's
    PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    PushClick(5, 5);
    EXPECT_EQ(ShowMessage("The Manager program is not installed.", "Torq Zerizodu"), MessageAnswer::Ok);
    DoEvents();
    EXPECT_EQ(sink.log, std::vector<std::string>{"up 28"});

    ui::MessageWindow probe("The Manager program is not installed.", "Torq Zerizodu", MessageButtons::Ok,
                            MessageIcon::None, look);
    const Rect area = probe.Area();
    const Surface* shown = LastFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetPixel(2, 2), shown->MatchColour(0x000000FF)) << "the game shows around the box";
    EXPECT_EQ(shown->GetPixel(area.Left + 6, area.Bottom - 6), shown->MatchColour(0x00402818))
        << "the box in the game's look";
    SetMessageLook(MessageLook{});
}

TEST_F(MessageBoxInView, OpensAViewOfItsOwnWhenTheGameShowsNoneYet) {
    CloseDisplay();
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    EXPECT_EQ(ShowMessage("Could not find the League Data File.", "Torq Zerizodu", MessageButtons::Ok,
                          MessageIcon::Error),
              MessageAnswer::Ok);
    EXPECT_FALSE(DisplayOpen()) << "the view opened for the box goes with it";
}

} // namespace

namespace {

// Code that runs with no back end started (a unit test of a game class) cannot open a window:
// the message goes to the terminal and the box's cancelling answer comes back at once.
TEST(MessageBoxWithoutBackEnd, IsSaidOnTheTerminalAndCancelled) {
    platform::Shutdown();
    ASSERT_FALSE(platform::IsStarted());
    EXPECT_EQ(platform::ShowMessage("Delete it?", "Manager", platform::MessageButtons::YesNo),
              platform::MessageAnswer::No);
    EXPECT_EQ(platform::ShowMessage("Unable to open the selected playbook."), platform::MessageAnswer::Ok);
    EXPECT_FALSE(platform::DisplayOpen());
}

} // namespace
