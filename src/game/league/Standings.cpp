/*
 * Orders a division's standings. Rows from DivisionStandings become StandingsLine values, which
 * are sorted by record and then by name. Each run of teams level on record is then re-sorted by
 * the standings points they won in regular-season games against each other, keeping name order
 * among teams still tied.
 */
#include "game/league/Standings.h"

#include "game/league/LeagueStatements.h"
#include "game/league/Playoffs.h"
#include "game/league/SeasonTables.h"
#include "platform/Database.h"

#include <algorithm>
#include <map>
#include <set>

namespace torq::league {

namespace {

int32_t Count(const platform::Recordset& rs, const char* column) {
    // A column the row lacks counts as 0.
    return rs.HasField(column) ? static_cast<int32_t>(rs.Field(column).AsInteger()) : 0;
}

bool AheadOnRecord(const StandingsLine& a, const StandingsLine& b) {
    // Example: of two teams on 10 points, one with 5 wins is ahead of one with 4; at equal wins a
    // difference of +12 beats +3.
    if (a.P != b.P) return a.P > b.P;
    if (a.W != b.W) return a.W > b.W;
    return a.Difference() > b.Difference();
}

bool Level(const StandingsLine& a, const StandingsLine& b) {
    // The equivalence of AheadOnRecord's order, so teams level on record lie next to each other
    // after the sort.
    return !AheadOnRecord(a, b) && !AheadOnRecord(b, a);
}

// Standings points each team of the group won in the regular-season games the group's teams
// played against each other.
std::map<std::string, int32_t> HeadToHead(platform::Database& db, const std::set<std::string>& group) {
    std::map<std::string, int32_t> points;
    const std::set<int32_t> playoffWeeks = PlayoffWeeks(db);
    for (platform::Recordset rs = ScheduleAllWeeks(db); !rs.EndOfFile(); rs.MoveNext()) {
        if (!rs.Field("Played").AsBool()) continue;
        // Playoff weeks are skipped so only regular-season meetings count.
        if (playoffWeeks.count(static_cast<int32_t>(rs.Field("WeekNumber").AsInteger()))) continue;
        const std::string home = rs.Field("HomeTeam").AsText(), visitors = rs.Field("VisitingTeam").AsText();
        if (!group.count(home) || !group.count(visitors)) continue;
        const int64_t h = rs.Field("HScore").AsInteger(), v = rs.Field("VScore").AsInteger();
        // A win is worth 2, a tie 1 to each side, a loss 0.
        points[home] += h > v ? 2 : h == v ? 1 : 0;
        points[visitors] += v > h ? 2 : h == v ? 1 : 0;
    }
    return points;
}

} // namespace

std::vector<std::string> DivisionNames(platform::Database& db) {
    std::vector<std::string> names;
    // A league whose teams have no division has no standings to order and no playoffs.
    if (!ColumnExists(db, "Teams", "Division")) return names;
    for (platform::Recordset rs = Divisions(db); !rs.EndOfFile(); rs.MoveNext())
        names.push_back(rs.Field("Division").AsText());
    return names;
}

std::vector<StandingsLine> DivisionStandingsInOrder(platform::Database& db, const std::string& division) {
    std::vector<StandingsLine> lines;
    for (platform::Recordset rs = DivisionStandings(db, division); !rs.EndOfFile(); rs.MoveNext()) {
        StandingsLine l;
        l.Team = rs.Field("TeamName").AsText();
        l.Division = division;
        l.W = Count(rs, "W");
        l.L = Count(rs, "L");
        l.T = Count(rs, "T");
        l.P = Count(rs, "P");
        l.PointsFor = Count(rs, "StatsPointsFor");
        l.PointsAgainst = Count(rs, "StatsPointsAgainst");
        lines.push_back(std::move(l));
    }
    std::sort(lines.begin(), lines.end(), [](const StandingsLine& a, const StandingsLine& b) {
        return AheadOnRecord(a, b) || (Level(a, b) && a.Team < b.Team);
    });
    // Teams level on record are ordered by their games against each other.
    for (size_t start = 0; start < lines.size();) {
        size_t end = start + 1;
        while (end < lines.size() && Level(lines[start], lines[end])) ++end;
        if (end - start > 1) {
            std::set<std::string> group;
            for (size_t i = start; i < end; ++i) group.insert(lines[i].Team);
            std::map<std::string, int32_t> h2h = HeadToHead(db, group);
            std::stable_sort(
                lines.begin() + static_cast<std::ptrdiff_t>(start),
                lines.begin() + static_cast<std::ptrdiff_t>(end),
                [&h2h](const StandingsLine& a, const StandingsLine& b) { return h2h[a.Team] > h2h[b.Team]; });
        }
        start = end;
    }
    return lines;
}

} // namespace torq::league
