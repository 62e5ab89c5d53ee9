// The punt and the place kick.
#include "game/field/DefenseTasks.h"
#include "game/field/KickingTasks.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include <algorithm>

namespace torq {

namespace {

IKickMeterReader* RegisteredReader = nullptr;

constexpr int32_t PuntingAction = 6;
constexpr int32_t PlaceKickAction = 7;
constexpr int16_t LastKickFrame = 16;

int32_t PlayModeOf(const clsTorqPlayer& self) {
    if (self.CurrentTeam) return self.CurrentTeam->PlayMode;
    if (self.TeamNumber == 1 || self.TeamNumber == 2) return Teams(self.TeamNumber).PlayMode;
    return 2;
}

// The computer's punt: 40 to 65 yards ahead, but not into the end zone, anywhere across.
void ChooseComputerPunt(clsTorqPlayer& self, DefenseMemory& m) {
    const int32_t y = self.PCurrentY() - RandomNumber(760, 1235);
    m.PuntSpotY = static_cast<int16_t>(std::max<int32_t>(y, PuntLandingMinY));
    m.PuntSpotX = static_cast<int16_t>(RandomNumber(350, 1350));
    self.SetCurrentAction(PuntingAction);
    self.PFrameNumber = 1;
}

// The user's punt: one phase of the meter per call, power first, then accuracy.
void ReadUserPunt(clsTorqPlayer& self, DefenseMemory& m, IKickMeterReader& reader) {
    if (m.PuntPhase == 0) {
        const int16_t distance = reader.ReadKickMeter(self.PCurrentX(), self.PCurrentY(), 0);
        if (distance == 0) return;
        // The longest kicks from deep in the own half would fly off the field picture and
        // could never be fielded: they land no nearer the top than a computer punt does.
        m.PuntSpotY = static_cast<int16_t>(std::max<int32_t>(self.PCurrentY() - distance, PuntLandingMinY));
        m.PuntPhase = 1;
        return;
    }
    const int16_t x = reader.ReadKickMeter(self.PCurrentX(), self.PCurrentY(), 1);
    if (x == 0) return;
    m.PuntSpotX = x;
    self.SetCurrentAction(PuntingAction);
    self.PFrameNumber = 1;
}

} // namespace

void RegisterKickMeterReader(IKickMeterReader* reader) {
    RegisteredReader = reader;
}

IKickMeterReader* KickMeterReader() {
    return RegisteredReader;
}

bool aPuntBall(clsTorqPlayer& self, int16_t& SpotX, int16_t& SpotY) {
    DefenseMemory& m = DefenseMemoryOf(self);
    const bool user = PlayModeOf(self) == 0 && RegisteredReader != nullptr;
    if (self.CurrentAction() != PuntingAction) {
        if (user)
            ReadUserPunt(self, m, *RegisteredReader);
        else
            ChooseComputerPunt(self, m);
        return false;
    }
    self.PFrameNumber = static_cast<int16_t>(self.PFrameNumber + (user ? 1 : 2));
    if (self.PFrameNumber <= LastKickFrame) {
        self.SetPlayer(1, self.PCurrentX(), self.PCurrentY());
        return false;
    }
    SpotX = m.PuntSpotX;
    SpotY = m.PuntSpotY;
    return true;
}

bool aPlaceKick(clsTorqPlayer& self) {
    DefenseMemory& m = DefenseMemoryOf(self);
    if (!m.HolderKnown && (self.TeamNumber == 1 || self.TeamNumber == 2)) {
        const clsTorqPlayer& holder = Teams(self.TeamNumber).Player(12);
        m.HolderX = holder.PCurrentX();
        m.HolderY = holder.PCurrentY();
        m.HolderKnown = true;
    }
    if (self.CurrentAction() == PlaceKickAction) {
        self.PFrameNumber = static_cast<int16_t>(self.PFrameNumber + 2);
        if (self.PFrameNumber > LastKickFrame) return true;
        self.TestPosition(self.PCurrentX(), self.PCurrentY());
        return false;
    }
    if (self.ReachedPoint(m.HolderX, m.HolderY)) {
        self.SetCurrentAction(PlaceKickAction);
        self.PFrameNumber = 10;
        self.SetPDirection(1);
    } else {
        self.SetCurrentAction(11);
        self.MovePlayerTo(m.HolderX, m.HolderY);
    }
    return false;
}

} // namespace torq
