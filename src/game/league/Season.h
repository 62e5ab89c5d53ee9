#pragma once
// A week at a time: every unplayed game of the current week is decided, and once the week is
// complete the next week with games becomes the current one (the league would otherwise
// never move on).
#include "game/league/LeagueMatchProcess.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Database;
}

namespace torq::league {

struct ScheduledGameRow {
    int32_t Week = 0;
    std::string Home, Visitors;
    bool Played = false;
};

// "Week 3, Visitors at Home: ", the start of a line about a game.
std::string GameLabel(const ScheduledGameRow& game);

// The games of one week in the schedule's order.
std::vector<ScheduledGameRow> WeekGames(platform::Database& league, int32_t week);

// Decides one game; it writes the result itself (a child torqsim does) and reports it.
using PlayGameFn = std::function<LeagueMatchResult(const ScheduledGameRow& game)>;

struct WeekRun {
    int32_t Week = 0;
    std::vector<LeagueMatchResult> Results; // the games decided now
    std::vector<std::string> Failures;      // one line per game that got no result
    bool Advanced = false;
    int32_t CurrentWeek = 0; // after the run
};

// Decides every unplayed game of the current week through play (each checked as "Play
// Selected" checks it first). The last game's result moves the week on; a week found complete
// without a game to play (a league written before results moved it) is moved on here.
// One game at a time, on the calling thread's order (PlayCurrentWeekTogether with one).
WeekRun PlayCurrentWeek(platform::Database& league, const PlayGameFn& play);

// The games the season still has to decide: the open games on the schedule and the playoff
// games not yet added to it.
int GamesLeftInSeason(platform::Database& league);

// Sets one game up on the calling thread, in the schedule's order (its seed, say), and returns
// the work that decides it, which may run on another thread.
using PrepareGameFn = std::function<std::function<LeagueMatchResult()>(const ScheduledGameRow& game)>;

// Called on the calling thread while games are being decided, about every `WaitingTickMs`:
// the number of the week's games already decided, how many there are, and the first game
// still being decided (a window repaints and moves its bar here).
using WaitingFn = std::function<void(int decided, int count, const ScheduledGameRow& deciding)>;
inline constexpr int WaitingTickMs = 40;

// As PlayCurrentWeek, with up to `together` games decided at once (each by its own child
// torqsim, each writing its own result in its own transaction). The results keep the
// schedule's order.
WeekRun PlayCurrentWeekTogether(platform::Database& league, const PrepareGameFn& prepare, int together,
                                const WaitingFn& waiting = {});

} // namespace torq::league
