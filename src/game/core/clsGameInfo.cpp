// The game situation's behaviour: the side of midfield goes to the scoreboard, and the
// match's field follows the kind of game.
#include "game/core/clsGameInfo.h"

#include "game/core/StadiumField.h"

namespace torq {

void clsGameInfo::SetEndofField(int32_t value) {
    endofField_ = value;
    if (scoreBoard_) scoreBoard_->SetEndofField(value);
}

void clsGameInfo::SetMatchField(int64_t homeStadiumType) {
    FieldConditions =
        GameType == 1 ? league::FieldConditionsOfStadium(homeStadiumType) : ChosenFieldConditions;
}

void clsGameInfo::ResetLiveSituation() {
    Quarter = 0;
    QuarterMinutes = QuarterSeconds = 0;
    GameClockRunning = PlayClockRunning = ThreeMinuteWarning = false;
    Down = 0;
    YardsToGo = 0;
    BallOn = 0;
    PenaltyCode = 0;
    GameOver = false;
    endofField_ = 0;
}

clsGameInfo& GameInfo() {
    static clsGameInfo info;
    return info;
}

} // namespace torq
