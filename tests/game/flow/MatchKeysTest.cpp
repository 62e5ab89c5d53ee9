// The keys a person presses during a match act once a press, and the answer to the quit
// question does nothing else.
#include "game/flow/HumanPlayFixtures.h"
#include "platform/Clock.h"
#include "platform/Events.h"

namespace torq {
namespace {

class MatchKeys : public testing::HumanPlayFixture {
protected:
    void StartWithKeys(const std::string& script, int32_t visitorsMode) {
        Start(script, 0, visitorsMode);
        platform::SetActiveSink(&Form()); // the window has the keyboard, as in a match
    }
    void TearDown() override {
        platform::SetActiveSink(nullptr);
        HumanPlayFixture::TearDown();
    }
};

// Pumps the window's events and polls both sides' devices, as the match does each frame.
void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform::Sleep(20);
        platform::DoEvents();
        for (int team = 1; team <= 2; ++team)
            if (clsDirectInput* device = InputDevice(team)) device->PollDevice();
    }
}

TEST_F(MatchKeys, GAndNActOnceForEachPressHeldOverManyFrames) {
    StartWithKeys("wait 100\nkey G down\nwait 300\nkey G up\nwait 100\nkey N down\nwait 300\nkey N up\n"
                  "wait 600000\n",
                  0);
    const bool posts = GameInfo().ShowGoalPosts;
    const int16_t labels = GameInfo().PlayerIDType;
    RunFrames(15);
    EXPECT_NE(GameInfo().ShowGoalPosts, posts);
    EXPECT_EQ(GameInfo().PlayerIDType, labels);
    RunFrames(20);
    EXPECT_NE(GameInfo().ShowGoalPosts, posts);
    EXPECT_EQ(GameInfo().PlayerIDType, (labels + 1) % 3);
}

TEST_F(MatchKeys, NAnswersTheQuitQuestionWithoutChangingThePlayerLabels) {
    StartWithKeys("wait 200\nkey N down\nwait 300\nkey N up\nwait 600000\n", 2);
    GameInfo().PlayerIDType = 0;
    Form().AskQuitGame();
    EXPECT_FALSE(Form().QuitDialogOpen());
    RunFrames(20); // the key is still down when the question closes
    EXPECT_EQ(GameInfo().PlayerIDType, 0);
}

// Start on a game pad takes the quit question's first choice, Yes: the match ends there.
TEST_F(MatchKeys, StartOnAPadAnswersYesToTheQuitQuestion) {
    StartWithKeys("pad 0 32768 32768\nwait 200\npad 0x40 32768 32768\nwait 600000\n", 2);
    EXPECT_THROW(Form().AskQuitGame(), MatchOver);
    EXPECT_GE(platform::TickCount(), 200u) << "the question waited for the press";
}

} // namespace
} // namespace torq
