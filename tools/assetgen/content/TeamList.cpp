/*
 * Reads teams.tsv into TeamInfo records. The first line that is neither blank nor a # comment
 * names the columns, and every later row is read by those names, so columns may come in any order.
 */
#include "content/TeamList.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace assetgen {

// Clears teams first. On failure it sets error and returns false, and teams keeps any rows read
// before the bad one.
bool ReadTeamList(const std::string& dataDir, std::vector<TeamInfo>* teams, std::string* error) {
    teams->clear();
    std::ifstream in(dataDir + "/teams.tsv");
    if (!in) {
        *error = "cannot read teams.tsv";
        return false;
    }
    std::map<std::string, size_t> column;
    for (std::string line; std::getline(in, line);) {
        // Dropping a trailing carriage return lets files with Windows line endings parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string v; std::getline(fields, v, '\t');) f.push_back(v);
        if (column.empty()) {
            for (size_t i = 0; i < f.size(); ++i) column[f[i]] = i;
            continue;
        }
        // Returns an empty string for an unknown column or a short row; atoi of an empty string
        // gives 0.
        auto get = [&](const char* name) {
            const auto it = column.find(name);
            return it != column.end() && it->second < f.size() ? f[it->second] : std::string();
        };
        TeamInfo t;
        t.Number = std::atoi(get("Number").c_str());
        t.City = get("City");
        t.Name = get("Name");
        t.Abbrev = get("Abbrev");
        t.Division = get("Division");
        t.Stadium = get("Stadium");
        t.StadiumType = std::atoi(get("StadiumType").c_str());
        t.Coach = get("Coach");
        t.Style = get("Style");
        // A row whose Number is "abc" or missing reads as 0 and is rejected here.
        if (t.Number <= 0 || t.City.empty() || t.Name.empty()) {
            *error = "teams.tsv: incomplete row: " + line;
            return false;
        }
        teams->push_back(t);
    }
    // A file with only a header fails too.
    if (teams->empty()) *error = "teams.tsv has no teams";
    return !teams->empty();
}

} // namespace assetgen
