#pragma once
// The playoffs after the last week of the regular season. In each division the second team
// hosts the third in the semi-final and the first hosts the semi-final's winner in the final
// (a division of two teams plays only the final, a lone team wins its division); the division
// winners meet for the league's championship, hosted by the one with the better record. Each
// round is a week of its own in the schedule, added once the round before it is decided, and
// the championship's winner is kept in the champions' list. Playoff games never count in the
// standings and never end level.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Database;
}

namespace torq::league {

inline constexpr const char* kSemiFinal = "Semi-Final";
inline constexpr const char* kFinal = "Final";
inline constexpr const char* kChampionship = "Championship";

struct PlayoffGame {
    int32_t Week = 0;
    std::string Home, Visitors, Round, Division;
    bool Played = false;
    int32_t HomeScore = 0, VisitorsScore = 0;
    // The side that goes on (the home team of a game stored level, which a playoff never is).
    const std::string& Winner() const { return VisitorsScore > HomeScore ? Visitors : Home; }
};

struct Champion {
    int32_t Season = 0;
    std::string Team, Championship, RunnerUp;
    int32_t WinnerScore = 0, RunnerUpScore = 0;
};

// The weeks of this season's playoff games.
std::set<int32_t> PlayoffWeeks(platform::Database& db);
// Whether the schedule's game of this week at this home team is a playoff game.
bool IsPlayoffGame(platform::Database& db, int32_t week, const std::string& homeTeam);
// This season's playoff games that are on the schedule, by week.
std::vector<PlayoffGame> CurrentPlayoffGames(platform::Database& db);

// The league's name for its championship ("The Northern Lights Cup"); "Championship" when the
// league names none.
std::string ChampionshipName(platform::Database& db);
// What a playoff week is called on the schedule: "Division Semi-Finals", "Division Finals" or
// the championship's name; empty for a week of the regular season.
std::string PlayoffWeekCaption(platform::Database& db, int32_t week);

// Every finished season's champion, oldest first.
std::vector<Champion> Champions(platform::Database& db);
// The champion of the season being played, once its championship is decided.
std::optional<Champion> SeasonChampion(platform::Database& db);

// How many playoff games this season still has to add to the schedule (the rounds not yet
// made, as the divisions' sizes give them); 0 once the champion is decided.
int PlayoffGamesToCome(platform::Database& db);

// Once every game on the schedule is played: adds the playoffs' next round to the schedule and
// returns its week, or, when the championship is decided, keeps its winner in the champions'
// list and returns nothing. Writes inside the caller's transaction (or one of its own).
std::optional<int16_t> NextPlayoffRound(platform::Database& db);

} // namespace torq::league
