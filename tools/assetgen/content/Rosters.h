#pragma once
// Team rosters: the players with their ratings, and the eight depth charts that put a
// player in every line-up slot of every unit. Generated from the names in data/names with a
// fixed seed per team, so every build writes the same rosters.
#include "content/TeamList.h"
#include "platform/Database.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct RosterPlayer {
    std::string LastName, FirstName, Position;
    int Number = 0;
    int Height = 0; // inches, stored as text
    int Weight = 0;
    bool Import = false;
    int Strength = 0, Speed = 0, Excel = 0, Indurance = 0, Tackle = 0, Catch = 0, Block = 0, Passing = 0,
        PassingSpeed = 0, Kick = 0;
};

struct Roster {
    std::vector<RosterPlayer> Players;
    // Chart name -> jersey numbers of slots 1 to 12.
    std::map<std::string, std::array<int, 12>> DepthCharts;
};

// The eight depth charts, in the order the tables are made.
const std::vector<std::string>& DepthChartNames();

// The positions a slot of a chart may hold (the kind of player the game sends there).
const std::vector<std::string>& FittingPositions(const std::string& chart, int slot);

struct NameLists {
    std::vector<std::string> First, Last;
};
bool ReadNameLists(const std::string& dataDir, NameLists* names, std::string* error);

Roster GenerateRoster(const TeamInfo& team, const NameLists& names);

// Creates the roster tables and fills them (bound parameters throughout).
void FillRosterDatabase(platform::Database& db, const Roster& roster);

} // namespace assetgen
