// torqsim survey: every heading is printed, and the figures are those of the matches' own
// records, played again one by one with torqsim match --plays.
#include "game/league/MatchJson.h"
#include "platform/Database.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using torq::league::JsonObject;

// Path of the built simulator. The survey and every replayed match run through this same program.
const std::string Sim = std::string(TORQ_PROGRAM_DIR) + "/torqsim";

// Surveys three matches from seed 5 with three-minute quarters, as text or as JSON. A non-zero
// exit is recorded as a failure with the output attached, but the output is still returned so the
// later checks report as well. The 3-minute quarters match the ones Record passes, so the replays
// run under the same settings.
std::string Survey(bool json) {
    std::vector<std::string> args = {"survey", "--matches", "3", "--seed", "5", "--quarter-minutes", "3"};
    if (json) args.push_back("--json");
    std::string out;
    EXPECT_EQ(platform::RunProgram(Sim, args, &out), 0) << out;
    return out;
}

// The number after "key": that follows "within": in the text (within "" for the first).
double Figure(const std::string& text, const std::string& within, const std::string& key) {
    // The section is found by its quoted name followed by ": ". With an empty section name, the
    // key search starts at the very beginning of the text, so the first such key anywhere is
    // taken.
    size_t at = within.empty() ? 0 : text.find("\"" + within + "\": ");
    // -1e9 stands for "not found" and fails any comparison with a real count or share.
    if (at == std::string::npos) return -1e9;
    // Skips the name plus its two quotes, the colon and the space. For example, "passes":
    // {"attempts": 42 moves at to the '{', and the key search then finds "attempts": and strtod
    // reads 42. The key search is not bounded by the section, so a key missing from it is read
    // from a later section.
    if (!within.empty()) at += within.size() + 4;
    at = text.find("\"" + key + "\": ", at);
    return at == std::string::npos ? -1e9 : std::strtod(text.c_str() + at + key.size() + 4, nullptr);
}

// One surveyed match as listed in the survey's JSON. The seed is kept as text because it is passed
// straight back as a program argument.
struct Played {
    std::string home, visitors, seed;
};

std::vector<Played> PlayedMatches(const std::string& json) {
    std::vector<Played> played;
    // Matches only objects that open with home, visitors and seed in exactly this order and
    // spacing. Any other layout yields no entries, which the size assertion below reports.
    const std::regex one(R"re(\{"home": "([^"]*)", "visitors": "([^"]*)", "seed": (\d+))re");
    for (std::sregex_iterator it(json.begin(), json.end(), one), end; it != end; ++it)
        played.push_back({(*it)[1], (*it)[2], (*it)[3]});
    return played;
}

// The record of one match, played on its own.
std::vector<JsonObject> Record(const Played& p, std::string* matchJson) {
    // One file per seed in the test's temporary folder. It is removed first, so lines left by an
    // earlier run are never read as this run's records.
    const std::string file = ::testing::TempDir() + "torqsim-survey-" + p.seed + ".jsonl";
    std::remove(file.c_str());
    // matchJson receives the match's own JSON output, whose scores give the wins and ties.
    EXPECT_EQ(platform::RunProgram(Sim,
                                   {"match", "--home", p.home, "--visitors", p.visitors, "--seed", p.seed,
                                    "--quarter-minutes", "3", "--json", "--plays", file},
                                   matchJson),
              0);
    std::vector<JsonObject> lines;
    std::ifstream in(file);
    // Each line is one play record. The parse result is dereferenced unchecked, so every line must
    // be valid JSON.
    for (std::string line; std::getline(in, line);) lines.push_back(*JsonObject::Parse(line));
    return lines;
}

