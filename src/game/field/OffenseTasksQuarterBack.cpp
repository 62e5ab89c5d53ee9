// The quarterback after the snap: the drop or roll-out, the read of his receivers, and the
// forced throw or scramble once his reads found nobody.
#include "game/field/OffenseTasks.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/input/clsDirectInput.h"
#include "game/plays/modPlay.h"
#include <cstdlib>
#include <iterator>

namespace torq {

namespace {

constexpr int16_t ReceiverSlots[] = {6, 8, 9, 10, 11, 12};
constexpr int16_t ScrambleRunPath = 9; // straight ahead, then daylight
constexpr int32_t ForcedThrowPercent = 70;
constexpr int32_t HoldingPasserFrames = 200;
constexpr int32_t DeepestOpenPercent = 60;
// How long a computer passer stands set after his drop before he reads. Reading from the
// moment he was set he threw in six tenths of a second, before any route was five yards
// deep, and the passing game made six yards a throw.
constexpr int16_t PasserSetFrames = 4;
// Reads that find nobody before he forces the ball or runs. Ten, with the reads starting
// once he is set, had him still looking when the rush arrived.
constexpr int16_t ReadsBeforeGivingUp = 4;

void Read(clsTorqPlayer& self) {
    TargetReceiver = aCheckReceivers(self);
    if (TargetReceiver != 0)
        PlayState = psAboutToThrow; // the match window has him throw
    else
        ++MemoryOf(self).ReadCounter;
}

// He gives up on the pass: from the next frame on he runs with the ball, straight up the
// field and then to daylight. The run paths of the backs start across and back from a spot
// near the line; taken from the bottom of a drop they lost eight yards a scramble.
void StartScramble(clsTorqPlayer& self) {
    PlayerAssignment& own = OffensePlay.Assignments(SlotOf(self));
    own.Task = 3;
    own.Route = ScrambleRunPath;
    PlayState = psCarrierRunning;
}

// The play's drop or roll-out without the reads: a person picks and throws himself.
void PersonDrop(clsTorqPlayer& self) {
    const int16_t route = OffensePlay.Assignments(SlotOf(self)).Route;
    bool set = true;
    if (route >= 1 && route <= 3) {
        set = aQBDropBack(self, self.LineUpY(), route * 2 + 1);
    } else if (route == 4 && self.PCurrentX() >= self.LineUpX() - 100) {
        set = false;
        RunIn(self, 6);
    } else if (route == 5 && self.PCurrentX() <= self.LineUpX() + 100) {
        set = false;
        RunIn(self, 4);
    }
    if (set) self.SetCurrentAction(3);
}

// A receiver on a pass route, drawn at random whether he is covered or not; 0 when the play
// has none.
int16_t AnyRouteReceiver() {
    int16_t routes[std::size(ReceiverSlots)];
    size_t n = 0;
    for (int16_t slot : ReceiverSlots)
        if (OffensePlay.Assignments(slot).Task == 1) routes[n++] = slot;
    return n ? routes[RandomNumber(0, static_cast<int32_t>(n) - 1)] : 0;
}

// His reads found nobody open. Most passers then force the ball to a covered man (where
// interceptions come from) rather than run: every one of them scrambling from the bottom of
// the drop made a third of all carries losses of seven yards.
bool ForceThrow() {
    if (RandomNumber(1, 100) > ForcedThrowPercent) return false;
    TargetReceiver = AnyRouteReceiver();
    if (TargetReceiver == 0) return false;
    PlayState = psAboutToThrow;
    return true;
}

// The survey's measuring passer: the play's drop, then he stands with the ball as a person
// who has not yet thrown; should no defender ever reach him he throws after ten seconds so
// that the down still ends.
void HoldingPassPlay(clsTorqPlayer& self) {
    PersonDrop(self);
    if (++MemoryOf(self).ReadCounter > HoldingPasserFrames) {
        TargetReceiver = 11;
        PlayState = psAboutToThrow;
    }
}

void ComputerPassPlay(clsTorqPlayer& self) {
    OffenseMemory& m = MemoryOf(self);
    if (PassersHoldTheBall) {
        HoldingPassPlay(self);
        return;
    }
    if (m.ReadCounter >= ReadsBeforeGivingUp && !self.Scrambling()) {
        m.ReadCounter = 0;
        if (ForceThrow()) return;
        self.SetScrambling(true);
    }
    if (self.Scrambling()) {
        StartScramble(self);
        return;
    }
    const int16_t route = OffensePlay.Assignments(SlotOf(self)).Route;
    switch (route) {
    case 1:
    case 2:
    case 3:
        if (!aQBDropBack(self, self.LineUpY(), route * 2 + 1)) break;
        // Set at the end of his drop, he lets the routes develop before his first read.
        if (m.SetFrames < PasserSetFrames) {
            ++m.SetFrames;
            self.SetCurrentAction(3);
            break;
        }
        Read(self);
        break;
    case 4: // roll left: always a step, then a read once wide enough
        RunIn(self, 6);
        if (self.PCurrentX() < self.LineUpX() - 100) Read(self);
        break;
    case 5: // roll right: a read once wide enough, else a step
        if (self.PCurrentX() > self.LineUpX() + 100)
            Read(self);
        else
            RunIn(self, 4);
        break;
    default:
        break;
    }
}

// The stick of the quarterback's side this frame (0 when centred or without a device).
int32_t StickDirection(const clsTorqPlayer& self) {
    clsDirectInput* input = InputDevice(self.TeamNumber);
    if (!input) return 0;
    input->PollDevice();
    return input->Result();
}

// A person's passer: until he first steers, he takes the play's drop behind his blockers;
// standing under centre, the rush would meet him before he could look up.
void PersonPassPlay(clsTorqPlayer& self) {
    OffenseMemory& m = MemoryOf(self);
    if (!m.UserSteered && StickDirection(self) == 0) {
        PersonDrop(self);
    } else {
        m.UserSteered = true;
        self.MoveUserPlayer();
    }
    self.ReadQuarterbackButtons();
}

} // namespace

void aMinorTaskQuarterBack(clsTorqPlayer& self) {
    if (OffensePlay.PlayType == 0) {
        if (self.CurrentTeam && self.CurrentTeam->PlayMode == 0) {
            PersonPassPlay(self);
        } else {
            ComputerPassPlay(self);
        }
    }
    // On a run play he only stays placed: the runner's task brings him to the hand-off.
    self.SetPlayer(self.PDirection(), self.PCurrentX(), self.PCurrentY());
}

bool aQBDropBack(clsTorqPlayer& self, int32_t StartingSpot, int32_t NumberOfYards) {
    if (self.PCurrentY() > StartingSpot + NumberOfYards * 19) return true;
    self.SetCurrentAction(8);
    self.MovePlayer(5, self.PSpeed); // backing up, still facing upfield
    return false;
}

int16_t aCheckReceivers(clsTorqPlayer& self) {
    OffenseMemory& m = MemoryOf(self);
    if (m.FailedPicks > 9) {
        ++m.FailedPicks;
        return 0;
    }
    m.OpenReceivers.clear();
    clsTorqTeam& team = Teams(self.TeamNumber);
    for (int16_t slot : ReceiverSlots) {
        clsTorqPlayer& receiver = team.Player(slot);
        self.LookAtPlayer(receiver);
        for (int16_t d = 5; d <= 12; ++d) {
            const clsTorqPlayer& defender = OpponentOf(self, d);
            if (std::abs(defender.PCurrentX() - receiver.PCurrentX()) <= 57 &&
                std::abs(defender.PCurrentY() - receiver.PCurrentY()) <= 57)
                receiver.IsCoveredByDB = true; // stays marked for the play
        }
        if (!receiver.IsCoveredByDB && OffensePlay.Assignments(slot).Task == 1)
            m.OpenReceivers.push_back(slot);
    }
    // With n open receivers he still holds the ball once in n + 1.
    const int32_t k = RandomNumber(0, static_cast<int32_t>(m.OpenReceivers.size()));
    if (k == 0) {
        ++m.FailedPicks;
        return 0;
    }
    // Most of the time he looks for the open man furthest down the field first; picking among
    // them at random, he threw most balls to the nearest check-down and the passing game made
    // five yards a throw.
    if (RandomNumber(1, 100) <= DeepestOpenPercent) {
        int16_t deepest = m.OpenReceivers.front();
        for (int16_t slot : m.OpenReceivers)
            if (team.Player(slot).PCurrentY() < team.Player(deepest).PCurrentY()) deepest = slot;
        return deepest;
    }
    return m.OpenReceivers[static_cast<size_t>(k - 1)];
}

} // namespace torq
