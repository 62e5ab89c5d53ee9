/*
 * Surface keeps one picture in the display format, RGB565 words at 16 bits or palette indices at
 * 8, in a single byte vector whose rows are each `pitch_` bytes long. Colours in 0x00BBGGRR pass
 * through MatchColour on the way in and through ColourOf on the way out. BltFast and Blt copy
 * between surfaces of the same depth, BltFast unscaled with an optional colour key and Blt
 * stretched. CopyPicture and ToPicture convert Picture objects to and from this format. The key
 * set by SetColourKey is only read by BltFast, and only on the source surface.
 */
#include "platform/Surface.h"
#include "platform/Colour.h"
#include "platform/Palette.h"
#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Larger than any picture of the game (the field is about 5 million pixels), small enough that
// a lying size never asks for gigabytes.
constexpr int64_t MaxSurfacePixels = 64 * 1024 * 1024;
constexpr int MaxSurfaceSide = 32768;

// Keeps the top 5, 6 and 5 bits of red, green and blue and packs them as RGB565.
uint16_t To565(uint32_t colour) {
    return static_cast<uint16_t>(((RedOf(colour) >> 3) << 11) | ((GreenOf(colour) >> 2) << 5) |
                                 (BlueOf(colour) >> 3));
}

uint32_t From565(uint32_t raw) {
    // Each channel's top bits are copied into its low bits, so a full 5-bit red of 31 becomes
    // (31<<3)|(31>>2) = 248|7 = 255 and 0 stays 0. A round trip through To565 therefore keeps pure
    // black and pure white.
    int r = (raw >> 11) & 31, g = (raw >> 5) & 63, b = raw & 31;
    return Rgb((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

bool InsideOf(const Rect& r, int width, int height) {
    // Right and Bottom are exclusive, so a rectangle that ends exactly at width and height still
    // counts as inside.
    return r.Left >= 0 && r.Top >= 0 && r.Right <= width && r.Bottom <= height;
}

// The colour-keyed copy: every source pixel that is not the key replaces the target pixel. Rows
// go sixteen bytes at a time (a compare and a blend) with the odd pixels at the end one by one.
template <typename Pixel>
void CopyRowsKeyed(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int w, int h, Pixel key) {
#if defined(__SSE2__)
    // 16 pixels per vector at 8 bits and 8 at 16 bits; a row 21 pixels wide at 16 bits goes as two
    // vectors covering 16 pixels, and the scalar loop below does the last 5.
    constexpr int PerVector = 16 / sizeof(Pixel);
    const __m128i keys =
        sizeof(Pixel) == 1 ? _mm_set1_epi8(static_cast<char>(key)) : _mm_set1_epi16(static_cast<short>(key));
#endif
    for (int row = 0; row < h; ++row) {
        auto* d = reinterpret_cast<Pixel*>(dst + static_cast<ptrdiff_t>(row) * dstPitch);
        auto* s = reinterpret_cast<const Pixel*>(src + static_cast<ptrdiff_t>(row) * srcPitch);
        int col = 0;
#if defined(__SSE2__)
        for (; col + PerVector <= w; col += PerVector) {
            const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + col));
            const __m128i to = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + col));
            const __m128i isKey =
                sizeof(Pixel) == 1 ? _mm_cmpeq_epi8(from, keys) : _mm_cmpeq_epi16(from, keys);
            // isKey is all ones in lanes where the source equals the key. Those lanes keep the old
            // destination and every other lane takes the source, which is the scalar loop's rule
            // done without branches.
            const __m128i merged = _mm_or_si128(_mm_and_si128(isKey, to), _mm_andnot_si128(isKey, from));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + col), merged);
        }
#endif
        for (; col < w; ++col) {
            const Pixel p = s[col];
            if (p != key) d[col] = p;
        }
    }
}

} // namespace

// The pitch rounds each row up to a multiple of 4 bytes, so a 5-pixel row at 16 bits needs 10
// bytes and gets 12. This constructor does no checking, which lets BltFast and Blt build scratch
// surfaces with zero size.
Surface::Surface(int w, int h, int depth)
    : width_(w), height_(h), depth_(depth), pitch_(((w * (depth / 8)) + 3) & ~3),
      bits_(static_cast<size_t>(pitch_) * h, 0) {}

