#pragma once
// The title screen: "League", "Manager", "Quick Play" and "Exit".
#include "game/frontend/FrontEnd.h"

#include <array>

namespace torq {

class frmTitle : public FrontEndForm {
public:
    static constexpr std::array<const char*, 4> Captions{"League", "Manager", "Quick Play", "Exit"};
    frmTitle();
    void Open() override;
    platform::ui::Panel& Button(int index) { return *buttons_[static_cast<size_t>(index)]; }
    // How many times the manager program was started (it runs beside the game).
    int ManagerStarts() const { return managerStarts_; }

private:
    void Enter(int index);
    void Leave(int index);
    void Pressed(int index);
    std::array<platform::ui::Panel*, 4> buttons_{};
    int managerStarts_ = 0;
};

} // namespace torq
