#pragma once
// The league's teams as the content needs them, read from data/teams.tsv by column name.
#include <string>
#include <vector>

namespace assetgen {

struct TeamInfo {
    int Number = 0; // logo and uniform number
    std::string City, Name, Abbrev, Division, Stadium, Coach, Style;
    int StadiumType = 1;

    std::string TeamName() const { return City + " " + Name; } // "St. John's Whalers"
    std::string RosterFile() const { return TeamName() + ".ros"; }
    std::string PlayBookFile() const { return "Teams\\" + TeamName() + ".pbk"; }
};

bool ReadTeamList(const std::string& dataDir, std::vector<TeamInfo>* teams, std::string* error);

} // namespace assetgen
