// The game situation's one piece of behaviour: the side of midfield goes to the scoreboard.
#include "game/flow/clsGameInfo.h"

namespace torq {

void clsGameInfo::SetEndofField(int32_t value) {
    endofField_ = value;
    if (scoreBoard_) scoreBoard_->SetEndofField(value);
}

clsGameInfo& GameInfo() {
    static clsGameInfo info;
    return info;
}

} // namespace torq
