#pragma once
// The game situation: the settings chosen before a match and the live state of the match
// (quarter, clocks, down, distance, ball position). There is one for the whole process,
// GameInfo(), created on first use, so settings made in the front end are still there when
// the match starts. Every member is read and written directly, except EndofField, which also
// tells the scoreboard on which side of midfield the ball lies.
#include <cstdint>

namespace torq {

// The scoreboard's side indicator; the scoreboard registers itself with the game situation.
class IScoreBoardSide {
public:
    virtual ~IScoreBoardSide() = default;
    virtual void SetEndofField(int32_t value) = 0;
};

// The codes of TieGameResolution ("Tie Games"): level after regulation, "2 Five Minute Halfs"
// plays five-minute periods until one ends with the scores apart, "Sudden Death" plays them
// until the first score, "End in Tie" ends the match.
constexpr int32_t TieFiveMinutePeriods = 0;
constexpr int32_t TieSuddenDeath = 1;
constexpr int32_t TieEndsInTie = 2;

class clsGameInfo {
public:
    // ---- Settings (the front end writes them, the match reads them) ----
    int16_t QuarterLength = 0;    // minutes
    int16_t PlayClockSeconds = 0; // the play clock's length
    bool UsePlayClock = true;
    int16_t GameFrameSpeed = 50; // milliseconds between animation frames
    int32_t FieldConditions = 0; // 1 grass, 2 snow, 3 mud, 0 or 4 artificial turf
    // The field chosen in "Settings": an exhibition is played on it, a league game on its home
    // team's field (SetMatchField), so a league game never changes the choice.
    int32_t ChosenFieldConditions = 0;
    int32_t TieGameResolution = 0; // 0 further periods, 1 sudden death, 2 end in a tie
    int32_t PlayerIDType = 0;      // 0 nothing, 1 numbers, 2 names beside the players
    bool ShowGoalPosts = true;
    bool UseSounds = true;
    bool UseSlidingField = true;
    int16_t BitDepth = 0;    // colour depth in use (8 or 16)
    int16_t GameType = 0;    // 1 league game, 0 exhibition
    int16_t WeekOfSched = 0; // schedule week of the league game

    // ---- The live situation ----
    int16_t Quarter = 0; // 1 to 4, then overtime periods
    int16_t QuarterMinutes = 0;
    int16_t QuarterSeconds = 0;
    bool GameClockRunning = false;
    bool PlayClockRunning = false;
    bool ThreeMinuteWarning = false;
    int16_t Down = 0; // 1 to 3; 0 right after a kick return
    int16_t YardsToGo = 0;
    int16_t BallOn = 0;      // yard line shown on the boards, read with EndofField
    int32_t PenaltyCode = 0; // 1 time count, 2 offside
    bool GameOver = false;

    // 1: the ball is in the half the offence attacks; 0: in its own half. Setting it passes
    // the value on to the registered scoreboard at once.
    int32_t EndofField() const { return endofField_; }
    void SetEndofField(int32_t value);

    // Sets FieldConditions for the coming match: in a league game (GameType 1) the field of
    // the home team's stadium kind (the league's StadiumType), otherwise the field chosen in
    // "Settings".
    void SetMatchField(int64_t homeStadiumType);

    // Puts the live situation back to where a new match starts from; the settings stay.
    void ResetLiveSituation();

    // The scoreboard that shows the side of midfield (nullptr: none).
    void RegisterScoreBoard(IScoreBoardSide* board) { scoreBoard_ = board; }
    IScoreBoardSide* ScoreBoard() const { return scoreBoard_; }

private:
    int32_t endofField_ = 0;
    IScoreBoardSide* scoreBoard_ = nullptr;
};

// The one game situation of the process, created on first use.
clsGameInfo& GameInfo();

} // namespace torq
