/*
 * Turns one side's keyboard or game pad into a direction code and four button states. PollDevice
 * reads the chosen device only while enabled, then always checks the global keys, which all
 * objects forward to the single file-level handler. A game-pad side records in PadSeen_ whether
 * the last poll found its pad, logs each change through TryLog, and falls back to the keyboard
 * while the pad is missing. Only the game-pad and keyboard device kinds are read.
 */
#include "game/input/clsDirectInput.h"
#include "game/core/clsLogFile.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace torq {

namespace {
// A single handler shared by every input object.
std::function<void(int)> matchKeyHandler;

// A key is down when the high bit, 0x80, of its state byte is set.
bool Down(const platform::KeyboardState& keys, int code) {
    return (keys[static_cast<size_t>(code)] & 0x80) != 0;
}

// A log that cannot be written must not stop the match.
void TryLog(const std::string& message) {
    // Only std::exception is caught, so other exception types still propagate.
    try {
        clsLogFile().WriteToLog(message);
    } catch (const std::exception&) {
    }
}
} // namespace

void clsDirectInput::SetMatchKeyHandler(std::function<void(int)> handler) {
    matchKeyHandler = std::move(handler);
}

void clsDirectInput::SetDevice(int32_t device) {
    // Pad_ is cleared so StartDown reads false until a pad is polled.
    Device_ = device;
    Pad_ = platform::GamePadState{};
    // Whether a pad is there is noted at the first poll, so choosing the device logs nothing.
    PadSeen_ = platform::GamePadPresent(PadNumber_);
}

void clsDirectInput::SetPadNumber(int32_t pad) {
    // An out-of-range number such as 5 or -3 becomes AnyGamePad; presence is re-read because a
    // different pad may be chosen now.
    PadNumber_ = pad >= 0 && pad < platform::GamePadCount ? pad : platform::AnyGamePad;
    PadSeen_ = platform::GamePadPresent(PadNumber_);
}

// Diagonals win over single keys and the order settles conflicts: Right+Up gives 2, Left+Right+Up
// also 2, Left+Right alone 7, Up+Down 1.
int32_t clsDirectInput::KeyboardDirection(const platform::KeyboardState& keys, int32_t keySet) {
    const bool second = keySet == 2;
    const bool r = Down(keys, second ? scan::D : scan::Right), u = Down(keys, second ? scan::W : scan::Up);
    const bool l = Down(keys, second ? scan::A : scan::Left), d = Down(keys, second ? scan::X : scan::Down);
    if (r && u) return 2;
    if (l && u) return 8;
    if (r && d) return 4;
    if (l && d) return 6;
    if (l) return 7;
    if (u) return 1;
    if (d) return 5;
    if (r) return 3;
    return 0;
}

// A direction counts only beyond the dead zone, and Y grows downward. With centre 100 and
// sensitivity 25, X = 126 is right while X = 125 is none.
int32_t clsDirectInput::GamePadDirection(const platform::GamePadState& pad, int32_t centreX, int32_t centreY,
                                         int32_t sensitivity) {
    const bool right = pad.X > centreX + sensitivity, left = pad.X < centreX - sensitivity;
    const bool down = pad.Y > centreY + sensitivity, up = pad.Y < centreY - sensitivity;
    if (right && down) return 4;
    if (left && down) return 6;
    if (right && up) return 2;
    if (left && up) return 8;
    if (right) return 3;
    if (left) return 7;
    if (down) return 5;
    if (up) return 1;
    return 0;
}

// The snapshot is kept in Keys_; set 2 maps Q E Z C to buttons 1 to 4, and any other set accepts
// either of two keys per button.
void clsDirectInput::ReadKeyboard() {
    Keys_ = platform::Keyboard();
    Result_ = KeyboardDirection(Keys_, KeySet_);
    if (KeySet_ == 2) {
        Buttons_[0] = Down(Keys_, scan::Q);
        Buttons_[1] = Down(Keys_, scan::E);
        Buttons_[2] = Down(Keys_, scan::Z);
        Buttons_[3] = Down(Keys_, scan::C);
        return;
    }
    Buttons_[0] = Down(Keys_, scan::Insert) || Down(Keys_, scan::Key1);
    Buttons_[1] = Down(Keys_, scan::Home) || Down(Keys_, scan::Key2);
    Buttons_[2] = Down(Keys_, scan::Delete) || Down(Keys_, scan::Key3);
    Buttons_[3] = Down(Keys_, scan::End) || Down(Keys_, scan::Key4);
}

void clsDirectInput::ReadGamePad() {
    platform::GamePadState pad;
    // Presence is noted before the branch, so an unplug is logged even while the keyboard takes
    // over.
    const bool present = platform::ReadGamePad(&pad, PadNumber_);
    NotePadPresence(present);
    if (!present) {
        // The side is not left without control: it plays on the keyboard until a pad comes.
        Pad_ = platform::GamePadState{};
        ReadKeyboard();
        return;
    }
    Pad_ = pad;
    Result_ = GamePadDirection(Pad_, CentreX_, CentreY_, Sensitivity_);
    // Only the pad's first four buttons are read.
    for (int i = 0; i < 4; ++i) Buttons_[i] = Pad_.Buttons[static_cast<size_t>(i)] != 0;
}

// Logs only a change; a specific pad is named one-based, so pad 0 reads "(pad 1)".
void clsDirectInput::NotePadPresence(bool present) {
    if (present == PadSeen_) return;
    PadSeen_ = present;
    const std::string which =
        PadNumber_ == platform::AnyGamePad ? "" : " (pad " + std::to_string(PadNumber_ + 1) + ")";
    TryLog(present ? "A game pad was plugged in" + which + ": the side that chose it steers with it."
                   : "The game pad was unplugged" + which + ": the side that used it plays on the keyboard.");
}

// At most one key per poll, in the order N, G, Escape; a held key is sent again on every poll.
void clsDirectInput::CheckGlobalKeys() {
    const platform::KeyboardState& keys = platform::Keyboard();
    int key = 0;
    if (Down(keys, scan::N))
        key = scan::N;
    else if (Down(keys, scan::G))
        key = scan::G;
    else if (Down(keys, scan::Escape))
        key = scan::Escape;
    if (key != 0 && matchKeyHandler) matchKeyHandler(key);
}

void clsDirectInput::PollDevice() {
    if (Enabled_) {
        if (Device_ == GamePad)
            ReadGamePad();
        else if (Device_ == Keyboard)
            ReadKeyboard();
    }
    // Global keys are checked even when the side is disabled or its device is Nothing.
    CheckGlobalKeys();
}

bool clsDirectInput::ConfigureJoyStick() {
    // The first settings program that is found and starts ends the search with true.
    for (const char* program : {"jstest-gtk", "antimicrox"}) {
        const std::string path = platform::FindProgram(program);
        if (!path.empty() && platform::StartProgram(path)) return true;
    }
    platform::ShowMessage("No game controller settings program is installed.", "Torq Zerizodu",
                          platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return false;
}

} // namespace torq
