// The clocks and the refresh of both boards from the game situation.
#include "game/presentation/clsClockManagement.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqGlobals.h"
#include "game/presentation/clsPlayClock.h"
#include "game/presentation/clsScoreBoard.h"
#include "platform/Rounding.h"

namespace torq {

namespace {
// Pixels per yard along the field; with the row below, it turns BallOnPixel into yards from the
// attacked goal line.
constexpr double YardLinePixels = 19.227272;
constexpr int32_t AttackedGoalLineRow = 495;
} // namespace

// Strips leading and trailing spaces from SmallName; an empty or all-space name gives "".
std::string TeamShortName(int16_t team) {
    const std::string& name = Teams(team).SmallName;
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string GameClockText(int32_t minutes, int32_t seconds) {
    return FormatTwoDigits(minutes) + ":" + FormatTwoDigits(seconds);
}

int16_t BoardYardLine(int16_t ballOnPixel) {
    // Example: pixel 1072 gives (1072 - 495) / 19.227272 ≈ 30.01, which CLng rounds to 30.
    int32_t yards = platform::CLng((ballOnPixel - AttackedGoalLineRow) / YardLinePixels);
    // Past midfield the count is taken from the other end, so 60 becomes 50.
    if (yards > 55) yards = 110 - yards;
    // A ball on or behind the goal row still shows as the 1.
    if (yards <= 0) yards = 1;
    return static_cast<int16_t>(yards);
}

void clsClockManagement::SetGameClock(const std::string& text) {
    gameClock_ = text;
    // The text is stored even when no board shows it; the board takes it only while visible, the
    // panel only while the play clock runs.
    if (board_ && board_->Visible()) board_->SetClockTime(text);
    if (panel_ && GameInfo().PlayClockRunning) panel_->SetClockTime(text);
}

void clsClockManagement::SetPlayClocks(int16_t value) {
    playClocks_ = value;
    if (panel_) panel_->SetPlayClockTime(value);
    if (board_) board_->SetPlayClockTime(value);
}

void clsClockManagement::UpdateBoards() {
    clsGameInfo& info = GameInfo();
    // BallOn is written back to the game info before either board reads it.
    info.BallOn = BoardYardLine(Ball().BallOnPixel);
    // The panel shows only down and distance.
    if (panel_) {
        panel_->SetpcDown(info.Down);
        panel_->SetToGo(info.YardsToGo);
    }
    if (!board_) return;
    board_->SetpcDown(info.Down);
    board_->SetToGo(info.YardsToGo);
    board_->SetQuarter(info.Quarter);
    board_->SetBallOn(info.BallOn);
    for (int team : {1, 2}) {
        board_->SetScore(team, Teams(team).Score);
        board_->SetTimeOuts(team, Teams(team).TimeOutsLeft);
    }
    for (int team : {1, 2}) board_->SetTeamNames(team, TeamShortName(static_cast<int16_t>(team)));
}

} // namespace torq
