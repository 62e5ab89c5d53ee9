// The full-screen backgrounds of the front end, the league screens, the loading picture, the
// results screen and the play selection panel.
#include "art/Library.h"
#include "art/Synth.h"
#include "art/Texture.h"
#include <cmath>
#include <map>

namespace assetgen {

namespace {

const Rgb kGold{255, 210, 40}, kWhite{255, 255, 255}, kYellow{255, 255, 0};

// A night stadium: sky, the light towers and their glow, three tiers of spectators under the
// lights, and the field in perspective.
void Stadium(cairo_t* cr, int w, int h, uint32_t seed) {
    VerticalGradient(cr, 0, 0, w, h * 0.36, Rgb{4, 6, 22}, Rgb{22, 34, 78});
    Noise n(seed);
    for (int k = 0; k < 60; ++k) { // a few stars
        double x = (n.Next() * 0.5 + 0.5) * w, y = (n.Next() * 0.5 + 0.5) * h * 0.2;
        FillRect(cr, x, y, 1.5, 1.5, Rgb{200, 210, 240});
    }
    // Stands: three tiers that rise to the roof, spectators as small heads and shirts.
    double top = h * 0.22, bottom = h * 0.58;
    VerticalGradient(cr, 0, top, w, bottom - top, Rgb{30, 28, 38}, Rgb{52, 46, 54});
    const Rgb crowd[] = {{150, 36, 36},  {170, 170, 176}, {36, 60, 130}, {170, 140, 40}, {24, 24, 28},
                         {150, 110, 84}, {90, 50, 30},    {46, 100, 50}, {110, 40, 110}};
    for (double y = top + 4; y < bottom - 4; y += 6) {
        double shade = 0.55 + 0.45 * (y - top) / (bottom - top);
        for (double x = -2; x < w; x += 5) {
            if (Hash01(int(x), int(y), seed) < 0.08) continue; // empty seat
            Rgb c = crowd[int(Hash01(int(x), int(y), seed + 1) * 9) % 9];
            double jitter = (Hash01(int(x), int(y), seed + 2) - 0.5) * 2;
            FillRect(cr, x + jitter, y + 1, 4, 4, Shade(c, shade));
            FillRect(cr, x + jitter + 1, y - 1, 2, 2, Shade(Rgb{190, 140, 110}, shade * 0.9));
        }
    }
    for (double y : {top + (bottom - top) / 3, top + 2 * (bottom - top) / 3}) {
        FillRect(cr, 0, y - 3, w, 5, Rgb{18, 18, 24});
        FillRect(cr, 0, y + 2, w, 1, Rgb{120, 120, 130});
    }
    FillRect(cr, 0, top - 6, w, 8, Rgb{60, 64, 76}); // roof edge
    // Light towers with a warm glow.
    for (double x : {w * 0.1, w * 0.9}) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, h * 0.1, 4, x, h * 0.1, w * 0.22);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.97, 0.85, 0.7);
        cairo_pattern_add_color_stop_rgba(glow, 0.4, 1, 0.95, 0.8, 0.18);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.8, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        FillRect(cr, x - 2, h * 0.1, 4, h * 0.14, Rgb{50, 52, 60});
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c)
                FillRect(cr, x - 22 + c * 9, h * 0.07 + r * 8, 7, 6, Rgb{255, 252, 230});
    }
    // Wall, then the field in perspective with its yard lines.
    FillRect(cr, 0, bottom, w, 12, Rgb{20, 50, 120});
    for (int k = 0; k < 8; ++k) {
        double x = k * w / 8.0 + 10;
        FillRect(cr, x, bottom + 3, w / 8.0 - 20, 6, Rgb{240, 200, 40});
    }
    double fieldTop = bottom + 12;
    VerticalGradient(cr, 0, fieldTop, w, h - fieldTop, Rgb{34, 96, 36}, Rgb{20, 66, 24});
    for (int k = 0; k < 7; ++k) { // mown stripes across
        double y0 = fieldTop + (h - fieldTop) * std::pow(k / 7.0, 1.6),
               y1 = fieldTop + (h - fieldTop) * std::pow((k + 0.5) / 7.0, 1.6);
        cairo_rectangle(cr, 0, y0, w, y1 - y0);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.04);
        cairo_fill(cr);
    }
    SetColour(cr, Rgb{220, 226, 220});
    cairo_set_line_width(cr, 2);
    for (int k = -7; k <= 7; ++k) {
        cairo_move_to(cr, w / 2 + k * 60, fieldTop);
        cairo_line_to(cr, w / 2 + k * 170, h);
    }
    cairo_stroke(cr);
    // Darken the lower edge so captions and buttons read well.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, h * 0.7, 0, h);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0.05, 0.55);
    cairo_set_source(cr, fade);
    cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

