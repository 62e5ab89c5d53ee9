// The game. Starts the back end, runs start-up and then lives in window events until
// something ends the process (the credits, the end of a match, Esc on the first window).
// Whatever ends it, the databases are closed and the display is put back here.
//
//   torqfootball [--headless] [--script FILE] [--seed N]
#include "CommandLine.h"

#include "game/flow/frmMain.h"
#include "game/core/modTorqFootball.h"
#include "game/flow/modTorqFootballStartup.h"
#include "game/frontend/FrontEnd.h"
#include "game/frontend/frmLeagueOptions.h"
#include "game/core/clsLogFile.h"
#include "game/core/DamagedFileNotice.h"
#include "platform/MessageBox.h"

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Events.h"

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <exception>

namespace {

const char* const Usage = "Usage: torqfootball [--headless] [--script FILE] [--seed N]\n"
                          "  --headless     no window and no sound; a virtual clock\n"
                          "  --script FILE  input script for a headless run\n"
                          "  --seed N       seed of the game's random numbers, so a run repeats exactly\n";

// Reads the options; false (with a reason on stderr) when they make no sense.
bool ReadOptions(int argc, char** argv, platform::BackendOptions* options, bool* help) {
    apps::CommandLine line(argc, argv);
    while (!line.Done()) {
        const std::string word = line.Next();
        if (word == "--headless") {
            options->Kind = platform::BackendKind::Headless;
        } else if (word == "--script") {
            std::optional<std::string> file = line.Value();
            if (!file) return std::fprintf(stderr, "torqfootball: --script needs a file\n"), false;
            options->ScriptFile = *file;
        } else if (word == "--seed") {
            std::optional<int64_t> seed = apps::ParseNumber(line.Value(), 0, UINT32_MAX);
            if (!seed)
                return std::fprintf(stderr, "torqfootball: --seed needs a number from 0 to 4294967295\n"),
                       false;
            options->Seed = static_cast<uint32_t>(*seed);
            options->HasSeed = true;
        } else if (word == "--help" || word == "-h") {
            *help = true;
        } else {
            std::fprintf(stderr, "torqfootball: unknown option \"%s\"\n", word.c_str());
            return false;
        }
    }
    if (!options->ScriptFile.empty() && options->Kind != platform::BackendKind::Headless) {
        std::fprintf(stderr, "torqfootball: --script needs --headless\n");
        return false;
    }
    return true;
}

int Run(const platform::BackendOptions& options) {
    try {
        platform::Start(options);
        if (options.HasSeed) torq::SeedRandomNumbers(options.Seed);
        torq::InstallFrontEnd();
        torq::InstallLeagueScreens();
        torq::InstallMatchWindow(); // "Kick Off" opens the match
        // A damaged file that a match works round is told once, when the match first meets it.
        torq::SetDamagedFileNotice([](const std::string& message) {
            platform::ShowMessage(message, "Torq Zerizodu", platform::MessageButtons::Ok,
                                  platform::MessageIcon::Warning);
        });
        torq::StartProgram();
        platform::RunMessageLoop([] { return true; });
        return 0;
    } catch (const platform::EndProcess& end) {
        return end.ExitCode;
    } catch (const std::exception& e) {
        // Nothing should get here; if something does, say so and still end cleanly.
        std::fprintf(stderr, "torqfootball: %s\n", e.what());
        try {
            torq::clsLogFile().WriteToLog(e.what());
        } catch (const std::exception&) {
        }
        return 1;
    }
}

void Finish(int code) {
    try {
        if (torq::DisplayChanged) torq::RestoreScreenMode();
    } catch (const platform::EndProcess&) {
    }
    torq::CloseDatabases();
    if (platform::IsHeadless())
        std::printf("torqfootball: ended with code %d at %u ms\n", code, platform::TickCount());
    std::fflush(stdout);
    platform::Shutdown();
}

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures, views and sprite sheets are large blocks made and freed with every match. With a
    // fixed threshold they always come from (and go back to) the system, instead of glibc
    // moving them into a heap that never shrinks once the first match has freed its own, which
    // made the second match onwards hold half as much again as the first.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    platform::BackendOptions options;
    bool help = false;
    if (!ReadOptions(argc, argv, &options, &help)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    int code = Run(options);
    Finish(code);
    return code;
}
