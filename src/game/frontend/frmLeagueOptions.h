#pragma once
// The league menu: "League", "Teams", "Schedule", "Standings" and "Done" (back to the title).
#include "game/frontend/FrontEnd.h"

namespace torq {

class frmLeagueOptions : public FrontEndForm {
public:
    frmLeagueOptions();
    void Open() override;
};

frmLeagueOptions& LeagueOptionsForm();

// Registers the league menu with the title's "League" button (call before StartProgram).
void InstallLeagueScreens();

} // namespace torq
