#pragma once
// Game setup: both teams side by side (helmet, name, five lines of facts), "Options",
// "Settings", "Kick Off" and "Back". ReadyForUse loads both teams and their rosters.
#include "game/frontend/FrontEnd.h"
#include "game/league/TeamFiles.h"

#include <array>

namespace torq {

class frmGameSetup : public FrontEndForm {
public:
    frmGameSetup();
    // Prepares both teams and shows the setup, closing fromForm; on a roster or playbook
    // failure says so and goes back to fromForm. False on failure.
    bool ReadyForUse(FrontEndForm& fromForm);
    FrontEndForm* ReferingForm = nullptr;

    platform::ui::Panel& ImgPic(int index) { return *helmets_[static_cast<size_t>(index)]; }
    platform::ui::Label& TeamNameLbl(int index) { return *names_[static_cast<size_t>(index)]; }
    platform::ui::Label& TeamInfoLbl(int index) { return *infos_[static_cast<size_t>(index)]; }
    platform::ui::Panel& SettingsButton() { return *settings_; }

    static std::string RosterFailure(const std::string& team) { return league::RosterFailure(team); }

private:
    // Fills the team and opens its roster; what the person is told when it cannot play.
    std::string PrepareTeam(int team);
    void KickOff();
    std::array<platform::ui::Panel*, 2> helmets_{};
    std::array<platform::ui::Label*, 2> names_{}, infos_{};
    platform::ui::Panel* settings_ = nullptr;
};

} // namespace torq
