// The per-player memory of the defensive and kicking tasks.
#include "game/field/DefenseTasks.h"

namespace torq {

namespace {

// [team 1..2][slot 1..12]; row 0 and column 0 catch a player whose team or slot is not set.
std::array<std::array<DefenseMemory, 13>, 3> Memories;

int MemorySlot(const clsTorqPlayer& p) {
    const int slot = p.Index == 0 ? 7 : p.Index;
    return slot >= 1 && slot <= 12 ? slot : 0;
}

int TeamOf(const clsTorqPlayer& p) {
    return p.TeamNumber == 1 || p.TeamNumber == 2 ? p.TeamNumber : 0;
}

} // namespace

DefenseMemory& DefenseMemoryOf(const clsTorqPlayer& self) {
    return Memories[static_cast<size_t>(TeamOf(self))][static_cast<size_t>(MemorySlot(self))];
}

void ResetDefenseMemory(clsTorqPlayer& self) {
    DefenseMemory& m = DefenseMemoryOf(self);
    m.RushComplete = false;
    m.ZoneDropped = false;
    m.CoverByZone = false;
    m.ZoneRect = platform::Rect{};
    m.ZoneCount = 0;
}

void ClearAllDefenseMemory() {
    for (auto& team : Memories)
        for (auto& m : team) m = DefenseMemory{};
}

} // namespace torq
