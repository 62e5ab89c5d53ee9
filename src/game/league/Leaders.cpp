/*
 * Adds up the stored player lines of one season and ranks them. SeasonLines builds one grouped
 * query over [PlayerGameStats], summing every player-stat figure per team, number and name,
 * counting rows as games, and keeping only teams still in [Teams]. CategoryLeaders feeds it a
 * category's HAVING and ORDER BY rule with a LIMIT, and TeamSeasonLines feeds it a team filter.
 * The text and JSON reports run CategoryLeaders for every category of the current season. With no
 * statistics table, each list comes back empty.
 */
#include "game/league/Leaders.h"
#include "game/core/JsonString.h"

#include "game/league/SeasonNumber.h"

#include <sstream>

namespace torq::league {

using platform::Database;
using platform::Recordset;

namespace {

// Who takes part in a category, and in what order its players stand.
struct CategoryRule {
    const char* Title;
    const char* JsonKey;
    const char* TakesPart; // SQL over the summed columns
    // The ORDER BY terms, best first. CategoryLeaders adds player name and team as the last
    // tie-breakers.
    const char* Order;
};

// Indexed by the enum's value, so the rows must stay in the order Passing, Rushing, Receiving,
// Defence.
const CategoryRule& RuleOf(LeaderCategory c) {
    static const CategoryRule rules[] = {
        {"Passing", "passing", "sum([PassAtt]) > 0", "sum([PassYards]) DESC, sum([PassTD]) DESC"},
        {"Rushing", "rushing", "sum([RushAtt]) > 0", "sum([RushYards]) DESC, sum([RushTD]) DESC"},
        {"Receiving", "receiving", "sum([Receptions]) > 0", "sum([RecYards]) DESC, sum([Receptions]) DESC"},
        {"Defence", "defence", "sum([Tackles]) + sum([Sacks]) + sum([Interceptions]) > 0",
         "sum([Tackles]) DESC, sum([Sacks]) DESC, sum([Interceptions]) DESC"},
    };
    return rules[static_cast<int>(c)];
}

// The season's lines added up per player, of teams the league still has.
std::vector<PlayerSeasonLine> SeasonLines(Database& db, const std::string& where, const std::string& having,
                                          const std::string& order, platform::Params params) {
    // Each sum is aliased to its own column name, so the reading loop can use f.Column for the
    // summed figure. max([Position]) picks one position when a player's games list different ones.
    // count(*) is the number of game rows the player has, since empty lines are never stored.
    std::string sql = "SELECT [TeamName], [PlayerNumber], [PlayerName], max([Position]) AS [Position], "
                      "count(*) AS [Games]";
    for (const PlayerStatField& f : PlayerStatFields())
        sql += std::string(", sum([") + f.Column + "]) AS [" + f.Column + "]";
    // The season placeholder comes first in the query, then whatever placeholders `where` and
    // `order` add, which is why every caller lists the season first in its params.
    sql += " FROM [PlayerGameStats] WHERE [Season] = ? AND [TeamName] IN (SELECT [TeamName] FROM [Teams])" +
           where + " GROUP BY [TeamName], [PlayerNumber], [PlayerName]" + having + " ORDER BY " + order;
    std::vector<PlayerSeasonLine> lines;
    Recordset rs;
    try {
        rs = db.Query(sql, params);
    } catch (const platform::DatabaseError&) {
        return lines; // no statistics kept in this league yet
    }
    for (; !rs.EndOfFile(); rs.MoveNext()) {
        PlayerSeasonLine p;
        p.TeamName = rs.Field("TeamName").AsText();
        p.Number = static_cast<int32_t>(rs.Field("PlayerNumber").AsInteger());
        p.Name = rs.Field("PlayerName").AsText();
        p.Position = rs.Field("Position").AsText();
        p.Games = static_cast<int32_t>(rs.Field("Games").AsInteger());
        for (const PlayerStatField& f : PlayerStatFields())
            p.*f.Member = static_cast<int32_t>(rs.Field(f.Column).AsInteger());
        lines.push_back(std::move(p));
    }
    return lines;
}

// The figures a category's report line shows.
std::string Figures(LeaderCategory c, const PlayerSeasonLine& p) {
    // For example, a passer with 12 completions in 20 attempts for 150 yards reads "12/20, 150
    // yards, 1 TD, 0 INT".
    std::ostringstream o;
    switch (c) {
    case LeaderCategory::Passing:
        o << p.PassComp << "/" << p.PassAtt << ", " << p.PassYards << " yards, " << p.PassTD << " TD, "
          << p.PassInt << " INT";
        break;
    case LeaderCategory::Rushing:
        o << p.RushAtt << " carries, " << p.RushYards << " yards, " << p.RushTD << " TD";
        break;
    case LeaderCategory::Receiving:
        o << p.Receptions << " catches, " << p.RecYards << " yards, " << p.RecTD << " TD";
        break;
    case LeaderCategory::Defence:
        o << p.Tackles << " tackles, " << p.Sacks << " sacks, " << p.Interceptions << " INT";
        break;
    }
    return o.str();
}

} // namespace

const char* CategoryTitle(LeaderCategory category) {
    return RuleOf(category).Title;
}

// For Passing this ends "HAVING sum([PassAtt]) > 0 ORDER BY sum([PassYards]) DESC, sum([PassTD])
// DESC, [PlayerName], [TeamName] LIMIT ?". The params {season, count} follow the order of the two
// placeholders.
std::vector<PlayerSeasonLine> CategoryLeaders(Database& db, int32_t season, LeaderCategory category,
                                              int count) {
    const CategoryRule& rule = RuleOf(category);
    return SeasonLines(db, "", std::string(" HAVING ") + rule.TakesPart,
                       std::string(rule.Order) + ", [PlayerName], [TeamName] LIMIT ?", {season, count});
}

// No HAVING clause is used here, so each stored line of the team counts. The params are the season
// and then the team, in the order of the placeholders.
std::vector<PlayerSeasonLine> TeamSeasonLines(Database& db, int32_t season, const std::string& team) {
    return SeasonLines(db, " AND [TeamName] = ?", "", "[PlayerNumber], [PlayerName]", {season, team});
}

// Takes the first character and everything after the first space. For example, "Mary Ann Lee"
// becomes "M. Ann Lee". A name with no space, or one starting with a space, is returned unchanged.
std::string ShortPlayerName(const std::string& name) {
    const size_t space = name.find(' ');
    if (space == std::string::npos || space == 0) return name;
    return name.substr(0, 1) + ". " + name.substr(space + 1);
}

// The rank counts from 1 within each category. A line reads, for example, "  1. John Smith (#12,
// Hawks): 12/20, 150 yards, 1 TD, 0 INT".
std::string LeadersReportText(Database& db) {
    const int32_t season = CurrentSeasonNumber(db);
    std::ostringstream o;
    o << "Leaders of season " << season << "\n";
    for (LeaderCategory c : kLeaderCategories) {
        o << CategoryTitle(c) << "\n";
        const std::vector<PlayerSeasonLine> leaders = CategoryLeaders(db, season, c);
        if (leaders.empty()) o << "  (none yet)\n";
        int rank = 0;
        for (const PlayerSeasonLine& p : leaders)
            o << "  " << ++rank << ". " << p.Name << " (#" << p.Number << ", " << p.TeamName
              << "): " << Figures(c, p) << "\n";
    }
    return o.str();
}

// Text goes through JsonString and numbers are written bare. Each player's object carries every
// player-stat figure under its JsonKey, not only the figures of its category. `comma` is empty
// before the first player, and a category with no leaders gives [].
std::string LeadersReportJson(Database& db) {
    const int32_t season = CurrentSeasonNumber(db);
    std::ostringstream o;
    o << "{\"season\": " << season;
    for (LeaderCategory c : kLeaderCategories) {
        o << ", \"" << RuleOf(c).JsonKey << "\": [";
        const char* comma = "";
        for (const PlayerSeasonLine& p : CategoryLeaders(db, season, c)) {
            o << comma << "{\"team\": " << JsonString(p.TeamName) << ", \"number\": " << p.Number
              << ", \"name\": " << JsonString(p.Name) << ", \"position\": " << JsonString(p.Position)
              << ", \"games\": " << p.Games;
            for (const PlayerStatField& f : PlayerStatFields())
                o << ", \"" << f.JsonKey << "\": " << p.*f.Member;
            o << "}";
            comma = ", ";
        }
        o << "]";
    }
    o << "}";
    return o.str();
}

} // namespace torq::league
