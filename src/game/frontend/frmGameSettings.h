#pragma once
// The game settings dialog: field surface, tie rule, play clock and game speed, each written
// through at once.
#include "game/frontend/FrontEnd.h"

#include <array>

namespace torq {

class frmGameSettings : public FrontEndForm {
public:
    frmGameSettings();
    // Loads the current values and shows the dialog modally until "Done".
    void Open() override;
    platform::ui::HScrollBar& SpeedBar() { return *speed_; }
    platform::ui::Panel& FieldPicture() { return *picture_; }

private:
    void ChooseField(int code);
    platform::PicturePtr FieldThumbnail(int code);
    platform::ui::HScrollBar* speed_ = nullptr;
    platform::ui::Panel* picture_ = nullptr;
    platform::ui::CheckBox* playClock_ = nullptr;
    std::array<platform::ui::OptionButton*, 3> ties_{};
    std::array<platform::PicturePtr, 4> thumbnails_{};
};

} // namespace torq
