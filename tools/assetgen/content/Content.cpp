/*
 * Builds a program folder's content from the sources in the data folder. WriteContent loads the
 * play sources, the team list and the name lists. It then writes the play files, one playbook per
 * team, and finally the season files; WriteSeasonFiles does only the last step. Both print the
 * first error to stderr and return false, whether reading the sources failed or writing threw.
 */
#include "content/Content.h"

#include "content/DataFolder.h"
#include "content/League.h"
#include "content/PlayFiles.h"
#include "content/Playbooks.h"
#include "content/Rosters.h"
#include "content/Versioning.h"
#include "game/core/PlayerCopy.h"
#include "platform/Files.h"

#include <cstdio>
#include <filesystem>

namespace assetgen {

namespace {

// Only Kept and Replaced are announced; any other action prints nothing.
void Report(const std::string& what, const ShippedFileResult& r) {
    if (r.Action == ShippedFileAction::Kept)
        std::printf("assetgen: kept %s (not older than the shipped one)\n", what.c_str());
    if (r.Action == ShippedFileAction::Replaced)
        std::printf("assetgen: replaced %s with newer content; the old one is %s\n", what.c_str(),
                    r.BackupPath.c_str());
}

// The league and the rosters: the files a season writes to.
void WriteSeasonFiles(const std::string& folder, const std::vector<TeamInfo>& teams, const NameLists& names) {
    const std::string date = torq::TodayForBackups(); // the game names its backups the same way
    const std::string league = folder + "/" + kLeagueFileName;
    Report(league, WriteShippedDatabase(league, kLeagueContentVersion, date,
                                        [&](platform::Database& db) { FillLeagueDatabase(db, teams); }));
    for (const auto& team : teams) {
        const std::string roster = folder + "/Teams/" + team.RosterFile();
        // The roster is generated before each write, whether or not the file ends up kept.
        const Roster players = GenerateRoster(team, names);
        Report(roster, WriteShippedDatabase(roster, kRosterContentVersion, date, [&](platform::Database& db) {
                   FillRosterDatabase(db, players);
               }));
    }
}

} // namespace

bool WriteSeasonFiles(const std::string& folder) {
    std::string error;
    const std::string data = ContentDataDir();
    std::vector<TeamInfo> teams;
    NameLists names;
    // The reads short-circuit: a failed team list stops before the name lists are read, and error
    // holds the message of whichever read failed.
    if (!ReadTeamList(data, &teams, &error) || !ReadNameLists(data, &names, &error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return false;
    }
    // Teams must exist before any roster is written into it.
    std::filesystem::create_directories(folder + "/Teams");
    try {
        WriteSeasonFiles(folder, teams, names);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return false;
    }
    return true;
}

bool WriteContent(const std::string& programFolder) {
    std::string error;
    const std::string data = ContentDataDir();
    PlaySources sources;
    std::vector<TeamInfo> teams;
    NameLists names;
    if (!LoadPlaySources(data, &sources, &error) || !ReadTeamList(data, &teams, &error) ||
        !ReadNameLists(data, &names, &error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return false;
    }
    std::filesystem::create_directories(programFolder + "/Teams");
    platform::SetProgramFolder(programFolder); // the playbook operations find "Plays" there
    try {
        // Play files come before the playbooks and the season files. A false result is turned into
        // an exception so that all three steps share one error exit.
        if (!WritePlayFiles(programFolder, sources, ContentPalette(programFolder), &error))
            throw std::runtime_error(error);
        for (const auto& team : teams)
            if (!WritePlayBook(programFolder, sources, team, &error)) throw std::runtime_error(error);
        WriteSeasonFiles(programFolder, teams, names);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return false;
    }
    return true;
}

} // namespace assetgen
