// The program folder and paths written the way the game writes them: backslashes and any
// letter case.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace platform;

namespace {

// The fixture makes a folder named after the process id, holding files and folders whose names mix
// letter case, plus a folder called folder.lge. It sets that folder as the program folder with a
// trailing slash, which ProgramFolder later returns without.
class ProgramFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("torq-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Teams");
        std::filesystem::create_directories(root_ / "Sounds");
        std::ofstream(root_ / "Teams" / "3A.ovo") << "x";
        std::ofstream(root_ / "Sounds" / "Crowd.WAV") << "x";
        std::ofstream(root_ / "99 Torq.lge") << "x";
        std::ofstream(root_ / "Other.LGE") << "x";
        std::filesystem::create_directories(root_ / "folder.lge");
        SetProgramFolder(root_.string() + "/");
    }
    void TearDown() override {
        // The program folder is cleared before its tree is removed, so no later test resolves
        // paths against a deleted folder.
        SetProgramFolder("");
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

TEST_F(ProgramFolderFixture, ResolvesEachPartIgnoringCase) {
    const std::string r = root_.string();
    struct Case {
        const char* written;
        std::string expected;
    } cases[] = {
        {"Teams\\3A.ovo", r + "/Teams/3A.ovo"},
        {"teams\\3a.OVO", r + "/Teams/3A.ovo"},
        {"\\SOUNDS\\crowd.wav", r + "/Sounds/Crowd.WAV"},
        {"sounds/Crowd.wav", r + "/Sounds/Crowd.WAV"},
        {"99 TORQ.lge", r + "/99 Torq.lge"},
        // Missing parts are kept as written, so a file can still be created there.
        {"Logos\\12A.bmp", r + "/Logos/12A.bmp"},
        {"teams\\New.ros", r + "/Teams/New.ros"},
        // Names read from data files cannot climb out of the program folder.
        {"..\\..\\etc\\passwd", r + "/etc/passwd"},
        {"Teams\\.\\..\\3a.ovo", r + "/Teams/3A.ovo"},
    };
    // Backslashes, forward slashes, a leading separator and any letter case all resolve to the
    // spelling on disk. The expected results show that . and .. parts are dropped rather than
    // followed: Teams\.\..\3a.ovo stays inside Teams, and ..\..\etc\passwd lands at the program
    // folder's own etc.
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.written), c.expected) << c.written;
    EXPECT_EQ(ProgramFolder(), r);
    EXPECT_TRUE(FileExists(ResolvePath("TEAMS\\3a.ovo")));
    // FileExists is false for a folder, and FolderExists is true for it.
    EXPECT_FALSE(FileExists(ResolvePath("Teams")));
    EXPECT_TRUE(FolderExists(ResolvePath("Teams")));
}

TEST_F(ProgramFolderFixture, ListsMatchingFilesSortedIgnoringCase) {
    std::vector<std::string> expected = {"99 Torq.lge", "Other.LGE"}; // the folder "folder.lge" is left out
    // The pattern matches ignoring case, so Other.LGE is found by *.lge. Folders are skipped, and
    // the results come back sorted; a folder that does not exist gives an empty list.
    EXPECT_EQ(ListFiles(ProgramFolder(), "*.lge"), expected);
    EXPECT_TRUE(ListFiles(ProgramFolder(), "*.xyz").empty());
    EXPECT_TRUE(ListFiles((root_ / "nowhere").string(), "*").empty());
}

TEST_F(ProgramFolderFixture, TorqHomeOverridesTheExecutablesFolder) {
    // With no program folder set, ProgramFolder takes TORQ_HOME while it is defined. Once it is
    // unset, the result is some other folder that exists.
    SetProgramFolder("");
    ::setenv("TORQ_HOME", root_.c_str(), 1);
    EXPECT_EQ(ProgramFolder(), root_.string());
    ::unsetenv("TORQ_HOME");
    EXPECT_NE(ProgramFolder(), root_.string());
    EXPECT_TRUE(FolderExists(ProgramFolder()));
}

TEST_F(ProgramFolderFixture, ReadsAndWritesBytes) {
    std::string path = ResolvePath("bytes.bin");
    std::vector<unsigned char> in = {0, 1, 2, 255, '\n'}, out;
    // The bytes 0, 255 and a newline must come back unchanged. After a delete, both a read and a
    // second delete report false.
    ASSERT_TRUE(WriteFileBytes(path, in));
    ASSERT_TRUE(ReadFileBytes(path, &out));
    EXPECT_EQ(in, out);
    EXPECT_TRUE(DeleteFile(path));
    EXPECT_FALSE(ReadFileBytes(path, &out));
    EXPECT_FALSE(DeleteFile(path));
}

TEST_F(ProgramFolderFixture, UserFolderIsCreatedWhereAsked) {
    std::string user = (root_ / "user" / "deeper").string();
    // SetUserFolder creates both missing levels of the nested path.
    SetUserFolder(user);
    EXPECT_EQ(UserFolder(), user);
    EXPECT_TRUE(FolderExists(user));
    SetUserFolder("");
}

// The game writes beside its content only in a writable build tree; installed or read-only
// content sends every write to the user folder.
TEST_F(ProgramFolderFixture, SaveFolderIsTheProgramFolderOnlyWhenThatMayBeWritten) {
    namespace fs = std::filesystem;
    const std::string user = (root_ / "user").string();
    SetUserFolder(user);
    // A path ending in share/torq-zerizodu is treated as installed content, so saves go to the
    // user folder even though it is writable.
    const fs::path installed = root_ / "prefix" / "share" / "torq-zerizodu";
    const fs::path readOnly = root_ / "readonly";
    fs::create_directories(installed);
    fs::create_directories(readOnly);
    // Dropping the owner's write permission makes this program folder unwritable, which is the
    // third case below.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        fs::path program;
        std::string save;
    } cases[] = {
        {root_, root_.string()},
        {installed, user},
        {readOnly, user},
    };
    for (const Case& c : cases) {
        SetProgramFolder(c.program.string());
        EXPECT_EQ(SaveFolder(), c.save) << c.program;
        // The save path joins the converted relative path to SaveFolder. For example, Teams\X.ros
        // under the user folder gives user/Teams/X.ros.
        EXPECT_EQ(ResolveSavePath("Teams\\X.ros"), c.save + "/Teams/X.ros") << c.program;
    }
    // An explicit save folder is used whatever the program folder is, and it is created.
    SetSaveFolder((root_ / "saves").string()); // an explicit save folder wins and is made
    EXPECT_EQ(SaveFolder(), (root_ / "saves").string());
    EXPECT_TRUE(FolderExists(SaveFolder()));
    SetSaveFolder("");
    SetUserFolder("");
    fs::permissions(readOnly, fs::perms::owner_all);
}

} // namespace
