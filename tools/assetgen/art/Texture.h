#pragma once
// Deterministic texture helpers: hashed value noise and per-pixel passes over a canvas.
#include "art/Image.h"
#include <cstdint>
#include <functional>

namespace assetgen {

// Hash of a lattice point to 0..1.
double Hash01(int x, int y, uint32_t seed);
// Smooth value noise at (x, y) with lattice spacing cell, 0..1.
double ValueNoise(double x, double y, double cell, uint32_t seed);
// Three octaves of value noise, 0..1.
double Fractal(double x, double y, double cell, uint32_t seed);

// Calls f for every pixel of the canvas with its colour, which f may change (alpha stays).
void ForEachPixel(Canvas& canvas,
                  const std::function<void(int x, int y, double& r, double& g, double& b)>& f);

} // namespace assetgen
