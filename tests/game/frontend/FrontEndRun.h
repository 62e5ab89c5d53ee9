#pragma once
// Runs the game's start-up and front-end windows headless under a script file, on the given
// program folder, with the given stand-in for the match, and reports how it ended.
#include "game/core/modTorqFootball.h"
#include "game/flow/modTorqFootballStartup.h"
#include "game/core/modTorqGlobals.h"
#include "game/frontend/FrontEnd.h"
#include "game/core/MatchStarter.h"
#include "platform/Backend.h"
#include "platform/Events.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace torq::testing {

struct FrontEndRunResult {
    int Code = 0;                            // the exit code the program ended with
    platform::EventSink* LastSink = nullptr; // the window that was active at the end
    std::string LeaguePath;                  // the league file that was open at the end
    std::string Out;                         // what was printed
};

// seed: the game's random numbers start from it (fast simulations and match seeds repeat).
inline FrontEndRunResult RunFrontEnd(const std::filesystem::path& scriptFile,
                                     const std::filesystem::path& folder, IMatchStarter* starter,
                                     std::optional<uint32_t> seed = std::nullopt) {
    platform::SetProgramFolder(folder.string());
    platform::BackendOptions options;
    options.Kind = platform::BackendKind::Headless;
    options.ScriptFile = scriptFile.string();
    ::testing::internal::CaptureStdout();
    platform::Start(options);
    if (seed) SeedRandomNumbers(*seed);
    InstallFrontEnd();
    SetMatchStarter(starter);
    FrontEndRunResult result;
    try {
        StartProgram();
        platform::RunMessageLoop([] { return true; });
    } catch (const platform::EndProcess& end) {
        result.Code = end.ExitCode;
    }
    result.LastSink = platform::ActiveSink();
    result.LeaguePath = LeagueDatabase ? LeagueDatabase->Path() : "";
    CloseDatabases();
    platform::Shutdown();
    result.Out = ::testing::internal::GetCapturedStdout();
    return result;
}

} // namespace torq::testing
