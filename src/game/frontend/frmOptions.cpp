/*
 * Builds the options dialog: two side frames, each with a play mode list, a gamepad or keyboard
 * choice and a Setup button, plus a preferences frame for goal posts, scrolling, sounds, player
 * identification and colour depth. Each control's handler writes straight into GameInfo(),
 * Teams(side) or the side's input device, so there is no separate apply step. Open reads the same
 * values back into the controls and then shows the dialog modally. Done and the window's close
 * request both just close it.
 */
#include "game/frontend/frmOptions.h"

#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/input/clsDirectInput.h"

#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace torq {

using namespace platform::ui;

namespace {

constexpr int Width = 536, Height = 464;
constexpr uint32_t TextColour = 0x00FFFFFF;
constexpr uint32_t FrameBack = 0x00402818;
// Indexed like PlayModes: entry i is the PlayMode value stored for the i-th list text, so "Arcade
// Mode" stores 0.
constexpr int ModeValues[] = {1, 2, 0}; // "Coach Mode", "Computer Mode", "Arcade Mode"

template <class T> T& Styled(T& control) {
    control.Font.Points = 9;
    control.Font.Weight = 700;
    control.ForeColour = TextColour;
    return control;
}

Label& AddLabel(Window& w, const platform::Rect& r, const std::string& text) {
    return Styled(w.Add<Label>(r, text));
}

} // namespace

frmOptions::frmOptions() : FrontEndForm(Width, Height) {
    Caption = "Options";
    BackColour = FrameBack;
    AddSide(1, 28);
    AddSide(2, 242);
    auto& prefs = Styled(Add<Frame>(platform::Rect{280, 28, 524, 412}, "Preferences"));
    prefs.Transparent = true;
    prefs.BackColour = FrameBack;
    goalPosts_ = &Styled(Add<CheckBox>(platform::Rect{294, 56, 516, 78}, "Show Goal Posts"));
    goalPosts_->Click = [this] { GameInfo().ShowGoalPosts = goalPosts_->Value; };
    sliding_ = &Styled(Add<CheckBox>(platform::Rect{294, 82, 516, 104}, "Use 1/4 Scrolling Screen"));
    sliding_->Click = [this] { GameInfo().UseSlidingField = sliding_->Value; };
    sounds_ = &Styled(Add<CheckBox>(platform::Rect{294, 108, 516, 130}, "Use Sounds"));
    sounds_->Click = [this] { GameInfo().UseSounds = sounds_->Value; };
    AddLabel(*this, {294, 144, 516, 164}, "Player Identification");
    const char* ids[] = {"Nothing", "Numbers", "Names"};
    for (int i = 0; i < 3; ++i) {
        // The third argument is 30 here, 40 for the colour options and side * 10 for the device
        // options, a separate value for each set of choices.
        auto& o = Styled(Add<OptionButton>(platform::Rect{306, 168 + i * 24, 516, 190 + i * 24}, ids[i], 30));
        // The index i is stored as PlayerIDType, and Open selects the option whose index equals
        // it.
        o.Click = [i] { GameInfo().PlayerIDType = i; };
        ids_[static_cast<size_t>(i)] = &o;
    }
    AddLabel(*this, {294, 250, 516, 270}, "Game Colour");
    colour16_ = &Styled(Add<OptionButton>(platform::Rect{306, 274, 516, 296}, "16bit Colour", 40));
    // The Tag holds the bit depth as text, which the shared handler parses with std::stoi, so "16"
    // sets BitDepth to 16.
    colour16_->Tag = "16";
    colour8_ = &Styled(Add<OptionButton>(platform::Rect{306, 298, 516, 320}, "256 Colours", 40));
    colour8_->Tag = "8";
    for (OptionButton* o : {colour16_, colour8_})
        o->Click = [o] { GameInfo().BitDepth = static_cast<int16_t>(std::stoi(o->Tag)); };
    auto& done = AddTextButton(*this, {404, 420, 524, 454}, "Done", [this] { Close(); });
    DefaultButton = &done;
    CancelButton = &done;
    CloseRequested = [this] { Close(); };
}

