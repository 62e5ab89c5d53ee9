// The player's copy of a league: made from the shipped content the first time, reused after,
// and brought up to a newer game's content without losing the season or overwriting anything
// without a dated backup.
#include "game/core/PlayerCopy.h"
#include "platform/Database.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using torq::PlayerCopyReport;
using torq::UpdatePlayerCopy;

constexpr const char* kDate = "2027-03-04";

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Removing the file first means each call starts from an empty database; user_version is stamped
// last, and it is the value the tests later compare through StoredContentVersion.
void MakeDatabase(const fs::path& path, int version, const std::vector<std::string>& statements) {
    fs::create_directories(path.parent_path());
    fs::remove(path);
    auto db = platform::Database::Create(path.string());
    for (const std::string& sql : statements) db->Execute(sql);
    db->Execute("PRAGMA user_version = " + std::to_string(version));
}

// A league naming each team's roster ("<team>.ros" in Teams) and playbook ("Teams\<team>.pbk").
void MakeLeague(const fs::path& folder, int version, const std::vector<std::string>& teams) {
    // Team names are spliced into the SQL unescaped, so they must contain no apostrophe; the
    // playbook path is stored with a single backslash, which TeamFilePath later has to resolve.
    std::vector<std::string> sql = {
        "CREATE TABLE [Teams] ([TeamName] TEXT, [RosterDataFile] TEXT, [PlayBookFile] TEXT, [W] INTEGER)",
        "CREATE TABLE [League] ([CurrentWeekOfSchedule] INTEGER)", "INSERT INTO [League] VALUES (1)"};
    for (const std::string& t : teams)
        sql.push_back("INSERT INTO [Teams] VALUES ('" + t + "', '" + t + ".ros', 'Teams\\" + t + ".pbk', 0)");
    // The file name always matches the league name that Update passes, so the fixture's league is
    // the one found.
    MakeDatabase(folder / "Test League.lge", version, sql);
}

// A roster or playbook whose one row says which content it is.
void MakeTeamFile(const fs::path& path, int version, const std::string& mark) {
    MakeDatabase(path, version, {"CREATE TABLE [Mark] ([Text] TEXT)"});
    // The database is reopened after its version is stamped, and the mark is bound as a parameter
    // rather than spliced into the SQL.
    platform::Database::Open(path.string())->Execute("INSERT INTO [Mark] VALUES (?)", {mark});
}

// Reads the text of the first row of Mark, which tells whose content and which version a file
// holds.
std::string Mark(const fs::path& path) {
    return platform::Database::Open(path.string())
        ->Query("SELECT [Text] FROM [Mark]")
        .Field(size_t{0})
        .AsText();
}

int64_t Number(const fs::path& league, const std::string& sql) {
    return platform::Database::Open(league.string())->Query(sql).Field(size_t{0}).AsInteger();
}

std::vector<std::string> Sorted(std::vector<std::string> list) {
    std::sort(list.begin(), list.end());
    return list;
}

// Each test works under its own root, named by process id and test name, so concurrent runs do not
// share files; the root is wiped before and after.
class PlayerCopy : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("torq-player-copy-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        shipped_ = root_ / "shipped";
        player_ = root_ / "player";
        fs::create_directories(player_);
    }
    void TearDown() override {
        // The program and save folders are reset so a later test does not resolve paths against
        // this test's deleted folders.
        platform::SetProgramFolder("");
        platform::SetSaveFolder("");
        fs::remove_all(root_);
    }
    // Shipped content of the given versions for the teams, each file marked "<team> v<version>".
    void Ship(int leagueVersion, int rosterVersion, int playbookVersion,
              const std::vector<std::string>& teams) {
        MakeLeague(shipped_, leagueVersion, teams);
        for (const std::string& t : teams) {
            MakeTeamFile(shipped_ / "Teams" / (t + ".ros"), rosterVersion,
                         t + " roster v" + std::to_string(rosterVersion));
            MakeTeamFile(shipped_ / "Teams" / (t + ".pbk"), playbookVersion,
                         t + " playbook v" + std::to_string(playbookVersion));
        }
    }
    PlayerCopyReport Update() {
        // Every call uses the same league name and kDate, so repeated updates within a test count
        // as the same day.
        return UpdatePlayerCopy(shipped_.string(), player_.string(), "Test League", kDate);
    }
    fs::path League() const { return player_ / "Test League.lge"; }

    fs::path root_, shipped_, player_;
};

