#include "game/league/LeagueChoice.h"

#include "platform/Files.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace torq::league {

namespace {
const char* const kApp = "Torq Zerizodu 99";
const char* const kSection = "League";
const char* const kKey = "Current League";

std::string LowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

std::string StartupLeagueName() {
    const std::string stored = platform::GetSetting(kApp, kSection, kKey);
    // A league that was deleted since, or a name that is not a plain file name, falls back to
    // the league every installation has.
    if (stored.empty() || stored.find_first_of("/\\") != std::string::npos) return kDefaultLeague;
    if (!platform::FileExists(platform::ResolvePath(stored + ".lge")) &&
        !platform::FileExists(platform::ResolveSavePath(stored + ".lge")))
        return kDefaultLeague;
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
    // The shipped leagues and the player's own (copies of shipped ones, and leagues of their own).
    std::vector<std::string> files = platform::ListFiles(platform::ProgramFolder(), "*.lge");
    if (platform::SaveFolder() != platform::ProgramFolder()) {
        std::set<std::string> seen;
        for (const std::string& file : files) seen.insert(LowerCase(file));
        for (const std::string& file : platform::ListFiles(platform::SaveFolder(), "*.lge"))
            if (seen.insert(LowerCase(file)).second) files.push_back(file);
        std::sort(files.begin(), files.end());
    }
    return files;
}

} // namespace torq::league
