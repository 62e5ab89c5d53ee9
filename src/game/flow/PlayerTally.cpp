/*
 * Gathers each roster player's match line, keyed by team, shirt number and name, making a line on
 * first use and reading them all out with the team's current name and side.
 */
#include "game/flow/PlayerTally.h"

#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"

namespace torq {

std::string RosterName(const clsTorqPlayer* p) {
    if (!p) return "";
    if (p->PFirstName.empty()) return p->PLastName;
    if (p->PLastName.empty()) return p->PFirstName;
    return p->PFirstName + " " + p->PLastName;
}

league::PlayerGameLine& PlayerTally::Line(const clsTorqPlayer& player) {
    const std::string name = RosterName(&player);
    // The map's operator[] makes an empty line for a new key, so two men sharing a number but not
    // a name get separate lines.
    league::PlayerGameLine& line = lines_[Key{player.TeamNumber, player.PNumber, name}];
    // Only a line with no name yet is filled in, so later calls keep its first number and
    // position.
    if (line.Name.empty()) {
        line.Number = player.PNumber;
        line.Name = name;
        line.Position = player.PPosition;
    }
    return line;
}

std::vector<league::PlayerGameLine> PlayerTally::Lines() const {
    std::vector<league::PlayerGameLine> lines;
    for (const auto& [key, line] : lines_) {
        const int16_t team = std::get<0>(key);
        // Lines of any team other than 1 or 2 are left out.
        if (team < 1 || team > 2) continue;
        lines.push_back(line);
        lines.back().TeamName = Teams(team).Name;
        lines.back().Side = team;
    }
    return lines;
}

} // namespace torq
