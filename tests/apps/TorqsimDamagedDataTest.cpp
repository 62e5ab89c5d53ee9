// Matches that must end whatever the data: a down whose play files are cut to nothing is
// whistled dead and the match goes on to its final score; a match that outlasts --time-limit
// is abandoned with its own exit code and message and writes nothing, as a league game run in
// a child torqsim would be.
#include "game/league/LeagueMatchProcess.h"
#include "platform/Database.h"
#include "platform/Process.h"
#include "support/ScratchProgramFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path ProgramDir = TORQ_PROGRAM_DIR;
const std::string Sim = (ProgramDir / "torqsim").string();

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs torqsim with its standard error going to errFile; returns the exit code.
int RunSimCapturingErrors(const std::vector<std::string>& args, const fs::path& errFile, std::string* out) {
    std::vector<std::string> shell = {"-c", "err=$1; shift; exec \"$0\" \"$@\" 2>\"$err\"", Sim,
                                      errFile.string()};
    shell.insert(shell.end(), args.begin(), args.end());
    return platform::RunProgram("/bin/sh", shell, out);
}

// Replaces the linked folder of the scratch program folder with a copy that the test may damage.
fs::path OwnCopy(const torq::testing::ScratchProgramFolder& folder, const char* name) {
    const fs::path copy = folder.Home() / name;
    fs::remove(copy);
    fs::copy(ProgramDir / name, copy, fs::copy_options::recursive);
    return copy;
}

int64_t Number(const torq::testing::ScratchProgramFolder& folder, const std::string& sql) {
    return platform::Database::Open(folder.League().string())->Query(sql).Field(size_t{0}).AsInteger();
}

// Nothing of the league has changed: no game played, no team's record, the same week.
void ExpectLeagueUntouched(const torq::testing::ScratchProgramFolder& folder) {
    EXPECT_EQ(Number(folder, "SELECT count(*) FROM [Schedule] WHERE [Played] <> 0"), 0);
    EXPECT_EQ(Number(folder, "SELECT sum([W] + [L] + [T]) FROM [Teams]"), 0);
    EXPECT_EQ(Number(folder, "SELECT [CurrentWeekOfSchedule] FROM [League]"), 1);
}

TEST(TorqsimDamagedData, TheSmallestCaseOfTwoEmptyPlayFilesEndsWithTheRefusalLogged) {
    if (!fs::exists(ProgramDir / "Plays" / "I Sweep Right.ply")) GTEST_SKIP() << "no plays in " << ProgramDir;
    torq::testing::ScratchProgramFolder folder("two-empty-plays");
    folder.UseAsHome();
    const fs::path plays = OwnCopy(folder, "Plays");
    for (const char* file : {"I Sweep Right.ply", "Base Man Under.ply"}) fs::resize_file(plays / file, 0);
    std::string out;
    const int code =
        RunSimCapturingErrors({"match", "--home", "Calgary Chinooks", "--visitors", "St. John's Whalers",
                               "--seed", "5", "--quarter-minutes", "1", "--json", "--time-limit", "60"},
                              folder.Root() / "errors.txt", &out);
    ASSERT_EQ(code, 0) << ReadFile(folder.Root() / "errors.txt");
    EXPECT_TRUE(torq::league::ReadMatchReport(out).Played) << out;
    const std::string log = ReadFile(folder.Home() / "LogFile.txt");
    // The file the match met is named once, with its fault, however often it is called; the
    // play that stood in for it ended every down by itself.
    const std::string line = "The play file \"I Sweep Right.ply\" was refused (the file holds 0 bytes";
    const size_t at = log.find(line);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
    EXPECT_EQ(log.find("whistled dead"), std::string::npos) << log;
}

