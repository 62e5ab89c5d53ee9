/*
 * Shows the splash picture with a red version label; a background click or the space bar opens the
 * title screen and closes the splash, and closing the window ends the program.
 */
#include "game/frontend/frmSplash.h"

#include "game/frontend/frmTitle.h"

#include "platform/Events.h"

namespace torq {

using namespace platform::ui;

// The label reads "Version: 1.0" from MajorVersion 1 and MinorVersion 0.
frmSplash::frmSplash() {
    // lblVersion at 7680, 3840 twips.
    auto& version =
        Add<Label>(platform::Rect{512, 256, 640, 280},
                   "Version: " + std::to_string(MajorVersion) + "." + std::to_string(MinorVersion));
    version.Font.Face = "Arial Black";
    version.Font.Points = 9.75;
    version.Font.Weight = 900;
    version.ForeColour = 0x000000FF; // red
    BackgroundClicked = [this] { GoToTitle(); };
    KeyPressed = [this](int scanCode) {
        if (scanCode == keys::Space) GoToTitle();
    };
    CloseRequested = [] { EndProgram(); };
}

void frmSplash::Open() {
    SetBackground(LibraryPicture("BACKGROUND_SPLASHSCREEN"));
    Show();
    // Pending events get a turn right after Show, before Open returns.
    platform::DoEvents();
}

// The title is opened before the splash closes.
void frmSplash::GoToTitle() {
    TitleForm().Open();
    Close();
}

frmSplash& SplashForm() {
    static frmSplash form;
    return form;
}

} // namespace torq
