// The pocket: behind his line a passer has time to find a receiver, whether the computer or a
// person holds the ball. A person who has not touched the stick yet gets the play's drop.
#include "TaskFixture.h"
#include "game/field/DefenseTasks.h"
#include "game/input/clsDirectInput.h"
#include "platform/Input.h"

namespace torq::testing {
namespace {

class PassProtectionTimeTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        platform::ClearKeyboard();
        keyboard = std::make_shared<clsDirectInput>();
        keyboard->SetDevice(clsDirectInput::Keyboard);
        keyboard->SetEnabled(true);
    }
    void TearDown() override {
        platform::ClearKeyboard();
        SetInputDevice(OffenseTeam, nullptr);
        TaskTest::TearDown();
    }

    void Snap(bool person) {
        if (person) {
            SetInputDevice(OffenseTeam, keyboard);
            Teams(OffenseTeam).PlayMode = 0;
        }
        LineUp();
        O(7).PHasBall = true;
        O(7).PUserControlled = person;
        BallCarrier = &O(7);
        PlayState = psSnapped;
    }

    // Frames until the passer is brought down, the computer's passer asks to throw or the
    // limit passes (the limit itself is returned then). The rush is the fixture's four men.
    int FramesOfProtection(int limit) {
        for (int f = 1; f <= limit; ++f) {
            for (int s = 1; s <= 12; ++s) {
                aMajorTasks(O(s));
                aMajorTasks(D(s));
            }
            if (!window.tackles.empty() || PlayState != psSnapped) return f;
        }
        return limit;
    }

    std::shared_ptr<clsDirectInput> keyboard;
};

TEST_F(PassProtectionTimeTest, PersonStandingStillTakesThePlaysDropAndIsSetBeforeTheRush) {
    window.tackleSucceeds = false; // count every attempt, let the play go on
    Snap(true);
    const int lineUpY = O(7).PCurrentY();
    // The fixture's five-yard drop takes five frames at twenty pixels; the computer's passer
    // reads on the next. Nobody may reach the person's passer in that time, or well after.
    const int frames = FramesOfProtection(40);
    EXPECT_GE(frames, 10) << "the first rusher reached him after " << frames << " frames";
    EXPECT_GE(O(7).PCurrentY(), lineUpY + 95) << "he stood under centre";
    EXPECT_EQ(PlayState, psSnapped); // standing still he neither throws nor runs
}

TEST_F(PassProtectionTimeTest, PersonSteeringTakesOverFromTheDrop) {
    Snap(true);
    const int lineUpX = O(7).PCurrentX();
    platform::SetKeyState(scan::Right, true);
    for (int f = 0; f < 3; ++f) aMinorTaskQuarterBack(O(7));
    platform::SetKeyState(scan::Right, false);
    EXPECT_EQ(O(7).PCurrentX(), lineUpX + 3 * O(7).PSpeed);
    // Once steered he is never dropped again: standing still keeps him where he is.
    const int x = O(7).PCurrentX(), y = O(7).PCurrentY();
    for (int f = 0; f < 3; ++f) aMinorTaskQuarterBack(O(7));
    EXPECT_EQ(O(7).PCurrentX(), x);
    EXPECT_EQ(O(7).PCurrentY(), y);
}

} // namespace
} // namespace torq::testing
