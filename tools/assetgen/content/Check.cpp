/*
 * Checks a program folder that has already been written, and reports every problem it finds
 * instead of stopping at the first. CheckContent builds a Checker over the folder and calls Run.
 * Run reads the fixed play files, then walks the league's Teams table in name order: for each team
 * it checks the playbook, the roster database, the .ros file and the logos. Each failure goes
 * through Fault, which prints it and clears one shared flag. CheckContent returns that flag after
 * turning any exception into one more fault.
 */
#include "content/Content.h"

#include "content/League.h"
#include "content/Rosters.h"
#include "game/plays/modPlay.h"
#include "platform/Database.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

class Checker {
public:
    explicit Checker(std::string folder) : folder_(std::move(folder)) {}

    // A fault never stops the check; callers write return Fault(...) only where the next steps
    // need what was missing.
    void Fault(const std::string& text) {
        std::fprintf(stderr, "assetgen --check: %s\n", text.c_str());
        ok_ = false;
    }
    bool Ok() const { return ok_; }

    // A relative name written with backslashes, as the game's files name each other.
    std::string PathOf(const std::string& relative) const {
        // Backslashes become forward slashes before the folder is prefixed, so "Plays\\X.ply"
        // under folder F opens as F/Plays/X.ply.
        std::string p = relative;
        for (char& c : p)
            if (c == '\\') c = '/';
        return folder_ + "/" + p;
    }

    void PlayFile(const std::string& file, int category) {
        torq::PlayRecord record;
        const std::string path = PathOf("Plays\\" + file);
        if (!fs::exists(path)) return Fault("missing play file " + file);
        if (!torq::ReadPlayFile(path, &record)) return Fault("play file " + file + " is cut short");
        // Only zero against nonzero is compared. Category 0 needs PlayCategory 0, category 1
        // accepts any nonzero value, and a negative category skips the test.
        if (category >= 0 && (record.PlayCategory != 0) != (category != 0))
            Fault("play file " + file + " is not of the category its playbook files it under");
        if (!fs::exists(PathOf("Plays\\" + record.FormationName)))
            Fault("play file " + file + " names formation " + record.FormationName + " without a picture");
    }

    void PlayBook(const std::string& relative) {
        // Teams can share a playbook file, so checkedBooks_ makes each one be read only once per
        // check.
        if (checkedBooks_.count(relative)) return;
        checkedBooks_.insert(relative);
        const std::string path = PathOf(relative);
        if (!fs::exists(path)) return Fault("missing playbook " + relative);
        auto db = platform::Database::Open(path);
        // The key joins category and file name. A file listed under both categories is read once
        // for each, while repeats inside one category are read once.
        std::set<std::string> seen;
        for (int category = 0; category <= 1; ++category) {
            auto plays = db->Query("Select * from [Main] Where [PlayCategory] = ?", {category});
            bool anyTime = false;
            for (; !plays.EndOfFile(); plays.MoveNext()) {
                const std::string file = plays.Field("PlayDataFile").AsText();
                anyTime = anyTime || plays.Field("UseAnyTime").AsInteger() == -1;
                if (seen.insert(std::to_string(category) + file).second) PlayFile(file, category);
            }
            if (!anyTime) Fault(relative + " has no any-time play of category " + std::to_string(category));
            // Category 0 reads O_Formations and category 1 reads D_Formations. Each table needs at
            // least one row, and every name in it needs a picture.
            auto formations =
                db->Query(category ? "Select * from [D_Formations]" : "Select * from [O_Formations]");
            if (formations.EndOfFile())
                Fault(relative + " has no formations of category " + std::to_string(category));
            for (; !formations.EndOfFile(); formations.MoveNext()) {
                const std::string name = formations.Field("FormationName").AsText();
                if (!fs::exists(PathOf("Plays\\" + name))) Fault("formation " + name + " has no picture");
            }
        }
    }

    void Roster(const std::string& team, const std::string& relative) {
        const std::string path = PathOf("Teams\\" + relative);
        if (!fs::exists(path)) return Fault("missing roster " + relative + " of " + team);
        auto db = platform::Database::Open(path);
        // A set of distinct numbers, so players sharing a number count once toward the 44.
        std::set<int64_t> numbers;
        for (auto rs = db->Query("Select [Player Number] from [Roster]"); !rs.EndOfFile(); rs.MoveNext())
            numbers.insert(rs.Field(size_t{0}).AsInteger());
        if (numbers.size() < 44) Fault(relative + " has fewer than 44 players");
        for (const auto& chart : DepthChartNames()) {
            // Only the first row of each depth chart is read. Its columns "1" to "12" must each
            // hold a number found on the roster, and a null column is a fault.
            auto rs = db->Query("Select * from [" + chart + "]");
            if (rs.EndOfFile()) {
                Fault(relative + ": depth chart " + chart + " is empty");
                continue;
            }
            for (int slot = 1; slot <= 12; ++slot) {
                const auto& v = rs.Field(std::to_string(slot));
                if (v.IsNull() || !numbers.count(v.AsInteger()))
                    Fault(relative + ": " + chart + " slot " + std::to_string(slot) +
                          " holds no player of the roster");
            }
        }
    }

    void Run() {
        for (const char* fixed : {"OHuddle.ply", "FieldGoal.sfm", "Punt.sfm"}) PlayFile(fixed, 0);
        for (const char* fixed : {"DHuddle.ply", "KickReturn.sfm"}) PlayFile(fixed, 1);
        const std::string league = PathOf(kLeagueFileName);
        if (!fs::exists(league)) return Fault(std::string("missing league ") + kLeagueFileName);
        auto db = platform::Database::Open(league);
        auto teams = db->Query("Select * from [Teams] Order by [TeamName]");
        if (teams.EndOfFile()) Fault("the league has no teams");
        for (; !teams.EndOfFile(); teams.MoveNext()) {
            const std::string name = teams.Field("TeamName").AsText();
            PlayBook(teams.Field("PlayBookFile").AsText());
            Roster(name, teams.Field("RosterDataFile").AsText());
            if (!fs::exists(PathOf("Teams\\" + name + ".ros")))
                Fault("missing roster Teams\\" + name + ".ros");
            const std::string logo = teams.Field("SelectionLogo").AsText();
            for (const char* kind : {"A.bmp", "B.bmp"})
                if (!fs::exists(PathOf("Logos\\" + logo + kind))) Fault("missing logo Logos\\" + logo + kind);
        }
    }

private:
    std::string folder_;
    std::set<std::string> checkedBooks_;
    bool ok_ = true;
};

} // namespace

bool CheckContent(const std::string& programFolder) {
    Checker checker(programFolder);
    // A failing database open or query throws. What Run checked before the throw keeps its
    // verdict, and the rest goes unchecked.
    try {
        checker.Run();
    } catch (const std::exception& e) {
        checker.Fault(e.what());
    }
    return checker.Ok();
}

} // namespace assetgen
