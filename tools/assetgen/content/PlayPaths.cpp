/*
 * Turns a play record's task and route codes into drawable point lists. The line-ups come first:
 * the offence from the record, then the defence, which takes its cover positions from the offence
 * line-up. OffencePath and DefencePath then start each slot's path at its line-up spot. Most paths
 * are traced by Run, which steps kStep pixels in one compass direction until a bound fails, so a
 * path's last point is the first step past that bound.
 */
#include "content/PlayPaths.h"
#include "game/field/CoverageSlots.h"

#include <cmath>

namespace assetgen {

namespace {

// The middle of the field across: a diagram puts the ball there.
constexpr double kBallX = 862;
// Pixels per Run step on each moving axis; a diagonal step moves 6 across and 6 along.
constexpr double kStep = 6;

// One step in a compass direction (1 up, clockwise); diagonals move the full step on both axes.
PathPoint StepIn(PathPoint p, int direction, double d) {
    // Index 0 stays put and 1 is up the field (smaller y); the rest go clockwise, so 3 is +x, 5 is
    // down and 7 is −x.
    static const int dx[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
    static const int dy[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
    p.X += dx[direction] * d;
    p.Y += dy[direction] * d;
    return p;
}

// Converts a ball-relative x to the field's absolute across coordinate: x 0 gives 862. The
// sideline bounds below are in these absolute units.
double AbsX(const PathPoint& p) {
    return p.X + kBallX;
}

// Follows direction while keep(p) holds, at most maxSteps steps.
template <typename Keep> void Run(std::vector<PathPoint>& pts, int direction, Keep keep, int maxSteps = 200) {
    // The point that fails keep has already been pushed, so from y 0 a run kept by y > -100 ends
    // at -102. The 200-step cap limits one leg to 1200 pixels per axis.
    for (int i = 0; i < maxSteps && keep(pts.back()); ++i)
        pts.push_back(StepIn(pts.back(), direction, kStep));
}

std::vector<PathPoint> PassRoute(PathPoint start, int route, double limit) {
    std::vector<PathPoint> p{start};
    // Runs straight up until past depth or the upfield limit.
    auto upTo = [&](double depth) {
        Run(p, 1, [&](const PathPoint& q) { return q.Y > -depth && q.Y > limit; });
    };
    // Keeps x within the absolute band 276 to 1399 and y short of the limit.
    auto inField = [&](const PathPoint& q) { return q.Y > limit && AbsX(q) <= 1399 && AbsX(q) >= 276; };
    // Routes 1 and 2 break diagonally to the +x or −x sideline. Routes 3 to 6 go up 100 or 200 and
    // then across (odd to +x, even to −x). Routes 7 and 8 go up 140 and then diagonally, and 9
    // runs straight to the limit. Any other code leaves only the start point.
    switch (route) {
    case 1:
        Run(p, 2, [&](const PathPoint& q) { return inField(q) && AbsX(q) <= 1399; });
        break;
    case 2:
        Run(p, 8, [&](const PathPoint& q) { return inField(q) && AbsX(q) >= 301; });
        break;
    case 3:
        // The across leg checks only the sideline, not the upfield limit.
        upTo(100), Run(p, 3, [&](const PathPoint& q) { return AbsX(q) <= 1399; });
        break;
    case 4:
        upTo(100), Run(p, 7, [&](const PathPoint& q) { return AbsX(q) >= 276; });
        break;
    case 5:
        upTo(200), Run(p, 3, [&](const PathPoint& q) { return AbsX(q) <= 1399; });
        break;
    case 6:
        upTo(200), Run(p, 7, [&](const PathPoint& q) { return AbsX(q) >= 276; });
        break;
    case 7:
        upTo(140), Run(p, 2, [&](const PathPoint& q) { return inField(q); });
        break;
    case 8:
        upTo(140), Run(p, 8, [&](const PathPoint& q) { return inField(q); });
        break;
    case 9:
        Run(p, 1, [&](const PathPoint& q) { return q.Y > limit; });
        break;
    default:
        break;
    }
    return p;
}

// The ball carrier's path; "deep" (200 pixels past the line) turns into a run for daylight,
// drawn straight up the field.
std::vector<PathPoint> RunRoute(PathPoint start, int route, double limit) {
    std::vector<PathPoint> p{start};
    // Sideways bounds are measured from the carrier's start x, not from the ball.
    const double L = start.X;
    auto deep = [](const PathPoint& q) { return q.Y < -200; };
    // Runs in dir until deeper than 200 or at the limit, then at most 12 steps (72 pixels)
    // straight up.
    auto thenUp = [&](int dir) {
        Run(p, dir, [&](const PathPoint& q) { return !deep(q) && q.Y > limit; });
        Run(
            p, 1, [&](const PathPoint& q) { return q.Y > limit; }, 12);
    };
    switch (route) {
    case 1:
        // Dir 4 moves toward +x and back from the line: from x 0 the sideways leg ends at 66, the
        // first step past 60.
        Run(p, 4, [&](const PathPoint& q) { return q.X <= L + 60; }), thenUp(1);
        break;
    case 2:
        Run(p, 6, [&](const PathPoint& q) { return q.X >= L - 60; }), thenUp(1);
        break;
    case 3:
        Run(p, 4, [&](const PathPoint& q) { return q.X <= L + 60; }), thenUp(2);
        break;
    case 4:
        Run(p, 6, [&](const PathPoint& q) { return q.X >= L - 60; }), thenUp(8);
        break;
    case 5:
        // A wider sweep: back and across to 60 over, then straight across to 140 over, then up the
        // diagonal.
        Run(p, 4, [&](const PathPoint& q) { return q.X <= L + 60; });
        Run(p, 3, [&](const PathPoint& q) { return q.X <= L + 140; });
        thenUp(2);
        break;
    case 6:
        Run(p, 6, [&](const PathPoint& q) { return q.X >= L - 60; });
        Run(p, 7, [&](const PathPoint& q) { return q.X >= L - 140; });
        thenUp(8);
        break;
    case 7:
        // This leg stops at 260 over or near the sideline, whichever comes first. The final
        // straight run has only Run's 200-step cap.
        Run(p, 3, [&](const PathPoint& q) { return q.X <= L + 260 && AbsX(q) < 1440; });
        Run(p, 2, [&](const PathPoint& q) { return q.Y > limit && AbsX(q) <= 1400; });
        Run(p, 1, [&](const PathPoint& q) { return q.Y > limit; });
        break;
    case 8:
        Run(p, 7, [&](const PathPoint& q) { return q.X >= L - 260 && AbsX(q) > 284; });
        Run(p, 8, [&](const PathPoint& q) { return q.Y > limit && AbsX(q) > 274; });
        Run(p, 1, [&](const PathPoint& q) { return q.Y > limit; });
        break;
    default:
        thenUp(1);
        break;
    }
    return p;
}

std::vector<PathPoint> BlockPath(PathPoint start, int slot, int route, bool run) {
    std::vector<PathPoint> p{start};
    // Slots 1 to 5 count as linemen, and only they step back on a pass set.
    const bool line = slot >= 1 && slot <= 5;
    if (route == 1 || route == 2) {
        if (line && !run)
            p.push_back({start.X, start.Y + 20}); // pass set: a step back
        else
            p.push_back({start.X, start.Y - 22}); // fire out at the man in front
        return p;
    }
    // Routes 4 and 5 slide toward +x, routes 3 and 6 toward −x, and other codes have no slide.
    const int side = (route == 4 || route == 5) ? 3 : (route == 3 || route == 6) ? 7 : 0;
    // On runs the blocker first drives up past 100. For example, route 4 ends at y -102 and then
    // at x +114, the first step 110 or more over.
    if (run) Run(p, 1, [&](const PathPoint& q) { return q.Y > -100; });
    if (side) Run(p, side, [&](const PathPoint& q) { return std::abs(q.X - start.X) < 110; });
    return p;
}

// Routes 1 to 3 are straight drops of 57, 95 and 133 pixels. Routes 4 and 5 roll back diagonally
// toward −x or +x, ending near 102 over and 102 back.
std::vector<PathPoint> QuarterbackPath(PathPoint start, int route) {
    std::vector<PathPoint> p{start};
    switch (route) {
    case 1:
        p.push_back({start.X, start.Y + 57});
        break;
    case 2:
        p.push_back({start.X, start.Y + 95});
        break;
    case 3:
        p.push_back({start.X, start.Y + 133});
        break;
    case 4:
        Run(p, 6, [&](const PathPoint& q) { return q.X >= start.X - 100; });
        break;
    case 5:
        Run(p, 4, [&](const PathPoint& q) { return q.X <= start.X + 100; });
        break;
    default:
        break;
    }
    return p;
}

std::vector<PathPoint> RushPath(PathPoint start, int route, PathPoint quarterback) {
    std::vector<PathPoint> p{start};
    // Routes 1 to 3 charge straight, 4 and 6 angle toward +x, 5 and 7 toward −x, and 8 and 9 slide
    // 57 sideways along the line. Any other code returns the start alone, with no chase.
    switch (route) {
    case 1:
    case 2:
    case 3:
        p.push_back({start.X, start.Y + 95});
        break;
    case 4:
    case 6:
        p.push_back({start.X + 95, start.Y + 95});
        break;
    case 5:
    case 7:
        p.push_back({start.X - 95, start.Y + 95});
        break;
    case 8:
        p.push_back({start.X + 57, start.Y});
        break;
    case 9:
        p.push_back({start.X - 57, start.Y});
        break;
    default:
        return p;
    }
    // Then he chases the ball: drawn as far as the quarterback's spot.
    const PathPoint last = p.back();
    const double dx = quarterback.X - last.X, dy = quarterback.Y - last.Y;
    const double len = std::hypot(dx, dy);
    // The chase stops 25 pixels short of the target and is skipped when 30 or less remains. For
    // example, from (0, 95) toward (0, 195) it adds (0, 170).
    if (len > 30) p.push_back({last.X + dx * (len - 25) / len, last.Y + dy * (len - 25) / len});
    return p;
}

} // namespace

LineUp OffenceLineUp(const torq::PlayRecord& record, bool fixed) {
    LineUp l;
    // Slot n goes to index n − 1, for all twelve slots.
    for (int slot = 1; slot <= 12; ++slot)
        l.Spots[static_cast<size_t>(slot - 1)] = SlotFieldSpot(record, slot, fixed);
    return l;
}

LineUp DefenceLineUp(const torq::PlayRecord& record, bool fixed, const LineUp& offence) {
    LineUp l;
    for (int slot = 1; slot <= 12; ++slot) {
        FieldSpot s = SlotFieldSpot(record, slot, fixed);
        // Fixed plays keep their recorded spots unchanged.
        if (!fixed) {
            s.Y -= 10; // the defence lines up from a spot ten pixels up the field
            // A slot with a cover partner moves across to the partner's spot after motion; MotionX
            // equals X when the partner has no motion.
            if (const int man = torq::ManCoverPartner(slot))
                s.X = offence.Spots[static_cast<size_t>(man - 1)].MotionX; // across from his man
        }
        // Defenders never show motion, so the motion point is reset to the line-up spot, which is
        // where DefencePath starts.
        s.HasMotion = false;
        s.MotionX = s.X;
        s.MotionY = s.Y;
        l.Spots[static_cast<size_t>(slot - 1)] = s;
    }
    return l;
}

PlayerPath OffencePath(const torq::PlayRecord& record, const LineUp& lineUp, int slot, double upfieldLimit) {
    const auto& a = record.Assignments(slot);
    const FieldSpot& s = lineUp.Spots[static_cast<size_t>(slot - 1)];
    const PathPoint start{s.MotionX, s.MotionY};
    // BuildPlayRecord stores 1 for run plays, so any nonzero type counts as a run.
    const bool run = record.PlayType != 0;
    PlayerPath path;
    switch (a.Task) {
    case 0:
        path = {PathKind::Block, BlockPath(start, slot, a.Route, run)};
        break;
    case 1:
        // Route codes outside 1 to 9 leave the path empty, with kind None.
        if (a.Route >= 1 && a.Route <= 9) path = {PathKind::Route, PassRoute(start, a.Route, upfieldLimit)};
        break;
    case 2:
        // On run plays the quarterback's task 2 draws nothing.
        if (!run) path = {PathKind::Drop, QuarterbackPath(start, a.Route)};
        break;
    case 3: {
        // The quarterback brings the ball to him, then he runs his path.
        path = {PathKind::Carry, RunRoute(start, a.Route, upfieldLimit)};
        break;
    }
    default:
        break;
    }
    return path;
}

PlayerPath DefencePath(const torq::PlayRecord& record, const LineUp& lineUp, const LineUp& offence,
                       int slot) {
    const auto& a = record.Assignments(slot);
    const FieldSpot& s = lineUp.Spots[static_cast<size_t>(slot - 1)];
    const PathPoint start{s.X, s.Y};
    // Index 6 is slot 7, whose spot is used as the quarterback's.
    const FieldSpot& qb = offence.Spots[6];
    PlayerPath path;
    switch (a.Task) {
    case 0:
        // Without a partner, a man-cover task draws nothing.
        if (const int man = torq::ManCoverPartner(slot)) {
            const FieldSpot& m = offence.Spots[static_cast<size_t>(man - 1)];
            // The line ends 20 pixels up the field from the man's spot after motion.
            path = {PathKind::Man, {start, {m.MotionX, m.MotionY - 20}}};
        }
        break;
    case 1:
        // A zone drop is always drawn 285 pixels straight up the field.
        path = {PathKind::Zone, {start, {start.X, start.Y - 285}}};
        break;
    case 2:
        // The rush chases a point 40 pixels back from the quarterback's spot.
        path = {PathKind::Rush, RushPath(start, a.Route, {qb.MotionX, qb.MotionY + 40})};
        break;
    default:
        break;
    }
    return path;
}

} // namespace assetgen
