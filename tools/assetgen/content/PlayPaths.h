#pragma once
// The path each player of a play runs after the snap, traced from the task and route codes
// the way the game's players follow them, so a diagram shows what will happen on the field.
// Points are field pixels from the ball spot (x across, y along; the offence attacks towards
// smaller y; the line of scrimmage is y = 0).
#include "content/PlaySource.h"

#include <vector>

namespace assetgen {

struct PathPoint {
    double X = 0, Y = 0;
};

enum class PathKind {
    None,  // stands, or a man-to-man linebacker who waits for the throw
    Block, // ends in a block bar
    Route, // a pass route (arrow)
    Carry, // the ball carrier's run (arrow)
    Drop,  // the quarterback's drop or roll
    Rush,  // a pass rush, ending in the chase of the quarterback
    Zone,  // a drop into a zone (the zone is drawn round the last point)
    Man,   // covers his man (line to the man)
};

struct PlayerPath {
    PathKind Kind = PathKind::None;
    std::vector<PathPoint> Points; // from the line-up spot (after any motion)
};

// Where each slot lines up for the diagram, in field pixels from the ball. A defence's
// slots 8 to 11 line up across from the men they cover in a reference offence.
struct LineUp {
    std::array<FieldSpot, 12> Spots;
};
LineUp OffenceLineUp(const torq::PlayRecord& record, bool fixed);
LineUp DefenceLineUp(const torq::PlayRecord& record, bool fixed, const LineUp& offence);

// The path of one slot. upfieldLimit bounds how far up the field a path is followed.
PlayerPath OffencePath(const torq::PlayRecord& record, const LineUp& lineUp, int slot, double upfieldLimit);
PlayerPath DefencePath(const torq::PlayRecord& record, const LineUp& lineUp, const LineUp& offence, int slot);

} // namespace assetgen
