/*
 * Produces deterministic 0..1 noise by hashing integer lattice points, smoothing them into value
 * noise and summing three octaves. It also provides a pass that rewrites a cairo surface's pixels
 * in place. The same coordinates and seed always give the same value.
 */
#include "art/Texture.h"
#include <algorithm>
#include <cmath>

namespace assetgen {

double Hash01(int x, int y, uint32_t seed) {
    // Large odd multipliers mix x, y and seed, and the low 24 bits of the result become a value
    // from 0 to 1 inclusive.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double ValueNoise(double x, double y, double cell, uint32_t seed) {
    double fx = x / cell, fy = y / cell;
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    // Smoothstep easing (3t² - 2t³) makes the slope zero at each lattice point, so neighbouring
    // cells join without creases.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double Fractal(double x, double y, double cell, uint32_t seed) {
    // The weights 0.55, 0.3 and 0.15 sum to 1, so the result stays within 0..1.
    return ValueNoise(x, y, cell, seed) * 0.55 + ValueNoise(x, y, cell / 2.3, seed + 1) * 0.3 +
           ValueNoise(x, y, cell / 5.1, seed + 2) * 0.15;
}

void ForEachPixel(Canvas& canvas, const std::function<void(int, int, double&, double&, double&)>& f) {
    cairo_surface_t* s = canvas.Surface();
    // The surface is flushed before its memory is touched and marked dirty afterwards, as cairo
    // requires for direct pixel access.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < canvas.Height(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < canvas.Width(); ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // Fully transparent pixels are skipped and never passed to f.
            if (a == 0) continue;
            double r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            f(x, y, r, g, b);
            // cairo keeps colour premultiplied by alpha, so each channel is clamped to 0..alpha: a
            // pixel with alpha 128 cannot keep red above 128.
            auto c = [a](double v) { return uint32_t(std::clamp(v, 0.0, double(a))); };
            row[x] = a << 24 | c(r) << 16 | c(g) << 8 | c(b);
        }
    }
    cairo_surface_mark_dirty(s);
}

} // namespace assetgen
