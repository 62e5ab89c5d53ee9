#include "game/league/LeagueChoice.h"

#include "platform/Files.h"
#include "platform/Settings.h"

namespace torq::league {

namespace {
const char* const kApp = "Torq Zerizodu 99";
const char* const kSection = "League";
const char* const kKey = "Current League";
} // namespace

std::string StartupLeagueName() {
    const std::string stored = platform::GetSetting(kApp, kSection, kKey);
    // A league that was deleted since, or a name that is not a plain file name, falls back to
    // the league every installation has.
    if (stored.empty() || stored.find_first_of("/\\") != std::string::npos) return kDefaultLeague;
    if (!platform::FileExists(platform::ResolvePath(stored + ".lge"))) return kDefaultLeague;
    return stored;
}

void RememberLeague(const std::string& name) {
    platform::SaveSetting(kApp, kSection, kKey, name);
}

std::string LeagueNameOfPath(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() >= 4) name.erase(name.size() - 4);
    return name;
}

std::vector<std::string> LeagueFiles() {
    return platform::ListFiles(platform::ProgramFolder(), "*.lge");
}

} // namespace torq::league
