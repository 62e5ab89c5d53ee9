/*
 * Loads the team list from the tab-separated teams file under ASSETGEN_DATA_DIR. A build may
 * define that folder; otherwise it is a path relative to the working directory. LeagueTeams reads
 * the file once and returns the cached list on every later call.
 */
#include "art/Teams.h"
#include <cstdio>
#include <fstream>
#include <sstream>

#ifndef ASSETGEN_DATA_DIR
#define ASSETGEN_DATA_DIR "tools/assetgen/data"
#endif

namespace assetgen {

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

std::vector<TeamColours> ReadTeams() {
    std::vector<TeamColours> teams;
    std::ifstream in(std::string(ASSETGEN_DATA_DIR) + "/teams.tsv");
    if (!in) {
        std::fprintf(stderr, "assetgen: cannot read %s/teams.tsv\n", ASSETGEN_DATA_DIR);
        return teams;
    }
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Comment and blank lines are skipped before the first real line is taken as the header.
        if (line.empty() || line[0] == '#') continue;
        if (header) { // column names
            header = false;
            continue;
        }
        auto f = SplitTabs(line);
        // Rows with fewer than ten fields are dropped, and columns 4 and 8 are never read. A
        // non-numeric team number makes atoi give 0, so that row is dropped below.
        if (f.size() < 10) continue;
        TeamColours t;
        t.number = std::atoi(f[0].c_str());
        t.city = f[1];
        t.name = f[2];
        t.abbrev = f[3];
        t.primary = ParseHex(f[5]);
        t.secondary = ParseHex(f[6]);
        t.trim = ParseHex(f[7]);
        t.stadiumType = std::atoi(f[9].c_str());
        if (t.number > 0) teams.push_back(t);
    }
    return teams;
}

} // namespace

const std::vector<TeamColours>& LeagueTeams() {
    // Initialised on the first call only, so a failed read leaves the empty list cached for the
    // rest of the run.
    static const std::vector<TeamColours> teams = ReadTeams();
    return teams;
}

} // namespace assetgen
