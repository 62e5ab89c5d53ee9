#pragma once
// Colours as the game writes them: 0x00BBGGRR (red + 256 * green + 65536 * blue).
#include <cstdint>

namespace platform {

constexpr uint32_t Rgb(int r, int g, int b) {
    return static_cast<uint32_t>(r & 255) | (static_cast<uint32_t>(g & 255) << 8) |
           (static_cast<uint32_t>(b & 255) << 16);
}
constexpr int RedOf(uint32_t c) {
    return static_cast<int>(c & 255);
}
constexpr int GreenOf(uint32_t c) {
    return static_cast<int>((c >> 8) & 255);
}
constexpr int BlueOf(uint32_t c) {
    return static_cast<int>((c >> 16) & 255);
}

} // namespace platform
