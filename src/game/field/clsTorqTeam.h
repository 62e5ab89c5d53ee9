#pragma once
// One of the two teams of a match: its twelve players by line-up slot, its league data and
// season figures, this match's statistics, and the reports of its players.
//
// Reports: a player's touchdown and out-of-bounds reports reach the team only while that
// player is the team's CurrentPlayer, the one most recently handed out by Player(); every
// reader of a player goes through Player().
#include "game/field/clsTorqPlayer.h"
#include "platform/Database.h"
#include "platform/Picture.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Database;
}

namespace torq {

// What befell one side's passing in a match: its passer brought down before the throw, and
// its passes caught by the other side.
struct PassingLosses {
    int32_t Sacked = 0;
    int32_t Intercepted = 0;
};

class clsTorqTeam {
public:
    // ---- Public fields, in their agreed order ----
    std::vector<std::shared_ptr<clsTorqPlayer>> AllPlayersArray; // copy made by SetArray
    int16_t ComputerControled = 0;
    int32_t PlayerType = 0;
    int16_t TimeOutsLeft = 1;
    int16_t Score = 0;
    int16_t StatsTotalYards = 0;
    std::string CoachesName, Division;
    bool IsCanadian = false;
    std::string Location;
    platform::PicturePtr Logo, Logo_Helmet;
    int16_t UniformBitMap = 0;
    std::string Name, Record;
    int16_t Wins = 0, Losses = 0, Ties = 0, StandingPoints = 0;
    std::string SmallName, Stadium;
    int32_t StadiumType = 0;
    int16_t StatsInterceptionsAgainst = 0, StatsInterceptionsfor = 0, StatsPassingAttempt = 0,
            StatsPassingComplete = 0, StatsPointsAgainst = 0, StatsPointsFor = 0, StatsRushingAttempt = 0,
            StatsRushingYards = 0, StatsSacksAgainst = 0, StatsSacksFor = 0, StatsTotalYardsAgainst = 0,
            StatstotalYardsFor = 0;
    int32_t PlayMode = 0; // 0 arcade, 1 coach, 2 computer
    std::string PlayBookFile;
    int32_t FirstDowns = 0, PassAtt = 0, PassComp = 0, PassYards = 0, RushAtt = 0, RushYards = 0,
            Penalties = 0, PenalityYards = 0;
    double Possession = 0;

    clsTorqTeam() = default;
    clsTorqTeam(const clsTorqTeam&) = delete;
    clsTorqTeam& operator=(const clsTorqTeam&) = delete;

    // ---- Operations ----
    // Adds this match to the team's season row of the league database (one statement; the
    // whole game result is written by WriteLeagueMatchResult in one transaction). own and
    // opponents are what befell this team's and the other team's passing. Defined with the
    // league's other writes, in game/league/MatchResultWrite.cpp.
    void SaveStats(int16_t TeamNum, platform::Database& league, const PassingLosses& own,
                   const PassingLosses& opponents);
    // Clears what a match counts (score, time-outs, the match's figures) before the next one;
    // the team's league row and season totals stay.
    void ResetMatchFigures();
    int32_t TeamNumber() const { return TeamNumber_; }
    void SetTeamNumber(int32_t number);
    void RedimPlayers(int16_t TotalPlayers);
    void AddPlayer();
    // Makes the player in slot Index (1..TotalPlayers) the CurrentPlayer and returns him.
    // A slot outside the array throws std::out_of_range.
    clsTorqPlayer& Player(int16_t Index);
    void SetArray();
    void InitializeAllPlayers(const clsTorqTeam& OpposingTeam);

    // The team's roster database, opened by the game setup for the match.
    const std::shared_ptr<platform::Database>& RosterDatabase() const { return RosterDatabase_; }
    void SetRosterDatabase(std::shared_ptr<platform::Database> db) {
        RosterDatabase_ = std::move(db);
        RosterRows_.clear();
    }
    // The roster rows a match has read, by depth chart and slot: a roster does not change
    // during a match, and reading it again for every line-up of every down was most of a
    // headless match's time. A new match or roster database forgets them. nullptr: not yet
    // read; an empty recordset: nobody stands in that slot.
    const platform::Recordset* RememberedRosterRow(const std::string& key) const;
    void RememberRosterRow(const std::string& key, platform::Recordset row);
    // The player in a slot without making him the CurrentPlayer, for readers that must not
    // change whose reports the team hears (nullptr outside the slots).
    const clsTorqPlayer* PeekPlayer(int16_t Index) const {
        return Index >= 1 && static_cast<size_t>(Index) <= Players_.size() ? Players_[Index - 1].get()
                                                                           : nullptr;
    }
    // The player last handed out, without changing it (nullptr before the first).
    const clsTorqPlayer* CurrentPlayer() const { return CurrentPlayer_; }

    // Reports from a player (received only from the CurrentPlayer).
    void OnGoneOutOfBounds(clsTorqPlayer& player);
    void OnScoredTouchDown(clsTorqPlayer& player);

private:
    std::vector<std::shared_ptr<clsTorqPlayer>> Players_; // index 0 is slot 1
    int16_t NextSlot_ = 1;
    int32_t TeamNumber_ = 0;
    clsTorqPlayer* CurrentPlayer_ = nullptr;
    std::shared_ptr<platform::Database> RosterDatabase_;
    std::map<std::string, platform::Recordset> RosterRows_;
};

// Sets up both teams' players for a match: twelve players each, numbered, introduced to the
// opposing players.
void SetUpMatchPlayers();

// Loads both line-ups for a play from the depth charts: for each slot 1..12 the attacking
// team's player, then the defending team's. Play types: 0 scrimmage ("Offense"/"Defense"),
// 1 punt ("Punts"/"Punt Returns"), 2 kick-off ("Kickoffs"/"Kickoff Returns"), 3 field goal
// or convert ("Field Goals"/"Field Goal Returns"); any other type loads nothing.
void FillLineUpsFromDepthCharts(int16_t playType);

} // namespace torq
