#pragma once
// Saves every K-th drawn frame of a match as PNG (torqsim --frames DIR --every K). Frames are
// counted as they are drawn, so flashes and dialogs, which draw without advancing the match's
// frame count, get pictures of their own instead of overwriting the last one.
#include "platform/Surface.h"

#include <cstdint>
#include <string>

namespace torq {

class FrameSaver {
public:
    // Creates the folder when it is missing; every below 1 counts as 1.
    FrameSaver(std::string folder, int32_t every);
    // Call once per drawn frame; saves it when its number is a multiple of every. Returns
    // true when a picture was written.
    bool FrameDrawn(const platform::Surface& frame);
    int32_t Drawn() const { return drawn_; }
    int32_t Saved() const { return saved_; }
    // The file of the n-th drawn frame: folder + "/frame" + n (six digits) + ".png".
    std::string FileOf(int32_t n) const;

private:
    std::string folder_;
    int32_t every_;
    int32_t drawn_ = 0, saved_ = 0;
};

} // namespace torq
