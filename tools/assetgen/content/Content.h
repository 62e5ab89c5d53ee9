#pragma once
#include <string>

namespace assetgen {

// Play files, playbooks, the league and the rosters of the program folder.
bool WriteContent(const std::string& programFolder);

} // namespace assetgen
