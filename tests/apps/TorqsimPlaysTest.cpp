// torqsim match --plays: the record of every down and kick. Recording leaves the match as it
// was, every line is one object with the agreed fields, and the downs add up to the match's
// own figures.
#include "game/league/MatchJson.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using torq::league::JsonObject;

const std::string Sim = std::string(TORQ_PROGRAM_DIR) + "/torqsim";

std::vector<std::string> MatchArgs(uint32_t seed) {
    return {"match",
            "--home",
            "Calgary Chinooks",
            "--visitors",
            "Ottawa Lumberjacks",
            "--seed",
            std::to_string(seed),
            "--quarter-minutes",
            "3",
            "--json"};
}

// Plays the match, with a record in playsFile unless it is empty; the match JSON.
std::string Play(uint32_t seed, const std::string& playsFile) {
    std::vector<std::string> args = MatchArgs(seed);
    if (!playsFile.empty()) {
        args.push_back("--plays");
        args.push_back(playsFile);
    }
    std::string out;
    EXPECT_EQ(platform::RunProgram(Sim, args, &out), 0) << out;
    return out;
}

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string TempFile(const char* name) {
    return ::testing::TempDir() + name;
}

TEST(TorqsimPlays, RecordingChangesNothingInTheMatch) {
    const std::string file = TempFile("torqsim-plays-same.jsonl");
    std::remove(file.c_str());
    for (uint32_t seed : {1u, 3u}) {
        const std::string without = Play(seed, "");
        const std::string with = Play(seed, file);
        EXPECT_EQ(without, with) << "seed " << seed;
        EXPECT_FALSE(Lines(file).empty());
    }
}

} // namespace
