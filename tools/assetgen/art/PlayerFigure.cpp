#include "art/PlayerFigure.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// Body space: x to the player's right, y forward, z up, in pixels; feet on z = 0.
struct P3 {
    double x = 0, y = 0, z = 0;
};
P3 operator+(P3 a, P3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
P3 Lerp(P3 a, P3 b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

struct Skeleton {
    P3 pelvis{0, 0, 36}, chest{0, 0, 58}, head{0, 0, 71};
    P3 shoulder[2]{{-12, 0, 58}, {12, 0, 58}};
    P3 elbow[2]{{-14, 0, 47}, {14, 0, 47}};
    P3 hand[2]{{-14, 2, 36}, {14, 2, 36}};
    P3 hip[2]{{-5, 0, 36}, {5, 0, 36}};
    P3 knee[2]{{-5.5, 1.5, 18}, {5.5, 1.5, 18}};
    P3 foot[2]{{-6, 0, 0}, {6, 0, 0}};
    bool ball = false;
    P3 ballAt;
};

// Tilts everything above the pelvis forward by angle (radians) about the pelvis.
void Lean(Skeleton& s, double angle) {
    auto tilt = [&](P3& p) {
        double dy = p.y - s.pelvis.y, dz = p.z - s.pelvis.z;
        p.y = s.pelvis.y + dy * std::cos(angle) + dz * std::sin(angle);
        p.z = s.pelvis.z - dy * std::sin(angle) + dz * std::cos(angle);
    };
    tilt(s.chest);
    tilt(s.head);
    for (int i = 0; i < 2; ++i) {
        tilt(s.shoulder[i]);
        tilt(s.elbow[i]);
        tilt(s.hand[i]);
    }
    if (s.ball) tilt(s.ballAt);
}

// Lowers the hips by drop, bending the knees forward to keep the feet where they are.
void Crouch(Skeleton& s, double drop) {
    for (P3* p : {&s.pelvis, &s.chest, &s.head}) p->z -= drop;
    for (int i = 0; i < 2; ++i) {
        s.shoulder[i].z -= drop;
        s.elbow[i].z -= drop;
        s.hand[i].z -= drop;
        s.hip[i].z -= drop;
        s.knee[i].y += drop * 0.7;
        s.knee[i].z -= drop * 0.45;
    }
    s.ballAt.z -= drop;
}

// Puts a leg's foot at the given place and bends the knee between hip and foot.
void Leg(Skeleton& s, int i, double forward, double lift, double kneeForward = 4) {
    s.foot[i] = {s.foot[i].x, forward, lift};
    P3 mid = Lerp(s.hip[i], s.foot[i], 0.5);
    double legLength = 36, span = std::hypot(s.hip[i].y - forward, s.hip[i].z - lift);
    double bend = std::sqrt(std::max(0.0, legLength * legLength / 4 - span * span / 4));
    s.knee[i] = {mid.x, mid.y + std::max(bend, kneeForward * 0.3) * (kneeForward >= 0 ? 1 : -1), mid.z};
}

// Puts a hand at an offset from its shoulder; the elbow bends outwards and back.
void Arm(Skeleton& s, int i, P3 hand) {
    s.hand[i] = hand;
    P3 mid = Lerp(s.shoulder[i], hand, 0.5);
    double side = i == 0 ? -1 : 1;
    s.elbow[i] = {mid.x + side * 3, mid.y - 2, mid.z - 1};
}

// A step of the run: phase in radians; stride and lift in pixels.
void Stride(Skeleton& s, double phase, double stride, double lift, double armSwing) {
    for (int i = 0; i < 2; ++i) {
        double p = phase + (i == 0 ? 0 : M_PI);
        double f = stride * std::sin(p);
        double up = lift * std::max(0.0, std::cos(p));
        Leg(s, i, f, up);
        double a = -armSwing * std::sin(p);
        Arm(s, 1 - i, {s.shoulder[1 - i].x * 1.05, a + 4, s.shoulder[1 - i].z - 16 + std::fabs(a) * 0.4});
    }
    double bob = 2 * std::fabs(std::cos(phase));
    for (P3* p : {&s.pelvis, &s.chest, &s.head}) p->z += bob;
    for (int i = 0; i < 2; ++i) {
        s.shoulder[i].z += bob;
        s.elbow[i].z += bob;
        s.hand[i].z += bob;
        s.hip[i].z += bob;
    }
}

// Turns the whole body about the feet by pitch (radians, positive falls forward) and lays it
// out so that its middle is over the anchor.
void Fall(Skeleton& s, double pitch, double slide) {
    auto turn = [&](P3& p) {
        double y = p.y, z = p.z;
        p.y = y * std::cos(pitch) + z * std::sin(pitch) + slide;
        p.z = std::max(0.0, -y * std::sin(pitch) + z * std::cos(pitch));
    };
    for (P3* p : {&s.pelvis, &s.chest, &s.head}) turn(*p);
    for (int i = 0; i < 2; ++i)
        for (P3* p : {&s.shoulder[i], &s.elbow[i], &s.hand[i], &s.hip[i], &s.knee[i], &s.foot[i]}) turn(*p);
    if (s.ball) turn(s.ballAt);
}

Skeleton Pose(PlayerPose pose, int frame) {
    Skeleton s;
    double t = (frame - 1) / 16.0;               // 0 .. 15/16 through the strip
    double cycle = 2 * M_PI * (frame - 1) / 8.0; // two strides a strip
    switch (pose) {
    case PlayerPose::Standing:
        Arm(s, 0, {-13, 3, 38});
        Arm(s, 1, {13, 3, 38});
        break;
    case PlayerPose::Walking:
        Stride(s, cycle, 8, 3, 6);
        break;
    case PlayerPose::Running:
        Stride(s, cycle, 14, 8, 11);
        Lean(s, 0.32);
        break;
    case PlayerPose::Backpedal:
        // The quarterback drops back: small steps backwards, the ball held up at the chest.
        Stride(s, -cycle, 8, 4, 0);
        Lean(s, -0.08);
        s.ball = true;
        s.ballAt = {2, 8, 54};
        Arm(s, 0, {-3, 8, 52});
        Arm(s, 1, {6, 7, 53});
        break;
    case PlayerPose::Stance: {
        // Three-point stance: hips low, back flat, one hand down.
        double breathe = 0.6 * std::sin(2 * M_PI * t);
        Crouch(s, 17 + breathe);
        Leg(s, 0, -7, 0);
        Leg(s, 1, 5, 0);
        Lean(s, 1.0);
        Arm(s, 0, {-9, 17, 0});
        Arm(s, 1, {12, 10, 22});
        break;
    }
    case PlayerPose::UnderCentre: {
        Crouch(s, 10);
        Leg(s, 0, 0, 0);
        Leg(s, 1, 0, 0);
        Lean(s, 0.5);
        // Calling the signals: the head turns and a hand waves now and then.
        double call = std::sin(2 * M_PI * t * 2);
        Arm(s, 0, {-4, 13, 36});
        Arm(s, 1, {4 + 3 * std::max(0.0, call), 13, 36 + 6 * std::max(0.0, call)});
        break;
    }
    case PlayerPose::Blocking:
        Crouch(s, 8);
        Leg(s, 0, -9, 0);
        Leg(s, 1, 5, 0);
        Lean(s, 0.55);
        Arm(s, 0, {-7, 22, 50});
        Arm(s, 1, {7, 22, 50});
        break;
    case PlayerPose::Catching: {
        Stride(s, cycle, 10, 5, 0);
        double reach = 0.5 + 0.5 * std::sin(2 * M_PI * t);
        Arm(s, 0, {-6, 6, 70 + 8 * reach});
        Arm(s, 1, {6, 6, 70 + 8 * reach});
        break;
    }
    case PlayerPose::Throwing: {
        // Ball cocked behind the ear, the arm comes through, then follows across the body.
        double k = std::clamp(t * 16.0 / 15.0, 0.0, 1.0);
        Leg(s, 0, 8, 0);
        Leg(s, 1, -8, k > 0.5 ? 2 : 0);
        double swing = k < 0.3 ? 0 : std::min(1.0, (k - 0.3) / 0.35);
        double follow = k < 0.65 ? 0 : (k - 0.65) / 0.35;
        P3 back{13, -12, 66}, front{8, 18, 60}, across{-8, 14, 42};
        P3 hand = follow > 0 ? Lerp(front, across, follow) : Lerp(back, front, swing);
        Arm(s, 1, hand);
        Arm(s, 0, {-8, 12 - 8 * swing, 54 - 10 * follow});
        Lean(s, -0.12 + 0.45 * swing);
        if (swing < 0.8) {
            s.ball = true;
            s.ballAt = hand + P3{0, 0, 3};
        }
        break;
    }
    case PlayerPose::Kicking: {
        // Approach steps, plant, leg back, the kick, follow-through with the leg high.
        if (frame <= 9) {
            Stride(s, cycle, 11, 6, 9);
            Lean(s, 0.2);
        } else {
            double k = (frame - 10) / 6.0; // 0 .. 1 over frames 10 .. 16
            Leg(s, 0, 3, 0);
            double legAngle = k < 0.34 ? -0.9 : (k < 0.67 ? 0.3 + (k - 0.34) * 2.4 : 1.4);
            double reach = 34;
            Leg(s, 1, std::sin(legAngle) * reach, std::max(0.0, 36 - std::cos(legAngle) * reach));
            Arm(s, 0, {-18, 8, 54});
            Arm(s, 1, {16, -4, 50});
            Lean(s, k < 0.5 ? 0.1 : -0.25);
        }
        break;
    }
    case PlayerPose::Punting: {
        // Ball held out, dropped, the leg swings up to meet it.
        double k = t * 16.0 / 15.0;
        Leg(s, 0, 3, 0);
        double legAngle = k < 0.4 ? -0.5 : std::min(1.5, -0.5 + (k - 0.4) * 5);
        Leg(s, 1, std::sin(legAngle) * 34, std::max(0.0, 36 - std::cos(legAngle) * 34));
        if (k < 0.55) {
            s.ball = true;
            s.ballAt = {0, 16, 46 - std::max(0.0, k - 0.35) * 60};
            Arm(s, 0, {-4, 14, 46});
            Arm(s, 1, {4, 14, 46});
        } else {
            Arm(s, 0, {-18, 8, 58});
            Arm(s, 1, {18, 4, 56});
        }
        Lean(s, -0.1);
        break;
    }
    case PlayerPose::Tackling: {
        // A dive: launch, stretched out in the air, down on the ground by the last frame.
        double k = std::min(1.0, t * 16.0 / 12.0);
        Arm(s, 0, {-7, 22, 58});
        Arm(s, 1, {7, 22, 58});
        Leg(s, 0, -10 * k, 0);
        Leg(s, 1, -14 * k, 3 * k);
        Fall(s, k * M_PI / 2 * 0.98, -8 * k);
        break;
    }
    case PlayerPose::Tackled: {
        double k = std::min(1.0, t * 16.0 / 12.0);
        Arm(s, 0, {-16, 6 + 6 * k, 60});
        Arm(s, 1, {16, 6 + 6 * k, 60});
        Leg(s, 0, 6 * k, 4 * k);
        Leg(s, 1, 10 * k, 8 * k);
        Fall(s, -k * M_PI / 2 * 0.96, 10 * k);
        break;
    }
    case PlayerPose::Celebrating: {
        // Jumps with both fists up; the ball goes up in the spike at the end.
        double jump = std::max(0.0, std::sin(2 * M_PI * t * 3)) * 8;
        for (P3* p : {&s.pelvis, &s.chest, &s.head}) p->z += jump;
        for (int i = 0; i < 2; ++i) {
            s.shoulder[i].z += jump;
            s.hip[i].z += jump;
            Leg(s, i, 0, jump);
            s.knee[i].z += 0;
        }
        double wave = std::sin(2 * M_PI * t * 3);
        Arm(s, 0, {-16 - 2 * wave, 2, 78 + jump});
        Arm(s, 1, {16 + 2 * wave, 2, 78 + jump});
        break;
    }
    }
    return s;
}

// Screen projection for one facing.
struct View {
    double rx, ry, fx, fy; // ground directions of the body's right and forward
    double cx, cy;
    double zs = 0.92; // how much of a height shows on the screen
    double Sx(const P3& p) const { return cx + p.x * rx + p.y * fx; }
    double Gy(const P3& p) const { return p.x * ry + p.y * fy; }
    double Sy(const P3& p) const { return cy + Gy(p) * 0.5 - p.z * zs; }
};

// Keeps the figure inside its cell: a player lying on the ground is moved (and if need be
// shrunk) so that all of him shows; a standing player is left on his feet.
void Fit(View& v, const Skeleton& s, double feetX, double feetY) {
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    auto take = [&](const P3& p, double margin) {
        minX = std::min(minX, v.Sx(p) - margin);
        maxX = std::max(maxX, v.Sx(p) + margin);
        minY = std::min(minY, v.Sy(p) - margin);
        maxY = std::max(maxY, v.Sy(p) + margin);
    };
    take(s.head, 9);
    take(s.chest, 9);
    take(s.pelvis, 9);
    for (int i = 0; i < 2; ++i) {
        take(s.shoulder[i], 7);
        take(s.hand[i], 4);
        take(s.foot[i], 5);
        take(s.knee[i], 5);
        take(s.elbow[i], 4);
    }
    const double left = feetX - 35, right = feetX + 33, top = feetY - 85, bottom = feetY + 2;
    double scale = std::min({1.0, (right - left) / (maxX - minX), (bottom - top) / (maxY - minY)});
    if (scale < 1.0) {
        v.rx *= scale;
        v.ry *= scale;
        v.fx *= scale;
        v.fy *= scale;
        v.zs *= scale;
        double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
        minX = feetX + (minX - cx) * scale;
        maxX = feetX + (maxX - cx) * scale;
        minY = cy + (minY - cy) * scale;
        maxY = cy + (maxY - cy) * scale;
        v.cx = feetX + (v.cx - cx) * scale;
        v.cy = cy + (v.cy - cy) * scale;
    }
    double dx = 0, dy = 0;
    // A player lying on the ground is centred on his position.
    if (maxX - minX > 50) dx = feetX - (minX + maxX) / 2;
    if (minX + dx < left) dx = left - minX;
    if (maxX + dx > right) dx = right - maxX;
    if (maxY > bottom) dy = bottom - maxY;
    if (minY + dy < top) dy = top - minY;
    v.cx += dx;
    v.cy += dy;
}

struct Part {
    double depth;
    int kind; // 0 capsule, 1 disc, 2 helmet, 3 ellipse on ground
    P3 a, b;
    double width;
    int slot;
};

void Slot(cairo_t* cr, int slot) {
    cairo_set_source_rgb(cr, slot / 255.0, 0, 0);
}

void Capsule(cairo_t* cr, const View& v, P3 a, P3 b, double width, int slot) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, v.Sx(a), v.Sy(a));
    cairo_line_to(cr, v.Sx(b), v.Sy(b));
    Slot(cr, kSlotOutline);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke_preserve(cr);
    Slot(cr, slot);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Disc(cairo_t* cr, double x, double y, double rx, double ry, int slot, bool outline = true) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    if (outline) {
        Slot(cr, kSlotOutline);
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
    }
    Slot(cr, slot);
    cairo_fill(cr);
}

