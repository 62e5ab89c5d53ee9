#pragma once
// The options dialog: per side the play mode and the input device, and the display and sound
// preferences. Every control writes through at once; opening shows the current values.
#include "game/frontend/FrontEnd.h"

#include <array>

namespace torq {

class frmOptions : public FrontEndForm {
public:
    static constexpr std::array<const char*, 3> PlayModes{"Coach Mode", "Computer Mode", "Arcade Mode"};
    frmOptions();
    // Loads the current values and shows the dialog modally until "Done".
    void Open() override;

    platform::ui::DropDown& PlayModeList(int side) { return *modes_[static_cast<size_t>(side - 1)]; }
    platform::ui::Frame& SideFrame(int side) { return *frames_[static_cast<size_t>(side - 1)]; }
    platform::ui::Panel& SetupButton(int side) { return *setup_[static_cast<size_t>(side - 1)]; }
    platform::ui::OptionButton& GamePadOption(int side) { return *pads_[static_cast<size_t>(side - 1)]; }
    platform::ui::OptionButton& KeyboardOption(int side) {
        return *keyboards_[static_cast<size_t>(side - 1)];
    }

private:
    void AddSide(int side, int top);
    void SetDevice(int side, int device);
    std::array<platform::ui::DropDown*, 2> modes_{};
    std::array<platform::ui::Frame*, 2> frames_{};
    std::array<platform::ui::Panel*, 2> setup_{};
    std::array<platform::ui::OptionButton*, 2> pads_{}, keyboards_{};
    platform::ui::CheckBox *goalPosts_ = nullptr, *sliding_ = nullptr, *sounds_ = nullptr;
    std::array<platform::ui::OptionButton*, 3> ids_{};
    platform::ui::OptionButton *colour16_ = nullptr, *colour8_ = nullptr;
};

} // namespace torq
