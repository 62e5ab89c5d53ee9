// Drawing helpers of the window toolkit.
#include "platform/UiDraw.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

namespace platform::ui {

namespace {

// Every rendered line gets this colour as its background, so DrawText can skip those pixels. A
// text colour equal to it is nudged in CachedText so that its glyphs are not skipped too.
constexpr uint32_t TextKey = 0x00FF00FF; // magenta: never a text colour of the front end

// Starts with one empty line, so empty text gives one empty line. "\r\n" counts as one break, and
// a lone "\r" or "\n" each ends a line. Example: "a\r\nb\n" gives {"a","b",""}, and the trailing
// empty line is then dropped, leaving {"a","b"}.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            // Skips the "\n" of a "\r\n" pair so it does not start a second line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    // A closing line break ends the last line; it does not start an empty one.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// Rendered lines are kept: windows are redrawn whole after every change.
PicturePtr CachedText(const TextStyle& style, const std::string& line, uint32_t colour) {
    using Key = std::tuple<std::string, double, int, bool, std::string, uint32_t>;
    // One cache serves the whole process, keyed by face, size, weight, italic, text and colour.
    // Smooth is not in the key because rendering always turns it off.
    static std::map<Key, PicturePtr> cache;
    Key key{style.Face, style.Points, style.Weight, style.Italic, line, colour};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // Past 2000 entries the whole cache is dropped rather than trimmed; later misses fill it
    // again.
    if (cache.size() > 2000) cache.clear();
    TextStyle plain = style;
    // With smoothing off, each rendered pixel is either glyph or TextKey. DrawText treats every
    // pixel that is not TextKey as glyph.
    plain.Smooth = false;
    // A requested magenta is rendered as 0x00FE00FE so its glyphs differ from the key. The cache
    // key keeps the requested colour, and DrawText paints in that colour anyway.
    PicturePtr picture = RenderText(plain, line, colour == TextKey ? 0x00FE00FE : colour, TextKey);
    cache[key] = picture;
    return picture;
}

} // namespace

void FillBox(Surface& s, const Rect& r, uint32_t colour) {
    s.FillRect(r, s.MatchColour(colour));
}

void FrameBox(Surface& s, const Rect& r, uint32_t colour) {
    // An empty or inverted rectangle draws nothing.
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    uint32_t raw = s.MatchColour(colour);
    s.FillRect({r.Left, r.Top, r.Right, r.Top + 1}, raw);
    s.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, raw);
    s.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, raw);
    s.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, raw);
}

