// Starting and running other programs: arguments arrive as given, exit codes come back.
#include "platform/Process.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Process, RunProgramPassesArgumentsLiterallyAndReturnsTheExitCode) {
    std::string sh = FindProgram("sh");
    ASSERT_FALSE(sh.empty());
    std::string out;
    // The argument with quotes and a semicolon is one argument, not shell text.
    EXPECT_EQ(RunProgram(sh, {"-c", "printf '%s|' \"$@\"; exit 3", "sh", "a b", "x'; echo no"}, &out), 3);
    EXPECT_EQ(out, "a b|x'; echo no|");
}

TEST(Process, MissingProgramsAreReportedNotRun) {
    std::string out = "unchanged";
    EXPECT_EQ(RunProgram("/nonexistent/Manager.exe", {}, &out), -1);
    EXPECT_EQ(out, "unchanged");
    EXPECT_FALSE(StartProgram("/nonexistent/Manager.exe"));
    EXPECT_EQ(FindProgram("no-such-program-here"), "");
}

TEST(Process, StartProgramReturnsAtOnce) {
    std::string truePath = FindProgram("true");
    ASSERT_FALSE(truePath.empty());
    EXPECT_TRUE(StartProgram(truePath, {"ignored"}));
}

} // namespace
