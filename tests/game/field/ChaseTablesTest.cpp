// The chase tables: every entry against the rule they encode, and the look-ups outside them.
#include "game/field/ChaseTables.h"
#include <gtest/gtest.h>

namespace torq {
namespace {

TEST(ChaseTables, SituationIsTheDirectionFromTargetToChaser) {
    struct Case {
        int h, v, expected;
    };
    const Case cases[] = {
        {1, 1, 4}, {1, 2, 2}, {1, 3, 3}, // right of the target: below, above, level
        {2, 1, 6}, {2, 2, 8}, {2, 3, 7}, // left of it
        {3, 1, 5}, {3, 2, 1}, {3, 3, 0}, // level across; level on both axes has no direction
        {1, 0, 0}, {3, 0, 0},            // v before the first chase
        {0, 1, 0}, {4, 1, 0}, {1, 4, 0}, {-1, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChaseSituation(c.h, c.v), c.expected) << "h " << c.h << " v " << c.v;
}

// The rule the turn table encodes, written out step by step.
int TurnByRule(int s, int c) {
    const int d = (s + 3) % 8 + 1; // opposite of s
    if (c == s) return d;
    const int clockwise = (d - c + 8) % 8; // steps from c to d turning clockwise
    const int distance = clockwise <= 4 ? clockwise : 8 - clockwise;
    if (distance <= 1) return c;
    const int steps = (s % 2 == 0 && distance == 3) ? 2 : 1;
    const int turned = clockwise <= 4 ? c + steps : c - steps;
    return (turned + 7) % 8 + 1;
}

TEST(ChaseTables, TurnTableSteersTowardTheOppositeOfTheSituation) {
    for (int s = 1; s <= 8; ++s)
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(ChaseTurn(s, c), TurnByRule(s, c)) << "s " << s << " c " << c;
}

TEST(ChaseTables, TurnExamples) {
    EXPECT_EQ(ChaseTurn(3, 3), 7); // right of a level target, facing right: reverses
    EXPECT_EQ(ChaseTurn(3, 1), 8); // facing up: one step toward the left
    EXPECT_EQ(ChaseTurn(2, 1), 7); // diagonal situation, three steps off: turns 90 degrees
    EXPECT_EQ(ChaseTurn(1, 4), 4); // within 45 degrees of down: keeps his facing
}

TEST(ChaseTables, TurnOutsideTheTableIsZero) {
    const int cases[][2] = {{0, 1}, {1, 0}, {0, 0}, {9, 1}, {1, 9}, {-1, 3}};
    for (const auto& c : cases) EXPECT_EQ(ChaseTurn(c[0], c[1]), 0);
}

} // namespace
} // namespace torq
