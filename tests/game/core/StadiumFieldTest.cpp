// The field a league game is played on, from the home team's stored stadium kind.
#include "game/core/StadiumField.h"
#include <gtest/gtest.h>

namespace torq::league {
namespace {

TEST(StadiumField, EachStoredKindHasItsFieldAndAnyOtherPlaysOnGrass) {
    struct Case {
        int64_t stadiumType;
        int32_t fieldConditions;
    };
    // 1 grass, 2 snow, 3 mud, 4 artificial turf; 0 (an empty column) and unknown kinds: grass.
    for (Case c : {Case{1, kGrassField}, Case{2, kSnowField}, Case{3, kMudField}, Case{4, kTurfField},
                   Case{0, kGrassField}, Case{5, kGrassField}, Case{-1, kGrassField},
                   Case{int64_t{1} << 33 | 2, kGrassField}})
        EXPECT_EQ(FieldConditionsOfStadium(c.stadiumType), c.fieldConditions) << c.stadiumType;
}

} // namespace
} // namespace torq::league