// A translucent dark panel where the screen's controls and lists sit.
void ContentPanel(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, 12);
    cairo_set_source_rgba(cr, 0.02, 0.03, 0.10, 0.78);
    cairo_fill_preserve(cr);
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Title(cairo_t* cr, const std::string& text, double y, double size) {
    DrawOutlinedText(cr, text, 320, y, size, kYellow, Rgb{110, 10, 0}, 4);
}

struct ScreenText {
    const char* title;
    bool panel;
};

const std::map<std::string, ScreenText>& Texts() {
    static const std::map<std::string, ScreenText> texts = {
        {"BACKGROUND_TITLESCREEN", {"", false}},
        {"BACKGROUND_SPLASHSCREEN", {"", false}},
        {"BACKGROUND_GAMESETUP", {"GAME SETUP", true}},
        {"BACKGROUND_PICKTEAMS", {"PICK THE TEAMS", true}},
        {"BACKGROUND_LEAGUEINFO", {"LEAGUE", true}},
        {"BACKGROUND_LEAGUEOPTIONS", {"LEAGUE OFFICE", true}},
        {"BACKGROUND_STANDINGS", {"STANDINGS", true}},
        {"BACKGROUND_SCHEDULE", {"SCHEDULE", true}},
        {"BACKGROUND_TEAMS", {"TEAMS", true}},
        {"BACKGROUND_FASTSIM", {"FAST SIMULATION", true}},
        {"BACKGROUND_ENDCREDITS", {"", false}},
        {"BACKGROUND_LOADING", {"", false}},
        {"BACKGROUND_RESULTS", {"MATCH STATISTICS", true}},
        {"BACKGROUND_BOXSCORE", {"BOX SCORE", true}},
        {"BACKGROUND_LEADERS", {"LEAGUE LEADERS", true}},
    };
    return texts;
}

void Logo(cairo_t* cr, double cx, double y, double size) {
    DrawOutlinedText(cr, "TORQ", cx, y, size, kYellow, Rgb{140, 10, 0}, size / 14);
    DrawOutlinedText(cr, "ZERIZODU", cx, y + size * 0.62, size * 0.5, kWhite, Rgb{20, 30, 90}, size / 20);
}

} // namespace

IndexedImage DrawScreen(const std::string& name) {
    Canvas c(640, 480);
    cairo_t* cr = c.Cr();
    uint32_t seed = 7;
    for (char ch : name) seed = seed * 31 + uint8_t(ch);
    Stadium(cr, 640, 480, seed);
    const ScreenText& t = Texts().at(name);
    if (name == "BACKGROUND_TITLESCREEN") {
        Logo(cr, 320, 118, 100);
        RoundedRect(cr, 190, 186, 260, 28, 6);
        cairo_set_source_rgba(cr, 0.55, 0.04, 0.04, 0.92);
        cairo_fill(cr);
        DrawText(cr, "CANADIAN FOOTBALL", 320, 207, 19, kWhite, Align::Centre);
    } else if (name == "BACKGROUND_SPLASHSCREEN") {
        Logo(cr, 320, 190, 124);
        DrawOutlinedText(cr, "'99", 320, 330, 44, kGold, Rgb{20, 30, 90}, 3);
        // A plaque behind the version label the splash window puts at (512, 256).
        RoundedRect(cr, 500, 250, 130, 26, 5);
        cairo_set_source_rgba(cr, 0.95, 0.93, 0.85, 0.9);
        cairo_fill(cr);
        RoundedRect(cr, 170, 428, 300, 32, 8);
        cairo_set_source_rgba(cr, 0, 0, 0.1, 0.7);
        cairo_fill(cr);
        DrawText(cr, "Click or press the space bar", 320, 450, 16, kWhite, Align::Centre, false);
    } else if (name == "BACKGROUND_ENDCREDITS") {
        ContentPanel(cr, 120, 60, 400, 360);
        Title(cr, "THANKS FOR PLAYING", 110, 30);
        const char* lines[] = {"Torq Zerizodu '99",
                               "Canadian football, twelve a side",
                               "Design, code, art and sound",
                               "The Torq team",
                               "With thanks to every fan of the three-down game",
                               "Press any key or click to leave"};
        double y = 170;
        for (const char* line : lines) {
            DrawText(cr, line, 320, y, y == 170 ? 20 : 16, y == 370 ? kGold : kWhite, Align::Centre,
                     y == 170);
            y += 40;
        }
    } else if (name == "BACKGROUND_LOADING") {
        ContentPanel(cr, 150, 170, 340, 140);
        Title(cr, "LOADING", 235, 40);
        DrawText(cr, "Please wait...", 320, 280, 20, kWhite, Align::Centre, false);
    } else if (name == "BACKGROUND_RESULTS") {
        // The statistics screen prints its own title (dark red) in the middle of the top band
        // and puts the teams' logos at its ends, so the band is a plain light plaque here.
        cairo_rectangle(cr, 0, 8, 640, 56);
        cairo_set_source_rgba(cr, 0.93, 0.90, 0.80, 0.92);
        cairo_fill(cr);
        FillRect(cr, 0, 62, 640, 3, kGold);
        ContentPanel(cr, 20, 76, 600, 392);
    } else {
        // A title band across the top and a panel for the screen's lists and buttons.
        cairo_rectangle(cr, 0, 8, 640, 56);
        cairo_set_source_rgba(cr, 0.02, 0.03, 0.10, 0.75);
        cairo_fill(cr);
        FillRect(cr, 0, 62, 640, 3, kGold);
        // The brand on the left, the section on the right; the screens put their own titles below.
        DrawOutlinedText(cr, "TORQ", 16, 48, 32, kYellow, Rgb{110, 10, 0}, 3, Align::Left);
        DrawText(cr, "ZERIZODU", 112, 48, 15, kWhite, Align::Left);
        DrawText(cr, t.title, 624, 46, 18, Rgb{220, 226, 240}, Align::Right);
        if (t.panel) ContentPanel(cr, 20, 76, 600, 392);
    }
    return c.QuantiseDithered(GamePalette::Get().KeyGreen());
}

