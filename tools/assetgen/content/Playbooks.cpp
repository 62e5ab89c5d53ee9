/*
 * Writes a team's playbook through torq::clsPlayBook. An empty book is created, then every offence
 * play and every defence play is added from its file under Plays. Each added play is filed under
 * the rows RowsFor expands from its situations. All of it runs in one transaction that is
 * committed only when both categories succeed, and the content version is then stamped on the
 * database.
 */
#include "content/Playbooks.h"

#include "content/Versioning.h"
#include "game/plays/clsPlayBook.h"

#include <filesystem>

namespace assetgen {

namespace {

// Any-time rows keep -1 in every bucket code; FiledRow{true} sets only AnyTime.
struct FiledRow {
    bool AnyTime = false;
    int Down = -1, Y2G = -1, Field = -1, Time = -1, Score = -1; // any-time rows match no situation
};

// Each named situation gives one row per combination of its five code lists, repeated Weight
// times: Down {1,2}, Field {1,2,3}, single codes elsewhere and weight 2 make 12 rows. An unknown
// situation name throws std::out_of_range from at(), which the caller's catch reports.
std::vector<FiledRow> RowsFor(const PlaySources& sources, const PlaySpec& play, int bonus) {
    std::vector<FiledRow> rows;
    for (const auto& use : play.Situations) {
        // Only any-time uses take the bonus: weight 1 plus bonus 1 files two any-time rows.
        if (use.Name == "anytime") {
            for (int w = 0; w < use.Weight + bonus; ++w) rows.push_back(FiledRow{true});
            continue;
        }
        const int weight = use.Weight;
        const SituationSpec& s = sources.Situations.at(use.Name);
        for (int down : s.Down)
            for (int y2g : s.Y2G)
                for (int field : s.Field)
                    for (int time : s.Time)
                        for (int score : s.Score)
                            for (int w = 0; w < weight; ++w)
                                rows.push_back({false, down, y2g, field, time, score});
    }
    return rows;
}

void AddPlay(torq::clsPlayBook& book, const std::string& file, const std::string& title, int category,
             const std::string& formation) {
    try {
        book.AddPlayToBook(file, title);
    } catch (const platform::DatabaseError&) {
        // The formation is filed already (its unique index refuses a second row); anything
        // else is a real fault.
        auto rs = book.PlayBookDB->Query(std::string("Select * from ") +
                                             (category ? "[D_Formations]" : "[O_Formations]") +
                                             " Where [FormationName] = ?",
                                         {formation});
        // The error is swallowed only when the formation's row is already filed (category 0 looks
        // among offence formations, 1 among defence); otherwise it is rethrown unchanged.
        if (rs.EndOfFile()) throw;
    }
}

} // namespace

bool WritePlayBook(const std::string& programFolder, const PlaySources& sources, const TeamInfo& team,
                   std::string* error) {
    namespace fs = std::filesystem;
    const std::string path = programFolder + "/Teams/" + team.TeamName() + ".pbk";
    std::error_code ec;
    fs::create_directories(programFolder + "/Teams", ec);
    fs::remove(path, ec); // playbooks are not written by a season: always made anew
    torq::clsPlayBook book;
    book.CreateNewPlayBook(path);
    if (!book.PlayBookDB) {
        *error = "cannot create " + path;
        return false;
    }
    try {
        // Early returns below leave this transaction uncommitted.
        platform::Transaction transaction(*book.PlayBookDB);
        for (int category = 0; category <= 1; ++category) {
            const auto& plays = category ? sources.Defence : sources.Offence;
            for (const auto& play : plays)
                AddPlay(book, programFolder + "/Plays/" + play.FileName, play.FileName, category,
                        play.Formation + ".bmp");
            const auto& filed = book.GetAllPlays(category);
            // Filed play n is paired with plays[n - 1] purely by position, so any count mismatch
            // is treated as a failure.
            if (filed.Count() != plays.size()) {
                *error = path + ": filed " + std::to_string(filed.Count()) + " plays of " +
                         std::to_string(plays.size());
                return false;
            }
            for (size_t n = 1; n <= filed.Count(); ++n) {
                const PlaySpec& play = plays[n - 1];
                // Only offence plays lean: a "run" team adds the bonus to Run plays, a "pass" team
                // to the others, and any other style adds none.
                const bool leans = category == 0 &&
                                   ((team.Style == "run" && play.Run) || (team.Style == "pass" && !play.Run));
                const auto rows = RowsFor(sources, play, leans ? 1 : 0);
                book.GetPlay(n);
                for (size_t i = 0; i < rows.size(); ++i) {
                    const FiledRow& r = rows[i];
                    book.UseAnyTime = r.AnyTime;
                    book.Down = static_cast<int16_t>(r.Down);
                    book.Y2G = static_cast<int16_t>(r.Y2G);
                    book.FieldPosition = static_cast<int16_t>(r.Field);
                    book.TimeInHalf = static_cast<int16_t>(r.Time);
                    book.Score = static_cast<int16_t>(r.Score);
                    // The first row goes through SaveSituation, whose failure stops the book;
                    // later rows use AddSituation. A play with no rows makes neither call.
                    if (i == 0) {
                        if (!book.SaveSituation()) {
                            *error = path + ": cannot save the situation of " + play.Name;
                            return false;
                        }
                    } else {
                        book.AddSituation();
                    }
                }
            }
        }
        transaction.Commit();
        // The version tells a newer game that a player's older copy of this playbook should
        // give way to it.
        book.PlayBookDB->Execute("PRAGMA user_version = " + std::to_string(kPlaybookContentVersion));
    } catch (const std::exception& e) {
        *error = path + ": " + e.what();
        return false;
    }
    return true;
}

} // namespace assetgen
