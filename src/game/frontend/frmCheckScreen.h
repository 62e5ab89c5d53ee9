#pragma once
// The screen-check dialog: full screen or a window, asked when the desktop is not 640 x 480.
// Its outcome is its tag: "FullScreen", "Window" or "Cancel".
#include "game/frontend/FrontEnd.h"

namespace torq {

class frmCheckScreen : public platform::ui::Window {
public:
    static constexpr const char* Text =
        "Torq Zerizodu '99 has determined that your screen resolution is not set to 640*480 && 16 bit "
        "Colour. You have the following options;";
    static constexpr const char* FullScreenOption =
        "Torq Zerizodu '99 will change your screen to suit the game. Recommended for most cases.";
    static constexpr const char* WindowOption =
        "Torq Zerizodu '99 will run in a 640*480 window. Recommended only on fast computers. Colours may "
        "be affected.";

    frmCheckScreen();
    std::string Tag;
    // Shows the dialog modally and returns its tag.
    std::string Ask();
};

} // namespace torq
