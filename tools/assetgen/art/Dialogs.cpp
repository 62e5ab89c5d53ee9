// The match's question pictures. Each shows its question and the keys that answer it (the
// visitors' own keys, when two people share the keyboard, are lettered on by the match). The
// dialog is cut at (1, 1) with its size less one, so column 0 and row 0 are never shown; the
// team's logo is painted over the top-left corner, so titles sit to the right of it.
#include "art/Library.h"

namespace assetgen {

namespace {

const Rgb kGold{255, 210, 40}, kWhite{255, 255, 255}, kYellow{255, 255, 0};

void Frame(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.10, 0.14, 0.36);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.04, 0.12);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A key cap with its label, then what it does.
void Option(cairo_t* cr, double x, double y, const std::string& key, const std::string& text,
            double size = 13) {
    RoundedRect(cr, x, y - size - 2, size + 8, size + 7, 3);
    SetColour(cr, Rgb{230, 230, 236});
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{60, 60, 70});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    DrawText(cr, key, x + (size + 8) / 2, y, size, Rgb{20, 20, 30}, Align::Centre);
    DrawText(cr, text, x + size + 14, y, size, kWhite);
}

IndexedImage Done(const Canvas& c) {
    return c.Quantise(GamePalette::Get().KeyGreen());
}

} // namespace

IndexedImage DrawExitDialog() {
    Canvas c(200, 150);
    cairo_t* cr = c.Cr();
    Frame(cr, 200, 150);
    DrawText(cr, "QUIT THE", 100, 34, 20, kYellow, Align::Centre);
    DrawText(cr, "MATCH?", 100, 56, 20, kYellow, Align::Centre);
    Option(cr, 22, 92, "Y", "Yes, end it");
    Option(cr, 22, 122, "N", "No, play on");
    return Done(c);
}

IndexedImage DrawKickoffDialog() {
    Canvas c(200, 150);
    cairo_t* cr = c.Cr();
    Frame(cr, 200, 150);
    DrawText(cr, "KICK", 155, 32, 19, kYellow, Align::Centre);
    DrawText(cr, "OFF", 155, 54, 19, kYellow, Align::Centre);
    Option(cr, 14, 96, "1", "Deep kick");
    Option(cr, 14, 121, "2", "Onside kick");
    return Done(c);
}

IndexedImage DrawPatDialog() {
    Canvas c(200, 150);
    cairo_t* cr = c.Cr();
    Frame(cr, 200, 150);
    DrawText(cr, "CON-", 152, 32, 19, kYellow, Align::Centre);
    DrawText(cr, "VERT", 152, 54, 19, kYellow, Align::Centre);
    Option(cr, 12, 96, "1", "Kick: 1 point");
    Option(cr, 12, 121, "2", "Play: 2 points");
    return Done(c);
}

IndexedImage DrawPlayTypeDialog() {
    Canvas c(225, 160);
    cairo_t* cr = c.Cr();
    Frame(cr, 225, 160);
    DrawText(cr, "CALL THE", 170, 30, 16, kYellow, Align::Centre);
    DrawText(cr, "PLAY", 170, 52, 19, kYellow, Align::Centre);
    Option(cr, 16, 84, "1", "Scrimmage play");
    Option(cr, 16, 108, "2", "Punt");
    Option(cr, 16, 132, "3", "Field goal");
    return Done(c);
}

IndexedImage DrawTimeoutDialog() {
    Canvas c(570, 180);
    cairo_t* cr = c.Cr();
    Frame(cr, 570, 180);
    DrawOutlinedText(cr, "TIME OUT", 285, 58, 44, kYellow, Rgb{100, 10, 0}, 3);
    // Each team's count is written at (80, 70) and (395, 70), yellow on black.
    FillRect(cr, 74, 70, 100, 72, Rgb{0, 0, 0});
    FillRect(cr, 389, 70, 100, 72, Rgb{0, 0, 0});
    DrawText(cr, "TIME-OUTS", 281, 100, 16, kWhite, Align::Centre);
    DrawText(cr, "LEFT", 281, 122, 16, kWhite, Align::Centre);
    DrawText(cr, "Esc: no time-out", 281, 146, 11, Rgb{190, 200, 230}, Align::Centre);
    Option(cr, 30, 168, "1", "Home calls it", 13);
    Option(cr, 345, 168, "2", "Visitors call it", 13);
    return Done(c);
}

} // namespace assetgen
