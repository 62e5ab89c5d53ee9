// The error log: each message on a line of its own between double quotes.
#include "game/core/clsLogFile.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace torq;

namespace {

TEST(LogFile, AppendsQuotedLinesLeavingInnerQuotesAlone) {
    auto folder = std::filesystem::temp_directory_path() / ("torq-log-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::SetProgramFolder(folder.string());

    clsLogFile log;
    log.WriteToLog("Save Situation Error: no such table");
    log.WriteToLog("He said \"hike\"");
    log.WriteToLog("");

    EXPECT_EQ(clsLogFile::Path(), (folder / "LogFile.txt").string());
    std::ifstream in(folder / "LogFile.txt", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(text, "\"Save Situation Error: no such table\"\n\"He said \"hike\"\"\n\"\"\n");

    // A log that cannot be written reports it to the caller.
    platform::SetProgramFolder((folder / "no" / "such" / "folder").string());
    EXPECT_THROW(log.WriteToLog("lost"), std::runtime_error);

    platform::SetProgramFolder("");
    std::filesystem::remove_all(folder);
}

} // namespace
