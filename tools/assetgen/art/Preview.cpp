// PNG contact sheets of the art, for people to look at.
#include "art/Art.h"
#include "art/BmpWriter.h"
#include "art/Field.h"
#include "art/Library.h"
#include "art/Logos.h"
#include "art/Teams.h"
#include "art/Uniforms.h"
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// Creates the parent folders first so a nested output path can be written; any cairo status other
// than success is logged to stderr and returns false, which callers fold into their result with
// &=.
bool SavePng(cairo_surface_t* s, const std::string& path) {
    MakeParentFolders(path);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!ok) std::fprintf(stderr, "assetgen: could not write %s\n", path.c_str());
    return ok;
}

// The image scaled by factor, on a neutral background.
bool SaveScaled(const IndexedImage& image, double factor, const std::string& path) {
    cairo_surface_t* src = ToCairo(image);
    // Rounds to the nearest pixel, e.g. a 1001-pixel width at 0.25 gives int(250.25 + 0.5) = 250.
    int w = int(image.width * factor + 0.5), h = int(image.height * factor + 0.5);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, src, 0, 0);
    // Shrinking uses smoothing so detail averages out; at 1.0 or larger, nearest sampling keeps
    // hard pixel edges, so a factor of 1.0 copies pixels unchanged.
    cairo_pattern_set_filter(cairo_get_source(cr), factor < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    bool ok = SavePng(out, path);
    cairo_surface_destroy(out);
    cairo_surface_destroy(src);
    return ok;
}

// The part of a uniform sheet that holds players, each cell labelled with its action,
// facing and frame.
bool UniformContactSheet(const TeamColours& team, bool home, const std::string& path) {
    IndexedImage sheet = UniformSheet(team, home);
    cairo_surface_t* src = ToCairo(sheet);
    // A fixed crop from the top-left of the sheet; anything right of column 2323 or below row 5129
    // is cut off.
    const int usedWidth = 2324, usedHeight = 5130;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, usedWidth, usedHeight);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_paint(cr);
    for (const UniformCell& c : UniformCells()) {
        cairo_set_source_rgb(cr, 1, 1, 0.3);
        cairo_set_line_width(cr, 1);
        // The half-pixel offset puts the 1-pixel stroke on pixel centres instead of smearing it
        // over two; the size two short of the cell keeps the frame inside it.
        cairo_rectangle(cr, c.left + 0.5, c.top + 0.5, kCellWidth - 2, kCellHeight - 2);
        cairo_stroke(cr);
        // For action 3, facing 5, frame 0 the label reads "a3 d5 f0", with its baseline 10 pixels
        // below the cell top.
        std::string label =
            "a" + std::to_string(c.action) + " d" + std::to_string(c.facing) + " f" + std::to_string(c.frame);
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 9);
        cairo_move_to(cr, c.left + 2, c.top + 10);
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    bool ok = SavePng(out, path);
    cairo_surface_destroy(out);
    cairo_surface_destroy(src);
    return ok;
}

bool LogoSheet(const std::string& path) {
    const auto& teams = LeagueTeams();
    // One 155-pixel column per team after a 10-pixel margin, e.g. 9 teams give 10 + 9 * 155 =
    // 1405; the logo sits at y 10 and the helmet at y 130.
    int w = 10 + int(teams.size()) * 155, h = 250;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.25, 0.45, 0.25);
    cairo_paint(cr);
    int x = 10;
    for (const TeamColours& t : teams) {
        for (int k = 0; k < 2; ++k) {
            IndexedImage img = k == 0 ? DrawTeamLogo(t) : DrawTeamHelmet(t);
            // Magenta is transparent: show what the game shows.
            uint8_t key = GamePalette::Get().Magenta();
            cairo_surface_t* s = ToCairo(img);
            // Flushing before reading the raw bytes and marking dirty after writing them is what
            // cairo requires around direct pixel access.
            cairo_surface_flush(s);
            unsigned char* data = cairo_image_surface_get_data(s);
            int stride = cairo_image_surface_get_stride(s);
            cairo_surface_t* keyed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
            unsigned char* kd = cairo_image_surface_get_data(keyed);
            int ks = cairo_image_surface_get_stride(keyed);
            for (int yy = 0; yy < img.height; ++yy)
                for (int xx = 0; xx < img.width; ++xx) {
                    // Rows are found through the stride, which can exceed width * 4; a keyed pixel
                    // becomes 0, fully transparent in ARGB32, so the green background shows
                    // through.
                    uint32_t p = reinterpret_cast<uint32_t*>(data + yy * stride)[xx];
                    reinterpret_cast<uint32_t*>(kd + yy * ks)[xx] = img.At(xx, yy) == key ? 0 : p;
                }
            cairo_surface_mark_dirty(keyed);
            cairo_set_source_surface(cr, keyed, x, 10 + k * 120);
            cairo_paint(cr);
            cairo_surface_destroy(keyed);
            cairo_surface_destroy(s);
        }
        x += 155;
    }
    cairo_destroy(cr);
    bool ok = SavePng(out, path);
    cairo_surface_destroy(out);
    return ok;
}

