// An arcade offence: the user snaps, steers the quarterback, picks the target and throws,
// and steers the runner after the hand-off.
#include "TaskFixture.h"
#include "game/input/clsDirectInput.h"
#include "platform/Input.h"

namespace torq::testing {
namespace {

class OffenceArcadeTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        // Both SetUp and TearDown clear the keys and the offence's input device, so no key or
        // device carries over between tests. PlayMode 0 hands the offence to the user.
        platform::ClearKeyboard();
        keyboard = std::make_shared<clsDirectInput>();
        keyboard->SetDevice(clsDirectInput::Keyboard);
        keyboard->SetEnabled(true);
        SetInputDevice(OffenseTeam, keyboard);
        Teams(OffenseTeam).PlayMode = 0;
        LineUp();
        ClearDefence();
    }
    void TearDown() override {
        platform::ClearKeyboard();
        SetInputDevice(OffenseTeam, nullptr);
        TaskTest::TearDown();
    }
    std::shared_ptr<clsDirectInput> keyboard;
};

TEST_F(OffenceArcadeTest, SnapWhileButtonOneIsDownOnTheTenthFrame) {
    std::vector<int> snaps;
    for (int frame = 1; frame <= 30; ++frame) {
        // Button 1 is Insert. Held from frame 11 on, it snaps on frames 20 and 30, once every ten
        // frames, and not on the first frame it is down.
        platform::SetKeyState(scan::Insert, frame > 10); // up for the first ten frames
        if (aQBMotion(O(7))) snaps.push_back(frame);
    }
    EXPECT_EQ(snaps, (std::vector<int>{20, 30}));
    EXPECT_EQ(O(7).PCurrentX(), 862); // the user's quarterback stays under centre
    EXPECT_EQ(O(7).PCurrentY(), 1530);
}

TEST_F(OffenceArcadeTest, UserQuarterbackMovesPicksTheNextTargetAndThrows) {
    O(7).PHasBall = true;
    BallCarrier = &O(7);
    PlayState = psSnapped;
    TargetReceiver = 11;
    O(11).PCurrentTarget = true;
    platform::SetKeyState(scan::Left, true);
    // Left moves the quarterback one step of 20, from X 862 to 842, and leaves PlayState alone.
    aMinorTaskQuarterBack(O(7));
    EXPECT_EQ(O(7).PCurrentX(), 842);
    EXPECT_EQ(PlayState, psSnapped);
    // Each key is released before the next one is pressed, so only one button is down on any call.
    platform::SetKeyState(scan::Left, false);
    platform::SetKeyState(scan::Home, true); // button 2: the next receiver, 11 -> 12
    aMinorTaskQuarterBack(O(7));
    EXPECT_EQ(TargetReceiver, 12);
    EXPECT_FALSE(O(11).PCurrentTarget);
    EXPECT_TRUE(O(12).PCurrentTarget);
    platform::SetKeyState(scan::Home, false);
    platform::SetKeyState(scan::Insert, true); // button 1: throw
    aMinorTaskQuarterBack(O(7));
    EXPECT_EQ(PlayState, psAboutToThrow);
}

TEST_F(OffenceArcadeTest, RunnerIsSteeredAfterTheHandOff) {
    OffensePlay.PlayType = 1;
    OffensePlay.Assignments(6).Task = 3;
    O(7).PHasBall = true;
    PlayState = psSnapped;
    clsTorqPlayer& runner = O(6);
    // The quarterback holding the ball stands 10 above the runner. On this run play, the first
    // call is expected to put the runner under user control.
    O(7).SetPlayer(1, runner.PCurrentX(), runner.PCurrentY() - 10);
    aMinorTaskRunRoutes(runner);
    ASSERT_TRUE(runner.PUserControlled);
    platform::SetKeyState(scan::Right, true);
    aMinorTaskRunRoutes(runner);
    // Right moves him 20 from his line-up X of 802 and turns him to face 3.
    EXPECT_EQ(runner.PCurrentX(), 802 + 20);
    EXPECT_EQ(runner.PDirection(), 3);
}

} // namespace
} // namespace torq::testing
