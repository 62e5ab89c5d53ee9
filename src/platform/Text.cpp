#include "platform/Text.h"

#include "platform/Colour.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

namespace platform {
namespace {

constexpr unsigned kDotsPerInch = 96;

struct OpenFont {
    TTF_Font* font = nullptr;
    int style = TTF_STYLE_NORMAL; // bold or italic made up where the face has no such cut
};

using FontKey = std::tuple<std::string, int, bool, int, bool>; // face, weight, italic, size, smooth

struct FontCache {
    bool ttfReady = false;
    std::map<FontKey, OpenFont> fonts;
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

bool FindFace(const std::string& face, int weight, bool italic, Match* out) {
    if (!FcInit()) return false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()));
    if (!pattern) return false;
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    bool found = false;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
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
    const FontKey key{style.Face, style.Weight, style.Italic, size, style.Smooth};
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second.font;

    OpenFont open;
    Match match;
    for (const std::string& face : {style.Face, std::string("sans-serif")}) {
        if (!FindFace(face, style.Weight, style.Italic, &match)) continue;
        open.font = TTF_OpenFontIndexDPI(match.file.c_str(), size, match.index, kDotsPerInch, kDotsPerInch);
        if (open.font) break;
    }
    if (!open.font) {
        std::fprintf(stderr, "No font for \"%s\": %s\n", style.Face.c_str(), TTF_GetError());
        return nullptr;
    }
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
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 || width <= 0 || height <= 0) return nullptr;

    SDL_Surface* glyphs = style.Smooth ? TTF_RenderUTF8_Blended(font, text.c_str(), SdlColour(textColour))
                                       : TTF_RenderUTF8_Solid(font, text.c_str(), SdlColour(textColour));
    if (!glyphs) return nullptr;
    // The glyphs go onto a canvas of exactly the measured size, filled with the background.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        SDL_FreeSurface(glyphs);
        return nullptr;
    }
    SDL_FillRect(canvas, nullptr,
                 SDL_MapRGB(canvas->format, RedOf(backColour), GreenOf(backColour), BlueOf(backColour)));
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(glyphs, nullptr, canvas, nullptr);
    SDL_FreeSurface(glyphs);

    auto picture = std::make_shared<Picture>();
    picture->Width = width;
    picture->Height = height;
    picture->BitsPerPixel = 24;
    picture->Pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(canvas->pixels) +
                                                            y * canvas->pitch);
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = row[x];
            picture->Pixels[static_cast<size_t>(y) * width + x] =
                Rgb((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
        }
    }
    SDL_FreeSurface(canvas);
    return picture;
}

void CloseFonts() {
    FontCache& cache = Cache();
    for (auto& [key, open] : cache.fonts) TTF_CloseFont(open.font);
    cache.fonts.clear();
    if (cache.ttfReady) TTF_Quit();
    cache.ttfReady = false;
}

} // namespace platform