// Copies a w x h rectangle of an image to (x, y) of another, leaving out the key colour.
void Stamp(IndexedImage& to, const IndexedImage& from, int sx, int sy, int w, int h, int x, int y,
           uint8_t key) {
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            int tx = x + col, ty = y + row;
            // Target pixels outside the image are skipped, so a stamp may hang off any edge;
            // source coordinates are not checked here.
            if (tx < 0 || ty < 0 || tx >= to.width || ty >= to.height) continue;
            uint8_t v = from.At(sx + col, sy + row);
            if (v != key) to.At(tx, ty) = v;
        }
}

// What a moment of a match looks like: the field at the 35, two teams lined up, the ball, a
// focus marker, the play clock and the scoreboard.
bool MatchView(const std::string& path) {
    const auto& teams = LeagueTeams();
    IndexedImage field = DrawField(FieldSurface::Grass);
    // Field coordinates become view coordinates by subtracting this origin, e.g. x 862 - 542 =
    // 320, the middle of the 640-wide view.
    const int originX = 542, originY = 1020;
    IndexedImage view(640, 480, 0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) view.At(x, y) = field.At(originX + x, originY + y);
    uint8_t key = GamePalette::Get().KeyGreen();
    // The modulo keeps the index in range for small leagues; with 4 teams 6 % 4 = 2, so both sides
    // use the same team, in home and away uniforms.
    IndexedImage home = UniformSheet(teams[6 % teams.size()], true),
                 away = UniformSheet(teams[2 % teams.size()], false);
    // Needs at least one library picture; if none is named SPRITE_MISC, this first picture is what
    // gets stamped.
    IndexedImage misc = LibraryPictures()[0].draw(); // replaced below
    for (const LibraryPicture& p : LibraryPictures())
        if (p.name == "SPRITE_MISC") misc = p.draw();
    Stamp(view, misc, 1, 108, 49, 48, 862 - originX - 24, 1270 - originY - 15 - 24, key);
    // Offence in a stance facing up, defence standing facing down; the quarterback under centre.
    int los = 1250;
    for (int i = 0; i < 5; ++i) {
        // Five linemen 40 pixels apart, centred on 862: x 782, 822, 862, 902, 942.
        int x = 862 - 2 * 40 + i * 40;
        // Subtracting 38 centres the 74-wide cell and subtracting 89 puts its bottom on the given
        // row: offence feet 40 below the line, defence 30 above it.
        Stamp(view, home, 1125, 1, 74, 89, x - originX - 38, los + 40 - originY - 89, key);
        Stamp(view, away, 1, 91, 74, 89, x - originX - 38, los - 30 - originY - 89, key);
    }
    Stamp(view, home, 1, 2881, 74, 89, 862 - originX - 38, los + 80 - originY - 89, key);
    for (int i = 0; i < 4; ++i) { // running backs and receivers, linebackers
        // Source columns 1, 151, 301, 451 take every other 75-pixel cell of the row starting at
        // 2970.
        Stamp(view, home, 1 + 75 * (i * 2), 90 * 1 + 2880, 74, 89, 600 + i * 180 - originX,
              los + 170 - originY - 89, key);
        Stamp(view, away, 1 + 75 * 4, 181, 74, 89, 640 + i * 150 - originX, los - 120 - originY - 89, key);
    }
    for (const LibraryPicture& p : LibraryPictures()) {
        // These overlays use view coordinates directly, with no field origin subtracted.
        if (p.name == "SPRITE_PLAYCLOCK") Stamp(view, p.draw(), 1, 1, 129, 74, 15, 20, key);
        if (p.name == "SPRITE_SCOREBOARD") Stamp(view, p.draw(), 1, 1, 559, 89, 50, 360, key);
        if (p.name == "SPRITE_BALL")
            Stamp(view, p.draw(), 1, 58, 13, 13, 862 - originX - 6, los - originY - 26, key);
    }
    return SaveScaled(view, 1.0, path);
}

} // namespace

bool WritePreviews(const std::string& folder) {
    bool ok = true;
    // Returns false before drawing anything: front() and the team modulo below both need at least
    // one team.
    if (LeagueTeams().empty()) return false;
    const char* fields[] = {"NormalField", "SnowField", "MudField", "TurfField"};
    FieldSurface surfaces[] = {FieldSurface::Grass, FieldSurface::Snow, FieldSurface::Mud,
                               FieldSurface::Turf};
    for (int i = 0; i < 4; ++i) {
        IndexedImage field = DrawField(surfaces[i]);
        ok &= SaveScaled(field, 0.25, folder + "/" + fields[i] + ".png");
        // A view-sized piece at full size, around the top goal.
        IndexedImage piece(640, 480, 0);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) piece.At(x, y) = field.At(x + 540, y + 250);
        ok &= SaveScaled(piece, 1.0, folder + "/" + fields[i] + "_goal.png");
    }
    for (const LibraryPicture& p : LibraryPictures())
        ok &= SaveScaled(p.draw(), 1.0, folder + "/" + p.name + ".png");
    const TeamColours& first = LeagueTeams().front();
    // A is the home uniform and B the away one, both named by the first team's number.
    ok &= UniformContactSheet(first, true, folder + "/Uniform" + std::to_string(first.number) + "A.png");
    ok &= UniformContactSheet(first, false, folder + "/Uniform" + std::to_string(first.number) + "B.png");
    ok &= LogoSheet(folder + "/Logos.png");
    ok &= MatchView(folder + "/MatchView.png");
    return ok;
}

} // namespace assetgen
