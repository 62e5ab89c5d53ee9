/*
 * Checks the sort that orders what is painted each frame. Each entry carries an item and a key.
 * SortedPaintOrder turns a DrawList into a PaintOrder whose slot 0 holds item 0 whatever its key,
 * and QuickSort takes its pivots from a PresentationRandom. The tests check key order and ties,
 * that every run of pivots keeps the same entries, that sorting draws nothing from the match's own
 * random sequence, and the range of PresentationRandom.Next.
 */
#include "game/flow/modQuickSort.h"
#include "game/core/modTorqFootball.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace torq {
namespace {

TEST(QuickSort, SortsKeysLowestFirstWithTiesBrokenByScreenX) {
    // Keys are y * 100000 + x: two players on the same row come in order of their column.
    DrawList list;
    list.Write(1, 1, 300 * 100000 + 50);
    list.Write(2, 2, 120 * 100000 + 400);
    list.Write(3, 3, 300 * 100000 + 20);
    list.Write(14, 14, 5 * 100000 + 7);
    // Item 0 has the largest key, yet it must come out in slot 0.
    list.Write(-1, 0, 999 * 100000); // the ball in the air keeps its place
    PresentationRandom random(7);
    const PaintOrder order = SortedPaintOrder(list, random);
    EXPECT_EQ(order[0].Item, 0);
    EXPECT_EQ(order[0].Key, 999 * 100000);
    std::vector<int16_t> items;
    for (size_t i = 1; i < order.size(); ++i)
        if (order[i].Item != 0) items.push_back(order[i].Item);
    // The rest come out by key: 14 at 500007 and 2 at 12000400, then 3 and 1 on row 300, with
    // column 20 before 50.
    EXPECT_EQ(items, (std::vector<int16_t>{14, 2, 3, 1}));
    for (size_t i = 2; i < order.size(); ++i) EXPECT_LE(order[i - 1].Key, order[i].Key);
    // The table itself keeps each position's owner.
    EXPECT_EQ(list.At(3).Item, 3);
}

// Keys drawn from six rows and four columns give many ties. After sorting, the keys must be in
// order. Put back in item order (each item equals its index), they must equal the originals, so
// nothing was lost or doubled.
TEST(QuickSort, EveryPivotSequenceGivesASortedPermutation) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        PresentationRandom data(seed * 977);
        std::vector<DrawEntry> entries(25);
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i] = DrawEntry{static_cast<int16_t>(i), data.Next(0, 5) * 100000 + data.Next(0, 3)};
        std::vector<DrawEntry> sorted = entries;
        PresentationRandom random(seed);
        QuickSort(sorted.data(), 0, static_cast<int>(sorted.size()) - 1, random);
        for (size_t i = 1; i < sorted.size(); ++i) ASSERT_LE(sorted[i - 1].Key, sorted[i].Key) << seed;
        auto byItem = [](const DrawEntry& a, const DrawEntry& b) { return a.Item < b.Item; };
        std::sort(sorted.begin(), sorted.end(), byItem);
        for (size_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i].Key, entries[i].Key) << seed;
    }
}

TEST(QuickSort, SortingLeavesTheMatchGeneratorAlone) {
    SeedRandomNumbers(42);
    const double expected = RandomFraction();
    SeedRandomNumbers(42);
    DrawList list;
    for (int p = 0; p <= 24; ++p) list.Write(p, static_cast<int16_t>(p), (24 - p) * 100000);
    // Fifty sorts through DrawingRandom must leave the next RandomFraction equal to the first one
    // drawn after seeding 42.
    for (int frame = 0; frame < 50; ++frame) SortedPaintOrder(list, DrawingRandom());
    EXPECT_EQ(RandomFraction(), expected);
}

TEST(QuickSort, PresentationRandomStaysInRange) {
    PresentationRandom random(3);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 1000; ++i) {
        // Both ends of Next are included.
        const int32_t v = random.Next(4, 9);
        ASSERT_GE(v, 4);
        ASSERT_LE(v, 9);
        sawLow |= v == 4;
        sawHigh |= v == 9;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // A range of one value gives that value.
    EXPECT_EQ(random.Next(5, 5), 5);
}

} // namespace
} // namespace torq
