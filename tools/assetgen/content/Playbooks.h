#pragma once
// Each team's playbook, built through the game's own playbook operations: every play of the
// sources is added from its play file, then filed under its situations (one row for each
// combination of bucket codes a situation covers, any-time plays as any-time rows). A team's
// style leans its everyday calls: a running team files its any-time runs twice, a passing
// team its any-time passes.
#include "content/PlaySource.h"
#include "content/TeamList.h"

#include <string>

namespace assetgen {

// Writes programFolder + "/" + team.PlayBookFile() anew. Returns false (and says why) on failure.
bool WritePlayBook(const std::string& programFolder, const PlaySources& sources, const TeamInfo& team,
                   std::string* error);

} // namespace assetgen
