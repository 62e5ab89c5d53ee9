// torqsim match --plays: the record of every down and kick. Recording leaves the match as it
// was, every line is one object with the agreed fields, and the downs add up to the match's
// own figures.
#include "game/league/MatchJson.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <fstream>
#include <map>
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

// What one side's downs add up to, counted the way the match counts its figures.
struct SideSums {
    int rushAtt = 0, rushYards = 0, passAtt = 0, passComp = 0, passYards = 0, firstDowns = 0, punts = 0,
        fieldGoalsAtt = 0, fieldGoals = 0, singles = 0, touchdowns = 0, convertsKick = 0, convertsPlay = 0,
        score = 0, penalties = 0, sacks = 0, longestRun = 0, timeOuts = 0, interceptions = 0;
};

bool Is(const JsonObject& line, const char* result) {
    return line.Text("result").value_or("") == result;
}

// A pass caught by the defence: a down of its own, or a convert play whose ball ended with a
// man who is not the receiver (a caught convert pass names the receiver as its carrier).
bool Intercepted(const JsonObject& line) {
    if (Is(line, "interception")) return true;
    const std::string receiver = line.Text("receiver").value_or("");
    const std::string carrier = line.Text("carrier").value_or("");
    return Is(line, "convert_play") && !receiver.empty() && !carrier.empty() && carrier != receiver;
}

void AddLine(const JsonObject& line, const std::string& side, SideSums* s) {
    const std::string offence = *line.Text("offence");
    const int yards = static_cast<int>(*line.Number("yards"));
    const int points = static_cast<int>(*line.Number("points"));
    const bool scoredBySide = line.Text("scorer").value_or("") == side;
    if (scoredBySide) s->score += points;
    // A time-out is a line of its own, between downs, by either side.
    if (Is(line, "time_out") && line.Text("time_out_by").value_or("") == side) ++s->timeOuts;
    // An offside is the defence's; a time count the offence's.
    if ((Is(line, "offside") && offence != side) || (Is(line, "time_count") && offence == side))
        ++s->penalties;
    if (offence != side) return;
    if (*line.Number("first_down")) ++s->firstDowns;
    if (Is(line, "run") || Is(line, "scramble")) {
        ++s->rushAtt;
        s->rushYards += yards;
        s->longestRun = std::max(s->longestRun, yards);
    }
    // A convert play's pass counts as thrown and caught, as the match's figures count it.
    const bool convertPlay = Is(line, "convert_play");
    const bool thrown = Is(line, "pass_complete") || Is(line, "pass_incomplete") ||
                        Is(line, "interception") || (convertPlay && !line.Text("receiver")->empty());
    if (thrown) ++s->passAtt;
    if (Is(line, "pass_complete") ||
        (convertPlay && !line.Text("receiver")->empty() && *line.Text("receiver") == *line.Text("carrier")))
        ++s->passComp;
    if (Is(line, "pass_complete") || Is(line, "pass_incomplete")) s->passYards += yards;
    if (Is(line, "sack")) ++s->sacks;
    if (Intercepted(line)) ++s->interceptions;
    if (Is(line, "punt")) ++s->punts;
    if (Is(line, "field_goal")) {
        ++s->fieldGoalsAtt;
        if (points == 3) ++s->fieldGoals;
        if (points == 1) ++s->singles;
    }
    if (Is(line, "convert_kick") && points == 1) ++s->convertsKick;
    if (convertPlay && points == 2) ++s->convertsPlay;
}

// A touchdown is a scoring line that is neither a kick at the posts nor a convert.
bool IsTouchDown(const JsonObject& line) {
    return *line.Number("points") >= 6 && !Is(line, "field_goal") && !Is(line, "convert_kick") &&
           !Is(line, "convert_play");
}

