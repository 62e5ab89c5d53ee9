#pragma once
// A small reader of command-line words shared by the two programs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace apps {

class CommandLine {
public:
    CommandLine(int argc, char** argv) : words_(argv + 1, argv + argc) {}

    bool Done() const { return at_ >= words_.size(); }
    const std::string& Next() { return words_[at_++]; }
    // The value after an option; std::nullopt when it is missing.
    std::optional<std::string> Value() {
        if (Done()) return std::nullopt;
        return Next();
    }

private:
    std::vector<std::string> words_;
    size_t at_ = 0;
};

// A whole number from min to max written in plain decimal; std::nullopt otherwise.
std::optional<int64_t> ParseNumber(const std::optional<std::string>& text, int64_t min, int64_t max);

} // namespace apps
