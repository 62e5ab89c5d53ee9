#pragma once
// The files a team needs before it takes the field: its roster (with players) and its
// playbook (with plays for both sides). A match with a team whose files are missing or
// damaged is not played, in the game, in torqsim and in the league's simulated games alike,
// so nothing is written for it.
#include "platform/Database.h"

#include <string>

namespace torq::league {

// What the person is told when a team's roster cannot be used.
std::string RosterFailure(const std::string& team);
// What the person is told when a team's playbook cannot be used, whatever its damage.
std::string PlaybookFailure(const std::string& team);

// Opens a roster file of the "Teams" folder; null when it is missing, not a database,
// damaged, or holds no player.
platform::DatabasePtr OpenRoster(const std::string& fileName);

// The refusal of a match for this team of the league ("" when its files can be used): no such
// team, a roster that OpenRoster refuses, or a playbook with a fault (PlayBookFault). The
// detail of a fault goes to the log.
std::string TeamFilesFault(platform::Database& league, const std::string& team);
// The same for both teams of a game of the named league (file name without ".lge").
std::string GameTeamFilesFault(const std::string& leagueName, const std::string& home,
                               const std::string& visitors);

} // namespace torq::league
