/*
 * Snow, mud and turf pass through as they are; every other stadium kind becomes grass.
 */
#include "game/core/StadiumField.h"

namespace torq::league {

int32_t FieldConditionsOfStadium(int64_t stadiumType) {
    switch (stadiumType) {
    case kSnowField:
    case kMudField:
    case kTurfField:
        return static_cast<int32_t>(stadiumType);
    default:
        return kGrassField;
    }
}

} // namespace torq::league
