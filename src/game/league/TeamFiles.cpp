/*
 * Checks that a league team's roster and playbook can be used before a match. TeamFilesFault looks
 * up the team's row, opens its roster with OpenRoster and checks its playbook with PlayBookFault,
 * stopping at the first fault. GameTeamFilesFault opens the league file and does this for both
 * teams.
 */
#include "game/league/TeamFiles.h"

#include "game/core/clsLogFile.h"
#include "game/league/LeagueStatements.h"
#include "game/core/PlayerCopy.h"
#include "game/plays/clsPlayBook.h"
#include "platform/Files.h"

namespace torq::league {

namespace {

std::string Trimmed(const platform::Recordset& row, const char* column) {
    // A missing or NULL column and all-blank text give ""; spaces and tabs are cut from both ends.
    if (!row.HasField(column) || row.Field(column).IsNull()) return "";
    std::string s = row.Field(column).AsText();
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

void Log(const std::string& message) {
    try {
        clsLogFile().WriteToLog(message);
    } catch (const std::exception&) {
        // A log that cannot be written must not hide the refusal itself.
    }
}

} // namespace

std::string RosterFailure(const std::string& team) {
    return "Roster for '" + team + "' not found, or it is incomplete or corrupt.";
}

std::string PlaybookFailure(const std::string& team) {
    return "Playbook for '" + team + "' not found, or it is incomplete or corrupt.";
}

platform::DatabasePtr OpenRoster(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    // The file name is looked up under the "Teams" folder; an empty name is refused before any
    // path is built.
    const std::string path = TeamFilePath("Teams\\" + fileName);
    if (!platform::FileExists(path)) return nullptr;
    try {
        platform::DatabasePtr db = platform::Database::Open(path);
        // quick_check answers "ok" only when it finds no damage; a roster table without rows is
        // refused too, and any database error gives null.
        if (db->Query("PRAGMA quick_check").Field(size_t{0}).AsText() != "ok") return nullptr;
        if (db->Query("select count(*) from [Roster]").Field(size_t{0}).AsInteger() <= 0) return nullptr;
        return db;
    } catch (const platform::DatabaseError&) {
        return nullptr;
    }
}

std::string TeamFilesFault(platform::Database& league, const std::string& team) {
    platform::Recordset row;
    try {
        row = TeamRow(league, team);
    } catch (const platform::DatabaseError& e) {
        return std::string("The league cannot be read: ") + e.what();
    }
    if (row.EndOfFile()) return "There is no team '" + team + "' in the league.";
    if (!OpenRoster(Trimmed(row, "RosterDataFile"))) {
        Log(RosterFailure(team));
        return RosterFailure(team);
    }
    const std::string playbook = Trimmed(row, "PlayBookFile");
    // An empty PlayBookFile is passed on as an empty path, which PlayBookFault reports as a
    // missing file.
    const std::string fault = PlayBookFault(playbook.empty() ? "" : TeamFilePath(playbook));
    if (!fault.empty()) {
        // The log gets the playbook's name and the fault; the caller gets only the general
        // PlaybookFailure text.
        Log("The playbook of " + team + " (" + playbook + ") cannot be used: " + fault);
        return PlaybookFailure(team);
    }
    return "";
}

std::string GameTeamFilesFault(const std::string& leagueName, const std::string& home,
                               const std::string& visitors) {
    try {
        platform::DatabasePtr league = platform::Database::Open(LeagueFilePath(leagueName));
        std::string fault = TeamFilesFault(*league, home);
        // The visitors are checked only when the home team passes, so at most one fault is
        // returned.
        return fault.empty() ? TeamFilesFault(*league, visitors) : fault;
    } catch (const platform::DatabaseError& e) {
        return std::string("The league cannot be read: ") + e.what();
    }
}

} // namespace torq::league