void frmOptions::AddSide(int side, int top) {
    // side is 1 or 2, so s is the array index 0 or 1. The two frames start at y 28 and 242 and are
    // 184 high.
    const size_t s = static_cast<size_t>(side - 1);
    auto& frame = Styled(Add<Frame>(platform::Rect{12, top, 268, top + 184}, ""));
    frame.Transparent = true;
    frame.BackColour = FrameBack;
    frames_[s] = &frame;
    AddLabel(*this, {26, top + 28, 120, top + 48}, "Play Mode");
    auto& modes = Add<DropDown>(platform::Rect{110, top + 26, 256, top + 50});
    modes.ToolTip = side == 1 ? "Home Play Mode" : "Away Play Mode";
    for (const char* m : PlayModes) modes.Items.push_back(m);
    // Finds the selected text in PlayModes and stores the matching ModeValues entry; text that
    // matches no entry leaves PlayMode unchanged.
    modes.Change = [this, side] {
        const std::string text = PlayModeList(side).Text();
        for (size_t i = 0; i < PlayModes.size(); ++i)
            if (text == PlayModes[i]) Teams(side).PlayMode = ModeValues[i];
    };
    modes_[s] = &modes;
    AddLabel(*this, {26, top + 62, 120, top + 82}, "Devices");
    auto& pad =
        Styled(Add<OptionButton>(platform::Rect{38, top + 86, 250, top + 108}, "Game Pad", side * 10));
    pad.Click = [this, side] { SetDevice(side, clsDirectInput::GamePad); };
    auto& keys =
        Styled(Add<OptionButton>(platform::Rect{38, top + 110, 250, top + 132}, "Keyboard", side * 10));
    keys.Click = [this, side] { SetDevice(side, clsDirectInput::Keyboard); };
    pads_[s] = &pad;
    keyboards_[s] = &keys;
    // The handler does not use side, so both Setup buttons start the same program.
    setup_[s] = &AddTextButton(*this, {150, top + 142, 256, top + 174}, "Setup", [] {
        // The game-controller settings of the desktop, where one is installed.
        const std::string panel = platform::FindProgram("jstest-gtk");
        // An empty path means the program was not found; a failed start also brings up the
        // message.
        if (panel.empty() || !platform::StartProgram(panel))
            platform::ShowMessage("No game controller settings program is installed.", "Torq Zerizodu",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Information);
    });
}

void frmOptions::SetDevice(int side, int device) {
    // Setup is enabled only when the side uses a gamepad.
    SetupButton(side).Enabled = false;
    if (device == clsDirectInput::GamePad) SetupButton(side).Enabled = true;
    // The side's input object is created the first time a device is chosen, so choosing the
    // keyboard creates one too.
    if (!InputDevice(side)) SetInputDevice(side, std::make_shared<clsDirectInput>());
    InputDevice(side)->SetDevice(device);
    Redraw();
}

void frmOptions::Open() {
    for (int side = 1; side <= 2; ++side) {
        SideFrame(side).Caption =
            std::string(side == 1 ? "Player 1 (Home-" : "Player 2 (Away-") + Teams(side).SmallName + ")";
        // The list shows the side's present play mode (set to Coach and Computer by the setup).
        for (size_t i = 0; i < PlayModes.size(); ++i)
            if (ModeValues[i] == Teams(side).PlayMode) PlayModeList(side).ListIndex = static_cast<int>(i);
        // A side without an input device shows as Keyboard, with Setup disabled.
        const bool pad = InputDevice(side) && InputDevice(side)->Device() == clsDirectInput::GamePad;
        GamePadOption(side).Value = pad;
        KeyboardOption(side).Value = !pad;
        SetupButton(side).Enabled = pad;
    }
    goalPosts_->Value = GameInfo().ShowGoalPosts;
    sliding_->Value = GameInfo().UseSlidingField;
    sounds_->Value = GameInfo().UseSounds;
    for (int i = 0; i < 3; ++i) ids_[static_cast<size_t>(i)]->Value = GameInfo().PlayerIDType == i;
    // Outside full screen the colour choice is locked at 256 colours and BitDepth is set to 8,
    // replacing any stored 16.
    if (FullScreen) {
        colour16_->Enabled = colour8_->Enabled = true;
        colour16_->Value = GameInfo().BitDepth == 16;
        colour8_->Value = !colour16_->Value;
    } else {
        colour16_->Enabled = colour8_->Enabled = false;
        colour16_->Value = false;
        colour8_->Value = true;
        GameInfo().BitDepth = 8;
    }
    SetBackground(LibraryPicture("BACKGROUND_LISTS"));
    ShowModal();
}

} // namespace torq
