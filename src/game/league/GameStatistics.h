#pragma once
// What a decided league game leaves beyond its score: both teams' box scores and, for a game
// played through the match engine or by people, every player's line. They live in tables of
// their own, [BoxScores] and [PlayerGameStats], made the first time a league needs them, and
// are written in the same transaction as the game's result. Every row carries its season.
#include "platform/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torq::league {

// One team's figures of one game, with the names torqsim's match report gives them. A figure
// the way the game was decided does not know (a fast simulation punts nowhere) is empty.
struct TeamBoxScore {
    std::string TeamName;
    std::optional<int32_t> Score, FirstDowns, PassAtt, PassComp, PassYards, RushAtt, RushYards, Penalties,
        PenaltyYards, PossessionSeconds, Touchdowns, ConvertsKick, ConvertsPlay, FieldGoalsAttempted,
        FieldGoals, Singles, Punts, TimeOutsUsed, Sacks, Interceptions, FumblesLost, LongestRun;
};

// One box-score figure: its column, its key in the match report, and where it is kept.
struct BoxScoreField {
    const char* Column;
    const char* JsonKey;
    std::optional<int32_t> TeamBoxScore::*Member;
};
const std::vector<BoxScoreField>& BoxScoreFields();

// One player's line of one game. Passing yards are what his completions gained, receiving
// yards what his catches gained, so a game's passing yards add up to its receiving yards.
// Sacks and interceptions are those he made on defence; PassInt the passes of his that were
// caught by the other side.
struct PlayerGameLine {
    std::string TeamName;
    int16_t Side = 0; // in a match: 1 the home team, 2 the visitors
    int32_t Number = 0;
    std::string Name, Position;
    int32_t PassAtt = 0, PassComp = 0, PassYards = 0, PassTD = 0, PassInt = 0;
    int32_t RushAtt = 0, RushYards = 0, RushTD = 0;
    int32_t Receptions = 0, RecYards = 0, RecTD = 0;
    int32_t Tackles = 0, Sacks = 0, Interceptions = 0;

    bool Empty() const;
};

// One player-line figure: its column, its key in the match report, and where it is kept.
struct PlayerStatField {
    const char* Column;
    const char* JsonKey;
    int32_t PlayerGameLine::*Member;
};
const std::vector<PlayerStatField>& PlayerStatFields();

// Everything a decided game adds to the statistics tables.
struct GameStatistics {
    TeamBoxScore Home, Visitors;
    bool FastSimulated = false;
    std::vector<PlayerGameLine> Players; // none for a fast simulation
};

// Makes the statistics tables when the league has none yet, in one transaction (or in the
// caller's, when one is open).
void EnsureStatisticsTables(platform::Database& db);

// Writes a game's box scores and player lines for the current season, replacing whatever
// rows an earlier write left for these teams in this week. Runs in the caller's transaction
// (WriteGameResult's), so a failure leaves nothing behind.
void WriteGameStatistics(platform::Database& db, int32_t week, const GameStatistics& stats);

// A stored box score: both teams of the game of this week and home team in this season.
struct StoredBoxScore {
    int32_t Season = 1, Week = 0;
    bool FastSimulated = false;
    TeamBoxScore Home, Visitors;
};
// Nothing when the game has no stored box score, or the league has no statistics tables.
std::optional<StoredBoxScore> ReadBoxScore(platform::Database& db, int32_t season, int32_t week,
                                           const std::string& homeTeam);

// A stored game's players, home team's first, each team by number.
std::vector<PlayerGameLine> ReadGamePlayers(platform::Database& db, int32_t season, int32_t week,
                                            const std::string& homeTeam, const std::string& visitingTeam);

} // namespace torq::league
