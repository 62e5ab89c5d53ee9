// Start-up: the display mode, the league database and the first window.
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/flow/modTorqFootballStartup.h"
#include "game/core/modTorqGlobals.h"
#include "game/league/LeagueChoice.h"
#include "game/core/clsLogFile.h"

#include "platform/Backend.h"
#include "platform/Colour.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "game/core/PlayerCopy.h"

namespace torq {

namespace {

const char* const LeagueMissingMessage = "Could not find the League Data File.";
const char* const LeagueDamagedMessage = "The League Data File is damaged and cannot be read.";

std::string ScreenProblemMessage(int32_t bits) {
    return "Torq Zerizodu requires 16 bit or better colour. You are currently running " +
           std::to_string(bits) +
           " bit mode.\nYou need to change your colour settings via the control panel.";
}

// Writes to the log without letting a log that cannot be written stop what is being reported.
void TryLog(const std::string& message) {
    try {
        clsLogFile().WriteToLog(message);
    } catch (const std::exception&) {
    }
}

} // namespace

void StartProgram() {
    CheckScreenMode();
    HighlightColour = static_cast<int32_t>(platform::Rgb(175, 16, 19));
    OpenLeagueDatabase(league::StartupLeagueName()); // the league chosen last time, or "99 Torq"
    CreateTeams();
    ShowSplash();
}

void CheckScreenMode() {
    platform::DesktopMode desktop = platform::Desktop();
    DesktopWidth = desktop.Width;
    DesktopHeight = desktop.Height;
    DesktopBitsPerPixel = desktop.BitsPerPixel;
    FullScreen = true;
    // Full screen keeps the desktop's own mode and shows the 640 x 480 view scaled on it, so
    // nothing is switched; DisplayChanged only says that full screen is left at the end.
    if (DesktopWidth != 640 || DesktopHeight != 480) {
        switch (StartupScreens().AskScreenMode(DesktopWidth, DesktopHeight, DesktopBitsPerPixel)) {
        case ScreenCheckChoice::Cancel:
            throw platform::EndProcess{0};
        case ScreenCheckChoice::FullScreen:
            if (DesktopBitsPerPixel < 16) {
                platform::ShowMessage(ScreenProblemMessage(DesktopBitsPerPixel), "Screen Problem",
                                      platform::MessageButtons::Ok, platform::MessageIcon::Warning);
                throw platform::EndProcess{1};
            }
            FullScreen = true;
            DisplayChanged = true;
            break;
        case ScreenCheckChoice::Window:
            FullScreen = false;
            break;
        }
    }
    // The game draws at 16 bits on any desktop of 16 bits or more, and at 8 below that.
    GameInfo().BitDepth = DesktopBitsPerPixel >= 16 ? 16 : 8;
}

void RestoreScreenMode() {
    if (platform::DisplayOpen() && platform::IsFullScreen()) platform::CloseDisplay();
}

void OpenLeagueDatabase(const std::string& name) {
    const std::string path = LeagueFilePath(name);
    try {
        platform::DatabasePtr db = platform::Database::Open(path);
        // A file that opens but holds no league counts as missing too.
        db->Query("Select * from [League]");
        LeagueDatabase = db;
    } catch (const platform::DatabaseError& e) {
        // A file that is there but cannot be read is damaged, not missing.
        const char* message = platform::FileExists(path) ? LeagueDamagedMessage : LeagueMissingMessage;
        TryLog(std::string(message) + " " + e.what());
        platform::ShowMessage(message, "Torq Zerizodu", platform::MessageButtons::Ok,
                              platform::MessageIcon::Error);
        throw platform::EndProcess{1};
    }
}

void ShowSplash() {
    platform::DeleteFile(clsLogFile::Path()); // a missing log is normal
    StartupScreens().ShowSplash();
}

void CloseDatabases() {
    LeagueDatabase.reset();
}

} // namespace torq
