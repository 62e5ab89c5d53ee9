/*
 * Parses decimal text with strtoll, refusing missing or empty text, trailing characters, overflow
 * and values outside min to max.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>

namespace apps {

std::optional<int64_t> ParseNumber(const std::optional<std::string>& text, int64_t min, int64_t max) {
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text->c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return std::nullopt;
    return v;
}

} // namespace apps
