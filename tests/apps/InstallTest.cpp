// The installed game: `cmake --install` into a temporary prefix, the tree made read-only, and
// the installed torqsim playing a league week. The result lands in the player's own folder
// (XDG_DATA_HOME) while every installed file stays as it was. The desktop entry and the
// metainfo file pass the desktop's own validators where those are installed.
#include "platform/Database.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
// The application id that names the installed icons, the desktop entry and the metainfo file
// checked below, each with its own extension added.
const char* const kAppId = "ca.torqzerizodu.TorqZerizodu";

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string rather
// than an error.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only used to compare a tree before and after a run, so the sums just need to differ when bytes
// change.
uint64_t Checksum(const std::string& bytes) {
    uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Keys are paths relative to the tree, so two snapshots of the same prefix compare with ==, and
// std::map's sorted keys make the order of iteration irrelevant. A file added or removed shows as
// a difference too. Directories are not listed.
std::map<std::string, uint64_t> ChecksumsOf(const fs::path& tree) {
    std::map<std::string, uint64_t> sums;
    for (const auto& entry : fs::recursive_directory_iterator(tree))
        if (entry.is_regular_file())
            sums[fs::relative(entry.path(), tree).string()] = Checksum(Bytes(entry.path()));
    return sums;
}

// Strips the write bits for owner, group and others, so any attempt by the installed program to
// write there fails. Symlinks are skipped because setting permissions through one would change its
// target instead. No error_code is passed, so a failure throws and fails the test.
void MakeReadOnly(const fs::path& tree) {
    const auto readOnly = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const auto& entry : fs::recursive_directory_iterator(tree))
        if (!entry.is_symlink()) fs::permissions(entry.path(), readOnly, fs::perm_options::remove);
    fs::permissions(tree, readOnly, fs::perm_options::remove);
}

// Undoes MakeReadOnly so remove_all can delete the tree. The root gets owner_all first so it can
// be walked. Errors are collected and ignored, so cleanup never throws, even on a tree that was
// never made read-only.
void MakeWritable(const fs::path& tree) {
    std::error_code ignored;
    fs::permissions(tree, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(tree, ignored))
        if (!entry.is_symlink())
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& path) {
    const std::string b = Bytes(path);
    // Needs the 8-byte signature plus the IHDR chunk, 24 bytes in all. Bytes 1 to 3 of a PNG
    // signature spell "PNG". Anything else yields {0, 0}, which fails the size comparison.
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
    // Reads four bytes as a big-endian number. For example, bytes 00 00 01 00 give 256.
    auto be = [&](size_t at) {
        return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
               (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
    };
    // In IHDR, the width is at offset 16 and the height at offset 20.
    return {be(16), be(20)};
}

// Sets an environment variable for the test's length, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is saved before it changes, so the destructor can restore it. A null value
        // unsets the variable for the test's length.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The prefix is installed once per suite and shared by every test. The pid keeps parallel
        // runs apart.
        root_ = fs::temp_directory_path() / ("torq-install-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        prefix_ = root_ / "prefix";
        installOutput_.clear();
        // The install's result is stored rather than asserted here; SetUp fails each test with the
        // install output instead.
        installCode_ = platform::RunProgram(
            TORQ_CMAKE_COMMAND, {"--install", TORQ_BUILD_DIR, "--prefix", prefix_.string()}, &installOutput_);
    }
    static void TearDownTestSuite() {
        // Write access comes back first, because a test that stopped early leaves the prefix
        // read-only and remove_all would then fail.
        MakeWritable(root_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void SetUp() override { ASSERT_EQ(installCode_, 0) << installOutput_; }
    static fs::path Content() { return prefix_ / "share" / "torq-zerizodu"; }

    static inline fs::path root_, prefix_;
    static inline int installCode_ = -1;
    static inline std::string installOutput_;
};

TEST_F(Installed, PutsProgramsContentAndDesktopFilesUnderThePrefix) {
    for (const char* program : {"torqfootball", "torqsim"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix_ / "bin" / program)) << program;
        EXPECT_FALSE(fs::exists(Content() / program)) << program << " belongs in bin";
    }
    for (const char* file : {"Palette.pal", "99 Torq.lge", "Plays"})
        EXPECT_TRUE(fs::exists(Content() / file)) << file;
    // The league as shipped: week 1, nothing played, whatever the build tree's own league holds.
    auto league = platform::Database::Open((Content() / "99 Torq.lge").string());
    // The query checks the installed league file itself, not the build tree's copy, which earlier
    // runs may have advanced.
    EXPECT_EQ(league->Query("SELECT [CurrentWeekOfSchedule] FROM [League]").Field(size_t{0}).AsInteger(), 1);
    EXPECT_EQ(
        league->Query("SELECT count(*) FROM [Schedule] WHERE [Played] <> 0").Field(size_t{0}).AsInteger(), 0);
    int rosters = 0, playbooks = 0;
    for (const auto& entry : fs::directory_iterator(Content() / "Teams")) {
        // A comparison adds 0 or 1, so these count files by extension. Every team needs exactly
        // one roster and one playbook.
        rosters += entry.path().extension() == ".ros";
        playbooks += entry.path().extension() == ".pbk";
        EXPECT_NE(entry.path().extension(), ".bak") << entry.path();
    }
    const int64_t teams = league->Query("SELECT count(*) FROM [Teams]").Field(size_t{0}).AsInteger();
    EXPECT_EQ(rosters, teams);
    EXPECT_EQ(playbooks, teams);
    EXPECT_FALSE(fs::exists(Content() / "LogFile.txt"));

    // An icon is checked at each size in the hicolor theme, through the size read from its PNG
    // header.
    for (int size : {64, 128, 256}) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = prefix_ / "share/icons/hicolor" / dim / "apps" / (std::string(kAppId) + ".png");
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "share/applications" / (std::string(kAppId) + ".desktop")));
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml")));
}

