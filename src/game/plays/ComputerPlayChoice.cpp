#include "game/plays/ComputerPlayChoice.h"

#include "platform/Rounding.h"

namespace torq {

int16_t DownCode(int down) {
    return static_cast<int16_t>(down - 1);
}

int16_t TimeCode(int quarter, int minutesLeft) {
    if (quarter == 1 || quarter == 3) return 4;
    // Late in a half the buckets alternate; this table is what the playbooks are filed under.
    switch (minutesLeft) {
    case 1:
    case 3:
        return 1;
    case 4:
    case 5:
        return 2;
    case 6:
    case 10:
        return 3;
    default:
        return 0; // 0, 2, 7 to 9, 11 and more (and a clock that reads below 0)
    }
}

int16_t YardsToGoCode(int yardsToGo) {
    if (yardsToGo <= 1) return 0;
    if (yardsToGo <= 5) return 1;
    if (yardsToGo <= 10) return 2;
    if (yardsToGo <= 15) return 3;
    return 4;
}

int16_t ScoreCode(int lead) {
    if (lead >= 10) return 0;
    if (lead >= 7) return 1;
    if (lead >= 3) return 2;
    if (lead == 0) return 3;
    return 6; // a lead of 1 or 2, or any deficit
}

int16_t FieldCode(int ballRow) {
    const auto yard = platform::RoundHalfEven((ballRow - 495) / 19.227272);
    if (yard <= 4) return 0;
    if (yard <= 19) return 1;
    if (yard <= 49) return 2;
    if (yard >= 100) return 8;
    return static_cast<int16_t>(yard / 10 - 2); // 50s -> 3 ... 90s -> 7
}

SituationCodes BucketSituation(const ChoiceSituation& s) {
    SituationCodes codes;
    codes.Down = DownCode(s.Down);
    codes.TimeInHalf = TimeCode(s.Quarter, s.QuarterMinutes);
    codes.Y2G = YardsToGoCode(s.YardsToGo);
    codes.Score = ScoreCode(s.Lead);
    codes.FieldPosition = FieldCode(s.BallRow);
    return codes;
}

} // namespace torq
