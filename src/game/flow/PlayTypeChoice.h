#pragma once
// What a computer offence calls before a down: a scrimmage play, a punt or a field goal.
#include <cstdint>

namespace torq {

// Within this many yards of the goal line it attacks, a computer offence on third down tries
// a field goal.
constexpr int FieldGoalRangeYards = 45;
// On third down with this many yards to go or fewer, from this yard line of its own half on
// (or anywhere in the other half, out of field-goal range), it goes for the first down rather
// than punt, as the league's coaches do on third and a yard.
constexpr int GambleYardsToGo = 2;
constexpr int GambleFromOwnYardLine = 40;

// 1 scrimmage play, 2 punt, 3 field goal; 0 for a down the game does not play (above 3).
// ballOn is the yard line the board shows and inAttackedHalf whether it lies in the half
// the offence attacks.
int16_t ComputerPlayType(int down, int yardsToGo, int ballOn, bool inAttackedHalf);

} // namespace torq
