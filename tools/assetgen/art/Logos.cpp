/*
 * Draws a team's logo and helmet from its colours, number and name. The logo is a badge outline
 * picked by number modulo 5, filled in the primary colour and edged in ink with a secondary line
 * inside. On top sit an emblem picked by the number itself and a ribbon carrying the upper-case
 * name. The helmet is a side view with the same emblem shrunk onto the shell. Both quantise with
 * the palette's Magenta index as key, so every undrawn pixel takes that index.
 */
#include "art/Logos.h"
#include <cctype>
#include <cstdlib>
#include <cmath>

namespace assetgen {

namespace {

const Rgb kWhite{250, 250, 250}, kInk{16, 16, 20};

// The badge outline: each team gets its own shape.
void BadgePath(cairo_t* cr, int shape, double cx, double cy, double w, double h) {
    // Number 5 gives the shield again and 7 gives the diamond. A negative number keeps its sign
    // under %, so it falls to the default.
    switch (shape % 5) {
    case 0: // shield
        cairo_move_to(cr, cx - w / 2, cy - h / 2);
        cairo_line_to(cr, cx + w / 2, cy - h / 2);
        cairo_line_to(cr, cx + w / 2, cy);
        cairo_curve_to(cr, cx + w / 2, cy + h * 0.3, cx + w * 0.1, cy + h * 0.42, cx, cy + h / 2);
        cairo_curve_to(cr, cx - w * 0.1, cy + h * 0.42, cx - w / 2, cy + h * 0.3, cx - w / 2, cy);
        cairo_close_path(cr);
        break;
    case 1: // roundel
        // The scale turns the unit circle into a w/2 by h/2 ellipse. Restoring before the caller
        // strokes keeps the line width unscaled.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, w / 2, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        break;
    case 2: // diamond
        cairo_move_to(cr, cx, cy - h / 2);
        cairo_line_to(cr, cx + w / 2, cy);
        cairo_line_to(cr, cx, cy + h / 2);
        cairo_line_to(cr, cx - w / 2, cy);
        cairo_close_path(cr);
        break;
    case 3: // hexagon
        // The points start on the right at angle 0 and step by 60 degrees, so the hexagon is
        // pointed left and right. Its flat top and bottom lie at cy ± 0.866 * h/2; with h = 92
        // that is about 40 pixels from the centre rather than 46.
        for (int k = 0; k < 6; ++k) {
            double a = M_PI / 3 * k;
            double x = cx + std::cos(a) * w / 2, y = cy + std::sin(a) * h / 2;
            if (k == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        break;
    default: // pennant-like banner
        RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, 14);
        break;
    }
}

// A simple emblem for each team, drawn in the middle of the badge.
void Emblem(cairo_t* cr, const TeamColours& t, double cx, double cy, Rgb c) {
    SetColour(cr, c);
    // The emblem is picked by the number itself, not by shape: 3 and 6 share the star, and 2, 10
    // and any other value get the initial.
    switch (t.number) {
    case 1: // wave
        cairo_set_line_width(cr, 5);
        for (int k = 0; k < 2; ++k) {
            double y = cy - 6 + k * 11;
            cairo_move_to(cr, cx - 30, y);
            // Four relative curves of 15 pixels each span from cx - 30 to cx + 30. The two waves
            // sit 11 pixels apart.
            for (int i = 0; i < 4; ++i) cairo_rel_curve_to(cr, 5, -8, 10, -8, 15, 0);
            cairo_stroke(cr);
        }
        break;
    case 3: // star
    case 6:
        // Points alternate between an outer radius of 24 and an inner radius of 10 at 36-degree
        // steps, starting straight up. Ten points give a five-pointed star.
        for (int k = 0; k < 10; ++k) {
            double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 10 : 24;
            double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
            if (k == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case 4: // wheat sheaf
        cairo_set_line_width(cr, 3);
        // Five stalks fan out from one base at cy + 22, spaced 8 pixels apart at the top. Each
        // ends in a 3.5 by 7 ellipse filled after the transform is restored.
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, cx, cy + 22);
            cairo_line_to(cr, cx + k * 8, cy - 18);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, cx + k * 8, cy - 20);
            cairo_scale(cr, 3.5, 7);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_fill(cr);
        }
        break;
    case 5: // canoe paddle
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, cx - 22, cy + 18);
        cairo_line_to(cr, cx + 10, cy - 12);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + 16, cy - 17);
        cairo_rotate(cr, -M_PI / 4);
        cairo_scale(cr, 13, 6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        break;
    case 7: // axe
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, cx - 18, cy + 22);
        cairo_line_to(cr, cx + 14, cy - 20);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + 6, cy - 26);
        cairo_curve_to(cr, cx + 26, cy - 24, cx + 30, cy - 6, cx + 24, cy + 2);
        cairo_line_to(cr, cx + 10, cy - 12);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case 8: // fleur
        for (int k = -1; k <= 1; ++k) {
            cairo_save(cr);
            cairo_translate(cr, cx + k * 13, cy - 4 - (k == 0 ? 8 : 0));
            cairo_scale(cr, k == 0 ? 6 : 5, k == 0 ? 16 : 11);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, cx - 16, cy + 8, 32, 5);
        cairo_fill(cr);
        break;
    case 9: // whale's tail
        cairo_move_to(cr, cx, cy + 22);
        cairo_curve_to(cr, cx - 2, cy + 4, cx - 6, cy - 4, cx - 28, cy - 14);
        cairo_curve_to(cr, cx - 16, cy - 4, cx - 6, cy - 6, cx, cy - 2);
        cairo_curve_to(cr, cx + 6, cy - 6, cx + 16, cy - 4, cx + 28, cy - 14);
        cairo_curve_to(cr, cx + 6, cy - 4, cx + 2, cy + 4, cx, cy + 22);
        cairo_fill(cr);
        break;
    default: { // a big initial
        // An empty name draws '?'.
        std::string letter(1, t.name.empty() ? '?' : char(std::toupper(t.name[0])));
        DrawText(cr, letter, cx, cy + 18, 52, c, Align::Centre);
    }
    }
}

