#pragma once
// What the play-selection panel holds while a human side chooses its play: the formation
// list, the page shown, the play list of the formation, the key latch and the pictures.
#include "game/flow/frmMain.h"
#include "platform/Surface.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace torq {

struct frmMain::SelectPanelState {
    int16_t Team = 0;
    bool Running = false; // the panel is up and waiting for its team
    // lstFormations: the formation names of the playbook and the selected entry (-1 none).
    std::vector<std::string> Formations;
    int32_t SelectedFormation = -1;
    int16_t PageMode = 1;       // 1 the formation page, 2 a page of play diagrams
    int32_t FirstPlayShown = 0; // index in PlayList of the next play to show
    std::vector<std::string> PlayList;
    // The play files shown in places 1 to 4 of the current page ("" an empty place).
    std::array<std::string, 4> PageFiles{};
    bool KeyLatch = false;
    bool ButtonDown = false; // a button was down at the last read
    bool PanelInPlace = false;
    int32_t PanelX = -650;
    // picShownPlays: black, 500 x 300; its picture changes bump ShownVersion, and the plays
    // sprite is made again when it differs from SpriteVersion.
    platform::SurfacePtr ShownPlays;
    int32_t ShownVersion = 0, SpriteVersion = -1;
    platform::SurfacePtr Panel;       // "BACKGROUND_SELECTPLAY"
    platform::SurfacePtr PlaysSprite; // the shown plays as they are painted, keyed black
    int32_t Refusals = 0;             // refusal sounds played (a button on an empty place)
};

} // namespace torq
