// Reading torqsim's match report: the report the match runner writes reads back field for
// field, and anything that is not a whole report is refused.
#include "game/flow/MatchRunner.h"
#include "game/league/LeagueMatchProcess.h"
#include "game/league/MatchJson.h"
#include <gtest/gtest.h>

namespace torq::league {
namespace {

// Builds a report with quotes in a name and negative rush yards, writes it with MatchReportJson
// and reads it back. The appended newline shows that trailing whitespace is accepted.
TEST(MatchReport, ReadsBackWhatTheMatchRunnerWrites) {
    MatchReport r;
    r.Played = true;
    r.Home.Name = "St. John's \"Whalers\"";
    r.Home.Score = 24;
    r.Home.FirstDowns = 17;
    r.Home.PassAtt = 30;
    r.Home.PassComp = 19;
    r.Home.PassYards = 241;
    r.Home.RushAtt = 22;
    r.Home.RushYards = -8;
    r.Home.Penalties = 4;
    r.Home.PenaltyYards = 35;
    r.Home.Touchdowns = 3;
    r.Home.FieldGoalsAttempted = 2;
    r.Home.FieldGoals = 1;
    r.Home.Singles = 1;
    r.Home.Punts = 6;
    // Fields the league does not read yet are passed over.
    r.Home.Sacks = 3;
    r.Home.LongestRun = 41;
    r.Visitors.Name = "Halifax Gales";
    r.Visitors.Score = 9;
    const LeagueMatchResult m = ReadMatchReport(MatchReportJson(r) + "\n");
    ASSERT_TRUE(m.Played) << m.Error;
    EXPECT_EQ(m.Home.Name, r.Home.Name);
    EXPECT_EQ(m.Visitors.Name, "Halifax Gales");
    EXPECT_EQ(m.Visitors.Score, 9);
    const MatchSide& h = m.Home;
    EXPECT_EQ((std::vector<int32_t>{h.Score, h.FirstDowns, h.PassAtt, h.PassComp, h.PassYards, h.RushAtt,
                                    h.RushYards, h.Penalties, h.PenaltyYards, h.Touchdowns,
                                    h.FieldGoalsAttempted, h.FieldGoals, h.Singles, h.Punts}),
              (std::vector<int32_t>{24, 17, 30, 19, 241, 22, -8, 4, 35, 3, 2, 1, 1, 6}));
    const std::vector<BoxScoreLine> box = MatchBoxScore(m);
    ASSERT_EQ(box.size(), 9u);
    EXPECT_EQ(box[2].Home, "30/19/241");
    EXPECT_EQ(box[5].Home, std::to_string(241 - 8 - 35)); // net offence
}

// Each bad text must yield Played false and a non-empty Error. The cases are empty text, a plain
// message, a missing side, a missing score, cut-off JSON, a fractional score and trailing text.
TEST(MatchReport, AnythingButAWholeReportIsRefused) {
    const char* const bad[] = {
        "", "torqsim: the roster of \"X\" is missing",
        "{\"home\": {\"name\": \"A\", \"score\": 3}}",                                  // no visitors
        "{\"home\": {\"name\": \"A\"}, \"visitors\": {\"name\": \"B\", \"score\": 3}}", // no
                                                                                        // score
        "{\"home\": {\"name\": \"A\", \"score\": 3}, \"visitors\": {\"name\": \"B\", \"score\": "
        "3}", // cut short
        "{\"home\": {\"name\": \"A\", \"score\": 3.5}, \"visitors\": {\"name\": \"B\", "
        "\"score\": 3}}", // fraction
        "{\"home\": {\"name\": \"A\", \"score\": 3}, \"visitors\": {\"name\": \"B\", \"score\": "
        "3}} x", // trailing
    };
    for (const char* text : bad) {
        const LeagueMatchResult m = ReadMatchReport(text);
        EXPECT_FALSE(m.Played) << text;
        EXPECT_FALSE(m.Error.empty()) << text;
    }
    // Unknown keys, including null and true values, are ignored as long as both sides have a name
    // and a whole-number score.
    EXPECT_TRUE(ReadMatchReport("{\"home\": {\"name\": \"A\", \"score\": 3}, \"visitors\": {\"name\": \"B\", "
                                "\"score\": 0, \"extra\": null, \"ok\": true}}")
                    .Played);
}

} // namespace
} // namespace torq::league