// The secondary colour, or the trim when the secondary is too close to the primary to show.
Rgb EmblemColour(const TeamColours& t) {
    // The test sums the absolute channel differences. Primary (200, 20, 20) with secondary (220,
    // 40, 40) gives 60, which is not over 160, so the trim is used.
    auto diff = [](Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    return diff(t.secondary, t.primary) > 160 ? t.secondary : t.trim;
}

} // namespace

IndexedImage DrawTeamLogo(const TeamColours& t) {
    Canvas c(kLogoWidth, kLogoHeight);
    cairo_t* cr = c.Cr();
    // The emblem sits 8 above the badge centre, which leaves the lower part of the badge for the
    // ribbon at row 76.
    double cx = 72.5, cy = 52;
    BadgePath(cr, t.number, cx, cy, 118, 92);
    SetColour(cr, t.primary);
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 6);
    // The ink stroke 6 wide is kept on the path, then a secondary stroke 3 wide goes over its
    // middle. This leaves an ink rim of about 1.5 pixels on each side.
    cairo_stroke_preserve(cr);
    SetColour(cr, t.secondary);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Emblem(cr, t, cx, cy - 8, EmblemColour(t));
    // The team's name on a ribbon across the bottom.
    std::string name = t.name;
    for (char& ch : name) ch = char(std::toupper(uint8_t(ch)));
    // Names longer than 10 characters drop to size 13 to fit the ribbon.
    double size = name.size() > 10 ? 13 : 15;
    RoundedRect(cr, 8, 76, 129, 24, 5);
    SetColour(cr, kInk);
    cairo_fill(cr);
    // The trim band sits 2 pixels inside the ink band, which shows as a dark border.
    RoundedRect(cr, 10, 78, 125, 20, 4);
    SetColour(cr, t.trim);
    cairo_fill(cr);
    // Light trims get ink text and dark ones white: trim (250, 200, 0) sums to 450, over 400, so
    // the text is ink.
    DrawText(cr, name, cx, 94, size, t.trim.r + t.trim.g + t.trim.b > 400 ? kInk : kWhite, Align::Centre);
    return c.Quantise(GamePalette::Get().Magenta());
}

IndexedImage DrawTeamHelmet(const TeamColours& t) {
    Canvas c(kLogoWidth, kLogoHeight);
    cairo_t* cr = c.Cr();
    // Side view, facing right: shell, ear hole, stripe, face mask, chin strap.
    cairo_move_to(cr, 22, 70);
    cairo_curve_to(cr, 14, 20, 70, 4, 104, 20);
    cairo_curve_to(cr, 124, 30, 128, 52, 120, 64);
    cairo_line_to(cr, 98, 66);
    cairo_line_to(cr, 96, 88);
    cairo_curve_to(cr, 70, 96, 40, 96, 22, 70);
    cairo_close_path(cr);
    SetColour(cr, t.primary);
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Highlight.
    cairo_move_to(cr, 34, 40);
    cairo_curve_to(cr, 44, 22, 66, 16, 84, 17);
    SetColour(cr, Shade(t.primary, 1.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Stripe over the crown.
    cairo_move_to(cr, 20, 56);
    cairo_curve_to(cr, 22, 20, 70, 6, 106, 22);
    SetColour(cr, t.secondary);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The emblem on the side.
    cairo_save(cr);
    cairo_translate(cr, 62, 56);
    // Emblem strokes happen under this scale, so the line widths shrink too: width 5 draws as
    // 2.75, and the star's radius 24 becomes about 13.
    cairo_scale(cr, 0.55, 0.55);
    Emblem(cr, t, 0, 0, EmblemColour(t));
    cairo_restore(cr);
    // Ear hole.
    cairo_arc(cr, 40, 66, 5, 0, 2 * M_PI);
    SetColour(cr, kInk);
    cairo_fill(cr);
    // Face mask.
    SetColour(cr, Rgb{200, 200, 206});
    cairo_set_line_width(cr, 4);
    // The mask is three subpaths stroked together in one call.
    cairo_move_to(cr, 112, 40);
    cairo_line_to(cr, 136, 46);
    cairo_line_to(cr, 136, 84);
    cairo_line_to(cr, 100, 90);
    cairo_move_to(cr, 112, 62);
    cairo_line_to(cr, 136, 64);
    cairo_move_to(cr, 120, 44);
    cairo_line_to(cr, 120, 88);
    cairo_stroke(cr);
    // Chin strap.
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 44, 72);
    cairo_line_to(cr, 94, 96);
    cairo_stroke(cr);
    return c.Quantise(GamePalette::Get().Magenta());
}

} // namespace assetgen
