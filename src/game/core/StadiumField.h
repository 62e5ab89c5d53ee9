#pragma once
// The field a league game is played on: the home team's stadium (the Teams table's
// StadiumType) names it. The stored kinds are 1 grass, 2 snow, 3 mud and 4 artificial turf,
// the same numbers as the game situation's FieldConditions, whose pictures are
// "NormalField.bmp", "SnowField.bmp", "MudField.bmp" and "TurfField.bmp".
#include <cstdint>

namespace torq::league {

inline constexpr int32_t kGrassField = 1;
inline constexpr int32_t kSnowField = 2;
inline constexpr int32_t kMudField = 3;
inline constexpr int32_t kTurfField = 4;

// The FieldConditions of a home team's stadium. A kind the game has no picture for (0, an
// empty column read as 0, or any other number) is an ordinary outdoor stadium: grass, the
// field most stadiums have, rather than the indoor turf.
int32_t FieldConditionsOfStadium(int64_t stadiumType);

} // namespace torq::league
