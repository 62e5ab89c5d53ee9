#include "art/Field.h"
#include "art/Synth.h"
#include "art/Texture.h"
#include <cmath>
#include <string>

namespace assetgen {

int YardRow(int yards) {
    return int(std::lround(yards * kPixelsPerYard + kGoalLineTop));
}

namespace {

struct Look {
    Rgb grassA, grassB; // the mown stripes
    Rgb endZone, endZoneStripe;
    Rgb line;
    double texture; // strength of the grain
    uint32_t seed;
};

Look LookOf(FieldSurface s) {
    switch (s) {
    case FieldSurface::Grass:
        return {{58, 124, 46}, {48, 108, 38}, {20, 48, 110}, {30, 62, 132}, {245, 245, 245}, 16, 11};
    case FieldSurface::Snow:
        return {{206, 214, 226}, {196, 204, 218}, {150, 160, 190}, {160, 170, 200}, {30, 60, 170}, 10, 22};
    case FieldSurface::Mud:
        return {{78, 112, 44}, {70, 102, 40}, {96, 40, 24}, {110, 50, 30}, {232, 228, 214}, 20, 33};
    case FieldSurface::Turf:
        return {{40, 150, 72}, {36, 140, 66}, {170, 20, 30}, {190, 30, 40}, {255, 255, 255}, 6, 44};
    }
    return {};
}

// The stands and the track around the field: concrete, a wall, then spectators.
void Surround(cairo_t* cr, const Look& look, uint32_t seed) {
    FillRect(cr, 0, 0, kFieldWidth, kFieldHeight, Rgb{70, 64, 60});
    // Running track / apron.
    FillRect(cr, 120, 60, kFieldWidth - 240, kFieldHeight - 120, Rgb{150, 70, 50});
    // Grass margin around the playing field.
    FillRect(cr, 170, 110, kFieldWidth - 340, kFieldHeight - 220, look.grassB);
    // The crowd in the stands beyond the wall.
    Noise n(seed);
    const Rgb crowd[] = {{200, 40, 40},   {230, 230, 230}, {40, 80, 180}, {240, 200, 40}, {30, 30, 30},
                         {220, 170, 130}, {120, 60, 30},   {60, 140, 60}, {150, 150, 160}};
    auto specks = [&](double x0, double y0, double x1, double y1) {
        for (double y = y0; y < y1; y += 7)
            for (double x = x0; x < x1; x += 6) {
                int k = int((n.Next() * 0.5 + 0.5) * 9) % 9;
                FillRect(cr, x + n.Next() * 1.5, y + n.Next() * 1.5, 4, 5, crowd[k]);
            }
    };
    specks(0, 0, 100, kFieldHeight);
    specks(kFieldWidth - 100, 0, kFieldWidth, kFieldHeight);
    specks(100, 0, kFieldWidth - 100, 40);
    specks(100, kFieldHeight - 40, kFieldWidth - 100, kFieldHeight);
    // Walls with advertising boards.
    Rgb wall{20, 50, 120};
    FillRect(cr, 100, 40, 20, kFieldHeight - 80, wall);
    FillRect(cr, kFieldWidth - 120, 40, 20, kFieldHeight - 80, wall);
    FillRect(cr, 100, 40, kFieldWidth - 200, 20, wall);
    FillRect(cr, 100, kFieldHeight - 60, kFieldWidth - 200, 20, wall);
    for (int y = 200; y < kFieldHeight - 200; y += 420) {
        for (double x : {104.0, kFieldWidth - 116.0}) {
            FillRect(cr, x, y, 12, 160, Rgb{240, 200, 40});
            cairo_save(cr);
            cairo_translate(cr, x + 10, y + 80);
            cairo_rotate(cr, -M_PI / 2);
            DrawText(cr, "TORQ", 0, 0, 11, Rgb{120, 10, 0}, Align::Centre);
            cairo_restore(cr);
        }
    }
    // Team benches on both sides.
    for (double x : {190.0, kFieldWidth - 230.0}) {
        FillRect(cr, x, 1250, 40, 600, Rgb{40, 40, 50});
        FillRect(cr, x + 6, 1256, 28, 588, Rgb{90, 90, 100});
    }
}

void Stripes(cairo_t* cr, const Look& look) {
    FillRect(cr, kSidelineLeft, kEndLineTop, kSidelineRight - kSidelineLeft, kEndLineBottom - kEndLineTop,
             look.grassA);
    for (int yd = 0; yd < 110; yd += 10) {
        int top = YardRow(yd), bottom = YardRow(yd + 5);
        FillRect(cr, kSidelineLeft, top, kSidelineRight - kSidelineLeft, bottom - top, look.grassB);
    }
}

void EndZones(cairo_t* cr, const Look& look) {
    for (int end = 0; end < 2; ++end) {
        double top = end == 0 ? kEndLineTop : kGoalLineBottom;
        double bottom = end == 0 ? kGoalLineTop : kEndLineBottom;
        FillRect(cr, kSidelineLeft, top, kSidelineRight - kSidelineLeft, bottom - top, look.endZone);
        cairo_save(cr);
        cairo_rectangle(cr, kSidelineLeft, top, kSidelineRight - kSidelineLeft, bottom - top);
        cairo_clip(cr);
        SetColour(cr, look.endZoneStripe);
        cairo_set_line_width(cr, 22);
        for (double x = kSidelineLeft - 400; x < kSidelineRight + 400; x += 60) {
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + (bottom - top), bottom);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        // Lettering, read from the field: the far end upside down.
        cairo_save(cr);
        cairo_translate(cr, 862, (top + bottom) / 2);
        if (end == 0) cairo_rotate(cr, M_PI);
        DrawOutlinedText(cr, end == 0 ? "TORQ" : "ZERIZODU", 0, 60, end == 0 ? 190 : 150, Rgb{250, 250, 250},
                         Rgb{20, 20, 20}, 6, Align::Centre);
        cairo_restore(cr);
    }
}

void Markings(cairo_t* cr, const Look& look) {
    const Rgb w = look.line;
    // Boundary: the sidelines and end lines lie outside the playing area, the goal lines on it.
    FillRect(cr, kSidelineLeft - 10, kEndLineTop - 10, 10, kEndLineBottom - kEndLineTop + 20, w);
    FillRect(cr, kSidelineRight + 1, kEndLineTop - 10, 10, kEndLineBottom - kEndLineTop + 20, w);
    FillRect(cr, kSidelineLeft, kEndLineTop - 10, kSidelineRight - kSidelineLeft, 10, w);
    FillRect(cr, kSidelineLeft, kEndLineBottom, kSidelineRight - kSidelineLeft, 10, w);
    // Centre badge.
    double cy = YardRow(55);
    cairo_arc(cr, 862, cy, 90, 0, 2 * M_PI);
    SetColour(cr, Rgb{20, 40, 110});
    cairo_fill_preserve(cr);
    SetColour(cr, w);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    DrawText(cr, "TORQ", 862, cy + 22, 64, Rgb{255, 220, 40}, Align::Centre);
    for (int yd = 0; yd <= 110; ++yd) {
        double y = YardRow(yd);
        if (yd % 5 == 0) {
            double width = (yd == 0 || yd == 110) ? 6 : 4;
            FillRect(cr, kSidelineLeft, y - width / 2, kSidelineRight - kSidelineLeft, width, w);
        } else {
            // One-yard ticks along the sidelines and the hash marks.
            FillRect(cr, kSidelineLeft, y - 1, 14, 3, w);
            FillRect(cr, kSidelineRight - 14, y - 1, 14, 3, w);
            FillRect(cr, kHashLeft - 8, y - 1, 16, 3, w);
            FillRect(cr, kHashRight - 8, y - 1, 16, 3, w);
        }
    }
    // The hash marks on the five-yard lines are drawn across them too, a little longer.
    for (int yd = 5; yd < 110; yd += 5)
        for (int x : {kHashLeft, kHashRight}) FillRect(cr, x - 2, YardRow(yd) - 8, 4, 16, w);
    // Convert spot five yards out of each goal.
    FillRect(cr, 856, YardRow(5) - 2, 12, 4, w);
    FillRect(cr, 856, YardRow(105) - 2, 12, 4, w);
    // Numbers every ten yards, read from the sidelines; the centre line carries a C.
    for (int yd = 10; yd <= 100; yd += 5) {
        int shown = yd <= 55 ? yd : 110 - yd;
        if (yd % 10 != 0 && yd != 55) continue;
        std::string text = yd == 55 ? "C" : std::to_string(shown);
        double y = YardRow(yd);
        for (int side = 0; side < 2; ++side) {
            cairo_save(cr);
            cairo_translate(cr, side == 0 ? 375 : 1349, y);
            cairo_rotate(cr, side == 0 ? M_PI / 2 : -M_PI / 2);
            DrawText(cr, text, 0, 18, 52, w, Align::Centre);
            cairo_restore(cr);
        }
    }
    // Goal post base pads behind each goal line.
    for (int row : {490, 2675}) {
        cairo_save(cr);
        cairo_translate(cr, 862, row - 6);
        cairo_scale(cr, 14, 8);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Rgb{30, 60, 160});
        cairo_fill(cr);
    }
}

// Grain of the surface over everything on the ground, lines included, so the paint sits in it.
void Grain(Canvas& c, FieldSurface s, const Look& look) {
    ForEachPixel(c, [&](int x, int y, double& r, double& g, double& b) {
        double grain = (Hash01(x, y, look.seed) - 0.5) * look.texture;
        double patch = (Fractal(x, y, 90, look.seed + 5) - 0.5) * look.texture * 1.2;
        bool field = x >= kSidelineLeft - 10 && x <= kSidelineRight + 10 && y >= kEndLineTop - 10 &&
                     y <= kEndLineBottom + 10;
        if (s == FieldSurface::Turf) {
            // Fibres in rows and a seam every five yards: regular, not patchy.
            grain = (Hash01(x, y, look.seed) - 0.5) * look.texture + ((y % 4) == 0 ? -5 : 0);
            patch = 0;
        }
        r += grain + patch;
        g += grain + patch;
        b += grain + patch * 0.6;
        if (s == FieldSurface::Snow &&
            (field || (x > 120 && x < kFieldWidth - 120 && y > 60 && y < kFieldHeight - 60))) {
            // Drifts: bright where deep, blue-grey where trodden; lines show through thin snow.
            double drift = Fractal(x, y, 140, 91);
            double trodden = field && x > 560 && x < 1165 ? Fractal(x, y, 40, 92) : 0.0;
            double cover = std::clamp((drift - 0.35) * 2.2, 0.0, 0.8) * (1 - trodden * 0.6);
            r += (248 - r) * cover;
            g += (250 - g) * cover;
            b += (255 - b) * cover;
            if (trodden > 0.6) {
                r -= 18;
                g -= 14;
                b -= 6;
            }
        }
        if (s == FieldSurface::Mud && field) {
            // Worn mud between the hashes and in front of the goals, puddles in the worst of it.
            double centre = std::exp(-std::pow((x - 862.0) / 330.0, 2));
            bool endZone = y < kGoalLineTop || y > kGoalLineBottom;
            double mud = (Fractal(x, y, 110, 71) * 0.8 + centre * 0.6 - 0.3) * (endZone ? 0.45 : 1.0);
            if (mud > 0) {
                double t = std::clamp(mud * 2.4, 0.0, 0.92);
                double shade = Fractal(x, y, 18, 72) * 30;
                r += (96 + shade - r) * t;
                g += (70 + shade * 0.8 - g) * t;
                b += (44 + shade * 0.5 - b) * t;
                if (mud > 0.5 && Fractal(x, y, 50, 73) > 0.66) { // standing water
                    r = 70 + shade * 0.5;
                    g = 66 + shade * 0.5;
                    b = 60 + shade * 0.6;
                }
            }
        }
    });
}

} // namespace

IndexedImage DrawField(FieldSurface surface) {
    Canvas c(kFieldWidth, kFieldHeight);
    cairo_t* cr = c.Cr();
    Look look = LookOf(surface);
    Surround(cr, look, look.seed);
    Stripes(cr, look);
    EndZones(cr, look);
    Grain(c, surface, look);
    Markings(cr, look);
    // Paint sits in the ground: a fine grain over the lines too.
    ForEachPixel(c, [&](int x, int y, double& r, double& g, double& b) {
        double grain = (Hash01(x, y, look.seed + 9) - 0.5) * 10;
        r += grain;
        g += grain;
        b += grain;
    });
    return c.Quantise(GamePalette::Get().KeyGreen());
}

} // namespace assetgen
