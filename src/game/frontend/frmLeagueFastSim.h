#pragma once
// The box score of a decided league game: the fast simulation ("Fast Sim."), a game simulated
// through the match engine ("Simulate") or a played game's stored box score ("Box Score" on
// the schedule), home on the left, visitors on the right, with both logos; "Done" goes back
// to the schedule.
#include "game/frontend/FrontEnd.h"
#include "game/league/GameStatistics.h"
#include "game/league/FastSimulation.h"
#include "game/league/LeagueMatchProcess.h"

#include <array>

namespace torq {

class frmLeagueFastSim : public FrontEndForm {
public:
    static constexpr int Lines = 10;
    frmLeagueFastSim();
    // Fast-simulates the game of week GameInfo().WeekOfSched between the two teams and, when
    // it may be decided, shows its box score and closes the schedule. A refused game is said
    // (or, with no game chosen, refused with a sound) and nothing is written. True when
    // simulated.
    bool FastSimGame(const std::string& homeTeamName, const std::string& awayTeamName);
    // Shows the box score of a game played through the match engine and closes the schedule.
    void ShowMatch(const league::LeagueMatchResult& match);
    // Shows a played game's stored box score and closes the schedule.
    void ShowBoxScore(const league::StoredBoxScore& box);

    platform::ui::Label& Title() { return *title_; }
    // Line i: home figure, caption, visitors' figure.
    platform::ui::Label& HomeValue(int i) { return *home_[static_cast<size_t>(i)]; }
    platform::ui::Label& LineCaption(int i) { return *captions_[static_cast<size_t>(i)]; }
    platform::ui::Label& VisitorsValue(int i) { return *visitors_[static_cast<size_t>(i)]; }
    const league::FastSimOutcome& LastOutcome() const { return outcome_; }

private:
    void ShowLines(const std::vector<league::BoxScoreLine>& lines);
    void ShowLogos(const std::string& home, const std::string& visitors);
    // Shows the window on the named library background (its banner names what is shown).
    void Present(const std::string& background);
    league::FastSimOutcome outcome_;
    platform::ui::Label* title_ = nullptr;
    platform::ui::Panel *homeLogo_ = nullptr, *visitorsLogo_ = nullptr;
    std::array<platform::ui::Label*, Lines> home_{}, captions_{}, visitors_{};
};

frmLeagueFastSim& LeagueFastSimForm();

} // namespace torq
