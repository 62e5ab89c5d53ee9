/*
 * Keeps one notice callback for the process; telling of a damaged file calls it only when one is
 * set.
 */
#include "game/core/DamagedFileNotice.h"

namespace torq {

namespace {
std::function<void(const std::string&)>& Notice() {
    static std::function<void(const std::string&)> notice;
    return notice;
}
} // namespace

void SetDamagedFileNotice(std::function<void(const std::string& message)> notice) {
    // Passing an empty function clears the notice.
    Notice() = std::move(notice);
}

void TellOfDamagedFile(const std::string& message) {
    if (Notice()) Notice()(message);
}

} // namespace torq