// A team without players, or whose playbook is gone or damaged, does not play: not in a match
// of its own and not as a league game, and nothing reaches the league.
TEST(TorqsimDamagedData, ATeamWhoseRosterOrPlaybookCannotBeUsedIsRefusedWritingNothing) {
    if (!fs::exists(ProgramDir / "99 Torq.lge")) GTEST_SKIP() << "no league in " << ProgramDir;
    const std::string roster = "Roster for 'Calgary Chinooks' not found, or it is incomplete or corrupt.";
    const std::string playbook = "Playbook for 'Calgary Chinooks' not found, or it is incomplete or corrupt.";
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const fs::path&)> damage;
        const std::string& message;
    };
    auto sql = [](const char* statement) {
        return [statement](const fs::path& file) {
            platform::Database::Open(file.string())->Execute(statement);
        };
    };
    auto garbage = [](const fs::path& file) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(100);
        f << std::string(300, '\x5a');
    };
    const Case cases[] = {
        {"empty roster file", "Calgary Chinooks.ros", [](const fs::path& f) { fs::resize_file(f, 0); },
         roster},
        {"roster table emptied", "Calgary Chinooks.ros", sql("DELETE FROM [Roster]"), roster},
        {"roster table gone", "Calgary Chinooks.ros", sql("DROP TABLE [Roster]"), roster},
        {"damaged roster", "Calgary Chinooks.ros", garbage, roster},
        {"deleted playbook", "Calgary Chinooks.pbk", [](const fs::path& f) { fs::remove(f); }, playbook},
        {"empty playbook file", "Calgary Chinooks.pbk", [](const fs::path& f) { fs::resize_file(f, 0); },
         playbook},
        {"playbook emptied", "Calgary Chinooks.pbk", sql("DELETE FROM [Main]"), playbook},
        {"no defence plays", "Calgary Chinooks.pbk", sql("DELETE FROM [Main] WHERE [PlayCategory] <> 0"),
         playbook},
        {"damaged playbook", "Calgary Chinooks.pbk", garbage, playbook},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        torq::testing::ScratchProgramFolder folder("team-files");
        folder.UseAsHome();
        c.damage(OwnCopy(folder, "Teams") / c.file);
        for (bool leagueGame : {false, true}) {
            std::vector<std::string> args = {
                "match",  "--home", "Calgary Chinooks",  "--visitors", "St. John's Whalers",
                "--seed", "3",      "--quarter-minutes", "1",          "--json"};
            if (leagueGame) args.insert(args.end(), {"--league-week", "1"});
            std::string out;
            EXPECT_EQ(RunSimCapturingErrors(args, folder.Root() / "errors.txt", &out), 1);
            EXPECT_EQ(ReadFile(folder.Root() / "errors.txt"), "torqsim: " + c.message + "\n");
            EXPECT_EQ(out, "");
        }
        // The league's own simulated game and the season's children refuse it in the same words.
        const torq::league::LeagueMatchResult simulated =
            torq::league::RunLeagueMatchProcess("99 Torq", 1, "Calgary Chinooks", "St. John's Whalers", 3);
        EXPECT_FALSE(simulated.Played);
        EXPECT_EQ(simulated.Error, c.message);
        ExpectLeagueUntouched(folder);
    }
}

// The field's size is the game's own: a damaged field picture, or one of another size, is refused
// (the match is drawn on plain grass) and the match is the same as on the real picture.
TEST(TorqsimDamagedData, AFieldPictureOfAnotherSizeIsRefusedAndChangesNothing) {
    if (!fs::exists(ProgramDir / "TurfField.bmp")) GTEST_SKIP() << "no field pictures in " << ProgramDir;
    const std::vector<std::string> match = {
        "match",  "--home", "Calgary Chinooks",  "--visitors", "St. John's Whalers",
        "--seed", "5",      "--quarter-minutes", "1",          "--json"};
    std::string sound;
    {
        torq::testing::ScratchProgramFolder folder("field-sound");
        folder.UseAsHome();
        ASSERT_EQ(platform::RunProgram(Sim, match, &sound), 0);
    }
    // The picture the home side's stadium plays on, as the report names it.
    const std::string key = "\"field\": \"";
    const size_t at = sound.find(key);
    ASSERT_NE(at, std::string::npos) << sound;
    const std::string field =
        sound.substr(at + key.size(), sound.find('"', at + key.size()) - at - key.size());
    ASSERT_TRUE(fs::exists(ProgramDir / field)) << field;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        const char* fault;
    };
    auto header = [](int at, uint32_t value) {
        return [at, value](const fs::path& file) {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(at);
            for (int i = 0; i < 4; ++i) f.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
    };
    const Case cases[] = {
        {"taller", header(22, 5000), "not a picture of 1725 x 3105"},
        {"narrower", header(18, 900), "not a picture of 1725 x 3105"},
        {"cut short", [](const fs::path& f) { fs::resize_file(f, 4000); }, "ends inside the pixel rows"},
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }, "not a picture of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        torq::testing::ScratchProgramFolder folder("field-damaged");
        folder.UseAsHome();
        const fs::path picture = folder.Home() / field;
        fs::remove(picture);
        fs::copy_file(ProgramDir / field, picture);
        c.damage(picture);
        std::vector<std::string> drawn = match;
        const fs::path frames = folder.Root() / "frames";
        fs::create_directories(frames);
        drawn.insert(drawn.end(), {"--frames", frames.string(), "--every", "1500"});
        std::string out;
        ASSERT_EQ(platform::RunProgram(Sim, drawn, &out), 0);
        EXPECT_EQ(out, sound);
        EXPECT_TRUE(fs::exists(frames / "frame001500.png"));
        const std::string log = ReadFile(folder.Home() / "LogFile.txt");
        EXPECT_NE(log.find("The field picture " + field + " was refused ("), std::string::npos) << log;
        EXPECT_NE(log.find(c.fault), std::string::npos) << log;
    }
}

