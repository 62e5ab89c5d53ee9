/*
 * These tests check how key names and SDL scancodes map to the game's own scan codes. Names ignore
 * letter case and accept common spellings, and every mapped SDL scancode gets a distinct code. The
 * headless back end is then used to test the keyboard state table and a scripted game pad.
 */
#include "platform/Backend.h"
#include "platform/Input.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace platform;

TEST(KeyboardTable, NamesGiveTheGamesScanCodes) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"Escape", 1},
        {"1", 2},
        {"2", 3},
        {"3", 4},
        {"4", 5},
        {"0", 11},
        {"Tab", 15},
        {"Q", 16},
        {"Return", 28},
        {"A", 30},
        {"S", 31},
        {"G", 34},
        {"Z", 44},
        {"N", 49},
        {"Space", 57},
        {"F1", 59},
        {"F10", 68},
        {"Keypad 7", 71},
        {"Keypad 8", 72},
        {"Keypad 0", 82},
        {"F11", 87},
        {"F12", 88},
        {"Keypad Enter", 156},
        {"Home", 199},
        {"Up", 200},
        {"PageUp", 201},
        {"Left", 203},
        {"Right", 205},
        {"End", 207},
        {"Down", 208},
        {"PageDown", 209},
        {"Insert", 210},
        {"Delete", 211},
        {"up", 200},
        {"ESC", 1},
        {"Enter", 28}, // letter case and common spellings
        {"Hyperdrive", 0},
        {"", 0},
    };
    // Unknown or empty names give 0. Letter case does not matter, so "up" gives 200 like "Up".
    for (const auto& c : cases) EXPECT_EQ(ScanCodeFromName(c.name), c.code) << c.name;
}

TEST(KeyboardTable, EveryMappedKeyHasItsOwnCode) {
    std::set<int> seen;
    int mapped = 0;
    // The loop covers scancodes 0 to 511, and 0 means unmapped. Each mapped code must lie between
    // 1 and 255 and appear only once, and at least 100 keys must be mapped.
    for (int sc = 0; sc < 512; ++sc) { // every SDL scancode
        const int code = ScanCodeFromSdl(sc);
        if (code == 0) continue;
        ++mapped;
        EXPECT_GT(code, 0);
        EXPECT_LT(code, 256);
        EXPECT_TRUE(seen.insert(code).second) << "code " << code << " given twice";
    }
    EXPECT_GE(mapped, 100);
}

class HeadlessInput : public ::testing::Test {
protected:
    void SetUp() override { Start(BackendOptions{BackendKind::Headless}); }
    void TearDown() override { Shutdown(); }
};

TEST_F(HeadlessInput, KeyStateUsesTheHighBit) {
    EXPECT_FALSE(KeyDown(200));
    SetKeyState(200, true);
    EXPECT_TRUE(KeyDown(200));
    // A pressed key sets its byte in the Keyboard table to 0x80, and releasing it sets the byte
    // back to 0.
    EXPECT_EQ(Keyboard()[200], 0x80);
    SetKeyState(200, false);
    EXPECT_EQ(Keyboard()[200], 0);
    SetKeyState(0, true);   // outside the table: ignored
    SetKeyState(999, true); // likewise
    EXPECT_FALSE(KeyDown(999));
    SetKeyState(31, true);
    // ClearKeyboard releases every key, including ones set directly beforehand.
    ClearKeyboard();
    EXPECT_FALSE(KeyDown(31));
}

TEST_F(HeadlessInput, ScriptedPadComesAndGoes) {
    GamePadState state;
    state.X = 7;
    EXPECT_FALSE(GamePadPresent());
    EXPECT_FALSE(ReadGamePad(&state));
    // With no pad present, ReadGamePad returns false and does not write to the state it was given.
    EXPECT_EQ(state.X, 7); // untouched when no pad is there

    GamePadState pad;
    pad.X = 0;
    pad.Y = 65535;
    pad.Buttons[1] = 128;
    // Passing a state makes a pad present whose reads copy that state; passing nullptr removes the
    // pad again.
    SetScriptedGamePad(&pad);
    EXPECT_TRUE(GamePadPresent());
    ASSERT_TRUE(ReadGamePad(&state));
    EXPECT_EQ(state.X, 0);
    EXPECT_EQ(state.Y, 65535);
    EXPECT_EQ(state.Buttons[1], 128);

    SetScriptedGamePad(nullptr);
    EXPECT_FALSE(GamePadPresent());
}

} // namespace