// In text mode, only the presence of each heading anywhere in the output is checked; their order
// is not.
TEST(TorqsimSurvey, PrintsEveryHeading) {
    const std::string text = Survey(false);
    for (const char* heading : {"Matches: 3",
                                "Carries",
                                "left of the centre",
                                "right of the centre",
                                "Passes",
                                "completion",
                                "yards per attempt",
                                "sack share of drop-backs",
                                "interception share",
                                "frames from the snap to the throw",
                                "frames from the snap to a defender within reach of the passer",
                                "Per 100 scrimmage plays",
                                "punts",
                                "field goals",
                                "points",
                                "The computer's calls",
                                "largest share",
                                "Results",
                                "home wins",
                                "visitors' wins",
                                "ties",
                                "time-outs called",
                                "Formations of each team's playbook",
                                "formations never called"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading << "\n" << text;
}

// Rebuilds each survey figure from the play records of the three matches, replayed one at a time,
// and compares it with what the survey printed.
TEST(TorqsimSurvey, FiguresAreTheSumOfTheMatchesRecords) {
    const std::string survey = Survey(true);
    const std::vector<Played> played = PlayedMatches(survey);
    // Exactly three entries, one per match asked for with --matches 3.
    ASSERT_EQ(played.size(), 3u) << survey;
    int carries = 0, carryYards = 0, behind = 0, long20 = 0, left = 0, right = 0;
    int attempts = 0, completions = 0, passYards = 0, sacks = 0, scrimmage = 0, punts = 0, fieldGoals = 0;
    int points = 0, calls = 0, homeWins = 0, visitorsWins = 0, ties = 0, throwFrames = 0, pressured = 0,
        pressureFrames = 0, timeOuts = 0, interceptions = 0;
    std::map<std::string, int> callCounts;
    for (const Played& p : played) {
        std::string matchJson;
        for (const JsonObject& r : Record(p, &matchJson)) {
            const std::string result = *r.Text("result");
            const int yards = static_cast<int>(*r.Number("yards"));
            points += static_cast<int>(*r.Number("points"));
            // A scramble counts as a carry here. It is also part of the drop-backs below, through
            // the survey's own scrambles figure.
            const bool carry = result == "run" || result == "scramble";
            const bool thrown =
                result == "pass_complete" || result == "pass_incomplete" || result == "interception";
            if (carry) {
                ++carries;
                carryYards += yards;
                // Booleans add as 0 or 1. A 0-yard run counts as at or behind the line, and a
                // 20-yard run counts as a long one.
                behind += yards <= 0;
                long20 += yards >= 20;
                // The sign of run_offset_x gives the side. An offset of zero counts on neither
                // side, so left plus right can be less than carries.
                left += *r.Number("run_offset_x") < 0;
                right += *r.Number("run_offset_x") > 0;
            }
            attempts += thrown;
            throwFrames += thrown ? static_cast<int>(*r.Number("frames_to_throw")) : 0;
            // A negative frames_to_pressure means no defender reached the passer. Only
            // non-negative values on drop-backs (throws, sacks, scrambles) are counted and
            // averaged.
            const int toPressure = static_cast<int>(*r.Number("frames_to_pressure"));
            if ((thrown || result == "sack" || result == "scramble") && toPressure >= 0) {
                ++pressured;
                pressureFrames += toPressure;
            }
            completions += result == "pass_complete";
            passYards += thrown ? yards : 0;
            sacks += result == "sack";
            interceptions += result == "interception";
            // Scrimmage plays are carries, throws and sacks. Punts, field goals and time-outs are
            // not, and serve only as numerators of the per-100 figures.
            scrimmage += carry || thrown || result == "sack";
            punts += result == "punt";
            fieldGoals += result == "field_goal";
            timeOuts += result == "time_out";
            // A call is counted when the down is above zero and the play file is non-empty and
            // differs from the result text. play_file is dereferenced unchecked, so every record
            // must carry it.
            if (*r.Number("down") > 0 && !r.Text("play_file")->empty() && *r.Text("play_file") != result) {
                ++calls;
                ++callCounts[*r.Text("play_file")];
            }
        }
        // Scores come from the match's JSON output, not from the play records.
        const std::optional<JsonObject> match = JsonObject::Parse(matchJson);
        ASSERT_TRUE(match) << matchJson;
        const int64_t home = *match->Object("home")->Number("score");
        const int64_t visitors = *match->Object("visitors")->Number("score");
        homeWins += home > visitors;
        visitorsWins += visitors > home;
        ties += home == visitors;
    }
    // Both must be positive, since the means below divide by them.
    ASSERT_GT(carries, 0);
    ASSERT_GT(attempts, 0);
    EXPECT_EQ(Figure(survey, "carries", "carries"), carries);
    EXPECT_NEAR(Figure(survey, "carries", "mean"), static_cast<double>(carryYards) / carries, 1e-4);
    EXPECT_NEAR(Figure(survey, "carries", "at_or_behind_line"), static_cast<double>(behind) / carries, 1e-4);
    EXPECT_NEAR(Figure(survey, "carries", "twenty_or_more"), static_cast<double>(long20) / carries, 1e-4);
    EXPECT_EQ(Figure(survey, "carries_left", "carries"), left);
    EXPECT_EQ(Figure(survey, "carries_right", "carries"), right);
    EXPECT_EQ(Figure(survey, "passes", "attempts"), attempts);
    EXPECT_EQ(Figure(survey, "passes", "completions"), completions);
    EXPECT_EQ(Figure(survey, "passes", "yards"), passYards);
    EXPECT_EQ(Figure(survey, "passes", "sacks"), sacks);
    EXPECT_EQ(Figure(survey, "passes", "interceptions"), interceptions);
    EXPECT_NEAR(Figure(survey, "passes", "frames_to_throw"), static_cast<double>(throwFrames) / attempts,
                0.01);
    // Drop-backs are attempts plus sacks plus scrambles, with scrambles taken from the survey
    // itself. For example, 40 + 3 + 5 = 48 drop-backs with 12 pressured gives a share of 0.25.
    const int dropBacks = attempts + sacks + static_cast<int>(Figure(survey, "passes", "scrambles"));
    EXPECT_NEAR(Figure(survey, "passes", "pressure_share"), static_cast<double>(pressured) / dropBacks, 1e-4);
    // The mean frames to pressure exists only when at least one pressure was recorded.
    if (pressured > 0)
        EXPECT_NEAR(Figure(survey, "passes", "frames_to_pressure"),
                    static_cast<double>(pressureFrames) / pressured, 0.01);
    EXPECT_EQ(Figure(survey, "", "scrimmage_plays"), scrimmage);
    // For example, 6 punts over 120 scrimmage plays gives 5 per 100.
    EXPECT_NEAR(Figure(survey, "", "punts_per_100"), 100.0 * punts / scrimmage, 1e-4);
    EXPECT_NEAR(Figure(survey, "", "field_goals_per_100"), 100.0 * fieldGoals / scrimmage, 1e-4);
    EXPECT_NEAR(Figure(survey, "", "points_per_100"), 100.0 * points / scrimmage, 1e-4);
    EXPECT_EQ(Figure(survey, "", "calls"), calls);
    // The largest share is the calls of the most-used play file over all calls. For example, 9 of
    // 60 gives 0.15.
    int most = 0;
    for (const auto& [file, count] : callCounts) most = std::max(most, count);
    EXPECT_NEAR(Figure(survey, "", "largest_share"), static_cast<double>(most) / calls, 1e-4);
    EXPECT_EQ(Figure(survey, "", "home_wins"), homeWins);
    EXPECT_EQ(Figure(survey, "", "visitors_wins"), visitorsWins);
    EXPECT_EQ(Figure(survey, "", "ties"), ties);
    EXPECT_EQ(Figure(survey, "", "time_outs"), timeOuts);
}

// The offence formations a team's playbook lists, read from the playbook itself.
std::vector<std::string> PlaybookFormations(const std::string& team) {
    // Looks up the team's playbook file name in the league database. If several rows match, the
    // last one wins; if none match, the file name stays empty.
    const std::string folder = std::string(TORQ_PROGRAM_DIR) + "/";
    auto league = platform::Database::Open(folder + "99 Torq.lge");
    std::string file;
    for (auto rs = league->Query("Select [PlayBookFile] from [Teams] Where [TeamName] = ?", {team});
         !rs.EndOfFile(); rs.MoveNext())
        file = rs.Field("PlayBookFile").AsText();
    // The stored path uses backslashes; they become forward slashes so the file opens under the
    // program folder.
    std::replace(file.begin(), file.end(), '\\', '/');
    std::vector<std::string> formations;
    auto book = platform::Database::Open(folder + file);
    // Keeps the row order of O_Formations, which the test compares with the survey's order.
    for (auto rs = book->Query("Select [FormationName] from [O_Formations]"); !rs.EndOfFile(); rs.MoveNext())
        formations.push_back(rs.Field("FormationName").AsText());
    return formations;
}

// For each team that played: every formation of its playbook with the calls its records made
// from it, and the ones never called.
TEST(TorqsimSurvey, FormationsAreEachPlaybooksWithTheCallsOnRecord) {
    const std::string survey = Survey(true);
    // Calls per offence team per formation. Records with an empty formation name are skipped.
    std::map<std::string, std::map<std::string, int>> onRecord; // team -> formation -> calls
    std::map<std::string, bool> played;
    for (const Played& p : PlayedMatches(survey)) {
        // Both teams of each match are marked, so the survey must list both of them.
        played[p.home] = played[p.visitors] = true;
        std::string matchJson;
        for (const JsonObject& r : Record(p, &matchJson))
            if (!r.Text("formation")->empty()) ++onRecord[*r.Text("offence")][*r.Text("formation")];
    }
    ASSERT_FALSE(played.empty());
    // Each team entry must have exactly this shape, key order and spacing. The called list is
    // captured up to the first ']'.
    const std::regex team(
        R"re(\{"team": "([^"]*)", "playbook_read": (true|false), "called": \[([^\]]*)\], "never_called": \[([^\]]*)\], "every_formation_called": (true|false)\})re");
    const std::regex called(R"re(\{"formation": "([^"]*)", "count": (\d+)\})re");
    const std::regex name(R"re("([^"]*)")re");
    std::map<std::string, bool> listed;
    for (std::sregex_iterator it(survey.begin(), survey.end(), team), end; it != end; ++it) {
        const std::string who = (*it)[1];
        SCOPED_TRACE(who);
        listed[who] = true;
        // The survey must report that it read this team's playbook.
        EXPECT_EQ((*it)[2], "true");
        const std::string calledText = (*it)[3], neverText = (*it)[4];
        std::vector<std::pair<std::string, int>> counts;
        for (std::sregex_iterator c(calledText.begin(), calledText.end(), called); c != end; ++c)
            counts.emplace_back((*c)[1], std::stoi((*c)[2]));
        std::vector<std::string> never;
        for (std::sregex_iterator n(neverText.begin(), neverText.end(), name); n != end; ++n)
            never.push_back((*n)[1]);

        const std::vector<std::string> book = PlaybookFormations(who);
        ASSERT_FALSE(book.empty());
        // Every playbook formation must appear in the called list. Its first book.size() entries
        // must follow the playbook's own row order.
        ASSERT_GE(counts.size(), book.size());
        std::vector<std::string> wantNever;
        for (size_t i = 0; i < book.size(); ++i) {
            EXPECT_EQ(counts[i].first, book[i]) << "the playbook's own order";
            // A playbook formation with no call on record is expected in never_called, in playbook
            // order.
            if (onRecord[who][book[i]] == 0) wantNever.push_back(book[i]);
        }
        // Each listed count must equal the calls on record. A formation the records never named
        // reads as zero through the map's default value.
        for (const auto& [formation, count] : counts) EXPECT_EQ(count, onRecord[who][formation]) << formation;
        int total = 0, totalOnRecord = 0;
        for (const auto& entry : counts) total += entry.second;
        for (const auto& entry : onRecord[who]) totalOnRecord += entry.second;
        // Comparing the totals catches records naming a formation the survey left out.
        EXPECT_EQ(total, totalOnRecord) << "every call is in one formation";
        EXPECT_EQ(never, wantNever);
        // every_formation_called must be true exactly when never_called is empty.
        EXPECT_EQ((*it)[5], never.empty() ? "true" : "false");
    }
    // The listed teams must be exactly the teams that played, with none missing and none added.
    EXPECT_EQ(listed, played);
}

} // namespace
