#pragma once
// Start-up: the display mode, the league, the two teams and the first windows of the program.
// The program-wide variables it fills are in game/core/modTorqFootball.h.
#include "game/core/modTorqFootball.h"

#include <cstdint>
#include <string>

namespace torq {

// ---- Start-up ----------------------------------------------------------------------------
// Settles the display mode, opens the league, makes the two teams and shows the splash.
void StartProgram();
// Records the desktop, asks for full screen or window when the desktop is not 640 x 480,
// and sets FullScreen, DisplayChanged and GameInfo().BitDepth. Cancel ends the process.
void CheckScreenMode();
// Leaves full screen (called at the end when DisplayChanged is true).
void RestoreScreenMode();
// Opens program folder + name + ".lge" as the league. When it is missing: "Could not find the
// League Data File."; when it is there but cannot be read as a league: "The League Data File
// is damaged and cannot be read."; either way the process ends.
void OpenLeagueDatabase(const std::string& name);
// Deletes the old log file and shows the splash.
void ShowSplash();

// The choice of the screen-check window.
enum class ScreenCheckChoice { FullScreen, Window, Cancel };

// The first windows of the program. The front end registers its own; until it does, a plain
// stand-in answers "window" and shows a simple splash that Esc closes.
class IStartupScreens {
public:
    virtual ~IStartupScreens() = default;
    // Asked only when the desktop is not 640 x 480.
    virtual ScreenCheckChoice AskScreenMode(int32_t desktopWidth, int32_t desktopHeight, int32_t bits) = 0;
    virtual void ShowSplash() = 0;
};
void SetStartupScreens(IStartupScreens* screens); // nullptr: back to the stand-in
IStartupScreens& StartupScreens();

// Closes the league database (main() on the way out).
void CloseDatabases();

} // namespace torq
