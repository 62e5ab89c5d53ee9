#pragma once
// The uniform sheets "Teams/<n>A.ovo" and "<n>B.ovo": every pose of the player sprite table,
// placed where the game's own sprite cutting finds it.
#include "art/Image.h"
#include "art/PlayerFigure.h"
#include "art/Teams.h"
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSheetWidth = 2324, kSheetHeight = 5130;
constexpr int kCellWidth = 75, kCellHeight = 90;

// One cell of the sheet: its top-left corner (the frame's Left and Top) and what it shows.
struct UniformCell {
    int left, top;
    int action, facing, frame; // action 1..14 of the sprite table; facing drawn; frame 1..16
    PlayerPose pose;
};

// Every cell the player sprite table uses, each place once.
const std::vector<UniformCell>& UniformCells();
// The sheet with slot colours (UniformSlot values), drawn once for all teams.
const IndexedImage& UniformTemplate();
// The template in one team's home (home = true) or away colours.
IndexedImage UniformSheet(const TeamColours& team, bool home);

} // namespace assetgen
