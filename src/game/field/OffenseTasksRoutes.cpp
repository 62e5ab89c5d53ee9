// Pass routes: nine shapes, each finished at a sideline or deep edge, after which the
// receiver turns to his quarterback and holds his spot.
#include "game/field/OffenseTasks.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"

namespace torq {

namespace {

struct RouteShape {
    int32_t Depth;     // straight up (1) while Y > LOS - Depth; 0: no stem
    int32_t Direction; // then this way
    bool Right;        // finished past the right edge (X > Edge), else the left (X < Edge)
    int32_t Edge;
};

// Routes 1..8; route 9 runs straight up to Y 166.
constexpr RouteShape Shapes[9] = {
    {},
    {0, 2, true, 1399},
    {0, 8, false, 301},
    {100, 3, true, 1399},
    {100, 7, false, 276},
    {200, 3, true, 1399},
    {200, 7, false, 276},
    {140, 2, true, 1399},
    {140, 8, false, 301},
};

clsTorqPlayer& QuarterbackOf(const clsTorqPlayer& self) {
    return Teams(self.TeamNumber).Player(7);
}

void HoldAndWatch(clsTorqPlayer& self) {
    self.LookAtPlayer(QuarterbackOf(self));
    self.SetCurrentAction(3);
    self.MovePlayerTo(self.PCurrentX(), self.PCurrentY());
}

} // namespace

void aMinorTaskPassRoute(clsTorqPlayer& self) {
    if (self.PHasBall) {
        aRunToDayLight(self, 1, 0);
        return;
    }
    const int16_t route = OffensePlay.Assignments(SlotOf(self)).Route;
    if (route == 9) {
        if (self.PCurrentY() < 166) {
            self.LookAtPlayer(QuarterbackOf(self));
            self.MovePlayerTo(self.PCurrentX(), self.PCurrentY());
        } else {
            RunIn(self, 1);
        }
        return;
    }
    if (route < 1 || route > 8) return;
    const RouteShape& shape = Shapes[route];
    if (shape.Depth && self.PCurrentY() > ScrimmageY - shape.Depth) {
        RunIn(self, 1);
        return;
    }
    const bool finished = shape.Right ? self.PCurrentX() > shape.Edge : self.PCurrentX() < shape.Edge;
    if (finished)
        HoldAndWatch(self);
    else
        RunIn(self, shape.Direction);
}

} // namespace torq
