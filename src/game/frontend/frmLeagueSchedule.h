#pragma once
// The schedule: the current week's games or the whole schedule (an empty row between weeks; a
// playoff week is headed by its round's name, and the champion follows the championship),
// "Play Selected" (a game of the current week on the field), "Simulate" (the match engine
// plays it, both teams computer-run), "Fast Sim.", "Play Week" (every open game of the
// current week through the match engine, then on to the next week), "Play to End" (every
// remaining week and the playoffs), "New Season" in its place once the champion is decided,
// "Box Score" (a played game's box score; a double click on the game shows it too) and "Done".
#include "game/frontend/FrontEnd.h"
#include "game/league/LeagueMatchProcess.h"
#include "game/league/Season.h"

#include <optional>
#include <vector>

namespace torq {

class LeagueProgressBar;

class frmLeagueSchedule : public FrontEndForm {
public:
    // One row of the list: a game, or the row between two weeks (empty, or naming the playoff
    // round that follows, or the champion).
    struct Row {
        bool Separator = false;
        int32_t Week = 0;
        std::string Home, Visitors;
        bool Played = false;
    };

    frmLeagueSchedule();
    void Open() override;
    // Lists the games of a week, or every game when no week is given.
    void InitForUse(std::optional<int32_t> ShowWeekNumber = std::nullopt);
    int16_t CurrentWeekOfSchedule() const { return currentWeek_; }
    const std::vector<Row>& Rows() const { return rows_; }

    platform::ui::ListView& Games() { return *games_; }
    platform::ui::Control& PlaySelectedButton() { return *playSelected_; }
    platform::ui::Control& PlayToEndButton() { return *playToEnd_; }
    platform::ui::Control& NewSeasonButton() { return *newSeason_; }
    LeagueProgressBar& Progress() { return *progress_; }

private:
    void RowChosen();
    const Row* Selected() const;
    void PlaySelected();
    void Simulate();
    void FastSim();
    void PlayWeek();
    void PlayToEnd();
    void NewSeason();
    // The heading row before a playoff week ("Division Semi-Finals"), or the champion's row.
    void AddHeading(const std::string& text);
    void ShowBoxScore();
    // Says why a game cannot be decided now; false when it can.
    bool Refused(const Row* row);
    // Plays one game in a child torqsim, keeping the window alive and the bar moving.
    league::LeagueMatchResult RunMatch(const Row& game);
    // Plays the current week's open games, as many at once as the machine has cores, naming
    // them on the bar after weekName; the bar counts doneBefore games already played out of
    // total (0: the week's own games).
    league::WeekRun PlayWeekTogether(const std::string& weekName, int doneBefore, int total);

    std::vector<Row> rows_;
    int16_t currentWeek_ = 1;
    bool busy_ = false;
    platform::ui::ListView* games_ = nullptr;
    platform::ui::Control* playSelected_ = nullptr;
    platform::ui::Control *playToEnd_ = nullptr, *newSeason_ = nullptr;
    platform::ui::Control *currentOption_ = nullptr, *fullOption_ = nullptr;
    platform::ui::Label* weekLabel_ = nullptr;
    LeagueProgressBar* progress_ = nullptr;
};

frmLeagueSchedule& LeagueScheduleForm();

} // namespace torq
