#pragma once
// Pictures as the program folder stores them: palette indices of the game palette, one byte
// a pixel, top row first. Drawing happens on Cairo canvases that are then quantised.
#include "art/Palette.h"
#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    IndexedImage() = default;
    IndexedImage(int w, int h, uint8_t fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint8_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint8_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    // Copies another image into this one at (x, y); pixels equal to skip (if >= 0) are left out.
    void Paste(const IndexedImage& from, int x, int y, int skip = -1);
};

// A Cairo ARGB canvas. Whatever is left transparent becomes the key colour when quantised.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Pixels under half cover become keyIndex; the rest take the nearest palette colour.
    IndexedImage Quantise(uint8_t keyIndex) const;
    // The same, with a 4 x 4 ordered dither that keeps smooth gradients smooth.
    IndexedImage QuantiseDithered(uint8_t keyIndex) const;

private:
    IndexedImage Convert(uint8_t keyIndex, bool dither) const;
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Drawing helpers on a Cairo context.
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c);
enum class Align { Left, Centre, Right };
// Text with its baseline at y; bold selects the heavy face. Returns the drawn width.
double DrawText(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb c,
                Align align = Align::Left, bool bold = true, const char* face = "Liberation Sans");
// Text with a dark outline behind it, for captions over pictures.
void DrawOutlinedText(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb fill,
                      Rgb outline, double outlineWidth, Align align = Align::Centre,
                      const char* face = "Liberation Sans");
// A vertical gradient fill of a rectangle.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);

// Cairo ARGB surface of an indexed image, for previews.
cairo_surface_t* ToCairo(const IndexedImage& image);

} // namespace assetgen
