/*
 * Tells, before a league game is played, whether a result could be written to the league file,
 * turning any database error into one sentence for the person. The name overload opens the file
 * and calls the database overload.
 */
#include "game/league/LeagueWriteCheck.h"

#include "game/league/LeagueChoice.h"
#include "platform/Files.h"

namespace torq::league {

namespace {
// For league "99 Torq" and reason "database is locked" this reads: The league file "99 Torq.lge"
// cannot be written (database is locked), so the game was not played.
std::string Refusal(const std::string& path, const std::string& reason) {
    return "The league file \"" + LeagueNameOfPath(path) + ".lge\" cannot be written (" + reason +
           "), so the game was not played.";
}
} // namespace

std::string LeagueWriteFault(platform::Database& league) {
    try {
        league.ProveWritable();
        return "";
    } catch (const platform::DatabaseError& e) {
        // The engine's text ends with its own reason ("...: database is locked").
        std::string reason = e.what();
        const size_t cut = reason.rfind(": ");
        if (cut != std::string::npos) reason = reason.substr(cut + 2);
        return Refusal(league.Path(), reason);
    }
}

// A failure to open is reported with the error's whole text, without the cut to the last reason.
std::string LeagueWriteFault(const std::string& leagueName) {
    const std::string path = platform::ResolvePath(leagueName + ".lge");
    try {
        platform::DatabasePtr league = platform::Database::Open(path);
        return LeagueWriteFault(*league);
    } catch (const platform::DatabaseError& e) {
        return Refusal(path, e.what());
    }
}

} // namespace torq::league
