#pragma once
// The season's leaders: the league's five best passers, rushers, receivers and defenders,
// each category in a table of its own, and "Done" back to the league menu.
#include "game/frontend/FrontEnd.h"
#include "game/league/Leaders.h"

#include <array>

namespace torq {

class frmLeagueLeaders : public FrontEndForm {
public:
    frmLeagueLeaders();
    void Open() override;

    platform::ui::Label& Title() { return *title_; }
    platform::ui::ListView& Table(league::LeaderCategory c) { return *tables_[static_cast<size_t>(c)]; }

private:
    void Fill();
    platform::ui::Label* title_ = nullptr;
    std::array<platform::ui::ListView*, 4> tables_{};
};

frmLeagueLeaders& LeagueLeadersForm();

} // namespace torq
