#pragma once
// A headless back end on the virtual clock with a temporary program folder, for the tests of
// start-up and the shared procedures.
#include "platform/Backend.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace torq::testing {

class HeadlessProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("torq-flow-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder_);
        platform::SetProgramFolder(folder_.string());
        StartHeadless("");
    }
    void TearDown() override {
        platform::Shutdown();
        platform::SetProgramFolder("");
        std::filesystem::remove_all(folder_);
    }

    // Restarts the headless back end (the virtual clock starts again at 0) with a script.
    void StartHeadless(const std::string& scriptText) {
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Headless;
        if (!scriptText.empty()) {
            options.ScriptFile = (folder_ / "script.txt").string();
            std::ofstream(options.ScriptFile) << scriptText;
        }
        platform::Start(options);
    }

    std::string ReadFile(const std::string& name) {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder_;
};

} // namespace torq::testing
