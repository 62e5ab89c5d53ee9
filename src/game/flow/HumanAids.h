#pragma once
// What the match window draws to help a person on the field: the kick meter, both teams'
// target arrows and the receiver inset's frame and label.
#include "game/flow/frmMain.h"
#include "game/presentation/clsKickMeter.h"
#include "game/presentation/clsReceiverWindow.h"
#include "game/presentation/clsTargetArrow.h"
#include "platform/Surface.h"

#include <array>

namespace torq {

struct frmMain::HumanAids {
    platform::SurfacePtr Output; // the back buffer the pieces below were cut for
    platform::SurfacePtr MeterSheet, FrameSheet;
    std::array<clsTargetArrow, 3> Arrows{}; // [1], [2]
    clsReceiverWindow Window;
    bool MeterCut = false;
    // The visitors' keys under a dialog and the keys prompt, lettered again only when their
    // words change.
    std::string KeysHintText, PromptText;
    platform::SurfacePtr KeysHint, Prompt;
};

// A button's press as a person means it: true on the poll that finds it down after a poll that
// found it up. Starting "held" ignores a key still down from the step before (the play call).
struct FreshPress {
    bool held;
    explicit FreshPress(bool startHeld) : held(startHeld) {}
    bool operator()(bool down) {
        const bool pressed = down && !held;
        held = down;
        return pressed;
    }
};

// Two people share the keyboard: the visitors play on the second set of keys.
bool VisitorsOnSecondKeys();
// What a side calls its button n (1..4): the key of its set on the keyboard, else the pad's.
std::string ButtonName(int16_t team, int button);

// The one kick meter of the process: made on the first read and kept, needles and all.
clsKickMeter& ProcessKickMeter();

} // namespace torq
