#pragma once
// The fast simulation of one scheduled league game: the checks that keep a result from being
// written twice, both teams' simulated games (home first), and the result written to the
// league as one transaction (team rows first, then the schedule row). The fast-simulation
// window calls FastSimGame, shows what it returns, and copies the figures into Teams(1) and
// Teams(2) with CopyIntoTeam.
#include "game/league/clsSimulateGame.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Database;
}

namespace torq {
class clsTorqTeam;
}

namespace torq::league {

// Why a fast simulation did not run. Nothing is drawn or written when it is refused.
enum class FastSimRefusal {
    None,           // simulated and written
    NotCurrentWeek, // the game is not of the current week (or no game row was selected)
    NoGameSelected, // a team name is empty: the window plays the refusal sound
    NoSuchGame,     // the week has no such game
    AlreadyPlayed,  // the game has a result already
    NoSuchTeam,     // a team of the game has no row in the league
    MissingRoster,  // "Teams\" + name + ".ros" is missing for either team
};

// One line of the box score: the home figure, the caption, the visitors' figure.
struct BoxScoreLine {
    std::string Caption, Home, Visitors;
};

struct FastSimOutcome {
    FastSimRefusal Refusal = FastSimRefusal::None;
    // When refused: the words to show, with the title "Torq Zerizodu '99" and this icon.
    std::string Message;
    platform::MessageIcon Icon = platform::MessageIcon::None;

    std::string Title; // "Fast Sim - [" + home + " vs. " + visitors + "]"
    std::string HomeTeam, VisitingTeam;
    int32_t Week = 0;
    // The teams' logo numbers (SelectionLogo: "Logos\" + n + "A.bmp"); empty when the row
    // holds no number.
    std::optional<int16_t> HomeLogo, VisitorsLogo;
    clsSimulateGame Home, Visitors;
    std::vector<BoxScoreLine> BoxScore; // the eight lines, "Score" first

    bool Simulated() const { return Refusal == FastSimRefusal::None; }
};

// The title every message of the league screens carries.
inline constexpr const char* kMessageTitle = "Torq Zerizodu '99";

// Whether a scheduled game may get a result now: the checks of "Play Selected" (the game is of
// the current week, both teams named, the week has the game and it is not played yet) and
// both roster files "Teams\" + name + ".ros". Every way of deciding a game (played, simulated
// or fast-simulated) asks this first, so no game gets a second result.
struct GameCheck {
    FastSimRefusal Refusal = FastSimRefusal::None;
    std::string Message; // shown with kMessageTitle and Icon when refused
    platform::MessageIcon Icon = platform::MessageIcon::None;
    bool Ok() const { return Refusal == FastSimRefusal::None; }
};
GameCheck CheckScheduledGame(platform::Database& league, int32_t week, const std::string& homeTeam,
                             const std::string& visitingTeam);

// Fast-simulates the game of the given week between homeTeam and visitingTeam on the league
// database. The game must be of the current week and not yet played, both teams must have a
// row and a roster file "Teams\" + name + ".ros" in the program folder. A database error while
// writing reaches the caller, with nothing written.
FastSimOutcome FastSimGame(platform::Database& league, int32_t week, const std::string& homeTeam,
                           const std::string& visitingTeam);

// The box score's eight lines for two simulated games.
std::vector<BoxScoreLine> BoxScoreLines(const clsSimulateGame& home, const clsSimulateGame& visitors);

// Copies a simulated game into a team object: Score, FirstDowns, PassAtt, PassComp, RushAtt,
// RushYards.
void CopyIntoTeam(const clsSimulateGame& game, clsTorqTeam& team);

} // namespace torq::league
