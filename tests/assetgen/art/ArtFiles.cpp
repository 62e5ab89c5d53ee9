/*
 * Reads the league's uniform numbers from the generator's team table and computes the brightness
 * of a colour packed as 0x00BBGGRR, for the art tests to share.
 */
#include "assetgen/art/ArtFiles.h"
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace arttest {

std::vector<int> TeamNumbers() {
    std::vector<int> numbers;
    std::ifstream in(std::string(TORQ_SOURCE_DIR) + "/tools/assetgen/data/teams.tsv");
    std::string line;
    while (std::getline(in, line)) {
        // Skips blank lines, lines starting with '#', and the header row starting with "Number".
        // atoi reads only the leading number, so a row whose first field is not a positive number
        // is dropped.
        if (line.empty() || line[0] == '#' || line.rfind("Number", 0) == 0) continue;
        int n = std::atoi(line.c_str());
        if (n > 0) numbers.push_back(n);
    }
    return numbers;
}

int Luma(uint32_t c) {
    // Red is the low byte (weight 0.3), then green (0.59) and blue (0.11), and the result is
    // truncated. For example, the key green 0x008400 gives 0.59 * 132 = 77.88, which becomes 77.
    return int(0.3 * (c & 255) + 0.59 * ((c >> 8) & 255) + 0.11 * ((c >> 16) & 255));
}

} // namespace arttest