TEST_F(PlayerCopy, FirstUseCopiesTheLeagueAndItsTeamsFilesAsWritableFiles) {
    Ship(2, 1, 1, {"Alpha", "Beta"});
    // Installed content is read-only; the copies must not inherit that.
    for (const auto& entry : fs::recursive_directory_iterator(shipped_))
        if (entry.is_regular_file())
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read);
    const std::string shippedLeague = Bytes(shipped_ / "Test League.lge");

    const PlayerCopyReport report = Update();
    EXPECT_EQ(Sorted(report.Added), Sorted({"Test League.lge", "Teams/Alpha.ros", "Teams/Alpha.pbk",
                                            "Teams/Beta.ros", "Teams/Beta.pbk"}));
    EXPECT_TRUE(report.Replaced.empty());
    // Google Test builds the streamed message only when the expectation fails, so front() is
    // reached only when Errors is not empty.
    EXPECT_TRUE(report.Errors.empty()) << report.Errors.front();
    EXPECT_EQ(Bytes(League()), shippedLeague);
    EXPECT_EQ(Mark(player_ / "Teams" / "Beta.pbk"), "Beta playbook v1");
    for (const auto& entry : fs::recursive_directory_iterator(player_))
        if (entry.is_regular_file())
            EXPECT_NE(entry.status().permissions() & fs::perms::owner_write, fs::perms::none) << entry.path();
    // Writing to the copy and then finding the shipped bytes unchanged shows the copy is a
    // separate file rather than a link.
    platform::Database::Open(League().string())->Execute("UPDATE [League] SET [CurrentWeekOfSchedule] = 2");
    EXPECT_EQ(Bytes(shipped_ / "Test League.lge"), shippedLeague);
}

TEST_F(PlayerCopy, LaterUsesKeepThePlayersSeason) {
    Ship(2, 1, 1, {"Alpha", "Beta"});
    Update();
    platform::Database::Open(League().string())
        ->Execute("UPDATE [Teams] SET [W] = 3 WHERE [TeamName] = 'Alpha'");
    // Only the missing file comes back; the league, which still exists, is not copied again over
    // the player's wins.
    fs::remove(player_ / "Teams" / "Beta.ros"); // a file lost since is copied again

    const PlayerCopyReport report = Update();
    EXPECT_EQ(report.Added, std::vector<std::string>{"Teams/Beta.ros"});
    EXPECT_TRUE(report.Replaced.empty());
    EXPECT_TRUE(report.Backups.empty());
    EXPECT_EQ(Number(League(), "SELECT [W] FROM [Teams] WHERE [TeamName] = 'Alpha'"), 3);
}

TEST_F(PlayerCopy, NewerContentIsAddedBesideTheSeasonAndReplacesOnlyOlderPlaybooksWithABackup) {
    Ship(2, 1, 1, {"Alpha", "Beta"});
    Update();
    auto season = platform::Database::Open(League().string());
    season->Execute("UPDATE [Teams] SET [W] = 5 WHERE [TeamName] = 'Beta'");
    season->Execute("UPDATE [League] SET [CurrentWeekOfSchedule] = 7");
    // The connection is closed before the update so the league file is not held open while it is
    // examined.
    season.reset();
    const std::string oldPlaybook = Bytes(player_ / "Teams" / "Alpha.pbk");

    // The newer game: a third team, newer rosters and playbooks.
    fs::remove_all(shipped_);
    // League version 3, rosters 2, playbooks 2: the expectations below show that only playbooks
    // replace older copies, while the league and the existing rosters are kept.
    Ship(3, 2, 2, {"Alpha", "Beta", "Gamma"});
    const PlayerCopyReport report = Update();

    EXPECT_TRUE(report.Errors.empty()) << report.Errors.front();
    EXPECT_EQ(Sorted(report.Added), Sorted({"Teams/Gamma.ros", "Teams/Gamma.pbk"}));
    EXPECT_EQ(Sorted(report.Replaced), Sorted({"Teams/Alpha.pbk", "Teams/Beta.pbk"}));
    // The season is as the player left it, league and rosters alike.
    EXPECT_EQ(Number(League(), "SELECT [CurrentWeekOfSchedule] FROM [League]"), 7);
    EXPECT_EQ(Number(League(), "SELECT [W] FROM [Teams] WHERE [TeamName] = 'Beta'"), 5);
    // Still two teams: Gamma's files are added, but the kept league does not gain its row.
    EXPECT_EQ(Number(League(), "SELECT count(*) FROM [Teams]"), 2);
    // The stored version stays at 2 although version 3 was shipped, because the player's league
    // was not replaced.
    EXPECT_EQ(torq::StoredContentVersion(League().string()), 2);
    EXPECT_EQ(Mark(player_ / "Teams" / "Alpha.ros"), "Alpha roster v1");
    EXPECT_EQ(Mark(player_ / "Teams" / "Gamma.ros"), "Gamma roster v2");
    EXPECT_EQ(Mark(player_ / "Teams" / "Alpha.pbk"), "Alpha playbook v2");
    // Each replaced playbook is kept, dated, byte for byte.
    const fs::path backup = player_ / "Teams" / (std::string("Alpha.pbk.") + kDate + ".bak");
    // One backup for each replaced playbook, Alpha's and Beta's.
    ASSERT_EQ(report.Backups.size(), 2u);
    EXPECT_TRUE(std::find(report.Backups.begin(), report.Backups.end(), backup.string()) !=
                report.Backups.end());
    EXPECT_EQ(Bytes(backup), oldPlaybook);

    // Run again: everything is current, nothing more moves.
    const PlayerCopyReport again = Update();
    EXPECT_TRUE(again.Added.empty() && again.Replaced.empty() && again.Backups.empty());
}

