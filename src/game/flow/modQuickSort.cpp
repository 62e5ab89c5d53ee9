/*
 * Sorts a view's paint entries by depth key with a random-pivot quicksort; SortedPaintOrder copies
 * the table, then sorts every entry but the first, drawing pivots from the one process-wide
 * generator.
 */
#include "game/flow/modQuickSort.h"

#include <utility>

namespace torq {

int32_t PresentationRandom::Next(int32_t low, int32_t high) {
    // An empty or reversed range returns low and leaves the state unadvanced.
    if (high <= low) return low;
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The span is computed in 64 bits, so even the full int32 range cannot overflow; low 3, high 5
    // gives span 3.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low + 1);
    return static_cast<int32_t>(low + static_cast<int64_t>((state_ >> 33) % span));
}

PresentationRandom& DrawingRandom() {
    static PresentationRandom random;
    return random;
}

void QuickSort(DrawEntry* entries, int first, int last, PresentationRandom& random) {
    // Recurse into the smaller part and loop over the larger, so the depth stays small.
    while (first < last) {
        const int32_t pivot = entries[random.Next(first, last)].Key;
        int i = first, j = last;
        // Both scans stop on keys equal to the pivot, so the pivot bounds them and duplicates
        // split between sides.
        while (i <= j) {
            while (entries[i].Key < pivot) ++i;
            while (entries[j].Key > pivot) --j;
            if (i <= j) {
                std::swap(entries[i], entries[j]);
                ++i;
                --j;
            }
        }
        // Recursing only into the smaller side keeps the stack depth logarithmic.
        if (j - first < last - i) {
            QuickSort(entries, first, j, random);
            first = i;
        } else {
            QuickSort(entries, i, last, random);
            last = j;
        }
    }
}

PaintOrder SortedPaintOrder(const DrawList& list, PresentationRandom& random) {
    PaintOrder order{};
    for (int p = DrawList::First; p <= DrawList::Last; ++p)
        order[static_cast<size_t>(p - DrawList::First)] = list.At(p);
    // Index 0 of the array is position -1, which keeps its place.
    QuickSort(order.data(), 1, static_cast<int>(order.size()) - 1, random);
    return order;
}

} // namespace torq
