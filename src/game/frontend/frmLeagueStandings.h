#pragma once
// The standings: one division at a time ("Standings - " + division + " Division"), its teams by
// points, "Back" and "Next" through the divisions (stopping at either end), and "Done".
#include "game/frontend/FrontEnd.h"

#include <vector>

namespace torq {

class frmLeagueStandings : public FrontEndForm {
public:
    frmLeagueStandings();
    void Open() override;
    // Shows division i (0-based) of the league's divisions.
    void ShowDivision(size_t i);
    size_t DivisionIndex() const { return division_; }
    const std::vector<std::string>& Divisions() const { return divisions_; }

    platform::ui::Label& Title() { return *title_; }
    platform::ui::ListView& Table() { return *table_; }

private:
    std::vector<std::string> divisions_;
    size_t division_ = 0;
    platform::ui::Label* title_ = nullptr;
    platform::ui::ListView* table_ = nullptr;
};

frmLeagueStandings& LeagueStandingsForm();

} // namespace torq
