/*
 * Text is drawn by finding a font file through fontconfig and rendering it with SDL_ttf into a
 * Picture of plain 0x00BBGGRR colours. FontFor is the single entry to fonts. It starts SDL_ttf and
 * a private fontconfig configuration on first use and keeps each opened font in a process-wide
 * cache keyed by face, weight, italic, whole point size and smoothing. MeasureText and RenderText
 * both go through FontFor, so they agree on the font used. CloseFonts releases every cached font
 * and resets the flags, so a later call starts everything over again.
 */
#include "platform/Text.h"

#include "platform/Colour.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

namespace platform {
namespace {

constexpr unsigned kDotsPerInch = 96;

struct OpenFont {
    TTF_Font* font = nullptr;
    // Holds TTF_STYLE_BOLD or TTF_STYLE_ITALIC when FontFor asks SDL_ttf to fake a cut the matched
    // face lacks.
    int style = TTF_STYLE_NORMAL; // bold or italic made up where the face has no such cut
};

using FontKey = std::tuple<std::string, int, bool, int, bool>; // face, weight, italic, size, smooth

struct FontCache {
    bool ttfReady = false;
    std::map<FontKey, OpenFont> fonts;
    // A fontconfig set-up of our own, so that closing the fonts frees all of it without
    // pulling fontconfig away from anything else in the process that uses it.
    FcConfig* config = nullptr;
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

struct Match {
    std::string file;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
};

// FcNameParse reads the face string as a fontconfig pattern name. FcFontMatch always gives the
// closest installed font, so the result can be a different family from the one asked for. The
// matched weight and slant are returned so the caller can tell whether a real bold or italic cut
// was found.
bool FindFace(const std::string& face, int weight, bool italic, Match* out) {
    FontCache& cache = Cache();
    if (!cache.config) cache.config = FcInitLoadConfigAndFonts();
    if (!cache.config) return false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()));
    if (!pattern) return false;
    // The weight is given on the 100..900 OpenType scale and converted to fontconfig's own weight
    // scale.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Configuration and default substitution must run before FcFontMatch, or the match ignores the
    // system's aliases and defaults.
    FcConfigSubstitute(cache.config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(cache.config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    bool found = false;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        // The file string belongs to `match`, so it is copied before FcPatternDestroy below frees
        // it.
        out->file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &out->index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &out->weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &out->slant);
        found = true;
    }
    FcPatternDestroy(match);
    return found;
}

// The size in whole points that SDL_ttf takes; fractional sizes (8.25) round to the nearest.
int PointSize(double points) {
    // Sizes are whole points, with a floor of 1, so 8.25 gives 8 and 0.3 gives 1.
    return std::max(1, static_cast<int>(std::lround(points)));
}

TTF_Font* FontFor(const TextStyle& style) {
    FontCache& cache = Cache();
    if (!cache.ttfReady) {
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "Text cannot be drawn: %s\n", TTF_GetError());
            return nullptr;
        }
        cache.ttfReady = true;
    }
    const int size = PointSize(style.Points);
    // Smoothing is part of the key because hinting is set on the font object itself, so the same
    // face with and without smoothing needs two separate fonts.
    const FontKey key{style.Face, style.Weight, style.Italic, size, style.Smooth};
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second.font;

    OpenFont open;
    Match match;
    // The requested face is tried first and then "sans-serif". A failure is not cached, so each
    // later call with the same style searches again.
    for (const std::string& face : {style.Face, std::string("sans-serif")}) {
        if (!FindFace(face, style.Weight, style.Italic, &match)) continue;
        // At 96 dots per inch a 10-point size comes to about 13 pixels.
        open.font = TTF_OpenFontIndexDPI(match.file.c_str(), size, match.index, kDotsPerInch, kDotsPerInch);
        if (open.font) break;
    }
    if (!open.font) {
        std::fprintf(stderr, "No font for \"%s\": %s\n", style.Face.c_str(), TTF_GetError());
        return nullptr;
    }
    // Bold or italic is only faked when the matched face has no real one, so a true bold cut is
    // not emboldened twice.
    if (style.Weight >= 600 && match.weight < FC_WEIGHT_DEMIBOLD) open.style |= TTF_STYLE_BOLD;
    if (style.Italic && match.slant == FC_SLANT_ROMAN) open.style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(open.font, open.style);
    TTF_SetFontHinting(open.font, style.Smooth ? TTF_HINTING_NORMAL : TTF_HINTING_MONO);
    cache.fonts[key] = open;
    return open.font;
}

