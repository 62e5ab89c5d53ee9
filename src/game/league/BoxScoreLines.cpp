/*
 * Formats the rows of a stored box score from per-team figures that may be missing. Each row holds
 * a caption with the home and visitors' texts; a missing figure prints "-" and joined figures are
 * separated by "/". Six rows are common; a fast-simulated game then adds sacks and turnovers, and
 * an engine game adds touchdowns, kicking and passing losses.
 */
#include "game/league/BoxScoreLines.h"

#include <functional>

namespace torq::league {

namespace {

using Figure = std::optional<int32_t>;
using Team = const TeamBoxScore&;

std::string Text(const Figure& v) {
    return v ? std::to_string(*v) : "-";
}

// Joins with "/" only between figures: {12, missing, 140} gives "12/-/140".
std::string Joined(std::initializer_list<Figure> figures) {
    std::string text;
    for (const Figure& f : figures) text += (text.empty() ? "" : "/") + Text(f);
    return text;
}

// Passing plus rushing minus penalty yards, e.g. 200 + 100 - 30 = 270; any missing part makes it
// "-".
Figure NetOffence(Team t) {
    if (!t.PassYards || !t.RushYards || !t.PenaltyYards) return std::nullopt;
    return *t.PassYards + *t.RushYards - *t.PenaltyYards;
}

} // namespace

std::vector<BoxScoreLine> StoredBoxScoreLines(const StoredBoxScore& box) {
    // A team's line may read the other team's figures: a fast simulation's sacks and
    // interceptions are shown for the side that made them.
    auto line = [&box](const char* caption, const std::function<std::string(Team, Team)>& figure) {
        // The lambda runs twice with the teams swapped, so its second argument is always the
        // opponent of the first.
        return BoxScoreLine{caption, figure(box.Home, box.Visitors), figure(box.Visitors, box.Home)};
    };
    std::vector<BoxScoreLine> lines = {
        line("Score", [](Team t, Team) { return Text(t.Score); }),
        line("First Downs", [](Team t, Team) { return Text(t.FirstDowns); }),
        line("Passes Att / Comp / Yards",
             [](Team t, Team) {
                 return Joined({t.PassAtt, t.PassComp, t.PassYards});
             }),
        line("Rushes / Yards",
             [](Team t, Team) {
                 return Joined({t.RushAtt, t.RushYards});
             }),
        line("Team Losses",
             [](Team t, Team) {
                 return Joined({t.Penalties, t.PenaltyYards});
             }),
        line("Net Offense", [](Team t, Team) { return Text(NetOffence(t)); }),
    };
    if (box.FastSimulated) {
        // The stored Sacks of a fast-simulated team are its opponent's sacks made, so o.Sacks is
        // this team's own sacks.
        lines.push_back(line("Sacks For", [](Team, Team o) { return Text(o.Sacks); }));
        lines.push_back(line("Turnovers - Fumbles / INT's", [](Team t, Team o) {
            // o.Interceptions equals this team's interceptions made, matching "Fumbles / INT's" in
            // the live fast-simulation box score.
            return Joined({t.FumblesLost, o.Interceptions});
        }));
        return lines;
    }
    // An engine game has no fast-simulation rows; its sacks and interceptions are those suffered.
    lines.push_back(line("Touchdowns", [](Team t, Team) { return Text(t.Touchdowns); }));
    lines.push_back(line("Field Goals Att / Made", [](Team t, Team) {
        return Joined({t.FieldGoalsAttempted, t.FieldGoals});
    }));
    lines.push_back(line("Singles / Punts", [](Team t, Team) { return Joined({t.Singles, t.Punts}); }));
    lines.push_back(line("Sacks / INT's Thrown", [](Team t, Team) {
        return Joined({t.Sacks, t.Interceptions});
    }));
    return lines;
}

} // namespace torq::league
