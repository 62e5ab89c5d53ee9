#pragma once
// The picture library's pictures (ovoGraphics/NAME.bmp): every name with its size, depth and
// the code that draws it.
#include "art/Image.h"
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct LibraryPicture {
    std::string name;
    int width, height, bits;
    std::function<IndexedImage()> draw;
};

const std::vector<LibraryPicture>& LibraryPictures();

// Drawing entry points, grouped by file.
// Sheets.cpp
IndexedImage DrawScoreboardSheet();
IndexedImage DrawPlayClockSheet(bool sixteenBit);
IndexedImage DrawBallSheet();
IndexedImage DrawKickMeterSheet();
IndexedImage DrawFocusWindowSheet();
IndexedImage DrawMiscSheet();
IndexedImage DrawStatusBar();
// Flashes.cpp
IndexedImage DrawFlashSheet();
IndexedImage DrawShowScoreSheet();
IndexedImage DrawPenaltyFlash(const std::string& caption);
// Dialogs.cpp
IndexedImage DrawExitDialog();
IndexedImage DrawKickoffDialog();
IndexedImage DrawPatDialog();
IndexedImage DrawPlayTypeDialog();
IndexedImage DrawTimeoutDialog();
// Screens.cpp
IndexedImage DrawScreen(const std::string& name);
IndexedImage DrawSelectPlayScreen();
IndexedImage DrawListsBackground();
// Buttons.cpp
IndexedImage DrawTitleButton(const std::string& kind, int frames);

} // namespace assetgen
