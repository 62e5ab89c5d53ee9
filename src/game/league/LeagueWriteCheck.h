#pragma once
// A league game is played only when its result can be written: a league file that is
// read-only, in a folder that takes no journal, or locked by another program for longer than
// the wait is found out before the match, so that no played match is lost.
#include "platform/Database.h"

#include <string>

namespace torq::league {

// "" when a result could be written to the league now; else what the person is told.
std::string LeagueWriteFault(platform::Database& league);
// The same for the league of this name (file name without ".lge").
std::string LeagueWriteFault(const std::string& leagueName);

} // namespace torq::league
