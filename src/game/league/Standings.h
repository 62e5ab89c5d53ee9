#pragma once
// A division's standings in order: standings points, then wins, then points for minus points
// against, then the games the tied teams played against each other (standings points won in
// them), and last the team name, so the order never depends on how the rows happen to lie.
// Only the regular season counts: playoff games never reach a team's row.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Database;
}

namespace torq::league {

struct StandingsLine {
    std::string Team, Division;
    int32_t W = 0, L = 0, T = 0, P = 0;
    int32_t PointsFor = 0, PointsAgainst = 0;
    int32_t Difference() const { return PointsFor - PointsAgainst; }
};

// The league's divisions, in the order the standings screen shows them.
std::vector<std::string> DivisionNames(platform::Database& db);

// One division, first place first.
std::vector<StandingsLine> DivisionStandingsInOrder(platform::Database& db, const std::string& division);

} // namespace torq::league
