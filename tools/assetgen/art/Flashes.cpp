// The match flashes: the banner sheet, the full-screen score display and the penalty flag.
#include "art/Library.h"
#include <cmath>

namespace assetgen {

namespace {

// A slanted ribbon with a caption, inside a 440 x 110 cell at row y (drawn area 439 x 109).
// The left of the cell stays open: the team's logo is painted over it.
void Banner(cairo_t* cr, int y, const std::string& text, Rgb band, Rgb edge, double size) {
    double top = y + 28, bottom = y + 100;
    cairo_move_to(cr, 95, bottom);
    cairo_line_to(cr, 125, top);
    cairo_line_to(cr, 436, top);
    cairo_line_to(cr, 406, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(p, 0, Shade(band, 1.3).r / 255.0, Shade(band, 1.3).g / 255.0,
                                     Shade(band, 1.3).b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, Shade(band, 0.6).r / 255.0, Shade(band, 0.6).g / 255.0,
                                     Shade(band, 0.6).b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, edge);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    DrawOutlinedText(cr, text, 268, bottom - 22, size, Rgb{255, 255, 255}, Rgb{10, 10, 10}, 3, Align::Centre,
                     "Liberation Sans");
}

} // namespace

IndexedImage DrawFlashSheet() {
    Canvas c(440, 890);
    cairo_t* cr = c.Cr();
    struct Flash {
        int row;
        const char* text;
        Rgb band;
        double size;
    };
    const Flash flashes[] = {
        {0, "TOUCHDOWN!", {200, 20, 20}, 38},    {111, "FIELD GOAL!", {30, 120, 40}, 42},
        {222, "ONE POINT!", {30, 90, 170}, 44},  {333, "TURNOVER", {120, 40, 140}, 44},
        {444, "SAFETY", {140, 100, 20}, 44},     {553, "OUT OF BOUNDS", {60, 60, 70}, 34},
        {667, "FIRST DOWN!", {230, 120, 0}, 42}, {778, "INCOMPLETE", {90, 90, 100}, 42},
    };
    for (const Flash& f : flashes) Banner(cr, f.row, f.text, f.band, Rgb{255, 220, 40}, f.size);
    return c.QuantiseDithered(GamePalette::Get().KeyGreen());
}

IndexedImage DrawShowScoreSheet() {
    Canvas c(640, 700);
    cairo_t* cr = c.Cr();
    // The panel: 639 x 580 slides down and stays as 639 x 479.
    VerticalGradient(cr, 1, 1, 638, 578, Rgb{14, 20, 52}, Rgb{4, 6, 18});
    SetColour(cr, Rgb{255, 210, 40});
    cairo_set_line_width(cr, 4);
    cairo_rectangle(cr, 6, 6, 627, 468);
    cairo_stroke(cr);
    DrawOutlinedText(cr, "SCORE", 320, 80, 60, Rgb{255, 230, 60}, Rgb{120, 10, 0}, 4);
    for (int row = 0; row < 2; ++row) {
        double y = row == 0 ? 113 : 247;
        RoundedRect(cr, 20, y, 600, 130, 12);
        SetColour(cr, Rgb{30, 40, 90});
        cairo_fill_preserve(cr);
        SetColour(cr, Rgb{140, 150, 200});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Score box for the dark red digits at (475, y + 12).
        RoundedRect(cr, 462, y + 10, 145, 108, 8);
        SetColour(cr, Rgb{250, 236, 190});
        cairo_fill(cr);
        DrawText(cr, row == 0 ? "HOME" : "VISITORS", 320, y + 72, 30, Rgb{200, 210, 255}, Align::Centre);
    }
    // The lower fringe that shows while the panel slides.
    VerticalGradient(cr, 1, 479, 638, 100, Rgb{175, 16, 19}, Rgb{40, 4, 6});
    FillRect(cr, 1, 479, 638, 3, Rgb{255, 210, 40});
    // Prompt: 472 x 77 at (0, 603); the choosing team's logo covers its left 145 pixels.
    RoundedRect(cr, 1, 604, 470, 74, 10);
    SetColour(cr, Rgb{20, 24, 60});
    cairo_fill(cr);
    DrawText(cr, "1  RECEIVE THE KICK-OFF", 152, 633, 18, Rgb{255, 255, 0});
    DrawText(cr, "2  BALL ON YOUR OWN 35", 152, 662, 18, Rgb{255, 255, 255});
    return c.Quantise(GamePalette::Get().KeyGreen());
}

IndexedImage DrawPenaltyFlash(const std::string& caption) {
    Canvas c(497, 162);
    cairo_t* cr = c.Cr();
    // A referee's yellow flag: the caption is written at (50, 65) and the offender at (57, 130),
    // yellow on black, so both sit on black bands.
    RoundedRect(cr, 2, 2, 493, 158, 14);
    SetColour(cr, Rgb{250, 210, 20});
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{20, 20, 20});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Referee's stripes down both ends.
    cairo_save(cr);
    RoundedRect(cr, 2, 2, 493, 158, 14);
    cairo_clip(cr);
    for (double x0 : {2.0, 463.0})
        for (int k = 0; k < 4; ++k) FillRect(cr, x0 + k * 8, 2, 4, 158, Rgb{16, 16, 16});
    cairo_restore(cr);
    DrawOutlinedText(cr, "PENALTY", 248, 50, 40, Rgb{255, 255, 255}, Rgb{10, 10, 10}, 3);
    FillRect(cr, 40, 60, 417, 44, Rgb{0, 0, 0});
    FillRect(cr, 50, 126, 397, 26, Rgb{0, 0, 0});
    if (!caption.empty()) DrawText(cr, caption, 52, 95, 29, Rgb{255, 255, 0});
    return c.Quantise(GamePalette::Get().KeyGreen());
}

} // namespace assetgen
