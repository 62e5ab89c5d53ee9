// The content the build writes into the program folder: play files, playbooks, the league
// and the rosters, read back the way the game reads them.
#include "game/core/modTorqFootball.h"
#include "game/plays/clsPlayBook.h"
#include "game/plays/modPlay.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::Database;

// Every path the tests open or check is built under this program folder, so the content must
// already be written there.
const std::string kProgram = TORQ_PROGRAM_DIR;

// Opens the league database again on each call; callers keep the returned pointer for as long as
// they query through it.
std::shared_ptr<Database> League() {
    return Database::Open(kProgram + "/99 Torq.lge");
}

// Collects every team name in the order the Teams query returns them; the schedule and roster
// tests use it as the list of teams.
std::vector<std::string> TeamNames() {
    std::vector<std::string> names;
    for (auto rs = League()->Query("Select [TeamName] from [Teams]"); !rs.EndOfFile(); rs.MoveNext())
        names.push_back(rs.Field(size_t{0}).AsText());
    return names;
}

// Turns the backslash separators stored in the league and playbook tables into forward slashes so
// the paths resolve through std::filesystem, e.g. "Teams\X.pbk" becomes "Teams/X.pbk".
std::string WithSlashes(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// The League table must hold exactly one row with fixed settings: a 20-second play clock, a
// quarter length of 5, week 1, and 9 teams in 2 divisions. The division count is then checked
// against the distinct Division values actually stored in Teams.
TEST(ContentLeague, LeagueRowAndTeams) {
    auto db = League();
    auto league = db->Query("Select * from [League]");
    ASSERT_EQ(league.RecordCount(), 1u);
    EXPECT_FALSE(league.Field("LeagueName").AsText().empty());
    EXPECT_FALSE(league.Field("SmallName").AsText().empty());
    EXPECT_FALSE(league.Field("LeagueChampionship").AsText().empty());
    EXPECT_EQ(league.Field("PlayClockSeconds").AsInteger(), 20);
    EXPECT_EQ(league.Field("QuarterLength").AsInteger(), 5);
    EXPECT_EQ(league.Field("CurrentWeekOfSchedule").AsInteger(), 1);
    EXPECT_EQ(league.Field("NumberOfTeams").AsInteger(), 9);
    EXPECT_EQ(league.Field("NumberOfDivisions").AsInteger(), 2);
    EXPECT_EQ(db->Query("Select distinct [Division] from [Teams]").RecordCount(), 2u);

    auto teams = db->Query("Select * from [Teams] Order by [TeamName]");
    ASSERT_EQ(teams.RecordCount(), 9u);
    std::set<int64_t> logos;
    bool apostrophe = false;
    for (; !teams.EndOfFile(); teams.MoveNext()) {
        const std::string name = teams.Field("TeamName").AsText();
        // Stays true once any team name contains an apostrophe; the check after the loop needs at
        // least one, so quoting in file paths and SQL gets tested.
        apostrophe = apostrophe || name.find('\'') != std::string::npos;
        // The roster the game sets up and the one the fast simulation looks for are one file.
        EXPECT_EQ(teams.Field("RosterDataFile").AsText(), name + ".ros");
        EXPECT_TRUE(fs::exists(kProgram + "/Teams/" + name + ".ros")) << name;
        // The stored playbook path is relative to the program folder and may use backslashes, so
        // it is normalised before the existence check.
        EXPECT_TRUE(fs::exists(kProgram + "/" + WithSlashes(teams.Field("PlayBookFile").AsText()))) << name;
        const int64_t logo = teams.Field("SelectionLogo").AsInteger();
        // Each team's PlayerBitMap must equal its SelectionLogo. The set check after the loop
        // needs the nine logos to be exactly 1 to 9, so no two teams share a picture index.
        EXPECT_EQ(teams.Field("PlayerBitMap").AsInteger(), logo);
        logos.insert(logo);
        // A fresh league has no results, so W + L + P must add up to 0.
        EXPECT_EQ(teams.Field("W").AsInteger() + teams.Field("L").AsInteger() + teams.Field("P").AsInteger(),
                  0);
        // True flags are stored as -1 in these tables, as with Played and UseAnyTime elsewhere.
        EXPECT_EQ(teams.Field("IsCanadianTeam").AsInteger(), -1);
    }
    EXPECT_TRUE(apostrophe) << "St. John's runs through every path";
    EXPECT_EQ(logos, (std::set<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// With 9 teams, a balanced double round robin has each team host each of the other 8 exactly once.
// That gives 8 home and 8 away games per team and 72 games in all. A team plays at most once a
// week, so a week holds at most 4 games and one team sits out.
TEST(ContentLeague, ScheduleIsABalancedDoubleRoundRobin) {
    auto db = League();
    const int64_t weeks = db->Query("Select [NumberOfWeeks] from [League]").Field(size_t{0}).AsInteger();
    // The key is an ordered pair, so A hosting B and B hosting A are counted apart; each must come
    // to exactly 1.
    std::map<std::pair<std::string, std::string>, int> meetings; // (home, visitors)
    std::map<std::string, int> home, away;
    // Maps each week to the teams already seen in it; set::insert returns false in .second when a
    // team comes up a second time that week.
    std::map<int64_t, std::set<std::string>> playing;
    int64_t lastWeek = 0;
    for (auto rs = db->Query("Select * from [Schedule]"); !rs.EndOfFile(); rs.MoveNext()) {
        const auto week = rs.Field("WeekNumber").AsInteger();
        const auto h = rs.Field("HomeTeam").AsText(), v = rs.Field("VisitingTeam").AsText();
        EXPECT_NE(h, v);
        EXPECT_EQ(rs.Field("Played").AsInteger(), 0);
        EXPECT_TRUE(playing[week].insert(h).second) << h << " twice in week " << week;
        EXPECT_TRUE(playing[week].insert(v).second) << v << " twice in week " << week;
        ++meetings[{h, v}];
        ++home[h];
        ++away[v];
        lastWeek = std::max(lastWeek, week);
    }
    // The highest week used must equal NumberOfWeeks from the League row, so the season neither
    // stops early nor runs past its length.
    EXPECT_EQ(lastWeek, weeks);
    const auto names = TeamNames();
    // Home and away alternate: nobody at home, or away, more than two games running.
    std::map<std::string, std::string> season; // 'H' and 'A' in week order (byes skipped)
    // The second pass sorts by week so each team's string follows the season. A team plays at most
    // once a week, so the order of rows within a week does not matter. For example "HAHHA" passes
    // and "HHHA" fails.
    for (auto rs = db->Query("Select * from [Schedule] Order by [WeekNumber]"); !rs.EndOfFile();
         rs.MoveNext()) {
        season[rs.Field("HomeTeam").AsText()] += 'H';
        season[rs.Field("VisitingTeam").AsText()] += 'A';
    }
    for (const auto& a : names) {
        EXPECT_EQ(season[a].find("HHH"), std::string::npos) << a << " " << season[a];
        EXPECT_EQ(season[a].find("AAA"), std::string::npos) << a << " " << season[a];
    }
    // The counts are checked for every name in Teams, so a team with no schedule rows fails with 0
    // instead of being skipped.
    for (const auto& a : names) {
        EXPECT_EQ(home[a], 8) << a;
        EXPECT_EQ(away[a], 8) << a;
        for (const auto& b : names)
            if (a != b) EXPECT_EQ(meetings[std::make_pair(a, b)], 1) << a << " hosts " << b;
    }
}

// ------------------------------------------------------------------ plays and playbooks

std::vector<torq::PlayRecord> AllPlayFiles() {
    std::vector<torq::PlayRecord> plays;
    for (const auto& e : fs::directory_iterator(kProgram + "/Plays")) {
        if (e.path().extension() != ".ply") continue;
        torq::PlayRecord r;
        EXPECT_TRUE(torq::ReadPlayFile(e.path().string(), &r)) << e.path();
        plays.push_back(r);
    }
    return plays;
}

// Huddle files are left out. Category 0 counts as offence and any other category as defence. On
// offence, the task codes sort each slot's Route into routes (1), drops (2), runs (3) and blocks
// (0).
TEST(ContentPlays, OffenceAndDefenceCoverWhatTheGameCanDo) {
    std::set<std::string> offenceFormations, defenceFormations;
    std::set<int> routes, drops, runs, blocks;
    std::set<int> rushLevels; // 1 line, 2 linebackers, 3 backs and safety
    int offence = 0, defence = 0, motions = 0, man = 0, zone = 0;
    for (const auto& r : AllPlayFiles()) {
        if (r.PlayName == "OHuddle" || r.PlayName == "DHuddle") continue;
        EXPECT_TRUE(fs::exists(kProgram + "/Plays/" + r.FormationName)) << r.FormationName;
        if (r.PlayCategory == 0) {
            ++offence;
            offenceFormations.insert(r.FormationName);
            for (int slot = 1; slot <= 12; ++slot) {
                const auto& a = r.Assignments(slot);
                if (a.Task == 1) routes.insert(a.Route);
                if (a.Task == 2) drops.insert(a.Route);
                if (a.Task == 3) runs.insert(a.Route);
                if (a.Task == 0) blocks.insert(a.Route);
                // Counts every player whose motion spot differs from his starting spot; at least
                // one such player is needed across all offensive plays.
                if (a.MotionX != a.StartX || a.MotionY != a.StartY) ++motions;
            }
            int carriers = 0, quarterbacks = 0;
            // The comma operator adds the bool results as 0 or 1. A play of PlayType 0 needs
            // exactly one task-2 player and no carrier; any other PlayType needs exactly one
            // task-3 carrier.
            for (const auto& a : r.AssignmentsBySlot) carriers += a.Task == 3, quarterbacks += a.Task == 2;
            EXPECT_EQ(carriers, r.PlayType != 0 ? 1 : 0) << r.PlayName << ": one ball carrier on a run";
            if (r.PlayType == 0) EXPECT_EQ(quarterbacks, 1) << r.PlayName;
        } else {
            ++defence;
            defenceFormations.insert(r.FormationName);
            for (int slot = 1; slot <= 12; ++slot) {
                const auto& a = r.Assignments(slot);
                // Defensive slots map to rush levels 1 to 4 → 1, 5 to 7 → 2 and 8 to 12 → 3. For
                // example, a task-2 player in slot 6 adds level 2, and all three levels must
                // appear.
                if (a.Task == 2) rushLevels.insert(slot <= 4 ? 1 : slot <= 7 ? 2 : 3);
                // Man coverage counts task 0 only in slots 8 to 11; zone counts task 1 in any
                // slot.
                man += a.Task == 0 && slot >= 8 && slot <= 11;
                zone += a.Task == 1;
            }
        }
    }
    EXPECT_GE(offence, 40);
    EXPECT_GE(defence, 25);
    EXPECT_GE(offenceFormations.size(), 8u);
    EXPECT_GE(defenceFormations.size(), 5u);
    // Exact set equality: every route number 1 to 9 and every drop 1 to 5 must appear in some
    // play, and no other number may.
    EXPECT_EQ(routes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(drops, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_GE(runs.size(), 8u);
    // At least one blocking assignment must use route 3 or 6.
    EXPECT_TRUE(blocks.count(3) || blocks.count(6)) << "pulling guards";
    EXPECT_GT(motions, 0);
    EXPECT_EQ(rushLevels, (std::set<int>{1, 2, 3}));
    EXPECT_GT(man, 0);
    EXPECT_GT(zone, 0);
}

// The two huddle files and the three .sfm files each need the expected category and a formation
// file that exists.
TEST(ContentPlays, FixedFilesHaveTheirCategoriesAndTheCentreOnTheBall) {
    const std::pair<const char*, int> fixed[] = {
        {"OHuddle.ply", 0}, {"DHuddle.ply", 1}, {"FieldGoal.sfm", 0}, {"Punt.sfm", 0}, {"KickReturn.sfm", 1}};
    for (auto [file, category] : fixed) {
        torq::PlayRecord r;
        ASSERT_TRUE(torq::ReadPlayFile(kProgram + "/Plays/" + file, &r)) << file;
        EXPECT_EQ(r.PlayCategory, category) << file;
        EXPECT_TRUE(fs::exists(kProgram + "/Plays/" + r.FormationName)) << file;
    }
    // The diagram in front of the record is a bitmap any reader shows, at the size of a
    // play-selection thumbnail; the formation picture beside it is a plain bitmap.
    std::string why;
    // LoadBmp reads the start of the .ply file as a bitmap, which must be 240 × 126; the formation
    // picture must be 448 wide.
    auto diagram = platform::LoadBmp(kProgram + "/Plays/Pro Dive.ply", &why);
    ASSERT_TRUE(diagram) << why;
    EXPECT_EQ(diagram->Width, 240);
    EXPECT_EQ(diagram->Height, 126);
    auto formation = platform::LoadBmp(kProgram + "/Plays/Pro Set.bmp", &why);
    ASSERT_TRUE(formation) << why;
    EXPECT_EQ(formation->Width, 448);

    torq::PlayRecord huddle;
    // The return value is not checked here because the loop above has already asserted that
    // OHuddle.ply reads.
    torq::ReadPlayFile(kProgram + "/Plays/OHuddle.ply", &huddle);
    // In the offensive huddle, slot 3 (the centre, going by the roster rules) must be at the
    // origin, and slot 7 must be at a positive Y.
    EXPECT_EQ(huddle.Assignments(3).StartX, 0);
    EXPECT_EQ(huddle.Assignments(3).StartY, 0);
    EXPECT_GT(huddle.Assignments(7).StartY, 0); // the quarterback faces his men from below
}

// For each team's playbook and for both categories, every distinct play file and formation pair in
// Main must read back with the same category and formation. Each category needs an any-time play,
// and every listed formation file must exist.
TEST(ContentPlays, EveryPlaybookNamesReadablePlaysOfItsCategoriesWithAnyTimePlays) {
    for (auto teams = League()->Query("Select * from [Teams]"); !teams.EndOfFile(); teams.MoveNext()) {
        const std::string book = kProgram + "/" + WithSlashes(teams.Field("PlayBookFile").AsText());
        auto db = Database::Open(book);
        for (int category = 0; category <= 1; ++category) {
            // The ? placeholder is bound to category from the braced list, so one query text
            // serves both offence (0) and defence (1).
            auto rows = db->Query(
                "Select distinct [PlayDataFile], [FormationName] from [Main] Where [PlayCategory] = ?",
                {category});
            // Needs at least 25 defensive or 40 offensive distinct pairs, the same minimums as the
            // play-file count test.
            EXPECT_GE(rows.RecordCount(), category ? 25u : 40u) << book;
            for (; !rows.EndOfFile(); rows.MoveNext()) {
                torq::PlayRecord r;
                ASSERT_TRUE(torq::ReadPlayFile(kProgram + "/Plays/" + rows.Field(size_t{0}).AsText(), &r));
                EXPECT_EQ(r.PlayCategory, category) << rows.Field(size_t{0}).AsText();
                EXPECT_EQ(r.FormationName, rows.Field(size_t{1}).AsText());
            }
            EXPECT_GT(
                db->Query("Select * from [Main] Where [UseAnyTime] = -1 and [PlayCategory] = ?", {category})
                    .RecordCount(),
                0u)
                << book;
            auto formations =
                db->Query(category ? "Select * from [D_Formations]" : "Select * from [O_Formations]");
            for (; !formations.EndOfFile(); formations.MoveNext())
                EXPECT_TRUE(fs::exists(kProgram + "/Plays/" + formations.Field(size_t{0}).AsText()));
        }
    }
}

TEST(ContentPlays, TheComputerCallsSituationPlays) {
    // A fixed seed makes the 600 draws per situation repeatable, so the thresholds below give the
    // same result on every run.
    torq::SeedRandomNumbers(99);
    torq::clsPlayBook book;
    const std::string team = "St. John's Whalers";
    ASSERT_TRUE(book.SetPlayBook(kProgram + "/Teams/" + team + ".pbk"));
    std::map<std::string, int> goalLineDefence, thirdAndOne;
    // PlayCategory on the book decides which side's plays ComputerSelectedPlay draws from, so it
    // is set before each batch.
    book.PlayCategory = 1;
    for (int i = 0; i < 600; ++i) ++goalLineDefence[book.ComputerSelectedPlay(1, 3, 2, 0, 4)];
    book.PlayCategory = 0;
    for (int i = 0; i < 600; ++i) ++thirdAndOne[book.ComputerSelectedPlay(2, 6, 0, 3, 4)];
    int goalLineCalls = 0, shortYardageCalls = 0;
    // rfind(prefix, 0) == 0 is a starts-with test. Defensive calls count when the file name starts
    // with "Goal Line". Offensive calls count when it starts with "Power" or contains "Sneak"
    // anywhere.
    for (const auto& [file, n] : goalLineDefence) goalLineCalls += file.rfind("Goal Line", 0) == 0 ? n : 0;
    for (const auto& [file, n] : thirdAndOne)
        shortYardageCalls += (file.rfind("Power", 0) == 0 || file.find("Sneak") != std::string::npos) ? n : 0;
    // About a quarter of the defence's goal-line calls and a seventh of the third-and-one
    // calls come from those sets (the any-time plays make up the rest); the bounds sit far
    // below that so that only a playbook without the situation rows fails.
    EXPECT_GT(goalLineCalls, 90);
    EXPECT_GT(shortYardageCalls, 40);
    // A huddle file must never be called as a play in either situation.
    EXPECT_EQ(goalLineDefence.count("DHuddle.ply") + thirdAndOne.count("OHuddle.ply"), 0u);
    // Any situation finds a play in both categories.
    for (int category = 0; category <= 1; ++category) {
        book.PlayCategory = category;
        for (int field = 0; field <= 8; ++field)
            for (int y2g = 0; y2g <= 4; ++y2g)
                EXPECT_NE(book.ComputerSelectedPlay(1, 6, static_cast<int16_t>(y2g),
                                                    static_cast<int16_t>(field), 1),
                          torq::HuddleFileForCategory(category));
    }
}

// ------------------------------------------------------------------ rosters

struct Player {
    std::string Position;
    // Ratings as read from the Roster columns Passing, Block, Kick, SPEED and Catch.
    int64_t Passing, Block, Kick, Speed, Catch;
};

// Keyed by Player Number; if two rows share a number, the row read last is kept.
std::map<int64_t, Player> ReadRoster(Database& db) {
    std::map<int64_t, Player> players;
    for (auto rs = db.Query("Select * from [Roster]"); !rs.EndOfFile(); rs.MoveNext())
        players[rs.Field("Player Number").AsInteger()] = {
            rs.Field("Position").AsText(), rs.Field("Passing").AsInteger(), rs.Field("Block").AsInteger(),
            rs.Field("Kick").AsInteger(),  rs.Field("SPEED").AsInteger(),   rs.Field("Catch").AsInteger()};
    return players;
}

// The kind of player each important slot must hold.
struct SlotRule {
    // Compared as a string against the depth-chart table name being checked.
    const char* Chart;
    std::vector<int> Slots;
    std::set<std::string> Positions;
};

// For every team, the roster needs at least 44 players. Each of the eight depth-chart tables must
// hold one row, with columns "1" to "12" naming roster players. A slot can match several rules,
// and every matching rule must hold. Slots that no rule lists may hold any roster player.
TEST(ContentRosters, EveryDepthChartSlotHoldsAFittingPlayerOfTheRoster) {
    const std::set<std::string> ol{"C", "G", "T"}, dl{"DE", "DT"}, db{"CB", "HB", "S"},
        returners{"RB", "WR", "SB", "CB", "HB", "S"};
    const std::vector<SlotRule> rules = {{"Offense", {3}, {"C"}},
                                         {"Offense", {1, 2, 4, 5}, ol},
                                         {"Offense", {7}, {"QB"}},
                                         {"Offense", {6, 9}, {"RB", "FB"}},
                                         {"Offense", {8, 10, 11, 12}, {"WR", "SB", "RB", "FB"}},
                                         {"Defense", {1, 2, 3, 4}, dl},
                                         {"Defense", {5, 6, 7}, {"LB"}},
                                         {"Defense", {8, 9, 10, 11, 12}, db},
                                         {"Punts", {3}, {"C"}},
                                         {"Punts", {7}, {"P"}},
                                         {"Punt Returns", {11, 12}, returners},
                                         {"Kickoffs", {7}, {"K"}},
                                         {"Kickoff Returns", {8, 9, 10, 11, 12}, returners},
                                         {"Field Goals", {3}, {"C"}},
                                         {"Field Goals", {7}, {"K"}},
                                         {"Field Goals", {12}, {"P", "QB"}},
                                         {"Field Goal Returns", {12}, returners},
                                         {"Field Goal Returns", {1, 2, 3, 4}, dl}};
    std::set<std::string> firstNames;
    for (const auto& team : TeamNames()) {
        auto roster = Database::Open(kProgram + "/Teams/" + team + ".ros");
        const auto players = ReadRoster(*roster);
        EXPECT_GE(players.size(), 44u) << team;
        for (const char* chart : {"Offense", "Defense", "Punts", "Punt Returns", "Kickoffs",
                                  "Kickoff Returns", "Field Goals", "Field Goal Returns"}) {
            auto rs = roster->Query(std::string("Select * from [") + chart + "]");
            ASSERT_EQ(rs.RecordCount(), 1u) << team << " " << chart;
            std::set<int64_t> inUnit;
            for (int slot = 1; slot <= 12; ++slot) {
                const int64_t number = rs.Field(std::to_string(slot)).AsInteger();
                // The assertion stops the test on a number that is missing from the roster, so
                // players.at below never throws.
                ASSERT_TRUE(players.count(number)) << team << " " << chart << " slot " << slot;
                // inUnit is reset for each chart, so the same player may appear in different units
                // but only once within a unit.
                EXPECT_TRUE(inUnit.insert(number).second) << team << " " << chart << ": a player twice";
                for (const auto& rule : rules)
                    if (rule.Chart == std::string(chart) &&
                        std::find(rule.Slots.begin(), rule.Slots.end(), slot) != rule.Slots.end())
                        EXPECT_TRUE(rule.Positions.count(players.at(number).Position))
                            << team << " " << chart << " slot " << slot << " holds a "
                            << players.at(number).Position;
            }
        }
        // The game's own roster query finds the centre of the offence.
        auto centre = roster->Query("SELECT Roster.* From Roster, [Offense] WHERE ((Roster.[Player Number])= "
                                    "([Offense].[3]));");
        ASSERT_FALSE(centre.EndOfFile());
        EXPECT_EQ(centre.Field("Position").AsText(), "C");
        // Joins the first name from one query with the last name from another, each taking the
        // first row it returns. More than 5 distinct results across the 9 teams shows the rosters
        // are not copies of one another.
        firstNames.insert(roster->Query("Select [Player FirstName] from [Roster]").Field(size_t{0}).AsText() +
                          roster->Query("Select [Player LastName] from [Roster]").Field(size_t{0}).AsText());
    }
    EXPECT_GT(firstNames.size(), 5u) << "teams have players of their own";
}

// Averages the ratings per position on one team's roster, using a pointer to member to pick the
// field. A position with no players gives 0/0, which is NaN; every comparison with NaN is false,
// so that check fails.
TEST(ContentRosters, RatingsFitThePositions) {
    auto roster = Database::Open(kProgram + "/Teams/Calgary Chinooks.ros");
    std::map<std::string, std::vector<Player>> by;
    for (const auto& [number, p] : ReadRoster(*roster)) by[p.Position].push_back(p);
    auto average = [&](const std::string& pos, int64_t Player::*field) {
        double sum = 0;
        for (const auto& p : by[pos]) sum += static_cast<double>(p.*field);
        return sum / static_cast<double>(by[pos].size());
    };
    EXPECT_GT(average("QB", &Player::Passing), average("T", &Player::Passing) + 30);
    EXPECT_GT(average("G", &Player::Block), average("WR", &Player::Block) + 20);
    EXPECT_GT(average("CB", &Player::Speed), average("DT", &Player::Speed));
    EXPECT_GT(average("WR", &Player::Catch), average("C", &Player::Catch) + 30);
    // Only kickers kick far enough for the game's scale (a quarter of the rating, at least 34).
    EXPECT_GE(average("K", &Player::Kick), 140);
    EXPECT_LT(average("LB", &Player::Kick), 136);
}

// ------------------------------------------------------------------ a rebuild keeps a season

std::string Assetgen() {
    // The tool sits next to the program folder, under its parent's tools/assetgen.
    return kProgram + "/../tools/assetgen/assetgen";
}

// Runs assetgen --content into the folder through the shell, with single-quoted paths and standard
// output thrown away. The std::system status is returned, and the tests require 0.
int RunContent(const fs::path& folder) {
    const std::string command = "'" + Assetgen() + "' --content '" + folder.string() + "' > /dev/null";
    return std::system(command.c_str());
}

TEST(ContentRebuild, ARerunKeepsAPlayedSeasonAndBacksUpOlderContent) {
    // Using the process id keeps the folder apart from other test processes, and removing it first
    // makes the first run build from nothing.
    const fs::path folder = fs::temp_directory_path() / ("content-rebuild-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ASSERT_EQ(RunContent(folder), 0);
    const std::string league = (folder / "99 Torq.lge").string();
    const std::string roster = (folder / "Teams" / "St. John's Whalers.ros").string();
    {
        auto db = Database::Open(league);
        db->Execute(
            "UPDATE [Schedule] SET [HScore] = 24, [VScore] = 17, [Played] = -1 Where [WeekNumber] = 1");
        db->Execute("UPDATE [Teams] SET [W] = 1, [P] = 2 Where [TeamName] = ?", {"St. John's Whalers"});
        // This roster pretends to come from older content.
        auto r = Database::Open(roster);
        // A user_version of 0 makes this roster look like older content, so the rerun should
        // replace it and keep a backup.
        r->Execute("PRAGMA user_version = 0");
        r->Execute("UPDATE [Roster] SET [Player LastName] = 'Oldtimer'");
    }
    ASSERT_EQ(RunContent(folder), 0);
    {
        auto db = Database::Open(league);
        // Only week 1 was marked played, so 4 played rows means every week-1 game kept its result;
        // the rerun did not regenerate the schedule.
        EXPECT_EQ(db->Query("Select * from [Schedule] Where [Played] = -1").RecordCount(), 4u);
        EXPECT_EQ(db->Query("Select [W] from [Teams] Where [TeamName] = ?", {"St. John's Whalers"})
                      .Field(size_t{0})
                      .AsInteger(),
                  1);
        auto r = Database::Open(roster);
        EXPECT_EQ(r->Query("Select * from [Roster] Where [Player LastName] = 'Oldtimer'").RecordCount(), 0u);
    }
    // Teams must hold exactly one .bak file, named after the Whalers roster plus a suffix. It must
    // contain the old roster, with every row's last name still 'Oldtimer'.
    int backups = 0;
    for (const auto& e : fs::directory_iterator(folder / "Teams")) {
        const std::string name = e.path().filename().string();
        if (name.size() > 4 && name.substr(name.size() - 4) == ".bak") {
            ++backups;
            EXPECT_EQ(name.rfind("St. John's Whalers.ros.", 0), 0u) << name;
            auto old = Database::Open(e.path().string());
            EXPECT_EQ(old->Query("Select * from [Roster] Where [Player LastName] = 'Oldtimer'").RecordCount(),
                      old->Query("Select * from [Roster]").RecordCount());
        }
    }
    EXPECT_EQ(backups, 1);
    // No .bak file at the top level shows the league database was kept rather than rebuilt.
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_NE(e.path().extension(), ".bak") << "the league itself was kept";
    fs::remove_all(folder);
}

TEST(ContentRebuild, CheckPassesOnTheProgramFolder) {
    // --check must exit with status 0 on the real program folder.
    const std::string command = "'" + Assetgen() + "' --check '" + kProgram + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace
