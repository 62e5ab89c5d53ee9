// The small sprite sheets of the match: scoreboard, play clock, ball, kick meter, receiver
// window frame, the misc sheet of markers and posts, and the unused status bar.
#include "art/Library.h"
#include <cmath>
#include <string>

namespace assetgen {

namespace {

const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kYellow{255, 255, 0}, kAmber{255, 190, 40};
const Rgb kBoardRed{156, 41, 24}, kClockRed{107, 8, 0}, kSteel{70, 76, 88}, kSteelDark{34, 38, 46};

// A digit cell of Width x Height at (x, y): the cell draws Width-1 x Height-1, so the glyph
// sits in that area on an opaque black window (it overwrites the last digit completely).
void DigitCell(cairo_t* cr, int x, int y, int w, int h, int digit, Rgb colour) {
    FillRect(cr, x, y, w - 1, h - 1, kBlack);
    double size = (h - 1) * 1.12;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w - 1, h - 1);
    cairo_clip(cr);
    DrawText(cr, std::to_string(digit), x + (w - 1) / 2.0, y + (h - 1) * 0.93, size, colour, Align::Centre,
             true, "Liberation Sans");
    cairo_restore(cr);
}

void DigitRow(cairo_t* cr, int y, int w, int h, Rgb colour) {
    for (int n = 0; n <= 9; ++n) DigitCell(cr, n == 0 ? 1 : w * n, y, w, h, n, colour);
}

// A bevelled metal panel.
void Panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom, Rgb edge) {
    RoundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, edge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Window(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
    FillRect(cr, x - 2, y - 2, w + 4, h + 4, Rgb{20, 20, 24});
    FillRect(cr, x, y, w, h, fill);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double size = 9) {
    DrawText(cr, text, x, y, size, Rgb{230, 230, 236}, Align::Centre);
}

void Arrow(cairo_t* cr, double x, double y, double w, double h, bool right, Rgb c) {
    FillRect(cr, x, y, w, h, kBlack);
    SetColour(cr, c);
    double m = y + h / 2;
    if (right) {
        cairo_move_to(cr, x + 2, y + 2);
        cairo_line_to(cr, x + w - 2, m);
        cairo_line_to(cr, x + 2, y + h - 2);
    } else {
        cairo_move_to(cr, x + w - 2, y + 2);
        cairo_line_to(cr, x + 2, m);
        cairo_line_to(cr, x + w - 2, y + h - 2);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

} // namespace

IndexedImage DrawScoreboardSheet() {
    Canvas c(560, 141);
    cairo_t* cr = c.Cr();
    // Board face: cell (1, 1), 560 x 90, draws columns 1..559 and rows 1..89.
    Panel(cr, 2, 2, 556, 86, 8, Rgb{92, 98, 112}, kSteelDark, Rgb{200, 200, 210});
    FillRect(cr, 6, 5, 548, 3, Rgb{175, 16, 19});
    Window(cr, 24, 10, 62, 21, kBoardRed); // game clock text at (28, 11)
    Label(cr, "TIME", 55, 41, 8);
    Window(cr, 26, 43, 48, 29, kBlack); // play clock digits at (26, 43) and (51, 43)
    Label(cr, "PLAY CLOCK", 50, 84, 8);
    Window(cr, 97, 57, 11, 15, kBlack);
    Label(cr, "DOWN", 102, 50);
    Window(cr, 133, 57, 23, 15, kBlack);
    Label(cr, "TO GO", 144, 50);
    Window(cr, 184, 57, 40, 17, kBlack);
    Label(cr, "BALL ON", 204, 50);
    Window(cr, 251, 57, 11, 15, kBlack);
    Label(cr, "QTR", 256, 50);
    DrawText(cr, "TORQ", 150, 27, 18, kYellow, Align::Centre, true);
    DrawText(cr, "FOOTBALL LEAGUE", 150, 39, 7.5, Rgb{230, 230, 236}, Align::Centre);
    // Team names are written in dark red straight onto the face: a light panel behind them.
    Panel(cr, 294, 32, 176, 52, 4, Rgb{250, 246, 232}, Rgb{214, 206, 186}, Rgb{120, 110, 96});
    cairo_set_source_rgb(cr, 0.55, 0.5, 0.45);
    cairo_move_to(cr, 296, 58.5);
    cairo_line_to(cr, 468, 58.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    DrawText(cr, "TEAMS", 382, 27, 9, Rgb{230, 230, 236}, Align::Centre);
    Window(cr, 479, 39, 23, 15, kBlack);
    Window(cr, 479, 65, 23, 15, kBlack);
    Label(cr, "SCORE", 490, 27);
    Window(cr, 524, 39, 11, 15, kBlack);
    Window(cr, 524, 65, 11, 15, kBlack);
    Label(cr, "T.O.", 529, 27);
    // Digits and arrows below the face.
    DigitRow(cr, 95, 12, 16, kAmber);
    DigitRow(cr, 111, 24, 30, Rgb{255, 60, 40});
    Arrow(cr, 247, 117, 13, 17, false, kYellow); // end 1: the attacked goal line, up the field
    Arrow(cr, 268, 117, 13, 17, true, kYellow);
    return c.Quantise(GamePalette::Get().KeyGreen());
}

IndexedImage DrawPlayClockSheet(bool sixteenBit) {
    Canvas c(239, 126);
    cairo_t* cr = c.Cr();
    // Panel face: cell (1, 1), 130 x 75, draws columns 1..129 and rows 1..74.
    Panel(cr, 2, 2, 126, 71, 9, Rgb{100, 106, 122}, kSteelDark, Rgb{210, 210, 220});
    Window(cr, 12, 7, 100, 18, kClockRed); // game clock text at (14, 8)
    Window(cr, 16, 38, 11, 15, kBlack);    // down
    Window(cr, 37, 38, 24, 15, kBlack);    // yards to go
    Window(cr, 71, 24, 47, 29, kBlack);    // play clock
    Label(cr, "DN", 21.5, 65, 8);
    Label(cr, "TO GO", 49, 65, 8);
    Label(cr, "PLAY", 94, 65, 8);
    DigitRow(cr, 76, 12, 16, kAmber);
    DigitRow(cr, 93, 24, 30, Rgb{255, 60, 40});
    // The 8-bit sheet is keyed green when drawn, the other one magenta.
    const GamePalette& pal = GamePalette::Get();
    return c.Quantise(sixteenBit ? pal.Magenta() : pal.KeyGreen());
}

namespace {

// One football of about 12 x 7 pixels along the angle, with its laces turned by spin (0..1).
void Football(cairo_t* cr, double cx, double cy, double angle, double spin, double length, bool shadow) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, length / 2, length / 3.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    if (shadow) {
        SetColour(cr, Rgb{28, 30, 26});
        cairo_fill(cr);
        return;
    }
    SetColour(cr, Rgb{120, 62, 24});
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{56, 28, 10});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The laces run along the ball and slide round it as it spins.
    double offset = std::sin(spin * 2 * M_PI) * length / 6.0;
    bool visible = std::cos(spin * 2 * M_PI) > -0.3;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    if (visible) {
        SetColour(cr, Rgb{250, 250, 250});
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, -length / 5, offset);
        cairo_line_to(cr, length / 5, offset);
        cairo_stroke(cr);
    }
    SetColour(cr, Rgb{235, 235, 235});
    cairo_set_line_width(cr, 0.7);
    for (double end : {-1.0, 1.0}) {
        cairo_move_to(cr, end * length * 0.32, -length / 7.5);
        cairo_line_to(cr, end * length * 0.32, length / 7.5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

IndexedImage DrawBallSheet() {
    Canvas c(190, 153);
    cairo_t* cr = c.Cr();
    // Thrown strips by the facing they serve; the angle is the ball's long axis on screen.
    struct Strip {
        int row;
        double angle;
    };
    const Strip thrown[] = {{1, -M_PI / 4}, {16, M_PI / 4}, {58, M_PI / 2}, {44, 0}};
    for (const Strip& s : thrown)
        for (int f = 0; f < 8; ++f) {
            double cx = 1 + 14 * f + 6.5, cy = s.row + 6.5;
            Football(cr, cx, cy, s.angle, f / 8.0, 12, false);
            Football(cr, cx, cy + 72, s.angle, 0, 11, true);
        }
    for (int f = 0; f < 8; ++f) { // kicked: end over end
        double cx = 1 + 14 * f + 6.5;
        double turn = f * M_PI / 4;
        double length = 6 + 6 * std::fabs(std::cos(turn));
        Football(cr, cx, 29 + 6.5, M_PI / 2, f / 8.0, length, false);
        Football(cr, cx, 101 + 6.5, M_PI / 2, 0, 10, true);
    }
    // Target marker: 73 x 73 at (116, 1), a ring and cross hairs where the ball comes down.
    double tx = 116 + 36, ty = 1 + 36;
    cairo_set_line_width(cr, 3);
    SetColour(cr, Rgb{20, 20, 20});
    cairo_arc(cr, tx, ty, 30, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    SetColour(cr, kYellow);
    cairo_arc(cr, tx, ty, 30, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, tx, ty, 16, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2;
        cairo_move_to(cr, tx + std::cos(a) * 22, ty + std::sin(a) * 22);
        cairo_line_to(cr, tx + std::cos(a) * 35, ty + std::sin(a) * 35);
    }
    cairo_stroke(cr);
    return c.Quantise(GamePalette::Get().KeyGreen());
}

IndexedImage DrawKickMeterSheet() {
    Canvas c(139, 233);
    cairo_t* cr = c.Cr();
    // Background: cell (3, 3), 137 x 184 (draws 136 x 183). The power needle travels down
    // x 46..97 for rows 6..130 of the meter; the accuracy needle across x 6..131 at row 150.
    const double ox = 3, oy = 3;
    Panel(cr, ox + 1, oy + 1, 134, 181, 8, Rgb{60, 66, 80}, Rgb{22, 24, 30}, Rgb{200, 200, 210});
    cairo_pattern_t* p = cairo_pattern_create_linear(0, oy + 8, 0, oy + 134);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.9, 0.1, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.85, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.7, 0.2);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, ox + 56, oy + 8, 32, 126);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 10; ++i) {
        double y = oy + 10 + i * 12 + 0.5;
        cairo_move_to(cr, ox + 88, y);
        cairo_line_to(cr, ox + (i % 5 == 0 ? 100 : 95), y);
    }
    cairo_stroke(cr);
    DrawText(cr, "MAX", ox + 118, oy + 18, 9, kWhite, Align::Centre);
    DrawText(cr, "MIN", ox + 118, oy + 133, 9, kWhite, Align::Centre);
    cairo_save(cr);
    cairo_translate(cr, ox + 28, oy + 72);
    cairo_rotate(cr, -M_PI / 2);
    DrawText(cr, "POWER", 0, 6, 15, kYellow, Align::Centre);
    cairo_restore(cr);
    // Accuracy scale: a hook zone on the left, the straight zone from 55 on.
    FillRect(cr, ox + 6, oy + 152, 49, 18, Rgb{200, 60, 30});
    FillRect(cr, ox + 55, oy + 152, 76, 18, Rgb{40, 160, 60});
    DrawText(cr, "HOOK", ox + 30, oy + 165, 9, kWhite, Align::Centre);
    DrawText(cr, "STRAIGHT", ox + 93, oy + 165, 9, kWhite, Align::Centre);
    DrawText(cr, "AIM", ox + 68, oy + 146, 9, kYellow, Align::Centre);
    // Power needle: cell (3, 198), 53 x 6, draws 52 x 5.
    SetColour(cr, kWhite);
    cairo_move_to(cr, 3, 200.5);
    cairo_line_to(cr, 9, 198);
    cairo_line_to(cr, 55, 198);
    cairo_line_to(cr, 55, 203);
    cairo_line_to(cr, 9, 203);
    cairo_close_path(cr);
    cairo_fill(cr);
    FillRect(cr, 9, 199, 46, 3, Rgb{20, 20, 20});
    // Accuracy needle: cell (3, 205), 6 x 25, draws 5 x 24.
    FillRect(cr, 3, 205, 5, 24, kWhite);
    FillRect(cr, 4, 206, 3, 22, Rgb{20, 20, 20});
    return c.Quantise(GamePalette::Get().KeyGreen());
}

IndexedImage DrawFocusWindowSheet() {
    Canvas c(206, 206);
    cairo_t* cr = c.Cr();
    // Drawn at (427, 7) around the 200 x 200 inset at (430, 10): the frame is columns and rows
    // 1..3 and 204..205; the inside stays magenta (transparent).
    FillRect(cr, 1, 1, 205, 205, Rgb{30, 30, 36});
    FillRect(cr, 2, 2, 203, 203, Rgb{255, 210, 40});
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 4, 4, 200, 200);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    FillRect(cr, 3, 3, 201, 1, Rgb{120, 90, 10});
    FillRect(cr, 3, 3, 1, 201, Rgb{120, 90, 10});
    return c.Quantise(GamePalette::Get().Magenta());
}

namespace {

// Goal posts seen from the stands: a padded base at the bottom centre, the gooseneck, the
// crossbar and the two uprights; crossbarFromBase is how far above the base the bar sits.
void GoalPosts(cairo_t* cr, double baseX, double baseY, double width, double crossbarFromBase, double top) {
    Rgb yellow{250, 220, 40}, dark{150, 110, 10};
    double barY = baseY - crossbarFromBase, half = width / 2;
    // Base pad.
    RoundedRect(cr, baseX - 5, baseY - 12, 10, 12, 2);
    SetColour(cr, Rgb{30, 60, 160});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        SetColour(cr, pass == 0 ? dark : yellow);
        cairo_set_line_width(cr, pass == 0 ? 5 : 3);
        cairo_move_to(cr, baseX, baseY - 10);
        cairo_line_to(cr, baseX, barY + 8);
        cairo_curve_to(cr, baseX, barY + 2, baseX, barY, baseX, barY);
        cairo_stroke(cr);
        cairo_move_to(cr, baseX - half, barY);
        cairo_line_to(cr, baseX + half, barY);
        cairo_stroke(cr);
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, baseX + side * half, barY);
            cairo_line_to(cr, baseX + side * half, top);
            cairo_stroke(cr);
        }
    }
    // Streamers on top of the uprights.
    SetColour(cr, Rgb{230, 40, 30});
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, baseX + side * half, top);
        cairo_line_to(cr, baseX + side * half + 7, top + 2);
        cairo_line_to(cr, baseX + side * half, top + 5);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void Ring(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Rgb{10, 10, 10});
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    SetColour(cr, c);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DownArrow(cairo_t* cr, double x, double y, Rgb c) {
    // 19 x 19 drawn area; the point at the bottom centre hangs over the player's head.
    cairo_move_to(cr, x + 5, y + 1);
    cairo_line_to(cr, x + 14, y + 1);
    cairo_line_to(cr, x + 14, y + 8);
    cairo_line_to(cr, x + 18, y + 8);
    cairo_line_to(cr, x + 9.5, y + 18);
    cairo_line_to(cr, x + 1, y + 8);
    cairo_line_to(cr, x + 5, y + 8);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{10, 10, 10});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

} // namespace

IndexedImage DrawMiscSheet() {
    Canvas c(430, 250);
    cairo_t* cr = c.Cr();
    // Posts for the far end: cell (223, 6), 201 x 83, anchored bottom centre (column 323).
    GoalPosts(cr, 323.5, 87, 150, 38, 8);
    // Posts for the near end: cell (4, 4), 197 x 82, anchored bottom centre (column 102).
    GoalPosts(cr, 102.5, 84, 146, 62, 6);
    // Focus markers: cells (1, 108) and (54, 108), 50 x 49, centred 15 pixels above the feet:
    // a ring on the ground around the controlled player's feet.
    Ring(cr, 1 + 24.5, 108 + 39, 21, 7, Rgb{255, 230, 0});
    Ring(cr, 54 + 24.5, 108 + 39, 21, 7, Rgb{60, 200, 255});
    // Target arrows: cells (115, 114) and (115, 138), 20 x 20.
    DownArrow(cr, 115, 114, Rgb{255, 230, 0});
    DownArrow(cr, 115, 138, Rgb{60, 200, 255});
    return c.Quantise(GamePalette::Get().KeyGreen());
}

IndexedImage DrawStatusBar() {
    Canvas c(522, 113);
    cairo_t* cr = c.Cr();
    Panel(cr, 2, 2, 518, 109, 10, Rgb{90, 96, 110}, kSteelDark, Rgb{200, 200, 210});
    Window(cr, 14, 14, 494, 85, Rgb{10, 14, 30});
    DrawText(cr, "TORQ ZERIZODU", 261, 66, 28, kYellow, Align::Centre);
    return c.Quantise(GamePalette::Get().KeyGreen());
}

} // namespace assetgen
