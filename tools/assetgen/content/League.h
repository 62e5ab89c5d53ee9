#pragma once
// The league file "99 Torq.lge": the league's settings, its teams and a balanced schedule.
#include "content/TeamList.h"
#include "platform/Database.h"

#include <string>
#include <vector>

namespace assetgen {

// Creates the League, Teams and Schedule tables and fills them (bound parameters).
void FillLeagueDatabase(platform::Database& db, const std::vector<TeamInfo>& teams);

constexpr const char* kLeagueFileName = "99 Torq.lge";

} // namespace assetgen