// The side away from the light (which comes from the upper left) of a jersey or pants part.
void Shading(cairo_t* cr, const View& v, const Part& p) {
    int shade = p.slot == kSlotJersey ? kSlotJerseyShade : p.slot == kSlotPants ? kSlotPantsShade : 0;
    if (!shade || p.width < 7) return;
    double ox = p.width * 0.3, oy = p.width * 0.12;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, v.Sx(p.a) + ox, v.Sy(p.a) + oy);
    cairo_line_to(cr, v.Sx(p.b) + ox, v.Sy(p.b) + oy);
    Slot(cr, shade);
    cairo_set_line_width(cr, p.width * 0.38);
    cairo_stroke(cr);
}

void Helmet(cairo_t* cr, const View& v, const Skeleton& s) {
    double x = v.Sx(s.head), y = v.Sy(s.head);
    Disc(cr, x, y, 8.0, 7.5, kSlotHelmet);
    // Stripe over the crown from back to front.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Slot(cr, kSlotStripe);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x - v.fx * 6.5, y - 2 - v.fy * 3.5);
    cairo_line_to(cr, x + v.fx * 6.5, y - 2 + v.fy * 3.5);
    cairo_stroke(cr);
    Disc(cr, x - 2.5, y - 3, 1.6, 1.3, kSlotHelmetLight, false);
    // Face mask when the face turns towards the stands.
    if (v.fy > -0.2) {
        double mx = x + v.fx * 5.5, my = y + 2 + v.fy * 2.5;
        Disc(cr, mx - v.fx * 1.5, my, 2.5 + 2.5 * std::fabs(v.fy), 2.6, kSlotSkin, false);
        Slot(cr, kSlotMask);
        cairo_set_line_width(cr, 1.5);
        double across = 4.5 * std::fabs(v.fy) + 1.5;
        cairo_move_to(cr, mx - across, my);
        cairo_line_to(cr, mx + across, my);
        cairo_move_to(cr, mx - across, my + 2.2);
        cairo_line_to(cr, mx + across, my + 2.2);
        cairo_stroke(cr);
    }
}

