// The chase tables as plain data; out-of-range look-ups give 0.
#include "game/field/ChaseTables.h"

namespace torq {

namespace {

// [h - 1][v - 1]
constexpr int32_t SituationTable[3][3] = {
    {4, 2, 3}, // right of the target
    {6, 8, 7}, // left of it
    {5, 1, 0}, // level across
};

// [s - 1][c - 1]
constexpr int32_t TurnTable[8][8] = {
    {5, 3, 4, 4, 5, 6, 6, 7}, //
    {7, 6, 5, 5, 5, 6, 7, 7}, //
    {8, 1, 7, 5, 6, 6, 7, 8}, //
    {1, 1, 1, 8, 7, 7, 7, 8}, //
    {1, 2, 2, 3, 1, 7, 8, 8}, //
    {1, 2, 3, 3, 3, 2, 1, 1}, //
    {2, 2, 3, 4, 4, 5, 3, 1}, //
    {3, 3, 3, 4, 5, 5, 5, 4}, //
};

} // namespace

int32_t ChaseSituation(int32_t h, int32_t v) {
    if (h < 1 || h > 3 || v < 1 || v > 3) return 0;
    return SituationTable[h - 1][v - 1];
}

int32_t ChaseTurn(int32_t situation, int32_t facing) {
    if (situation < 1 || situation > 8 || facing < 1 || facing > 8) return 0;
    return TurnTable[situation - 1][facing - 1];
}

} // namespace torq
