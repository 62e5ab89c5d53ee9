// Any byte string as every scrimmage play file of both teams: a match with one-minute quarters
// is played with it, headless, and must end with a whole report. A file that fails its check is
// refused and the down is played with the huddle play; one that passes is played as it is, and
// every down must still end (at the latest at the bound on a down). Runs against the program
// folder named by TORQ_FUZZ_PROGRAM_DIR (the default build's build/game unless given).
#include "game/flow/MatchRunner.h"
#include "platform/Backend.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path playFile;

// A copy of the program folder whose scrimmage plays (all but the huddles) are the one file the
// fuzzer writes; everything else is linked.
void MakeFolder() {
    const char* given = std::getenv("TORQ_FUZZ_PROGRAM_DIR");
    const fs::path program = given ? given : TORQ_DEFAULT_PROGRAM_DIR;
    const fs::path root = fs::temp_directory_path() / ("torq-fuzz-match-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path home = root / "home";
    fs::create_directories(home / "Plays");
    playFile = root / "fuzzed.ply";
    std::ofstream(playFile).put('\0');
    for (const auto& entry : fs::directory_iterator(program)) {
        const fs::path name = entry.path().filename();
        if (name == "Plays" || name == "LogFile.txt") continue;
        if (entry.path().extension() == ".lge")
            fs::copy_file(entry.path(), home / name);
        else
            fs::create_symlink(entry.path(), home / name);
    }
    for (const auto& entry : fs::directory_iterator(program / "Plays")) {
        const fs::path name = entry.path().filename();
        const bool scrimmage =
            entry.path().extension() == ".ply" && name.string().find("Huddle") == std::string::npos;
        fs::create_symlink(scrimmage ? playFile : entry.path(), home / "Plays" / name);
    }
    ::setenv("TORQ_HOME", home.c_str(), 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MakeFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(playFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::BackendOptions backend;
    backend.Kind = platform::BackendKind::Headless;
    backend.Seed = 5;
    backend.HasSeed = true;
    platform::Start(backend);
    torq::MatchRunOptions options;
    options.Home = "Calgary Chinooks";
    options.Visitors = "St. John's Whalers";
    options.Seed = 5;
    options.QuarterMinutes = 1;
    options.TieGameResolution = 2; // a level match ends in a tie: one match per input
    const torq::MatchReport report = torq::RunMatch(options);
    platform::Shutdown();
    if (!report.Played || report.Quarters < 4) std::abort();
    return 0;
}