IndexedImage DrawSelectPlayScreen() {
    Canvas c(640, 610);
    cairo_t* cr = c.Cr();
    // The panel (640 x 479): logo at (5, 15), the tab image at (7, 153), the plays at (130, 48).
    VerticalGradient(cr, 0, 0, 640, 480, Rgb{16, 26, 60}, Rgb{6, 10, 26});
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 2, 2, 636, 475);
    cairo_stroke(cr);
    DrawOutlinedText(cr, "SELECT A PLAY", 380, 36, 26, kYellow, Rgb{110, 10, 0}, 3);
    FillRect(cr, 126, 44, 507, 307, Rgb{160, 160, 170});
    FillRect(cr, 129, 47, 501, 301, Rgb{0, 0, 0});
    const char* help[] = {"UP: formation picture      DOWN: plays of the formation",
                          "LEFT / RIGHT: previous / next formation or page of plays",
                          "1  2  3  4: choose the play shown in that place"};
    double y = 385;
    for (const char* line : help) {
        DrawText(cr, line, 380, y, 14, kWhite, Align::Centre, false);
        y += 26;
    }
    // Under the tab (drawn at (7, 153)): the buttons that pick a play.
    for (int k = 0; k < 4; ++k) {
        double bx = 14 + (k % 2) * 52, by = 262 + (k / 2) * 52;
        RoundedRect(cr, bx, by, 44, 44, 8);
        SetColour(cr, Rgb{40, 50, 90});
        cairo_fill_preserve(cr);
        SetColour(cr, kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        DrawText(cr, std::to_string(k + 1), bx + 22, by + 31, 24, kWhite, Align::Centre);
    }
    DrawText(cr, "PICK A PLAY", 62, 382, 12, kGold, Align::Centre);
    // Tab images (108 x 83) at (110, 525) for the formation page and (220, 525) for the plays.
    for (int page = 0; page < 2; ++page) {
        double x = 110 + page * 110, top = 525;
        for (int tab = 0; tab < 2; ++tab) {
            bool lit = tab == page;
            double ty = top + 2 + tab * 40;
            RoundedRect(cr, x + 2, ty, 102, 37, 6);
            SetColour(cr, lit ? Rgb{250, 200, 30} : Rgb{60, 66, 90});
            cairo_fill(cr);
            DrawText(cr, tab == 0 ? "FORMATION" : "PLAYS", x + 53, ty + 24, tab == 0 ? 12 : 15,
                     lit ? Rgb{20, 20, 20} : Rgb{190, 190, 200}, Align::Centre);
        }
    }
    return c.QuantiseDithered(GamePalette::Get().KeyGreen());
}

IndexedImage DrawListsBackground() {
    Canvas c(536, 464);
    cairo_t* cr = c.Cr();
    VerticalGradient(cr, 0, 0, 536, 464, Rgb{20, 30, 70}, Rgb{6, 8, 24});
    for (int y = 40; y < 464; y += 24) FillRect(cr, 10, y, 516, 1, Rgb{50, 60, 110});
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 2, 2, 532, 460);
    cairo_stroke(cr);
    return c.QuantiseDithered(GamePalette::Get().KeyGreen());
}

} // namespace assetgen
