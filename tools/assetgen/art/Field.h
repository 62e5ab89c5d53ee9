#pragma once
// The four field pictures. One geometry for all of them: 1725 wide, goal lines at rows 495
// and 2610 (19.227272 pixels a yard), sidelines at columns 272 and 1452, hash marks at 690
// and 1035, goal post bases at column 862 of rows 490 and 2675.
#include "art/Image.h"
#include "game/core/modTorqGlobals.h"

namespace assetgen {

enum class FieldSurface { Grass, Snow, Mud, Turf };

// The match measures everything on a field of its own size and refuses pictures of another.
constexpr int kFieldWidth = torq::FieldPictureWidth;
constexpr int kFieldHeight = torq::FieldPictureHeight;
constexpr int kGoalLineTop = 495, kGoalLineBottom = 2610;
constexpr double kPixelsPerYard = 19.227272;
constexpr int kSidelineLeft = 272, kSidelineRight = 1452;
constexpr int kHashLeft = 690, kHashRight = 1035;
constexpr int kEndLineTop = 165, kEndLineBottom = 2940;

// Row of the yard line `yards` yards from the top goal line.
int YardRow(int yards);
IndexedImage DrawField(FieldSurface surface);

} // namespace assetgen
