#include "game/core/PlayerCopy.h"

#include "platform/Database.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>
#include <unistd.h>

namespace torq {

namespace {

namespace fs = std::filesystem;

std::string Slashed(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool IsPlaybook(const std::string& relative) {
    return Lower(relative).ends_with(".pbk");
}

// The rosters and playbooks a league file names, as paths relative to its folder.
void AddTeamFiles(const std::string& leaguePath, std::vector<std::string>* files,
                  std::set<std::string>* seen) {
    if (!platform::FileExists(leaguePath)) return;
    try {
        auto db = platform::Database::Open(leaguePath);
        for (auto rs = db->Query("SELECT [RosterDataFile], [PlayBookFile] FROM [Teams]"); !rs.EndOfFile();
             rs.MoveNext()) {
            const std::string roster = rs.Field("RosterDataFile").AsText();
            const std::string playbook = rs.Field("PlayBookFile").AsText();
            for (const std::string& file : {roster.empty() ? roster : "Teams/" + roster, Slashed(playbook)}) {
                if (file.empty() || !seen->insert(Lower(file)).second) continue;
                files->push_back(file);
            }
        }
    } catch (const platform::DatabaseError&) {
        // A damaged league names no files; it is replaced (with a backup) on its own.
    }
}

// Copies from into a new file at to, never over an existing one: the bytes go to a temporary
// file that is then linked in place, so a second process doing the same at the same moment
// finds either no file or a whole one. The copy gets the usual permissions, not the installed
// file's read-only ones, since the season writes to it. False (with why) on failure.
bool CopyNew(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    fs::create_directories(fs::path(to).parent_path(), ec);
    std::vector<unsigned char> bytes;
    if (!platform::ReadFileBytes(from, &bytes)) {
        *error = "cannot read " + from;
        return false;
    }
    const std::string temporary = to + ".copy-" + std::to_string(::getpid());
    if (!platform::WriteFileBytes(temporary, bytes)) {
        platform::DeleteFile(temporary);
        *error = "cannot write " + temporary;
        return false;
    }
    const bool linked = ::link(temporary.c_str(), to.c_str()) == 0;
    const int linkError = errno;
    platform::DeleteFile(temporary);
    if (!linked && linkError != EEXIST) {
        *error = "cannot write " + to + ": " + std::strerror(linkError);
        return false;
    }
    return true;
}

void UpdateFile(const std::string& shipped, const std::string& player, const std::string& relative,
                const std::string& date, PlayerCopyReport* report) {
    const std::string from = platform::ResolvePathIn(shipped, relative);
    if (!platform::FileExists(from)) return; // the player's own file: nothing shipped to compare
    const std::string to = platform::ResolvePathIn(player, relative);
    std::string error;
    if (!platform::FileExists(to)) {
        if (CopyNew(from, to, &error))
            report->Added.push_back(relative);
        else
            report->Errors.push_back(error);
        return;
    }
    const int have = StoredContentVersion(to);
    const int shippedVersion = StoredContentVersion(from);
    // A league or roster holds the season and stays; a damaged file, or a playbook older than
    // the shipped one, gives way to the shipped file.
    const bool damaged = have < 0 && shippedVersion >= 0;
    if (!damaged && !(IsPlaybook(relative) && shippedVersion > have)) return;
    std::string backup;
    if (!MoveToDatedBackup(to, date, &backup)) {
        report->Errors.push_back("cannot rename " + to + " to " + backup);
        return;
    }
    report->Backups.push_back(backup);
    if (CopyNew(from, to, &error))
        report->Replaced.push_back(relative);
    else
        report->Errors.push_back(error);
}

} // namespace

bool MoveToDatedBackup(const std::string& path, const std::string& date, std::string* backup) {
    std::error_code ec;
    *backup = path + "." + date + ".bak";
    for (int n = 2; fs::exists(*backup, ec); ++n)
        *backup = path + "." + date + "-" + std::to_string(n) + ".bak";
    fs::rename(path, *backup, ec);
    return !ec;
}

int StoredContentVersion(const std::string& path) {
    try {
        auto db = platform::Database::Open(path);
        // A file that opens but holds no table is as good as no database.
        if (db->Query("SELECT count(*) FROM sqlite_master").Field(size_t{0}).AsInteger() == 0) return -1;
        auto rs = db->Query("PRAGMA user_version");
        return rs.EndOfFile() ? 0 : static_cast<int>(rs.Field(size_t{0}).AsInteger());
    } catch (const platform::DatabaseError&) {
        return -1;
    }
}

PlayerCopyReport UpdatePlayerCopy(const std::string& shipped, const std::string& player,
                                  const std::string& league, const std::string& date) {
    PlayerCopyReport report;
    const std::string leagueFile = league + ".lge";
    UpdateFile(shipped, player, leagueFile, date, &report);
    // The files of every team in either league: the player's season may hold a team the new
    // content dropped, and the new content may bring a team the season does not have yet.
    std::vector<std::string> files;
    std::set<std::string> seen;
    AddTeamFiles(platform::ResolvePathIn(player, leagueFile), &files, &seen);
    AddTeamFiles(platform::ResolvePathIn(shipped, leagueFile), &files, &seen);
    for (const std::string& file : files) UpdateFile(shipped, player, file, date, &report);
    return report;
}

std::string LeagueFilePath(const std::string& league) {
    const std::string program = platform::ProgramFolder();
    const std::string save = platform::SaveFolder();
    if (program != save) {
        static std::mutex mutex;
        static std::set<std::string> done;
        std::lock_guard lock(mutex);
        if (done.insert(program + '\n' + save + '\n' + league).second) {
            const PlayerCopyReport report = UpdatePlayerCopy(program, save, league, TodayForBackups());
            for (const std::string& error : report.Errors)
                std::fprintf(stderr, "torq: copying the league \"%s\": %s\n", league.c_str(), error.c_str());
        }
    }
    return platform::ResolvePathIn(save, league + ".lge");
}

std::string TeamFilePath(const std::string& relative) {
    const std::string path = platform::ResolveSavePath(relative);
    if (platform::FileExists(path) || platform::SaveFolder() == platform::ProgramFolder()) return path;
    return platform::ResolvePath(relative);
}

std::string TodayForBackups() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

} // namespace torq
