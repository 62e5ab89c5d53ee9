// The per-player memory of the offensive routines, and the small steps they share.
#include "game/field/OffenseTasks.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include <array>

namespace torq {

namespace {
// [team 1..2][slot 1..12]; slot 0 is read as 7.
std::array<std::array<OffenseMemory, 12>, 2> memories;
// Every player outside teams 1 and 2 or slots 1 to 12 shares this one memory, and
// ResetAllOffenseMemory clears it along with the table.
OffenseMemory scratch;
} // namespace

int16_t SlotOf(const clsTorqPlayer& player) {
    return player.Index == 0 ? int16_t{7} : player.Index;
}

OffenseMemory& MemoryOf(const clsTorqPlayer& player) {
    const int16_t slot = SlotOf(player);
    // Example: team 2 with Index 0 reads as slot 7, which is memories[1][6].
    if (player.TeamNumber < 1 || player.TeamNumber > 2 || slot < 1 || slot > 12) return scratch;
    return memories[static_cast<size_t>(player.TeamNumber - 1)][static_cast<size_t>(slot - 1)];
}

// Only the reading and scanning state is cleared here. PauseCounter, SnapFrames, the targets and
// the pass spot keep their values until ResetAllOffenseMemory.
void ResetOffenseMemory(const clsTorqPlayer& player) {
    OffenseMemory& m = MemoryOf(player);
    m.ReadCounter = 0;
    m.SetFrames = 0;
    m.UserSteered = false;
    m.FailedPicks = 0;
    m.OpenReceivers.clear();
    m.ScanBox = platform::Rect{};
    m.ScanSlot = 0;
}

void ResetAllOffenseMemory() {
    for (auto& team : memories)
        for (auto& m : team) m = OffenseMemory{};
    scratch = OffenseMemory{};
}

int16_t LineUpXOf(const clsTorqPlayer& player) {
    return player.LineUpX();
}
int16_t LineUpYOf(const clsTorqPlayer& player) {
    return player.LineUpY();
}

void SetLineUpSpot(clsTorqPlayer& player, int16_t x, int16_t y) {
    player.SetLineUp(x, y);
}

void RunIn(clsTorqPlayer& self, int32_t d) {
    self.SetPDirection(d);
    self.SetCurrentAction(11);
    self.MovePlayer(d, self.PSpeed);
}

clsTorqPlayer& OpponentOf(const clsTorqPlayer& self, int16_t slot) {
    // Any team number other than 1 is taken as team 1's opponent being team 2 only when it is 1;
    // every other value, 2 or not, gives team 1.
    return Teams(self.TeamNumber == 1 ? 2 : 1).Player(slot);
}

} // namespace torq
