#pragma once
// The computer's reading of a game situation: the five bucket codes under which playbook rows
// are filed (down, score, yards to go, field position, time). Plain functions of the numbers,
// so the match window only gathers the situation and the playbook only matches the codes.
#include <cstdint>

namespace torq {

struct SituationCodes {
    int16_t Down = 0;
    int16_t Score = 0;
    int16_t Y2G = 0;
    int16_t FieldPosition = 0;
    int16_t TimeInHalf = 0;
};

// The raw situation of the team that chooses.
struct ChoiceSituation {
    int Down = 1;           // 1 to 3
    int Quarter = 1;        // 1 to 4, 5 and above overtime
    int QuarterMinutes = 0; // whole minutes left on the game clock
    int YardsToGo = 10;
    int Lead = 0;      // the choosing team's score minus the other team's
    int BallRow = 495; // ball row in field pixels (the offence attacks towards row 495)
};

int16_t DownCode(int down);
int16_t TimeCode(int quarter, int minutesLeft);
int16_t YardsToGoCode(int yardsToGo);
int16_t ScoreCode(int lead);
// Yards from the attacked goal line, rounded halves to even, folded into nine buckets; a ball
// 109 yards or more away (deep in the own end zone) counts as the last bucket, 8.
int16_t FieldCode(int ballRow);

SituationCodes BucketSituation(const ChoiceSituation& situation);

} // namespace torq