// A league file that cannot be written is found out before the match: nothing is played, so no
// played match is lost. File permissions do not stop the superuser, so then torqsim runs as
// nobody.
TEST(TorqsimDamagedData, AReadOnlyLeagueIsRefusedBeforeTheMatch) {
    if (!fs::exists(ProgramDir / "99 Torq.lge")) GTEST_SKIP() << "no league in " << ProgramDir;
    torq::testing::ScratchProgramFolder folder("read-only-league");
    folder.UseAsHome();
    fs::permissions(folder.League(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::vector<std::string> prefix;
    if (::geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv";
        prefix = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", Sim};
    } else {
        prefix = {Sim};
    }
    const std::string refusal =
        "The league file \"99 Torq.lge\" cannot be written (read-only file), so the game was not played.";
    auto run = [&](std::vector<std::string> args, std::string* out) {
        args.insert(args.begin(), prefix.begin() + 1, prefix.end());
        std::vector<std::string> shell = {"-c", "err=$1; shift; exec \"$0\" \"$@\" 2>\"$err\"",
                                          prefix.front(), (folder.Root() / "errors.txt").string()};
        shell.insert(shell.end(), args.begin(), args.end());
        return platform::RunProgram("/bin/sh", shell, out);
    };
    fs::permissions(folder.Root(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    // The folder itself stays writable for whoever runs torqsim: only the league file is
    // read-only (a read-only program folder sends the game's writes to the player's own copy).
    fs::permissions(folder.Home(), fs::perms::others_all, fs::perm_options::add);

    std::string out;
    EXPECT_EQ(run({"match", "--home", "Calgary Chinooks", "--visitors", "St. John's Whalers", "--league-week",
                   "1", "--seed", "2", "--quarter-minutes", "1", "--json"},
                  &out),
              1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(ReadFile(folder.Root() / "errors.txt"), "torqsim: " + refusal + "\n");
    // The season's games are refused before any child plays them.
    EXPECT_EQ(run({"season", "--week", "--seed", "2"}, &out), 1);
    EXPECT_NE(out.find("not played: "), std::string::npos) << out;
    EXPECT_NE(out.find(refusal), std::string::npos) << out;
    EXPECT_EQ(out.find("week 1: "), std::string::npos) << "no game played: " << out;
    ExpectLeagueUntouched(folder);
}

// A few copies whose play files and roster ratings are damaged at random (a fixed seed each):
// every match still ends by itself with a whole report.
TEST(TorqsimDamagedData, MatchesOnRandomlyDamagedCopiesEndNormally) {
    if (!fs::exists(ProgramDir / "Plays" / "I Sweep Right.ply")) GTEST_SKIP() << "no plays in " << ProgramDir;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto below = [&rng](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
        torq::testing::ScratchProgramFolder folder("random-damage");
        folder.UseAsHome();
        const fs::path plays = OwnCopy(folder, "Plays");
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(plays))
            if (entry.path().extension() == ".ply" || entry.path().extension() == ".sfm")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (int n = 0; n < 12; ++n) {
            const fs::path& file = files[below(files.size())];
            std::string bytes = ReadBytes(file);
            if (rng() % 3 == 0) {
                bytes.resize(below(bytes.size() + 1)); // cut anywhere
            } else if (!bytes.empty()) {
                // Random bytes over the record at the end: codes, routes and spots.
                for (int k = 0; k < 8; ++k)
                    bytes[bytes.size() - 1 - below(std::min<size_t>(bytes.size(), 160))] =
                        static_cast<char>(rng());
            }
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        }
        const fs::path roster = OwnCopy(folder, "Teams") / "Calgary Chinooks.ros";
        platform::Database::Open(roster.string())
            ->Execute(
                "UPDATE [Roster] SET [SPEED] = 131072, [Strength] = NULL, [Kick] = 1e300, [Catch] = 'sure' "
                "WHERE [Player Number] % 3 = ?",
                {static_cast<int64_t>(seed % 3)});
        std::string out;
        const int code = RunSimCapturingErrors({"match", "--home", "Calgary Chinooks", "--visitors",
                                                "St. John's Whalers", "--seed", std::to_string(seed),
                                                "--quarter-minutes", "1", "--json", "--time-limit", "60"},
                                               folder.Root() / "errors.txt", &out);
        ASSERT_EQ(code, 0) << ReadFile(folder.Root() / "errors.txt");
        const torq::league::LeagueMatchResult report = torq::league::ReadMatchReport(out);
        EXPECT_TRUE(report.Played) << out;
        for (const torq::league::MatchSide* side : {&report.Home, &report.Visitors})
            EXPECT_GE(side->Score, 6 * side->Touchdowns + 3 * side->FieldGoals + side->Singles) << out;
        EXPECT_NE(ReadFile(folder.Home() / "LogFile.txt").find("holds values out of range"),
                  std::string::npos);
    }
}

TEST(TorqsimDamagedData, DownsWithEmptyPlayFilesAreWhistledDeadAndTheMatchEnds) {
    if (!fs::exists(ProgramDir / "Plays" / "I Sweep Right.ply")) GTEST_SKIP() << "no plays in " << ProgramDir;
    torq::testing::ScratchProgramFolder folder("damaged-plays");
    folder.UseAsHome();
    // The plays are copied (the rest stays linked) and every play file of both sides is cut to
    // nothing: with no play on either side a down never ends by itself.
    const fs::path plays = folder.Home() / "Plays";
    fs::remove(plays);
    fs::copy(ProgramDir / "Plays", plays, fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(plays))
        if (entry.path().extension() == ".ply") fs::resize_file(entry.path(), 0);

    // Nobody scores without plays: a level match ends in a tie at once under "End in Tie",
    // and after its last allowed overtime period under the default further periods. The time
    // limit turns a down that still never ends into a failure, not a hang.
    for (const char* tieRule : {"2", "0"}) {
        SCOPED_TRACE(tieRule);
        std::string out;
        const int code = RunSimCapturingErrors({"match", "--home", "Calgary Chinooks", "--visitors",
                                                "St. John's Whalers", "--seed", "5", "--quarter-minutes", "1",
                                                "--tie-resolution", tieRule, "--json", "--time-limit", "60"},
                                               folder.Root() / "errors.txt", &out);
        ASSERT_EQ(code, 0) << ReadFile(folder.Root() / "errors.txt");
        const torq::league::LeagueMatchResult report = torq::league::ReadMatchReport(out);
        EXPECT_TRUE(report.Played) << report.Error << "\n" << out;
        EXPECT_EQ(report.Home.Name, "Calgary Chinooks");
        const std::string log = ReadFile(folder.Home() / "LogFile.txt");
        EXPECT_NE(log.find("without ending"), std::string::npos) << log;
        EXPECT_NE(log.find("whistled dead"), std::string::npos) << log;
        if (std::string(tieRule) == "0" && report.Home.Score == report.Visitors.Score)
            EXPECT_NE(log.find("overtime periods: the match ends in a tie"), std::string::npos);
    }
}

TEST(TorqsimDamagedData, ALeagueGamePastItsTimeLimitIsAbandonedWithItsOwnCodeWritingNothing) {
    if (!fs::exists(ProgramDir / "99 Torq.lge")) GTEST_SKIP() << "no league in " << ProgramDir;
    torq::testing::ScratchProgramFolder folder("time-limit");
    folder.UseAsHome();
    // The league game of week 1 as the league runs it, with its time limit in its arguments.
    std::vector<std::string> args =
        torq::league::LeagueMatchArguments("99 Torq", 1, "Calgary Chinooks", "St. John's Whalers", 7);
    auto limit = std::find(args.begin(), args.end(), "--time-limit");
    ASSERT_NE(limit, args.end());
    ASSERT_NE(limit + 1, args.end());
    EXPECT_EQ(*(limit + 1), std::to_string(torq::league::kMatchTimeLimitSeconds));
    // One second, and a match that cannot end in it: fifteen-minute quarters with every frame
    // drawn and saved as a picture take minutes.
    *(limit + 1) = "1";
    const fs::path frames = folder.Root() / "frames";
    fs::create_directories(frames);
    args.insert(args.end(), {"--quarter-minutes", "15", "--frames", frames.string(), "--every", "1"});
    const fs::path record = folder.Root() / "plays.jsonl";
    args.push_back("--plays");
    args.push_back(record.string());

    std::string out;
    const int code = RunSimCapturingErrors(args, folder.Root() / "errors.txt", &out);
    EXPECT_EQ(code, torq::league::kMatchAbandonedExitCode);
    EXPECT_EQ(ReadFile(folder.Root() / "errors.txt"),
              "torqsim: the match did not end within 1 seconds and was abandoned; nothing was written.\n");
    EXPECT_EQ(out, "") << "no report";
    EXPECT_FALSE(fs::exists(record)) << "no record of the downs";
    auto league = platform::Database::Open(folder.League().string());
    EXPECT_EQ(
        league->Query("SELECT count(*) FROM [Schedule] WHERE [Played] <> 0").Field(size_t{0}).AsInteger(), 0);
    EXPECT_EQ(league->Query("SELECT sum([W] + [L] + [T]) FROM [Teams]").Field(size_t{0}).AsInteger(), 0);
    EXPECT_EQ(league->Query("SELECT [CurrentWeekOfSchedule] FROM [League]").Field(size_t{0}).AsInteger(), 1);
}

} // namespace
