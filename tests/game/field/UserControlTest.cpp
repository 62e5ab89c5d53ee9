// A user steering a player and the quarterback's target and throw buttons.
#include "FieldFixtures.h"
#include "game/input/clsDirectInput.h"
#include "platform/Backend.h"

namespace torq::testing {
namespace {

class UserControl : public FieldTest {
protected:
    void SetUp() override {
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Headless;
        // The headless backend starts before the field set-up. TearDown stops it only after the
        // field tear-down, in the reverse order.
        platform::Start(options);
        FieldTest::SetUp();
        input = std::make_shared<clsDirectInput>();
        input->SetDevice(clsDirectInput::Keyboard);
        input->SetEnabled(true);
        // Team 1 reads this keyboard device. TearDown unregisters it before the field fixture
        // tears down.
        SetInputDevice(1, input);
    }
    void TearDown() override {
        SetInputDevice(1, nullptr);
        FieldTest::TearDown();
        platform::Shutdown();
    }
    std::shared_ptr<clsDirectInput> input;
};

TEST_F(UserControl, TheUserStepsAtFullSpeedAndCrossesTheLine) {
    OffenseTeam = 1;
    ScrimmageY = 1500;
    PlayState = psSnapped;
    clsTorqPlayer& qb = P(1, 7);
    Place(qb, 860, 1510, 20);
    qb.SetBaseSpeed(30);
    qb.SetPDirection(5);
    platform::SetKeyState(scan::Up, true);
    platform::SetKeyState(scan::Right, true);
    qb.MoveUserPlayer(); // up and right at 20: CInt(20 * 0.71) = 14 on each axis
    // 860 + 14 = 874 across, and up lowers the row: 1510 - 14 = 1496. That puts him past
    // ScrimmageY 1500, which is what switches PlayState to psCarrierRunning.
    EXPECT_EQ(qb.PCurrentX(), 874);
    EXPECT_EQ(qb.PCurrentY(), 1496);
    EXPECT_EQ(qb.PSpeed, 20) << "no acceleration under the user's control";
    EXPECT_EQ(qb.PDirection(), 2);
    EXPECT_EQ(qb.CurrentAction(), 11);
    EXPECT_TRUE(qb.IsMoving);
    EXPECT_EQ(PlayState, psCarrierRunning);

    platform::ClearKeyboard();
    // With every key released he keeps his spot and direction and only his action changes.
    qb.MoveUserPlayer();
    EXPECT_EQ(qb.PCurrentX(), 874);
    EXPECT_EQ(qb.CurrentAction(), 3);
    EXPECT_EQ(qb.PDirection(), 2);
    EXPECT_FALSE(qb.IsMoving);
}

TEST_F(UserControl, AStunnedPlayerIgnoresTheKeys) {
    clsTorqPlayer& p = P(1, 6);
    Place(p, 860, 1510, 20);
    p.StopDelay = 2;
    platform::SetKeyState(scan::Left, true);
    p.MoveUserPlayer();
    EXPECT_EQ(p.PCurrentX(), 860);
    // While StopDelay is above zero the keys are ignored, and each call counts it down by one.
    EXPECT_EQ(p.StopDelay, 1);
}

// Each press of button 2 moves the target to the next receiver once, however long the key is
// held; a press of button 1 throws.
TEST_F(UserControl, ButtonTwoCyclesTheReceiversAndButtonOneThrows) {
    PlayState = psSnapped;
    TargetReceiver = 11;
    P(1, 11).PCurrentTarget = true;
    clsTorqPlayer& qb = P(1, 7);
    auto read = [&] {
        input->PollDevice();
        qb.ReadQuarterbackButtons();
    };
    // This first read with every key up gives a baseline, so the next press counts as a change.
    read(); // every key up
    // Starting from receiver 11, the target wraps to 12 and then moves to 6, 8, 9, 10 and back to
    // 11. Slots 1 to 5 and the quarterback's slot 7 are never targeted.
    const int16_t expected[] = {12, 6, 8, 9, 10, 11};
    for (int16_t slot : expected) {
        platform::SetKeyState(scan::Home, true);
        read();
        read(); // still held: no second switch
        EXPECT_EQ(TargetReceiver, slot);
        for (int s = 1; s <= 12; ++s) EXPECT_EQ(P(1, s).PCurrentTarget, s == slot) << "slot " << s;
        // The release must be read before the next press can switch the target again.
        platform::SetKeyState(scan::Home, false);
        read();
    }
    // Cycling targets never throws the ball.
    EXPECT_EQ(PlayState, psSnapped);
    platform::SetKeyState(scan::Insert, true);
    read();
    // Button 1 starts the throw to the current target, which is 11 again after six presses.
    EXPECT_EQ(PlayState, psAboutToThrow);
    EXPECT_EQ(TargetReceiver, 11);
    platform::SetKeyState(scan::Insert, false);
}

} // namespace
} // namespace torq::testing
