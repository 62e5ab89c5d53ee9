/*
 * Shows the end-credits background. A background click, any key or closing the window each ends
 * the program through EndProgram.
 */
#include "game/frontend/frmCredits.h"

namespace torq {

frmCredits::frmCredits() {
    BackgroundClicked = [] { EndProgram(); };
    KeyPressed = [](int) { EndProgram(); };
    CloseRequested = [] { EndProgram(); };
}

void frmCredits::Open() {
    SetBackground(LibraryPicture("BACKGROUND_ENDCREDITS"));
    Show();
}

} // namespace torq
