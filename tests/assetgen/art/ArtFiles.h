#pragma once
// Shared helpers of the art tests: paths in the generated program folder and the teams.
#include "platform/Picture.h"
#include <string>
#include <vector>

namespace arttest {

inline std::string ProgramFile(const std::string& name) {
    return std::string(TORQ_PROGRAM_DIR) + "/" + name;
}

// Uniform numbers of the league's teams, from the team table the generator reads.
std::vector<int> TeamNumbers();

constexpr uint32_t kKeyGreen = 0x008400; // RGB(0, 132, 0) as 0x00BBGGRR
constexpr uint32_t kMagenta = 0xFF00FF;

int Luma(uint32_t colour);

} // namespace arttest
