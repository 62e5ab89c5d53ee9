#pragma once
// Man coverage: which attacking slot a defender in slots 8 to 11 lines up over and covers.
// The line-ups, the defensive dispatch and the play diagrams all read this one table.
#include <cstdint>

namespace torq {

// The attacking slot covered by a defender of defenceSlot 8..11 (11, 6, 12, 8); 0 otherwise.
constexpr int16_t ManCoverPartner(int32_t defenceSlot) {
    switch (defenceSlot) {
    case 8:
        return 11;
    case 9:
        return 6;
    case 10:
        return 12;
    case 11:
        return 8;
    default:
        return 0;
    }
}

} // namespace torq