SurfacePtr Surface::Create(int width, int height, int depth) {
    if (depth != 8 && depth != 16) return nullptr;
    if (width <= 0 || height <= 0 || width > MaxSurfaceSide || height > MaxSurfaceSide) return nullptr;
    // The product is taken in 64 bits because two sides of 32768 each would overflow int.
    if (static_cast<int64_t>(width) * height > MaxSurfacePixels) return nullptr;
    return SurfacePtr(new Surface(width, height, depth));
}

uint32_t Surface::MatchColour(uint32_t colour) const {
    // At 8 bits a colour becomes the nearest entry of the game palette, so a colour outside the
    // palette loses precision.
    return depth_ == 16 ? To565(colour) : Palette::Game().Nearest(colour);
}

uint32_t Surface::ColourOf(uint32_t raw) const {
    if (depth_ == 16) return From565(raw & 0xFFFF);
    return Palette::Game().Entries()[raw & 255];
}

uint32_t Surface::GetPixel(int x, int y) const {
    // Out-of-range reads give 0, which is also a real colour value, so a caller cannot tell an
    // out-of-range read from a black pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* row = bits_.data() + static_cast<size_t>(y) * pitch_;
    if (depth_ == 8) return row[x];
    uint16_t v;
    // memcpy reads the two bytes without casting the byte buffer to uint16_t.
    std::memcpy(&v, row + x * 2, 2);
    return v;
}

void Surface::SetPixel(int x, int y, uint32_t raw) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* row = bits_.data() + static_cast<size_t>(y) * pitch_;
    if (depth_ == 8) {
        row[x] = static_cast<uint8_t>(raw);
    } else {
        uint16_t v = static_cast<uint16_t>(raw);
        std::memcpy(row + x * 2, &v, 2);
    }
}

void Surface::Fill(uint32_t raw) {
    FillRect(Rect{0, 0, width_, height_}, raw);
}

void Surface::FillRect(const Rect& r, uint32_t raw) {
    // The rectangle is clipped to the surface first, so a rectangle partly or wholly outside is
    // allowed and a wholly outside one draws nothing.
    int left = std::max<int>(r.Left, 0), top = std::max<int>(r.Top, 0);
    int right = std::min<int>(r.Right, width_), bottom = std::min<int>(r.Bottom, height_);
    if (left >= right || top >= bottom) return;
    for (int y = top; y < bottom; ++y) {
        uint8_t* row = bits_.data() + static_cast<size_t>(y) * pitch_;
        if (depth_ == 8) {
            std::memset(row + left, static_cast<uint8_t>(raw), right - left);
        } else {
            auto* p = reinterpret_cast<uint16_t*>(row);
            std::fill(p + left, p + right, static_cast<uint16_t>(raw));
        }
    }
}

