#pragma once
// The two clocks of a match, the game clock as shown ("mm:ss") and the play clock in seconds,
// and the one place that pushes every change of the situation onto the clock panel and the
// scoreboard. The match window's one-second tick writes the clocks; the match loop calls
// UpdateBoards between plays and after a penalty.
#include <cstdint>
#include <string>

namespace torq {

class clsPlayClock;
class clsScoreBoard;

// The game clock's text: minutes and seconds, each in the "00" format, joined by ":".
std::string GameClockText(int32_t minutes, int32_t seconds);
// A team's short name as the board writes it (blanks trimmed).
std::string TeamShortName(int16_t team);

// The yard line the boards show for a ball spot (field row): the rounded yard count from the
// attacked goal line, folded at midfield (above 55 becomes 110 - yards) and at least 1.
int16_t BoardYardLine(int16_t ballOnPixel);

class clsClockManagement {
public:
    // The displays this object writes to (not owned; either may be nullptr).
    void SetBoards(clsPlayClock* panel, clsScoreBoard* board) {
        panel_ = panel;
        board_ = board;
    }

    // Stores the text; shows it on the scoreboard while the board is on view and on the panel
    // while the play clock runs.
    void SetGameClock(const std::string& text);
    const std::string& GameClock() const { return gameClock_; }
    // Stores the play clock and shows it on both displays.
    void SetPlayClocks(int16_t value);
    int16_t PlayClocks() const { return playClocks_; }

    // Refreshes the yard line, down, distance, quarter, scores, time-outs and team names on both
    // displays from the game situation, the ball and the two teams.
    void UpdateBoards();

private:
    clsPlayClock* panel_ = nullptr;
    clsScoreBoard* board_ = nullptr;
    std::string gameClock_;
    int16_t playClocks_ = 0;
};

} // namespace torq
