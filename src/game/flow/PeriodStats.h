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

// The six rows of one team (1 on the left, 2 on the right).
std::vector<PeriodStatsRow> RowsOfPeriodStats(const clsTorqTeam& team, int16_t teamNumber);

} // namespace torq
