#pragma once
// Choosing and starting the back end. Both apps call Start() first thing; the game cannot
// tell the back ends apart afterwards.
#include <cstdint>
#include <string>

namespace platform {

enum class BackendKind { Sdl, Headless };

struct BackendOptions {
    BackendKind Kind = BackendKind::Sdl;
    std::string ScriptFile; // headless input script (--script); empty: none
    uint32_t Seed = 0;      // seed of the game's random generator (--seed)
    bool HasSeed = false;
};

// Starts the back end (SDL subsystems, or the virtual clock and script). Safe to call once.
void Start(const BackendOptions& options);
// Closes the display, sound and input; called by main() on the way out.
void Shutdown();
bool IsHeadless();
// Whether Start() has run (and Shutdown() not yet).
bool IsStarted();
const BackendOptions& Options();

// Thrown to end the process cleanly from anywhere (the credits, the end of a match, a
// cancelled screen check). main() catches it, closes the databases, restores the display
// and returns the exit code.
struct EndProcess {
    int ExitCode = 0;
};

} // namespace platform
