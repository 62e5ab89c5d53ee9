// The full-screen backgrounds of the front end, the league screens, the loading picture, the
// results screen and the play selection panel.
#include "art/Library.h"
#include "art/Synth.h"
#include <cmath>
#include <map>

namespace assetgen {

namespace {

const Rgb kGold{255, 210, 40}, kWhite{255, 255, 255}, kYellow{255, 255, 0};

// A night stadium: sky, the glow of the lights, stands full of people and the field's edge.
void Stadium(cairo_t* cr, int w, int h, uint32_t seed) {
    VerticalGradient(cr, 0, 0, w, h * 0.45, Rgb{6, 10, 34}, Rgb{30, 44, 96});
    Noise n(seed);
    // Light towers.
    for (double x : {w * 0.12, w * 0.88}) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, h * 0.12, 2, x, h * 0.12, w * 0.3);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.85);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.8, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        FillRect(cr, x - 24, h * 0.08, 48, 18, Rgb{240, 240, 220});
        FillRect(cr, x - 2, h * 0.08 + 18, 4, h * 0.3, Rgb{60, 60, 70});
    }
    // Stands: rows of spectators as small specks of colour.
    double top = h * 0.32, bottom = h * 0.62;
    VerticalGradient(cr, 0, top, w, bottom - top, Rgb{40, 36, 48}, Rgb{70, 60, 66});
    const Rgb crowd[] = {{200, 40, 40}, {230, 230, 230}, {40, 80, 180}, {240, 200, 40},
                         {30, 30, 30},  {220, 170, 130}, {120, 60, 30}, {60, 140, 60}};
    for (double y = top + 3; y < bottom - 3; y += 5)
        for (double x = 0; x < w; x += 4) {
            int k = int((n.Next() * 0.5 + 0.5) * 8) % 8;
            FillRect(cr, x + (n.Next() + 1), y + n.Next(), 3, 3, crowd[k]);
        }
    for (double y = top; y < bottom; y += 15) FillRect(cr, 0, y, w, 1, Rgb{24, 22, 30});
    // Wall and field.
    FillRect(cr, 0, bottom, w, 10, Rgb{20, 50, 120});
    VerticalGradient(cr, 0, bottom + 10, w, h - bottom - 10, Rgb{40, 110, 40}, Rgb{20, 70, 24});
    SetColour(cr, Rgb{235, 235, 235});
    cairo_set_line_width(cr, 3);
    for (int k = -6; k <= 6; ++k) {
        double xTop = w / 2 + k * 70, xBottom = w / 2 + k * 150;
        cairo_move_to(cr, xTop, bottom + 10);
        cairo_line_to(cr, xBottom, h);
    }
    cairo_stroke(cr);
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
        Logo(cr, 320, 110, 96);
        DrawText(cr, "CANADIAN FOOTBALL", 320, 200, 20, kWhite, Align::Centre);
    } else if (name == "BACKGROUND_SPLASHSCREEN") {
        Logo(cr, 320, 200, 120);
        DrawText(cr, "'99", 320, 330, 40, kGold, Align::Centre);
        DrawText(cr, "Click or press space", 320, 450, 16, kWhite, Align::Centre, false);
    } else if (name == "BACKGROUND_ENDCREDITS") {
        ContentPanel(cr, 120, 60, 400, 360);
        Title(cr, "THANKS FOR PLAYING", 110, 30);
        const char* lines[] = {"Torq Zerizodu '99", "Design and programming",       "the Torq team",
                               "Art and sound",     "made by the game's own tools", "Press any key"};
        double y = 170;
        for (const char* line : lines) {
            DrawText(cr, line, 320, y, 18, kWhite, Align::Centre, y == 170);
            y += 40;
        }
    } else if (name == "BACKGROUND_LOADING") {
        ContentPanel(cr, 150, 170, 340, 140);
        Title(cr, "LOADING", 235, 40);
        DrawText(cr, "Please wait...", 320, 280, 20, kWhite, Align::Centre, false);
    } else {
        Title(cr, t.title, 52, 36);
        if (t.panel) ContentPanel(cr, 20, 70, 600, 395);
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
