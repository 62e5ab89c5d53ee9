// The user's control of a player, and of the quarterback's target and throw.
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include "game/input/clsDirectInput.h"
#include "platform/Clock.h"
#include <algorithm>

namespace torq {

void clsTorqPlayer::MoveUserPlayer() {
    if (StopDelay > 0) {
        CommitMove(PCurrentX_, PCurrentY_);
        StopDelay = static_cast<int16_t>(std::max(0, StopDelay - 1));
        return;
    }
    int32_t direction = 0;
    if (clsDirectInput* input = InputDevice(TeamNumber)) {
        input->PollDevice();
        direction = input->Result();
    }
    if (direction >= 1 && direction <= 8) {
        SetCurrentAction(11);
        FrameSet = !FrameSet;
        if (direction != PDirection_) SetPDirection(direction);
        const FacingStep step = RunStepOfFacing(direction, PSpeed);
        int32_t x = PCurrentX_ + step.X;
        int32_t y = PCurrentY_ + step.Y;
        ClampToField(x, y);
        SetCurrentAction(11);
        IsMoving = true;
        if (y < ScrimmageY && PlayState == psSnapped) PlayState = psCarrierRunning;
        CommitMove(x, y);
    } else {
        if (IMatchWindow* window = MatchWindow()) window->MoveFocus(TeamNumber, PCurrentX_, PCurrentY_);
        SetCurrentAction(3);
        SetPlayer(PDirection_, PCurrentX_, PCurrentY_);
        IsMoving = false;
    }
}

namespace {
int16_t NextReceiverSlot(int16_t slot) {
    static constexpr int16_t cycle[] = {6, 8, 9, 10, 11, 12};
    for (size_t i = 0; i < std::size(cycle); ++i)
        if (cycle[i] == slot) return cycle[(i + 1) % std::size(cycle)];
    return 6;
}
} // namespace

void clsTorqPlayer::ReadQuarterbackButtons() {
    clsDirectInput* input = InputDevice(TeamNumber);
    if (!input || !CurrentTeam) return;
    // Each button acts once a press: a held key would otherwise race through the receivers
    // at one a frame, and the button 1 that snapped the ball would throw it at once. A read
    // after a pause (a new play) takes the buttons as they are without acting on them.
    struct Held {
        bool b1 = false, b2 = false;
        uint32_t lastRead = 0;
    };
    static Held held[3];
    Held& h = held[TeamNumber == 2 ? 2 : 1];
    const uint32_t now = platform::TickCount();
    if (now - h.lastRead > 500) h = Held{input->Button1Down(), input->Button2Down(), now};
    h.lastRead = now;
    const bool switchTarget = input->Button2Down() && !h.b2;
    const bool throwNow = input->Button1Down() && !h.b1;
    h.b1 = input->Button1Down();
    h.b2 = input->Button2Down();
    if (switchTarget) {
        if (TargetReceiver >= 1 && TargetReceiver <= 12)
            CurrentTeam->Player(TargetReceiver).PCurrentTarget = false;
        TargetReceiver = NextReceiverSlot(TargetReceiver);
        CurrentTeam->Player(TargetReceiver).PCurrentTarget = true;
    }
    if (throwNow) PlayState = psAboutToThrow;
}

} // namespace torq
