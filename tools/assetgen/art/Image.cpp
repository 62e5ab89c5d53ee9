/*
 * Turns Cairo ARGB drawings into one-byte palette indices, and turns indexed images back into
 * Cairo surfaces for previews. Callers draw on a Canvas's context with the helpers below, then
 * call Quantise or QuantiseDithered, which read the surface once. Pixels under half alpha keep the
 * key index; all other pixels are mapped through the game palette. Paste combines images that are
 * already quantised. DrawText and DrawOutlinedText both position text through PlaceText, so the
 * width used for alignment is measured with the same face and size that is drawn.
 */
#include "art/Image.h"
#include <algorithm>
#include <cmath>

namespace assetgen {

// Each pixel is checked against this image's bounds, so x or y may be negative and the source may
// hang over any edge. skip is compared as an int: the default -1 never equals a byte, so nothing
// is skipped. With skip 5, the target keeps its own pixel wherever the source holds 5.
void IndexedImage::Paste(const IndexedImage& from, int x, int y, int skip) {
    for (int row = 0; row < from.height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= height) continue;
        for (int col = 0; col < from.width; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= width) continue;
            uint8_t v = from.At(col, row);
            if (skip >= 0 && v == skip) continue;
            At(tx, ty) = v;
        }
    }
}

// Cairo clears a new image surface to transparent, so any pixel that is never drawn becomes the
// key index when quantised.
Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
}

// The context is destroyed before its surface. Copying is deleted, so each canvas destroys its own
// pair exactly once.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

IndexedImage Canvas::Quantise(uint8_t keyIndex) const {
    return Convert(keyIndex, false);
}
IndexedImage Canvas::QuantiseDithered(uint8_t keyIndex) const {
    return Convert(keyIndex, true);
}

// The flush is needed before the raw bytes are read, so that pending drawing is in memory. The
// output starts filled with keyIndex, which is why skipped pixels need no write.
IndexedImage Canvas::Convert(uint8_t keyIndex, bool dither) const {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    cairo_surface_flush(surface_);
    const GamePalette& pal = GamePalette::Get();
    IndexedImage out(width_, height_, keyIndex);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        // Rows are addressed by stride, which can be wider than width * 4. Each pixel is a native
        // 32-bit word with alpha in the top byte.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width_; ++x) {
            uint32_t p = row[x];
            int a = p >> 24;
            if (a < 128) continue;
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Cairo stores premultiplied colour. With a = 128 and r = 64, r becomes 64 * 255 / 128
            // = 127; min caps any result above 255.
            if (a < 255) { // un-premultiply: edge pixels keep their own colour, not a blend with the key
                r = std::min(255, r * 255 / a);
                g = std::min(255, g * 255 / a);
                b = std::min(255, b * 255 / a);
            }
            if (dither) {
                // The offset runs from (0 - 8) * 2 = -16 to (15 - 8) * 2 = 14. All three channels
                // get the same offset, and the pattern repeats every 4 pixels in each direction.
                int d = (bayer[y & 3][x & 3] - 8) * 2;
                r = std::clamp(r + d, 0, 255);
                g = std::clamp(g + d, 0, 255);
                b = std::clamp(b + d, 0, 255);
            }
            // Fully opaque pixels go through Map; partly covered edge pixels go through Nearest.
            out.At(x, y) = a == 255 ? pal.Map(uint8_t(r), uint8_t(g), uint8_t(b))
                                    : pal.Nearest(uint8_t(r), uint8_t(g), uint8_t(b));
        }
    }
    return out;
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// The radius is capped at half the smaller side, so r = 14 on a rectangle 20 high becomes 10 and
// the ends turn into half circles. new_sub_path stops a line being drawn from any earlier current
// point.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    SetColour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// This sets the face and size on the context, and the caller's drawing then uses them. It returns
// the left edge: Centre moves left by half the advance, Right by the whole advance. An advance of
// 100 centred at 320 starts at 270.
static double PlaceText(cairo_t* cr, const std::string& text, double x, double size, Align align, bool bold,
                        const char* face) {
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (align == Align::Centre) x -= ext.x_advance / 2;
    if (align == Align::Right) x -= ext.x_advance;
    return x;
}

// Returns the advance width, not the inked extent.
double DrawText(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb c, Align align,
                bool bold, const char* face) {
    double left = PlaceText(cr, text, x, size, align, bold, face);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    SetColour(cr, c);
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr); // no current point left behind for the next shape
    return ext.x_advance;
}

// The face is always bold. The stroke is twice outlineWidth wide because its inner half lies under
// the fill drawn afterwards, so about outlineWidth shows outside the glyphs.
void DrawOutlinedText(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb fill,
                      Rgb outline, double outlineWidth, Align align, const char* face) {
    double left = PlaceText(cr, text, x, size, align, true, face);
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text.c_str());
    SetColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, fill);
    cairo_fill(cr);
}

// The gradient runs from exactly the rectangle's top row to its bottom row. The context holds its
// own reference to the pattern, so destroying it after the fill is fine.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The flush is done before the raw writes and mark_dirty after them, so Cairo sees the new pixels.
// The caller owns the returned surface and must destroy it.
cairo_surface_t* ToCairo(const IndexedImage& image) {
    const auto& pal = GamePalette::Get().Entries();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            Rgb c = pal[image.At(x, y)];
            row[x] = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace assetgen
