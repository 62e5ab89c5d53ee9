#pragma once
// The sort of the views' paint-order tables: a quicksort by depth key, lowest first, whose
// pivot is drawn at random. The pivot comes from a generator of the drawing's own, never from
// RandomNumber, so that drawing a frame or not leaves the match's random sequence alone.
#include "game/core/modTorqGlobals.h"

#include <array>
#include <cstdint>

namespace torq {

// A small generator for drawing only (a 64-bit linear congruential sequence).
class PresentationRandom {
public:
    explicit PresentationRandom(uint64_t seed = 0x2545F4914F6CDD1DULL) : state_(seed) {}
    // A whole number from low to high inclusive.
    int32_t Next(int32_t low, int32_t high);
    uint64_t State() const { return state_; }

private:
    uint64_t state_;
};

// The drawing's generator (one for the process).
PresentationRandom& DrawingRandom();

// Sorts entries[first..last] by Key, lowest first.
void QuickSort(DrawEntry* entries, int first, int last, PresentationRandom& random);

// The order in which a view paints: position -1 as it is, then positions 0 to 24 sorted by
// key. The table itself is left as it is, so each position keeps its owner for the next frame
// (a player who does not move this frame is still in it).
using PaintOrder = std::array<DrawEntry, DrawList::Last - DrawList::First + 1>;
PaintOrder SortedPaintOrder(const DrawList& list, PresentationRandom& random);

} // namespace torq
