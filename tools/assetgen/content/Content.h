#pragma once
#include <string>

namespace assetgen {

// Play files, playbooks, the league and the rosters of the program folder. The league and
// the rosters are kept when they are already there and not older than the shipped content.
bool WriteContent(const std::string& programFolder);

// The league and the rosters alone, as shipped: what an install puts beside the pictures, so
// that a season played in the build tree is never installed. Kept when already there.
bool WriteSeasonFiles(const std::string& folder);

// PNG contact sheets of every play diagram and formation picture, written into dir.
bool WriteContentPreviews(const std::string& dir);

// Verifies a program folder: every play file a playbook names exists and reads with the
// category the playbook claims, every formation has its picture, every depth-chart number
// is on its roster, every team's files are present. Says what is wrong on stderr.
bool CheckContent(const std::string& programFolder);

} // namespace assetgen
