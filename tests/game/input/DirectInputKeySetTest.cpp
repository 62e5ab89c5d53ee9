// The second side's keys for two people on one keyboard, and how the match hands them out.
#include "game/input/clsDirectInput.h"
#include "platform/Backend.h"
#include <gtest/gtest.h>
#include <vector>

namespace torq {
namespace {

// Builds a keyboard snapshot with 0x80 in the slot of each listed scan code and zero everywhere
// else, so the static direction reader can be fed without a running backend.
platform::KeyboardState Keys(const std::vector<int>& down) {
    platform::KeyboardState k{};
    for (int code : down) k[static_cast<size_t>(code)] = 0x80;
    return k;
}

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
    // Each combination is read twice, once per key set. Set 1 answers 0 to W, A, X and D, and set
    // 2 answers 0 to the cursor keys, so one keyboard carries two sides without either steering
    // the other.
    for (const Case& c : cases) {
        EXPECT_EQ(clsDirectInput::KeyboardDirection(Keys(c.keys), 1), c.first);
        EXPECT_EQ(clsDirectInput::KeyboardDirection(Keys(c.keys), 2), c.second);
    }
}

class SecondKeySetButtons : public ::testing::Test {
protected:
    // The headless backend gives PollDevice a keyboard the test can set key by key. Clearing it
    // first keeps keys from an earlier test from showing.
    void SetUp() override {
        platform::BackendOptions o;
        o.Kind = platform::BackendKind::Headless;
        platform::Start(o);
        platform::ClearKeyboard();
    }
    void TearDown() override {
        platform::ClearKeyboard();
        platform::Shutdown();
    }
};

TEST_F(SecondKeySetButtons, EachSideReadsOnlyItsOwnButtons) {
    clsDirectInput home, visitors;
    home.SetEnabled(true);
    visitors.SetEnabled(true);
    visitors.SetKeySet(2);
    struct Case {
        int key;
        int homeButton, visitorsButton; // 1..4, 0 none
    };
    const std::vector<Case> cases = {{scan::Insert, 1, 0}, {scan::Key1, 1, 0}, {scan::End, 4, 0},
                                     {scan::Q, 0, 1},      {scan::E, 0, 2},    {scan::Z, 0, 3},
                                     {scan::C, 0, 4},      {scan::W, 0, 0}};
    // Reports only the lowest-numbered held button, or 0 when none is held.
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