bool Surface::BltFast(int x, int y, const Surface& src, const Rect& srcRect, bool useKey) {
    if (src.depth_ != depth_) return false;
    if (srcRect.Right <= srcRect.Left || srcRect.Bottom <= srcRect.Top) return false;
    if (!InsideOf(srcRect, src.width_, src.height_)) return false;
    int w = srcRect.Right - srcRect.Left, h = srcRect.Bottom - srcRect.Top;
    // The ends are added in 64 bits so that a large x or y cannot wrap around and pass the check.
    // Unlike Blt, this path does no clipping.
    if (x < 0 || y < 0 || static_cast<int64_t>(x) + w > width_ || static_cast<int64_t>(y) + h > height_)
        return false;

    const int bytesPerPixel = depth_ / 8;
    const uint8_t* from = src.bits_.data() + static_cast<size_t>(srcRect.Top) * src.pitch_ +
                          static_cast<size_t>(srcRect.Left) * bytesPerPixel;
    uint8_t* to = bits_.data() + static_cast<size_t>(y) * pitch_ + static_cast<size_t>(x) * bytesPerPixel;
    // The key only applies when the caller asks for it and the source surface actually has one.
    const bool keyed = useKey && src.hasKey_;

    if (&src == this) {
        // A copy within one surface: go through a scratch copy so overlapping areas stay right.
        std::vector<uint8_t> scratch(static_cast<size_t>(w) * bytesPerPixel * h);
        for (int row = 0; row < h; ++row)
            std::memcpy(scratch.data() + static_cast<size_t>(row) * w * bytesPerPixel,
                        from + static_cast<size_t>(row) * pitch_, static_cast<size_t>(w) * bytesPerPixel);
        // The scratch surface is packed with no padding, so its pitch is w*bytesPerPixel. It
        // carries this surface's key so the keyed copy behaves as before. Because it is a
        // different object, the recursive call takes the ordinary path.
        Surface copy(0, 0, depth_);
        copy.width_ = w;
        copy.height_ = h;
        copy.pitch_ = w * bytesPerPixel;
        copy.bits_ = std::move(scratch);
        copy.key_ = key_;
        copy.hasKey_ = hasKey_;
        return BltFast(x, y, copy, Rect{0, 0, w, h}, useKey);
    }

    if (!keyed) {
        const size_t rowBytes = static_cast<size_t>(w) * bytesPerPixel;
        for (int row = 0; row < h; ++row)
            std::memcpy(to + static_cast<size_t>(row) * pitch_, from + static_cast<size_t>(row) * src.pitch_,
                        rowBytes);
    } else if (depth_ == 16) {
        CopyRowsKeyed<uint16_t>(to, pitch_, from, src.pitch_, w, h, static_cast<uint16_t>(src.key_));
    } else {
        CopyRowsKeyed<uint8_t>(to, pitch_, from, src.pitch_, w, h, static_cast<uint8_t>(src.key_));
    }
    return true;
}

bool Surface::Blt(const Rect& dstRect, const Surface& src, const Rect& srcRect) {
    if (src.depth_ != depth_) return false;
    if (srcRect.Right <= srcRect.Left || srcRect.Bottom <= srcRect.Top) return false;
    if (dstRect.Right <= dstRect.Left || dstRect.Bottom <= dstRect.Top) return false;
    if (!InsideOf(srcRect, src.width_, src.height_)) return false;
    const int64_t dw = int64_t(dstRect.Right) - dstRect.Left, dh = int64_t(dstRect.Bottom) - dstRect.Top;
    const int64_t sw = int64_t(srcRect.Right) - srcRect.Left, sh = int64_t(srcRect.Bottom) - srcRect.Top;
    // Only the destination is clipped. The column and row maps below still measure from
    // dstRect.Left and dstRect.Top, so a partly clipped rectangle shows the same part of the
    // source it would show unclipped.
    const int x0 = std::max<int>(dstRect.Left, 0), x1 = std::min<int>(dstRect.Right, width_);
    const int y0 = std::max<int>(dstRect.Top, 0), y1 = std::min<int>(dstRect.Bottom, height_);
    if (x0 >= x1 || y0 >= y1) return true; // wholly clipped away: nothing to draw, no failure

    // Read the source through a copy when both are the same surface.
    const Surface* from = &src;
    Surface copy(0, 0, depth_);
    if (&src == this) {
        // The whole surface is copied, so reads come from the state before this call even where
        // the source and destination areas overlap.
        copy = *this;
        from = &copy;
    }
    const int bytesPerPixel = depth_ / 8;
    std::vector<int> columns(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x)
        columns[x - x0] = static_cast<int>(srcRect.Left + (x - dstRect.Left) * sw / dw);
    for (int y = y0; y < y1; ++y) {
        int sy = static_cast<int>(srcRect.Top + (y - dstRect.Top) * sh / dh);
        const uint8_t* srow = from->bits_.data() + static_cast<size_t>(sy) * from->pitch_;
        uint8_t* drow = bits_.data() + static_cast<size_t>(y) * pitch_;
        if (bytesPerPixel == 1) {
            for (int x = x0; x < x1; ++x) drow[x] = srow[columns[x - x0]];
        } else {
            auto* d = reinterpret_cast<uint16_t*>(drow);
            auto* s = reinterpret_cast<const uint16_t*>(srow);
            for (int x = x0; x < x1; ++x) d[x] = s[columns[x - x0]];
        }
    }
    return true;
}

