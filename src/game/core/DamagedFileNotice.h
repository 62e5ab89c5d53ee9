#pragma once
// Telling a person of a damaged file that the match works round (a play file refused, a field
// picture of the wrong size). The game shows a short message; torqsim sets no notice, so there
// the log line the caller writes is all.
#include <functional>
#include <string>

namespace torq {

void SetDamagedFileNotice(std::function<void(const std::string& message)> notice);
// Passes the message to the notice, when there is one.
void TellOfDamagedFile(const std::string& message);

} // namespace torq