void Number(cairo_t* cr, const View& v, const Skeleton& s, int number) {
    // Shown on the back when the player faces away, on the chest when he faces the stands;
    // 0 draws a plain jersey.
    if (number <= 0 || std::fabs(v.fy) < 0.6) return;
    P3 at = Lerp(s.chest, s.pelvis, 0.55);
    double x = v.Sx(at), y = v.Sy(at);
    std::string text = std::to_string(number);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, x - e.x_advance / 2, y + 4);
    cairo_text_path(cr, text.c_str());
    Slot(cr, kSlotNumber);
    cairo_fill(cr);
}

} // namespace

void DrawPlayerFigure(cairo_t* cr, double feetX, double feetY, PlayerPose pose, int facing, int frame,
                      int number) {
    Skeleton s = Pose(pose, frame);
    double a = (facing - 1) * M_PI / 4; // 1 up, clockwise
    // Kicks straight up or down the screen would hide the leg behind the body: the kicker is
    // turned a little so the swing shows.
    if (pose == PlayerPose::Kicking || pose == PlayerPose::Punting) a -= 0.45;
    View v{std::cos(a), std::sin(a), std::sin(a), -std::cos(a), feetX, feetY};
    Fit(v, s, feetX, feetY);
    cairo_save(cr);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Shadow on the ground under the body.
    P3 middle = Lerp(s.pelvis, s.chest, 0.5);
    middle.z = 0;
    Disc(cr, v.Sx(middle), v.Sy(middle) - 1, 13, 5, kSlotShadow, false);

    std::vector<Part> parts;
    auto depthOf = [&](P3 p) { return v.Gy(p) + p.z * 0.01; };
    for (int i = 0; i < 2; ++i) {
        parts.push_back({depthOf(Lerp(s.hip[i], s.knee[i], 0.5)), 0, s.hip[i], s.knee[i], 8, kSlotPants});
        parts.push_back(
            {depthOf(Lerp(s.knee[i], s.foot[i], 0.5)) + 0.01, 0, s.knee[i], s.foot[i], 6, kSlotSocks});
        parts.push_back({depthOf(s.foot[i]) + 0.02, 1, s.foot[i], s.foot[i], 3.2, kSlotShoe});
        parts.push_back({depthOf(Lerp(s.shoulder[i], s.elbow[i], 0.5)) + 0.5, 0, s.shoulder[i], s.elbow[i], 6,
                         kSlotJersey});
        parts.push_back(
            {depthOf(Lerp(s.elbow[i], s.hand[i], 0.5)) + 0.51, 0, s.elbow[i], s.hand[i], 4.6, kSlotSkin});
        parts.push_back({depthOf(s.hand[i]) + 0.52, 1, s.hand[i], s.hand[i], 2.6, kSlotShoe});
    }
    parts.push_back({depthOf(Lerp(s.pelvis, s.chest, 0.5)), 0, s.pelvis, s.chest, 16, kSlotJersey});
    parts.push_back({depthOf(s.chest) + 0.05, 4, s.shoulder[0], s.shoulder[1], 12, kSlotJersey});
    parts.push_back({std::max(depthOf(s.chest) + 0.06, depthOf(Lerp(s.pelvis, s.chest, 0.5)) + 0.01), 6,
                     s.chest, s.chest, 0, kSlotNumber});
    parts.push_back({depthOf(s.head) + 0.3, 2, s.head, s.head, 0, kSlotHelmet});
    if (s.ball) parts.push_back({depthOf(s.ballAt) + 0.6, 5, s.ballAt, s.ballAt, 0, kSlotBall});
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& x, const Part& y) { return x.depth < y.depth; });
    for (const Part& p : parts) {
        switch (p.kind) {
        case 0:
            Capsule(cr, v, p.a, p.b, p.width, p.slot);
            Shading(cr, v, p);
            break;
        case 1:
            Disc(cr, v.Sx(p.a), v.Sy(p.a), p.width, p.width * 0.8, p.slot);
            break;
        case 2:
            Helmet(cr, v, s);
            break;
        case 4:
            Capsule(cr, v, p.a, p.b, p.width, p.slot);
            // Trim stripes on the shoulder caps.
            for (int i = 0; i < 2; ++i) {
                P3 cap = Lerp(p.a, p.b, i == 0 ? 0.08 : 0.92);
                Disc(cr, v.Sx(cap), v.Sy(cap), 2.6, 2.2, kSlotTrim, false);
            }
            break;
        case 6:
            Number(cr, v, s, number);
            break;
        case 5: {
            double x = v.Sx(p.a), y = v.Sy(p.a);
            Disc(cr, x, y, 4.5, 3, kSlotBall);
            Slot(cr, kSlotLace);
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, x - 1.5, y - 0.5);
            cairo_line_to(cr, x + 1.5, y - 0.5);
            cairo_stroke(cr);
            break;
        }
        }
    }
    cairo_restore(cr);
}

} // namespace assetgen