SDL_Color SdlColour(uint32_t c) {
    return SDL_Color{static_cast<Uint8>(RedOf(c)), static_cast<Uint8>(GreenOf(c)),
                     static_cast<Uint8>(BlueOf(c)), 255};
}

// The colour a part `coverage` (0..255) of the way from back to fore.
uint32_t Blend(uint32_t back, uint32_t fore, uint32_t coverage) {
    // Adding 127 before dividing by 255 rounds the result: coverage 255 gives exactly the fore
    // colour, and a mix from 0 to 255 at coverage 128 gives 128.
    auto mix = [&](int b, int f) { return b + ((f - b) * static_cast<int>(coverage) + 127) / 255; };
    return Rgb(mix(RedOf(back), RedOf(fore)), mix(GreenOf(back), GreenOf(fore)),
               mix(BlueOf(back), BlueOf(fore)));
}

} // namespace

std::string FontFileFor(const std::string& face, int weight, bool italic) {
    Match match;
    return FindFace(face, weight, italic, &match) ? match.file : std::string();
}

void MeasureText(const TextStyle& style, const std::string& text, int* width, int* height) {
    *width = 0;
    *height = 0;
    TTF_Font* font = FontFor(style);
    if (!font) return;
    *height = TTF_FontHeight(font);
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), width, height);
}

PicturePtr RenderText(const TextStyle& style, const std::string& text, uint32_t textColour,
                      uint32_t backColour) {
    if (text.empty()) return nullptr;
    TTF_Font* font = FontFor(style);
    if (!font) return nullptr;
    int width = 0, height = 0;
    // The picture is made exactly this measured size. The rendered surface can be larger or
    // smaller, and the copy below is cut to the smaller of the two.
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 || width <= 0 || height <= 0) return nullptr;

    // Solid rendering gives 8-bit palette pixels where index 0 is empty. Blended rendering gives
    // 32-bit pixels whose alpha is the glyph coverage, and this code blends that coverage into
    // backColour itself.
    SDL_Surface* glyphs = style.Smooth ? TTF_RenderUTF8_Blended(font, text.c_str(), SdlColour(textColour))
                                       : TTF_RenderUTF8_Solid(font, text.c_str(), SdlColour(textColour));
    if (!glyphs) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->Width = width;
    picture->Height = height;
    picture->BitsPerPixel = 24;
    picture->Pixels.assign(static_cast<size_t>(width) * height, backColour);
    // The glyphs go onto a picture of exactly the measured size, filled with the background.
    // Sharp glyphs come as palette indices (0 = nothing), smooth ones as coverage in alpha.
    const int w = std::min(width, glyphs->w);
    const int h = std::min(height, glyphs->h);
    const bool indexed = glyphs->format->BytesPerPixel == 1;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row =
            static_cast<const uint8_t*>(glyphs->pixels) + static_cast<size_t>(y) * glyphs->pitch;
        uint32_t* out = picture->Pixels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < w; ++x) {
            if (indexed) {
                if (row[x] != 0) out[x] = textColour;
            } else {
                const uint32_t coverage = reinterpret_cast<const uint32_t*>(row)[x] >> 24; // ARGB8888
                out[x] = Blend(backColour, textColour, coverage);
            }
        }
    }
    SDL_FreeSurface(glyphs);
    return picture;
}

void CloseFonts() {
    FontCache& cache = Cache();
    for (auto& [key, open] : cache.fonts) TTF_CloseFont(open.font);
    cache.fonts.clear();
    // Only quits SDL_ttf if FontFor started it. Resetting the flags and the config pointer lets a
    // later FontFor start SDL_ttf and fontconfig again.
    if (cache.ttfReady) TTF_Quit();
    cache.ttfReady = false;
    if (cache.config) FcConfigDestroy(cache.config);
    cache.config = nullptr;
}

} // namespace platform
