#pragma once
// One side's input: the keyboard or a game pad turned into a direction code (0 none, 1 up,
// then clockwise to 8 up-left) and four buttons (A, B, X, Y on a pad). Each human side has
// its own object; both read the same shared keyboard. A game-pad side reads the first pad
// there, or its own pad when both sides play with pads (the home side pad 0, the visitors
// pad 1). Every poll also checks the global match keys N, G and Escape.
//
// A game-pad side follows its pad as it comes and goes: while it is not plugged in the side
// reads the keyboard, and a pad plugged in mid-match steers at the next poll. Each change is
// written to the log.
#include "platform/Input.h"
#include <cstdint>
#include <functional>
#include <string>

namespace torq {

// Scan codes the game reads.
namespace scan {
constexpr int Escape = 1, Key1 = 2, Key2 = 3, Key3 = 4, Key4 = 5, G = 34, N = 49;
// The second side's keys when both sides play on the one keyboard: W A X D steer (S, the
// sound key, sits in the middle and is left alone), Q E Z C are buttons 1 to 4.
constexpr int Q = 16, W = 17, E = 18, A = 30, D = 32, Z = 44, X = 45, C = 46;
constexpr int Home = 199, Up = 200, Left = 203, Right = 205, End = 207, Down = 208, Insert = 210,
              Delete = 211;
} // namespace scan

class clsDirectInput {
public:
    enum DeviceKind : int32_t { GamePad = 0, Nothing = 1, Keyboard = 2 };

    // Stores the device. The stick's centre is the controller's own rest position, so a pad
    // plugged in later, or held off centre when the device is chosen, still rests at 0.
    void SetDevice(int32_t device);
    int32_t Device() const { return Device_; }
    bool Enabled() const { return Enabled_; }
    void SetEnabled(bool enabled) { Enabled_ = enabled; }

    // Reads the chosen device into Result and the buttons, then checks the global keys.
    void PollDevice();
    int32_t Result() const { return Result_; }
    bool Button1Down() const { return Buttons_[0]; }
    bool Button2Down() const { return Buttons_[1]; }
    bool Button3Down() const { return Buttons_[2]; }
    bool Button4Down() const { return Buttons_[3]; }
    // Start on the side's own pad (never on the keyboard): the dialogs take it for their
    // first choice.
    bool StartDown() const { return Pad_.Buttons[platform::GamePadStart] != 0; }

    // Which pad a game-pad side reads: platform::AnyGamePad (the first there) or 0 or 1.
    int32_t PadNumber() const { return PadNumber_; }
    void SetPadNumber(int32_t pad);

    // Which keys a keyboard side reads: 1 the cursor keys with Insert, Home, Delete, End (or
    // 1 to 4); 2 the second side's set (W A X D, Q E Z C) for two people on one keyboard.
    int32_t KeySet() const { return KeySet_; }
    void SetKeySet(int32_t keySet) { KeySet_ = keySet == 2 ? 2 : 1; }

    // Dead zone of the game pad in axis units: a quarter of the stick's travel, which a worn
    // stick that does not come back to the middle needs.
    static constexpr int32_t DefaultDeadZone = platform::GamePadTravel / 4;
    int32_t Sensitivity() const { return Sensitivity_; }
    void SetSensitivity(int32_t s) { Sensitivity_ = s; }
    // Stored and returned, not used.
    int32_t MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;
    int32_t CentreX() const { return CentreX_; }
    int32_t CentreY() const { return CentreY_; }

    // Starts the desktop's game-controller settings program and returns at once. Returns
    // false (and says so in a message) when none is installed.
    static bool ConfigureJoyStick();

    // The direction rules, shared with the tests.
    static int32_t KeyboardDirection(const platform::KeyboardState& keys, int32_t keySet = 1);
    static int32_t GamePadDirection(const platform::GamePadState& pad, int32_t centreX, int32_t centreY,
                                    int32_t sensitivity);

    // The match registers what the global keys do (scan codes 49 N, 34 G, 1 Escape).
    static void SetMatchKeyHandler(std::function<void(int)> handler);

private:
    void ReadKeyboard();
    void ReadGamePad();
    void NotePadPresence(bool present);
    void CheckGlobalKeys();

    bool Enabled_ = false;
    int32_t Device_ = Keyboard;
    int32_t Result_ = 0;
    bool Buttons_[4] = {false, false, false, false};
    int32_t Sensitivity_ = DefaultDeadZone;
    int32_t KeySet_ = 1;
    int32_t PadNumber_ = platform::AnyGamePad;
    int32_t CentreX_ = platform::GamePadCentre, CentreY_ = platform::GamePadCentre;
    platform::KeyboardState Keys_{};
    platform::GamePadState Pad_{};
    bool PadSeen_ = false; // whether the last game-pad poll found a pad
};

} // namespace torq
