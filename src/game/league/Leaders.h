#pragma once
// The season's player statistics added up: each player's season line, the league's leaders in
// passing, rushing, receiving and defence, and the leaders as a report (text or JSON) for
// tools. Only teams the league still has count; a league without statistics has no leaders.
#include "game/league/GameStatistics.h"
#include "platform/Database.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace torq::league {

// A player's games of one season added up.
struct PlayerSeasonLine : PlayerGameLine {
    int32_t Games = 0; // games in which he has a line
};

// The four categories; a player leads his category by passing, rushing or receiving yards, or
// by tackles (then sacks, then interceptions) on defence.
enum class LeaderCategory { Passing, Rushing, Receiving, Defence };
inline constexpr LeaderCategory kLeaderCategories[] = {LeaderCategory::Passing, LeaderCategory::Rushing,
                                                       LeaderCategory::Receiving, LeaderCategory::Defence};
inline constexpr int kLeadersShown = 5;

const char* CategoryTitle(LeaderCategory category); // "Passing", "Rushing", "Receiving", "Defence"

// The best `count` players of the season in a category, best first; only players who have done
// something in it (thrown a pass, carried, caught, or tackled, sacked or intercepted).
std::vector<PlayerSeasonLine> CategoryLeaders(platform::Database& db, int32_t season, LeaderCategory category,
                                              int count = kLeadersShown);

// Every player of a team with a line this season, by number.
std::vector<PlayerSeasonLine> TeamSeasonLines(platform::Database& db, int32_t season,
                                              const std::string& team);

// "J. Smith" from "John Smith" (a name of one word stays whole).
std::string ShortPlayerName(const std::string& name);

// The leaders of the league's current season as lines of text, category by category.
std::string LeadersReportText(platform::Database& db);
// The same as one JSON object: {"season": N, "passing": [{...}, ...], "rushing": [...], ...}.
std::string LeadersReportJson(platform::Database& db);

} // namespace torq::league
