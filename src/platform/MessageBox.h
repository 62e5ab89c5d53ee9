#pragma once
// Message boxes. With a window they are drawn inside the game's own view (so they show
// wherever the game shows, full screen or not) in the look the game sets; keys: Return or
// Space take the focused (at first the default) button, Escape cancels (or answers No), Y and
// N answer yes/no boxes, Tab moves between the buttons, the mouse clicks them. Presses made
// while the box was up go no further once it closes. Headless, the message is printed and
// the answer comes from the input script (the next `answer` line), defaulting to OK / Yes.
#include "platform/Text.h"

#include <cstdint>
#include <string>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

MessageAnswer ShowMessage(const std::string& text, const std::string& title = "Torq Zerizodu",
                          MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

// How message boxes look (colours 0x00BBGGRR); the game sets its own.
struct MessageLook {
    uint32_t BackColour = 0x00C0C0C0;
    uint32_t TextColour = 0x00000000;
    TextStyle TextFont{"Arial", 10, 400};
    uint32_t ButtonBack = 0x00C0C0C0;
    uint32_t ButtonText = 0x00000000;
    uint32_t ButtonHot = 0x00800000; // the caption of the button under the pointer or focus
    TextStyle ButtonFont{"Arial", 10, 700};
};
void SetMessageLook(const MessageLook& look);
const MessageLook& CurrentMessageLook();

} // namespace platform
