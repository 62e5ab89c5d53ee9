#pragma once
// The league's facts: its name, abbreviation, championship, divisions, weeks and the number of
// teams, the champion of each finished season, the teams grouped by division, "Done" and
// "Select League" (switching leagues).
#include "game/frontend/FrontEnd.h"

#include <array>

namespace torq {

class frmLeagueInfo : public FrontEndForm {
public:
    frmLeagueInfo();
    void Open() override;
    // Reads the facts and the team list from the current league.
    void LoadLeague();
    // Makes the league n + ".lge" of the program folder the current one and keeps the choice;
    // a file that cannot be opened ends the program ("Could not find the League Data File.").
    void SwitchLeague(const std::string& name);

    // Label 0 the league name, 1 abbreviation, 2 championship, 3 divisions, 4 weeks, 5 teams.
    platform::ui::Label& Facts(int index) { return *facts_[static_cast<size_t>(index)]; }
    platform::ui::ListBox& TeamList() { return *teams_; }
    // "Season 1: Saskatoon Harvesters", one line per finished season, the newest first.
    platform::ui::ListBox& ChampionList() { return *champions_; }

private:
    void SelectLeague();
    void LoadChampions();
    std::array<platform::ui::Label*, 6> facts_{};
    platform::ui::ListBox* teams_ = nullptr;
    platform::ui::ListBox* champions_ = nullptr;
};

frmLeagueInfo& LeagueInfoForm();

} // namespace torq