TEST(TorqsimPlays, EveryLineHasTheAgreedFieldsAndTheDownsAddUpToTheMatchFigures) {
    const std::string file = TempFile("torqsim-plays-sums.jsonl");
    std::remove(file.c_str());
    const uint32_t seed = 3; // touchdowns, field goals good and missed, singles, punts and sacks
    const std::optional<JsonObject> match = JsonObject::Parse(Play(seed, file));
    ASSERT_TRUE(match);
    const std::vector<std::string> lines = Lines(file);
    ASSERT_FALSE(lines.empty());

    const std::vector<std::string> results = {
        "run",        "pass_complete", "pass_incomplete", "interception", "sack",         "scramble",
        "fumble",     "punt",          "field_goal",      "kick_off",     "convert_kick", "convert_play",
        "time_count", "offside",       "time_out"};
    std::vector<JsonObject> parsed;
    for (const std::string& text : lines) {
        std::optional<JsonObject> line = JsonObject::Parse(text);
        ASSERT_TRUE(line) << text;
        for (const char* key : {"offence", "clock", "play_file", "formation", "result", "carrier", "passer",
                                "receiver", "scorer", "time_out_by"})
            EXPECT_TRUE(line->Text(key)) << key << " in " << text;
        for (const char* key : {"quarter", "down", "yards_to_go", "ball_on", "yards", "first_down", "scored",
                                "points", "frames"})
            EXPECT_TRUE(line->Number(key)) << key << " in " << text;
        const std::string clock = line->Text("clock").value_or("");
        EXPECT_TRUE(clock.size() == 5 && clock[2] == ':') << text;
        EXPECT_NE(std::find(results.begin(), results.end(), line->Text("result").value_or("")), results.end())
            << text;
        const int64_t ballOn = line->Number("ball_on").value_or(-1);
        EXPECT_TRUE(ballOn >= 0 && ballOn <= 110) << text;
        EXPECT_EQ(*line->Number("scored") != 0, *line->Number("points") > 0) << text;
        parsed.push_back(*line);
    }

    int plays = 0;
    for (const JsonObject& line : parsed)
        if (!Is(line, "convert_kick") && !Is(line, "convert_play") && !Is(line, "time_out")) ++plays;
    EXPECT_EQ(plays, match->Number("plays"));
    for (const char* sideKey : {"home", "visitors"}) {
        SCOPED_TRACE(sideKey);
        const JsonObject& side = *match->Object(sideKey);
        const std::string name = *side.Text("name");
        SideSums s;
        for (const JsonObject& line : parsed) {
            AddLine(line, name, &s);
            if (IsTouchDown(line) && line.Text("scorer") == name) ++s.touchdowns;
        }
        EXPECT_EQ(s.rushAtt, side.Number("rush_att"));
        EXPECT_EQ(s.rushYards, side.Number("rush_yards"));
        EXPECT_EQ(s.passAtt, side.Number("pass_att"));
        EXPECT_EQ(s.passComp, side.Number("pass_comp"));
        EXPECT_EQ(s.passYards, side.Number("pass_yards"));
        EXPECT_EQ(s.firstDowns, side.Number("first_downs"));
        EXPECT_EQ(s.punts, side.Number("punts"));
        EXPECT_EQ(s.fieldGoalsAtt, side.Number("field_goals_att"));
        EXPECT_EQ(s.fieldGoals, side.Number("field_goals"));
        EXPECT_EQ(s.singles, side.Number("singles"));
        EXPECT_EQ(s.touchdowns, side.Number("touchdowns"));
        EXPECT_EQ(s.convertsKick, side.Number("converts_kick"));
        EXPECT_EQ(s.convertsPlay, side.Number("converts_play"));
        EXPECT_EQ(s.score, side.Number("score"));
        EXPECT_EQ(s.penalties, side.Number("penalties"));
        EXPECT_EQ(s.sacks, side.Number("sacks"));
        EXPECT_EQ(s.longestRun, side.Number("longest_run"));
        EXPECT_EQ(s.timeOuts, side.Number("time_outs_used"));
        EXPECT_EQ(s.interceptions, side.Number("interceptions"));
    }
}

std::vector<JsonObject> ParsedLines(const std::string& file) {
    std::vector<JsonObject> parsed;
    for (const std::string& text : Lines(file)) {
        std::optional<JsonObject> line = JsonObject::Parse(text);
        EXPECT_TRUE(line) << text;
        if (line) parsed.push_back(*line);
    }
    return parsed;
}

// An intercepted pass is a line of its own: the passer, the man it was meant for and the
// defender who caught it, no yards, no first down. The other side has the ball on the next
// down, first and 10, and each side's interceptions on record are those of the match.
TEST(TorqsimPlays, InterceptionsHandTheBallOverAndAreTheMatchsInterceptions) {
    const std::string file = TempFile("torqsim-plays-interceptions.jsonl");
    int matchesWithPicks = 0;
    for (uint32_t seed = 1; seed <= 16 && matchesWithPicks < 2; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::remove(file.c_str());
        const std::optional<JsonObject> match = JsonObject::Parse(Play(seed, file));
        ASSERT_TRUE(match);
        const std::vector<JsonObject> lines = ParsedLines(file);
        std::map<std::string, int> picksOnRecord;
        for (size_t i = 0; i < lines.size(); ++i) {
            const JsonObject& line = lines[i];
            if (Intercepted(line)) ++picksOnRecord[*line.Text("offence")];
            if (!Is(line, "interception")) continue;
            const std::string text =
                line.Text("offence").value_or("") + " " + line.Text("clock").value_or("");
            EXPECT_EQ(*line.Number("yards"), 0) << text;
            EXPECT_FALSE(line.Text("passer")->empty()) << text;
            EXPECT_FALSE(line.Text("receiver")->empty()) << text;
            EXPECT_FALSE(line.Text("carrier")->empty()) << text;
            EXPECT_NE(*line.Text("carrier"), *line.Text("receiver")) << text;
            EXPECT_EQ(*line.Number("first_down"), 0) << text;
            EXPECT_EQ(*line.Number("points"), 0) << text;
            // The next down (past any time-out) is the other side's, unless a half ended.
            size_t next = i + 1;
            while (next < lines.size() && Is(lines[next], "time_out")) ++next;
            if (next == lines.size() || Is(lines[next], "kick_off")) continue;
            EXPECT_NE(*lines[next].Text("offence"), *line.Text("offence")) << text;
            EXPECT_EQ(*lines[next].Number("down"), 1) << text;
            EXPECT_EQ(*lines[next].Number("yards_to_go"), 10) << text;
        }
        int picks = 0;
        for (const char* sideKey : {"home", "visitors"}) {
            const JsonObject& side = *match->Object(sideKey);
            EXPECT_EQ(picksOnRecord[*side.Text("name")], side.Number("interceptions")) << sideKey;
            picks += static_cast<int>(*side.Number("interceptions"));
        }
        if (picks > 0) ++matchesWithPicks;
    }
    EXPECT_EQ(matchesWithPicks, 2) << "too few matches with an interception to check";
}

} // namespace
