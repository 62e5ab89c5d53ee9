#pragma once
// A copy of the built program folder in a temporary directory, for tests that write to a league
// or change how it plays: the league files are copied (the test may write them), everything else
// is linked. While the copy is the home (UseAsHome), TORQ_HOME points the game and its child
// programs at it; the destructor puts TORQ_HOME back and removes the directory.
#include "platform/Database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace torq::testing {

class ScratchProgramFolder {
public:
    // tag names the directory, with the process id and the running test's name.
    explicit ScratchProgramFolder(const std::string& tag) {
        namespace fs = std::filesystem;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("torq-" + tag + "-" + std::to_string(::getpid()) + "-" + (test ? test->name() : "run"));
        fs::remove_all(root_);
        home_ = root_ / "home";
        fs::create_directories(home_);
        for (const auto& entry : fs::directory_iterator(TORQ_PROGRAM_DIR)) {
            const fs::path name = entry.path().filename();
            if (entry.path().extension() == ".lge")
                fs::copy_file(entry.path(), home_ / name);
            else if (name != "LogFile.txt")
                fs::create_symlink(entry.path(), home_ / name);
        }
    }
    ~ScratchProgramFolder() {
        if (homeSet_) {
            if (oldHome_)
                ::setenv("TORQ_HOME", oldHome_->c_str(), 1);
            else
                ::unsetenv("TORQ_HOME");
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchProgramFolder(const ScratchProgramFolder&) = delete;
    ScratchProgramFolder& operator=(const ScratchProgramFolder&) = delete;

    // The temporary directory (room for scripts and screenshots) and the program folder in it.
    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& Home() const { return home_; }
    std::filesystem::path League(const std::string& name = "99 Torq") const {
        return home_ / (name + ".lge");
    }

    // The shipped league's quarters last this many minutes.
    void SetQuarterLength(int minutes) const {
        platform::Database::Open(League().string())
            ->Execute("UPDATE [League] SET [QuarterLength] = " + std::to_string(minutes));
    }
    void UseAsHome() {
        if (!homeSet_) {
            if (const char* h = std::getenv("TORQ_HOME")) oldHome_ = h;
            homeSet_ = true;
        }
        ::setenv("TORQ_HOME", home_.c_str(), 1);
    }

private:
    std::filesystem::path root_, home_;
    bool homeSet_ = false;
    std::optional<std::string> oldHome_;
};

} // namespace torq::testing