void Bevel(Surface& s, const Rect& r, bool sunken) {
    // Two nested one-pixel edges need at least 4 pixels each way.
    if (r.Right - r.Left < 4 || r.Bottom - r.Top < 4) return;
    // Raised: outer highlight and dark shadow, inner face and shadow. Sunken swaps these so the
    // light sides turn dark.
    uint32_t outerLight = sunken ? ButtonShadow : ButtonHighlight;
    uint32_t outerDark = sunken ? ButtonHighlight : ButtonDarkShadow;
    uint32_t innerLight = sunken ? ButtonDarkShadow : ButtonFace;
    uint32_t innerDark = sunken ? ButtonFace : ButtonShadow;
    auto edge = [&](const Rect& q, uint32_t light, uint32_t dark) {
        FillBox(s, {q.Left, q.Top, q.Right, q.Top + 1}, light);
        FillBox(s, {q.Left, q.Top, q.Left + 1, q.Bottom}, light);
        // Bottom and right are drawn after top and left, so the top-right and bottom-left corner
        // pixels end up dark.
        FillBox(s, {q.Left, q.Bottom - 1, q.Right, q.Bottom}, dark);
        FillBox(s, {q.Right - 1, q.Top, q.Right, q.Bottom}, dark);
    };
    edge(r, outerLight, outerDark);
    edge({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, innerLight, innerDark);
}

void FocusBox(Surface& s, const Rect& r, uint32_t colour) {
    uint32_t raw = s.MatchColour(colour);
    // Every second pixel, counted from the top-left corner, gives the dotted line.
    for (int x = r.Left; x < r.Right; x += 2) {
        s.SetPixel(x, r.Top, raw);
        s.SetPixel(x, r.Bottom - 1, raw);
    }
    for (int y = r.Top; y < r.Bottom; y += 2) {
        s.SetPixel(r.Left, y, raw);
        s.SetPixel(r.Right - 1, y, raw);
    }
}

void TextSize(const TextStyle& style, const std::string& text, int* width, int* height) {
    int w = 0, h = 0;
    // The width is that of the widest line and the heights add up. Empty text still measures one
    // empty line.
    for (const std::string& line : SplitLines(text)) {
        int lw = 0, lh = 0;
        MeasureText(style, line, &lw, &lh);
        w = std::max(w, lw);
        h += lh;
    }
    *width = w;
    *height = h;
}

void DrawText(Surface& s, const Rect& r, const std::string& text, const TextStyle& style, uint32_t colour,
              Align align, bool vCentre) {
    std::vector<std::string> lines = SplitLines(text);
    int lineHeight = 0, dummy = 0;
    // Measuring "Ag" gives one fixed line height, so every line advances the same amount,
    // including empty ones.
    MeasureText(style, "Ag", &dummy, &lineHeight);
    int total = lineHeight * static_cast<int>(lines.size());
    // Example: 3 lines of 13 px (39) in a rectangle from 10 to 60 start at 10 + (50 - 39) / 2 =
    // 15. Text taller than r starts above r.Top and is clipped below.
    int y = vCentre ? r.Top + (r.Bottom - r.Top - total) / 2 : r.Top;
    const uint32_t raw = s.MatchColour(colour);
    for (const std::string& line : lines) {
        // An empty line draws nothing but still advances y.
        PicturePtr p = line.empty() ? nullptr : CachedText(style, line, colour);
        if (p) {
            int x = r.Left;
            // Alignment uses the rendered width. A line wider than r gets an offset outside r, and
            // the column clip hides the overflow.
            if (align == Align::Centre) x = r.Left + (r.Right - r.Left - p->Width) / 2;
            if (align == Align::Right) x = r.Right - p->Width;
            for (int py = 0; py < p->Height; ++py) {
                int sy = y + py;
                if (sy < r.Top || sy >= r.Bottom) continue;
                for (int px = 0; px < p->Width; ++px) {
                    // Key pixels are background. Every other pixel is painted in the matched
                    // colour, not the picture's own value.
                    if (p->At(px, py) == TextKey) continue;
                    int sx = x + px;
                    if (sx >= r.Left && sx < r.Right) s.SetPixel(sx, sy, raw);
                }
            }
        }
        y += lineHeight;
    }
}

std::string WrapText(const TextStyle& style, const std::string& text, int width) {
    std::string out;
    // Each original line wraps on its own. The stream splits on whitespace, so runs of spaces
    // collapse and leading spaces vanish. A single word wider than width stays unbroken on its own
    // line.
    for (const std::string& paragraph : SplitLines(text)) {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            int w = 0, h = 0;
            MeasureText(style, candidate, &w, &h);
            if (w > width && !line.empty()) {
                out += line + "\n";
                line = word;
            } else {
                line = candidate;
            }
        }
        out += line + "\n";
    }
    // Drops the final "\n". Empty text gives "\n" here, so the result is "".
    if (!out.empty()) out.pop_back();
    return out;
}

void DrawPicture(Surface& s, const Rect& dst, const Picture& picture, Rect src, bool useKey, uint32_t key) {
    // An empty source means the whole picture; the rectangle is then clamped into the picture.
    if (src.Right <= src.Left || src.Bottom <= src.Top) src = {0, 0, picture.Width, picture.Height};
    src.Left = std::max(0, src.Left);
    src.Top = std::max(0, src.Top);
    src.Right = std::min(picture.Width, static_cast<int>(src.Right));
    src.Bottom = std::min(picture.Height, static_cast<int>(src.Bottom));
    const int dw = dst.Right - dst.Left, dh = dst.Bottom - dst.Top;
    const int sw = src.Right - src.Left, sh = src.Bottom - src.Top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // With both sides 8-bit and indices present, each pixel's index byte is copied directly,
    // skipping the colour lookup. The key test still uses the colour from At.
    const bool sameIndices = s.Depth() == 8 && picture.BitsPerPixel == 8 && !picture.Indices.empty();
    uint32_t lastColour = 0xFFFFFFFF, lastRaw = 0;
    // The loops are clipped to the surface, starting at 0.
    for (int y = std::max(0, static_cast<int>(dst.Top));
         y < std::min(s.Height(), static_cast<int>(dst.Bottom)); ++y) {
        // Nearest-neighbour scaling. With sh 10 and dh 20, row 5 of dst reads source row 5 * 10 /
        // 20 = 2. The product is taken in 64 bits so large sizes do not overflow.
        int py = src.Top + static_cast<int>(static_cast<int64_t>(y - dst.Top) * sh / dh);
        for (int x = std::max(0, static_cast<int>(dst.Left));
             x < std::min(s.Width(), static_cast<int>(dst.Right)); ++x) {
            int px = src.Left + static_cast<int>(static_cast<int64_t>(x - dst.Left) * sw / dw);
            uint32_t c = picture.At(px, py);
            if (useKey && c == key) continue;
            if (sameIndices) {
                s.SetPixel(x, y, picture.Indices[static_cast<size_t>(py) * picture.Width + px]);
                continue;
            }
            // Runs of the same colour reuse the last MatchColour result.
            if (c != lastColour) {
                lastColour = c;
                lastRaw = s.MatchColour(c);
            }
            s.SetPixel(x, y, lastRaw);
        }
    }
}

} // namespace platform::ui
