#include "art/Icon.h"

#include "art/BmpWriter.h"
#include "art/Image.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

constexpr Rgb kTileRed{196, 30, 36};
constexpr Rgb kLeather{124, 62, 28};
constexpr Rgb kLeatherDark{78, 36, 14};
constexpr Rgb kWhite{255, 255, 255};

// Everything is drawn on a 256-unit square and scaled, so every size shows the same picture
// with edges smoothed at its own resolution.
void DrawIcon(cairo_t* cr, int size) {
    cairo_scale(cr, size / 256.0, size / 256.0);
    RoundedRect(cr, 8, 8, 240, 240, 44);
    SetColour(cr, kTileRed);
    cairo_fill_preserve(cr);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);

    // Yard lines behind the ball.
    SetColour(cr, kWhite, 0.55);
    for (double x : {64.0, 128.0, 192.0}) {
        cairo_rectangle(cr, x - 4, 24, 8, 208);
        cairo_fill(cr);
    }

    // The ball, tilted: two arcs meeting in points make its pointed ends.
    cairo_save(cr);
    cairo_translate(cr, 128, 128);
    cairo_rotate(cr, -M_PI / 5);
    cairo_move_to(cr, -100, 0);
    cairo_curve_to(cr, -60, -78, 60, -78, 100, 0);
    cairo_curve_to(cr, 60, 78, -60, 78, -100, 0);
    cairo_close_path(cr);
    SetColour(cr, kLeather);
    cairo_fill_preserve(cr);
    SetColour(cr, kLeatherDark);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The white bands near the ends and the laces on top.
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, 7);
    for (double x : {-62.0, 62.0}) {
        cairo_move_to(cr, x, -40);
        cairo_curve_to(cr, x + (x < 0 ? -6 : 6), -14, x + (x < 0 ? -6 : 6), 14, x, 40);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, -34, 0);
    cairo_line_to(cr, 34, 0);
    cairo_stroke(cr);
    for (double x = -24; x <= 24; x += 12) {
        cairo_move_to(cr, x, -10);
        cairo_line_to(cr, x, 10);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace

bool WriteDesktopIcons(const std::string& folder) {
    bool ok = true;
    for (int size : kIconSizes) {
        const std::string dim = std::to_string(size);
        const std::string path = folder + "/hicolor/" + dim + "x" + dim + "/apps/" + kApplicationId + ".png";
        MakeParentFolders(path);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        DrawIcon(cr, size);
        cairo_destroy(cr);
        const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        if (!written) std::fprintf(stderr, "assetgen: could not write %s\n", path.c_str());
        ok &= written;
    }
    return ok;
}

} // namespace assetgen
