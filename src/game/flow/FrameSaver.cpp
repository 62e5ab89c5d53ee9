/*
 * Writes numbered PNG copies of drawn frames into one folder and counts the frames seen and the
 * pictures written.
 */
#include "game/flow/FrameSaver.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace torq {

FrameSaver::FrameSaver(std::string folder, int32_t every)
    : folder_(std::move(folder)), every_(every < 1 ? 1 : every) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
}

std::string FrameSaver::FileOf(int32_t n) const {
    char name[32];
    std::snprintf(name, sizeof name, "/frame%06d.png", static_cast<int>(n));
    return folder_ + name;
}

bool FrameSaver::FrameDrawn(const platform::Surface& frame) {
    // The count advances before the skip, so with every 3, frames 0, 3 and 6 are saved. A failed
    // write still uses up its number.
    const int32_t n = drawn_++;
    if (n % every_ != 0) return false;
    if (!frame.SavePng(FileOf(n))) return false;
    ++saved_;
    return true;
}

} // namespace torq
