#pragma once
// A drawing surface in the display format: RGB565 at 16 bits per pixel, palette indices of
// the game palette at 8. Surfaces are shared (reference-counted) like the display kit's.
#include "platform/Picture.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A rectangle as the game's copies take it: columns Left .. Right-1, rows Top .. Bottom-1.
struct Rect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class Surface;
using SurfacePtr = std::shared_ptr<Surface>;

class Surface {
public:
    // depth is 8 or 16. Width and height must be positive; an absurd size gives nullptr.
    static SurfacePtr Create(int width, int height, int depth);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }
    int Pitch() const { return pitch_; } // bytes per row
    uint8_t* Bits() { return bits_.data(); }
    const uint8_t* Bits() const { return bits_.data(); }

    // The raw value this surface stores for a colour 0x00BBGGRR.
    uint32_t MatchColour(uint32_t colour) const;
    // The colour 0x00BBGGRR of a raw value.
    uint32_t ColourOf(uint32_t raw) const;

    void SetColourKey(uint32_t raw) {
        key_ = raw;
        hasKey_ = true;
    }
    void ClearColourKey() { hasKey_ = false; }
    bool HasColourKey() const { return hasKey_; }
    uint32_t ColourKey() const { return key_; }

    uint32_t GetPixel(int x, int y) const;     // raw; 0 outside
    void SetPixel(int x, int y, uint32_t raw); // ignored outside
    void Fill(uint32_t raw);
    void FillRect(const Rect& r, uint32_t raw); // clipped

    // The fast copy: src columns/rows of srcRect to (x, y), no stretching, no clipping.
    // Refused (returns false, nothing drawn) when srcRect is empty or leaves the source,
    // or when the destination area leaves this surface. With useKey, source pixels equal to
    // the source surface's colour key are skipped. Both surfaces must have the same depth.
    bool BltFast(int x, int y, const Surface& src, const Rect& srcRect, bool useKey);

    // The stretching copy: srcRect of src scaled onto dstRect of this surface, clipped to
    // this surface. Returns false for empty rectangles or a different depth.
    bool Blt(const Rect& dstRect, const Surface& src, const Rect& srcRect);

    // Copies a picture's rectangle (sx, sy, sw, sh; 0 = the picture's own size) stretched
    // onto the whole surface, converting to the display format.
    void CopyPicture(const Picture& picture, int sx = 0, int sy = 0, int sw = 0, int sh = 0);

    // The surface as a picture (for saving frames and screenshots).
    Picture ToPicture() const;
    bool SavePng(const std::string& path) const;

private:
    // The unstretched copy of an indexed picture, row by row through its palette map.
    void CopyIndexedRows(const Picture& picture, int sx, int sy, const std::array<uint32_t, 256>& indexMap);
    Surface(int w, int h, int depth);
    int width_, height_, depth_, pitch_;
    std::vector<uint8_t> bits_;
    uint32_t key_ = 0;
    bool hasKey_ = false;
};

} // namespace platform
