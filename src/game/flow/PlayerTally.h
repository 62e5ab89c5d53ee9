#pragma once
// Each player's figures of one match, counted as the team figures are: at the end of every
// down the team's new attempts, completions, yards and touchdowns go to the men who made
// them (the passer, the man who caught the ball, the carrier), and a tackle to its tackler.
// Counting only reads the match: it draws no random number and moves nothing.
#include "game/league/GameStatistics.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace torq {

class clsTorqPlayer;

class PlayerTally {
public:
    // The line of the man in this team slot object as he is now (slots are refilled from the
    // roster for each play, so a line belongs to the roster player, not to the slot).
    league::PlayerGameLine& Line(const clsTorqPlayer& player);
    // Every line, home team's first, each team by number; the team names as they are now.
    std::vector<league::PlayerGameLine> Lines() const;
    void Clear() { lines_.clear(); }

private:
    using Key = std::tuple<int16_t, int32_t, std::string>; // team 1 or 2, number, name
    std::map<Key, league::PlayerGameLine> lines_;
};

// The player's name as the roster gives it ("First Last", or whichever part it has).
std::string RosterName(const clsTorqPlayer* player);

} // namespace torq