TEST_F(Installed, ASeasonWeekIsWrittenInThePlayersFolderAndTheInstalledTreeStaysUnchanged) {
    // The tree is made read-only before the snapshot, so the checksums at the end show any write
    // that slipped through.
    MakeReadOnly(prefix_);
    const auto before = ChecksumsOf(prefix_);
    const fs::path home = root_ / "home", data = root_ / "data";
    fs::create_directories(home);
    // TORQ_HOME is removed so the program must choose its folder from HOME and XDG_DATA_HOME
    // alone.
    ScopedEnv noOverride("TORQ_HOME", nullptr);
    ScopedEnv homeEnv("HOME", home.c_str());
    ScopedEnv dataEnv("XDG_DATA_HOME", data.c_str());

    std::string out;
    ASSERT_EQ(platform::RunProgram((prefix_ / "bin" / "torqsim").string(),
                                   {"season", "--week", "--seed", "7", "--league", "99 Torq"}, &out),
              0)
        << out;
    EXPECT_NE(out.find("week 1 is complete; week 2 is the current week"), std::string::npos) << out;

    // This is the player's copy under XDG_DATA_HOME, which is created on the first run.
    const fs::path copy = data / "Torq" / "Torq Zerizodu";
    ASSERT_TRUE(fs::exists(copy / "99 Torq.lge")) << out;
    auto league = platform::Database::Open((copy / "99 Torq.lge").string());
    EXPECT_EQ(league->Query("SELECT [CurrentWeekOfSchedule] FROM [League]").Field(size_t{0}).AsInteger(), 2);
    const int64_t games =
        league->Query("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] = 1 AND [Played] <> 0")
            .Field(size_t{0})
            .AsInteger();
    EXPECT_GT(games, 0);
    // Each played game adds one win, loss or tie to both of its teams. With a league that starts
    // at zero, 4 games give a sum of 8.
    EXPECT_EQ(league->Query("SELECT sum([W] + [L] + [T]) FROM [Teams]").Field(size_t{0}).AsInteger(),
              2 * games);
    EXPECT_FALSE(fs::is_empty(copy / "Teams"));
    EXPECT_EQ(ChecksumsOf(prefix_), before) << "the installed tree was written";

    // A second week reuses the copy: the first week's results are still there.
    ASSERT_EQ(platform::RunProgram((prefix_ / "bin" / "torqsim").string(),
                                   {"season", "--week", "--seed", "8", "--league", "99 Torq"}, &out),
              0)
        << out;
    // The same open handle sees week 3, which the second process wrote to the copy.
    EXPECT_EQ(league->Query("SELECT [CurrentWeekOfSchedule] FROM [League]").Field(size_t{0}).AsInteger(), 3);
    EXPECT_EQ(league->Query("SELECT count(*) FROM [Schedule] WHERE [WeekNumber] = 1 AND [Played] <> 0")
                  .Field(size_t{0})
                  .AsInteger(),
              games);
    EXPECT_EQ(ChecksumsOf(prefix_), before);
    MakeWritable(prefix_);
}

TEST_F(Installed, DesktopEntryAndMetainfoPassTheValidators) {
    const std::string desktopValidate = platform::FindProgram("desktop-file-validate");
    const std::string appstream = platform::FindProgram("appstreamcli");
    if (desktopValidate.empty() || appstream.empty())
        GTEST_SKIP() << "desktop-file-utils or appstream missing";
    std::string out;
    const fs::path desktop = prefix_ / "share/applications" / (std::string(kAppId) + ".desktop");
    EXPECT_EQ(platform::RunProgram(desktopValidate, {desktop.string()}, &out), 0) << out;
    // A zero exit code alone would allow warnings; an empty output means there were none.
    EXPECT_EQ(out, "") << "desktop-file-validate warns";
    const fs::path metainfo = prefix_ / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml");
    EXPECT_EQ(platform::RunProgram(appstream, {"validate", "--no-net", metainfo.string()}, &out), 0) << out;
}

} // namespace
