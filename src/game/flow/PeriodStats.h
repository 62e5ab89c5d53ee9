#pragma once
// The texts of the statistics screen: its title by the period that has just ended, and each
// team's rows (score, first downs, passing, rushing, penalties, time of possession) with their
// sizes and places.
#include <cstdint>
#include <string>
#include <vector>

namespace torq {

class clsTorqTeam;

struct PeriodStatsTitle {
    std::string Text; // "" when no title belongs to the quarter
    int16_t X = 0;
};

// "End Game Stats " once the game is over; else by the quarter that has just begun:
// 2 "1st Quarter Stats ", 3 "Half Time Stats ", 4 "3rd Quarter Stats ", 5 or more
// "Over Time Stats ".
PeriodStatsTitle TitleOfPeriodStats(int16_t newQuarter, bool gameOver);

struct PeriodStatsRow {
    std::string Text; // the figures, followed by one blank
    double Points = 14;
    bool Italic = false;
    int16_t Y = 0;
    int16_t X = 0; // for the team the row was made for
};

// The six rows of one team (1 on the left, 2 on the right). The score stands inside the
// figures' panel, just under the title band.
std::vector<PeriodStatsRow> RowsOfPeriodStats(const clsTorqTeam& team, int16_t teamNumber);

// The inside of the results background's framed panel: every figure stays within it.
constexpr int16_t PeriodStatsLeft = 30, PeriodStatsRight = 610;

// Where a row's picture of this width goes: the left team's keeps its x unless that crosses
// the frame; the right team's moves left as far as it must to end inside it, so long figures
// ("17/14/131") grow towards the middle.
int16_t FittedX(const PeriodStatsRow& row, int16_t teamNumber, int width);

} // namespace torq
