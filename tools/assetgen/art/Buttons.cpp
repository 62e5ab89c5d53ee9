// The title screen's buttons: a still picture and a strip of frames of it turning round.
#include "art/Library.h"
#include <cmath>

namespace assetgen {

namespace {

// Draws a gold cup centred on the origin, 52 units wide and reaching from y -34 down to the base
// at 38. The body is filled and then edged dark, the handles are stroked on either side, and a
// brown base sits under the foot. The caller sets the origin and the scale.
void Trophy(cairo_t* cr) {
    Rgb gold{240, 190, 40}, dark{150, 100, 10};
    SetColour(cr, gold);
    cairo_move_to(cr, -26, -34);
    cairo_line_to(cr, 26, -34);
    cairo_curve_to(cr, 26, 0, 10, 8, 4, 10);
    cairo_line_to(cr, 4, 22);
    cairo_line_to(cr, 16, 30);
    cairo_line_to(cr, -16, 30);
    cairo_line_to(cr, -4, 22);
    cairo_line_to(cr, -4, 10);
    cairo_curve_to(cr, -10, 8, -26, 0, -26, -34);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    SetColour(cr, dark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    for (double side : {-1.0, 1.0}) {
        // The right handle takes the right half of its circle (-π/2 to π/2) and the left handle
        // the left half, so both bulge outward.
        cairo_arc(cr, side * 28, -20, 9, side > 0 ? -M_PI / 2 : M_PI / 2, side > 0 ? M_PI / 2 : 3 * M_PI / 2);
        SetColour(cr, gold);
        cairo_stroke(cr);
    }
    FillRect(cr, -20, 30, 40, 8, Rgb{90, 50, 20});
}

// The ellipse path is made under the scale, but the scale is restored before stroking, so the
// outline keeps an even width of 2 units.
void Ball(cairo_t* cr) {
    cairo_save(cr);
    cairo_scale(cr, 40, 25);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Rgb{130, 66, 26});
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{50, 24, 8});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    SetColour(cr, Rgb{250, 250, 250});
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, -16, 0);
    cairo_line_to(cr, 16, 0);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    // Seven laces five units apart across the seam and two stripes near the ends are all stroked
    // together.
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, k * 5, -5);
        cairo_line_to(cr, k * 5, 5);
    }
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 28, -16);
        cairo_line_to(cr, side * 28, 16);
    }
    cairo_stroke(cr);
}

// A round body at (6, 8) with a mouthpiece to its left and a dark hole in the body, plus a red
// cord curling up on the right.
void WhistleIcon(cairo_t* cr) {
    Rgb metal{200, 205, 215}, dark{70, 75, 90};
    cairo_arc(cr, 6, 8, 22, 0, 2 * M_PI);
    SetColour(cr, metal);
    cairo_fill_preserve(cr);
    SetColour(cr, dark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, -36, -14, 40, 16);
    SetColour(cr, metal);
    cairo_fill_preserve(cr);
    SetColour(cr, dark);
    cairo_stroke(cr);
    cairo_arc(cr, 6, 8, 8, 0, 2 * M_PI);
    SetColour(cr, Rgb{40, 40, 50});
    cairo_fill(cr);
    SetColour(cr, Rgb{200, 30, 30});
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 24, -4);
    cairo_curve_to(cr, 40, -30, 20, -40, 10, -38);
    cairo_stroke(cr);
}

} // namespace

// Sets frames pictures of 100 by 100 side by side, each with a gradient background and a gold
// border. The strip is dithered onto the game palette using its key green. The kind LEAGUE draws a
// trophy, QUICKPLAY a ball, and any other value the whistle.
IndexedImage DrawTitleButton(const std::string& kind, int frames) {
    Canvas c(100 * frames, 100);
    cairo_t* cr = c.Cr();
    for (int f = 0; f < frames; ++f) {
        double x = f * 100;
        VerticalGradient(cr, x, 0, 100, 100, Rgb{20, 34, 80}, Rgb{4, 8, 24});
        SetColour(cr, Rgb{255, 210, 40});
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, x + 1, 1, 98, 98);
        cairo_stroke(cr);
        // The picture turns about its vertical axis: frame f is f / frames of a full turn.
        double turn = frames == 1 ? 0 : 2 * M_PI * f / frames;
        double sx = std::cos(turn);
        // Near a quarter or three quarters of a turn the cosine nears 0, which would squash the
        // picture to a line. The size is held at 0.06 or more while its sign is kept, so the back
        // still shows mirrored. With 8 frames, frame 2 has a cosine of almost 0 and becomes 0.06.
        if (std::fabs(sx) < 0.06) sx = sx < 0 ? -0.06 : 0.06;
        cairo_save(cr);
        // Clips to the inside of the border, so nothing drawn can spill into the neighbouring
        // frame.
        cairo_rectangle(cr, x + 2, 2, 96, 96);
        cairo_clip(cr);
        cairo_translate(cr, x + 50, 50);
        cairo_scale(cr, sx, 1);
        if (kind == "LEAGUE")
            Trophy(cr);
        else if (kind == "QUICKPLAY")
            Ball(cr);
        else
            WhistleIcon(cr);
        cairo_restore(cr);
    }
    return c.QuantiseDithered(GamePalette::Get().KeyGreen());
}

} // namespace assetgen
