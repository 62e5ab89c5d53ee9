#pragma once
// The league's teams as the art needs them: names and colours, read from data/teams.tsv.
#include "art/Palette.h"
#include <string>
#include <vector>

namespace assetgen {

struct TeamColours {
    int number = 0; // uniform number = logo number
    std::string city, name, abbrev;
    Rgb primary, secondary, trim;
    int stadiumType = 1;
};

// The teams in file order; empty when the file cannot be read.
const std::vector<TeamColours>& LeagueTeams();

} // namespace assetgen
