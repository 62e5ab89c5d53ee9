#pragma once
// Message boxes. Headless, the message is written to the log and the answer comes from the
// input script (the next `answer` line), defaulting to OK / Yes.
#include <string>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

MessageAnswer ShowMessage(const std::string& text, const std::string& title = "Torq Zerizodu",
                          MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

} // namespace platform
