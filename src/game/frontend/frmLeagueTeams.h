#pragma once
// The team browser: one team at a time (logo, helmet, name, small name, division, coach,
// stadium, location, a national badge for a Canadian team, and its games), "Prev" and "Next"
// stopping at the first and the last team, and "Done". "Games" and "Players" switch the list
// between the team's games and its players' lines of the season.
#include "game/frontend/FrontEnd.h"

#include "platform/Picture.h"

#include <array>
#include <vector>

namespace torq {

class frmLeagueTeams : public FrontEndForm {
public:
    // What the browser keeps of each team.
    struct LeagueTeam {
        std::string Name, SmallName, Division, Coach, Location, Stadium;
        bool IsCanadian = false;
        platform::PicturePtr Logo, Helmet;
    };

    frmLeagueTeams();
    void Open() override;
    // Shows team n (1-based) of the list.
    void ShowTeam(size_t n);
    size_t Position() const { return position_; }
    const std::vector<LeagueTeam>& TeamList() const { return teams_; }

    platform::ui::Label& Title() { return *title_; }
    // 0 small name, 1 division, 2 coach, 3 stadium, 4 location.
    platform::ui::Label& Fact(int index) { return *facts_[static_cast<size_t>(index)]; }
    platform::ui::Panel& Badge() { return *badge_; }
    platform::ui::ListView& Games() { return *games_; }
    platform::ui::ListView& Players() { return *players_; }
    platform::ui::Panel& PrevButton() { return *prev_; }
    platform::ui::Panel& NextButton() { return *next_; }

private:
    void LoadTeams();
    void ShowNoTeams();
    void FillGames(const std::string& team);
    void FillPlayers(const std::string& team);
    void ShowList(bool players);
    std::vector<LeagueTeam> teams_;
    size_t position_ = 0;
    platform::ui::Panel *logo_ = nullptr, *helmet_ = nullptr, *badge_ = nullptr, *prev_ = nullptr,
                        *next_ = nullptr;
    platform::ui::Label* title_ = nullptr;
    std::array<platform::ui::Label*, 5> facts_{};
    platform::ui::ListView *games_ = nullptr, *players_ = nullptr;
    platform::ui::OptionButton *gamesOption_ = nullptr, *playersOption_ = nullptr;
};

frmLeagueTeams& LeagueTeamsForm();

} // namespace torq