TEST_F(PlayerCopy, AFileIsReplacedOnlyWhenItMustBeAndNeverWithoutABackup) {
    Ship(2, 1, 1, {"Alpha"});
    Update();
    // The cases run in order on one player copy, so each starts from what the previous case left.
    struct Case {
        const char* name;
        const char* file;
        const char* playerBytes; // nullptr: a database of playerVersion
        int playerVersion;
        bool replaced;
    } cases[] = {
        {"damaged roster", "Teams/Alpha.ros", "not a database", 0, true},
        {"empty league file", "Test League.lge", "", 0, true},
        {"playbook newer than shipped", "Teams/Alpha.pbk", nullptr, 5, false},
        {"roster newer than shipped", "Teams/Alpha.ros", nullptr, 5, false},
        {"damaged roster on the same day again", "Teams/Alpha.ros", "broken again", 0, true},
    };
    int backupsOfRoster = 0;
    for (const Case& c : cases) {
        const fs::path file = player_ / c.file;
        if (c.playerBytes) {
            fs::remove(file);
            // The empty-bytes case leaves a zero-length file, which counts as damaged just as
            // unreadable bytes do.
            std::ofstream(file, std::ios::binary) << c.playerBytes;
        } else {
            MakeTeamFile(file, c.playerVersion, "the player's own");
        }
        // Captured before the update so the backup can be compared byte for byte with what the
        // player had.
        const std::string before = Bytes(file);
        const PlayerCopyReport report = Update();
        EXPECT_TRUE(report.Errors.empty()) << c.name;
        // A database with a version above the shipped one is the player's own and must come
        // through untouched, with no backup.
        if (!c.replaced) {
            EXPECT_TRUE(report.Replaced.empty() && report.Backups.empty()) << c.name;
            EXPECT_EQ(Bytes(file), before) << c.name;
            continue;
        }
        ASSERT_EQ(report.Backups.size(), 1u) << c.name;
        EXPECT_EQ(Bytes(report.Backups[0]), before) << c.name;
        // The replacement carries the shipped file's version, showing the shipped content was
        // copied in.
        EXPECT_EQ(torq::StoredContentVersion(file.string()),
                  torq::StoredContentVersion((shipped_ / c.file).string()))
            << c.name;
        if (std::string(c.file) == "Teams/Alpha.ros") {
            // A second backup of the same file on the same day gets a number, not the first's name.
            const std::string expected = file.string() + "." + kDate + (backupsOfRoster ? "-2" : "") + ".bak";
            EXPECT_EQ(report.Backups[0], expected) << c.name;
            ++backupsOfRoster;
        }
    }
}

TEST_F(PlayerCopy, ALeagueOfThePlayersOwnIsLeftAlone) {
    Ship(2, 1, 1, {"Alpha"});
    // The player's league has version 0 and a team not in the shipped content, made by hand beside
    // it.
    MakeLeague(player_, 0, {"Alpha", "Homegrown"});
    MakeTeamFile(player_ / "Teams" / "Homegrown.ros", 0, "made by the player");
    // "Other" is not among the shipped leagues, so nothing is copied, and the player's existing
    // league and team files are not examined.
    const PlayerCopyReport report = UpdatePlayerCopy(shipped_.string(), player_.string(), "Other", kDate);
    EXPECT_TRUE(report.Added.empty() && report.Replaced.empty() && report.Errors.empty());
    EXPECT_FALSE(fs::exists(player_ / "Other.lge"));
}

TEST_F(PlayerCopy, TheGameOpensThePlayersCopyWhenItSavesOutsideTheProgramFolder) {
    Ship(2, 1, 1, {"Alpha"});
    // The save folder is still empty here, so the game saves in the program folder and no copy is
    // needed.
    platform::SetProgramFolder(shipped_.string());
    // Saving in the program folder (a writable build tree): the league is opened in place.
    EXPECT_EQ(torq::LeagueFilePath("Test League"), (shipped_ / "Test League.lge").string());
    EXPECT_FALSE(fs::exists(League()));

    platform::SetSaveFolder(player_.string());
    // Once a separate save folder is set, asking for the league path creates the player's copy,
    // which is why Alpha's playbook is already present on the next line.
    EXPECT_EQ(torq::LeagueFilePath("Test League"), League().string());
    EXPECT_EQ(Mark(player_ / "Teams" / "Alpha.pbk"), "Alpha playbook v1");
    EXPECT_EQ(torq::TeamFilePath("Teams\\Alpha.pbk"), (player_ / "Teams" / "Alpha.pbk").string());
    // A team file the copy lacks is read from the program folder.
    MakeTeamFile(shipped_ / "Teams" / "Loose.ros", 1, "loose");
    // The lower-case, backslashed name still resolves to the program folder's file with its own
    // casing, because the copy has no such file.
    EXPECT_EQ(torq::TeamFilePath("teams\\loose.ros"), (shipped_ / "Teams" / "Loose.ros").string());
}

} // namespace