void Surface::CopyPicture(const Picture& picture, int sx, int sy, int sw, int sh) {
    if (picture.Width <= 0 || picture.Height <= 0) return;
    const size_t count = static_cast<size_t>(picture.Width) * picture.Height;
    // An 8-bit picture may come without its colours (see LoadBmpIndexed): its indices and
    // palette say everything.
    const bool indexed =
        picture.BitsPerPixel == 8 && picture.Indices.size() >= count && !picture.Palette.empty();
    if (!indexed && picture.Pixels.size() < count) return;
    if (sw <= 0) sw = picture.Width;
    if (sh <= 0) sh = picture.Height;
    // Keep the source rectangle on the picture.
    sx = std::clamp(sx, 0, picture.Width - 1);
    sy = std::clamp(sy, 0, picture.Height - 1);
    sw = std::min(sw, picture.Width - sx);
    sh = std::min(sh, picture.Height - sy);

    // An indexed picture maps through its palette once per entry (at 8 bits the game's own art
    // shares the game palette, so its indices come through unchanged).
    std::array<uint32_t, 256> indexMap{};
    if (indexed) {
        // Entries beyond the picture's own palette map as colour 0.
        for (size_t i = 0; i < 256; ++i)
            indexMap[i] = MatchColour(i < picture.Palette.size() ? picture.Palette[i] : 0);
    }
    // When no stretching is needed the indexed picture goes row by row through the map and skips
    // the per-pixel division.
    if (indexed && sw == width_ && sh == height_) {
        CopyIndexedRows(picture, sx, sy, indexMap);
        return;
    }
    for (int y = 0; y < height_; ++y) {
        // Every surface row picks a picture row by scaling. Copying a 640-wide picture onto a
        // 320-wide surface takes picture column 2 for surface column 1.
        int py = sy + static_cast<int>(int64_t(y) * sh / height_);
        for (int x = 0; x < width_; ++x) {
            int px = sx + static_cast<int>(int64_t(x) * sw / width_);
            size_t at = static_cast<size_t>(py) * picture.Width + px;
            // A picture without indices runs MatchColour once per pixel, which at 8 bits is a
            // palette search for each pixel.
            uint32_t raw = indexed ? indexMap[picture.Indices[at]] : MatchColour(picture.Pixels[at]);
            SetPixel(x, y, raw);
        }
    }
}

void Surface::CopyIndexedRows(const Picture& picture, int sx, int sy,
                              const std::array<uint32_t, 256>& indexMap) {
    for (int y = 0; y < height_; ++y) {
        // This path is only taken when sw and sh equal the surface size, so sy+y and sx+x stay
        // inside the picture after CopyPicture's clamping.
        const uint8_t* src = picture.Indices.data() + static_cast<size_t>(sy + y) * picture.Width + sx;
        uint8_t* row = bits_.data() + static_cast<size_t>(y) * pitch_;
        if (depth_ == 8) {
            for (int x = 0; x < width_; ++x) row[x] = static_cast<uint8_t>(indexMap[src[x]]);
        } else {
            for (int x = 0; x < width_; ++x) {
                const uint16_t v = static_cast<uint16_t>(indexMap[src[x]]);
                std::memcpy(row + x * 2, &v, 2);
            }
        }
    }
}

Picture Surface::ToPicture() const {
    Picture p;
    p.Width = width_;
    p.Height = height_;
    // A 16-bit surface becomes a 24-bit picture of colours only. An 8-bit one also carries the
    // game palette and the raw indices, so the exact index values are kept alongside the colours.
    p.BitsPerPixel = depth_ == 8 ? 8 : 24;
    p.Pixels.resize(static_cast<size_t>(width_) * height_);
    if (depth_ == 8) {
        p.Palette = Palette::Game().Entries();
        p.Indices.resize(p.Pixels.size());
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            uint32_t raw = GetPixel(x, y);
            size_t at = static_cast<size_t>(y) * width_ + x;
            p.Pixels[at] = ColourOf(raw);
            if (depth_ == 8) p.Indices[at] = static_cast<uint8_t>(raw);
        }
    return p;
}

bool Surface::SavePng(const std::string& path) const {
    return SavePicturePng(ToPicture(), path);
}

} // namespace platform
