// The small shared procedures: random numbers, directions and distances, database value
// conversions, logo pictures and window centring.
#include "game/core/modTorqFootball.h"

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Colour.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Rounding.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <unistd.h>

namespace torq {

bool FullScreen = false;
bool DisplayChanged = false;
int32_t DesktopWidth = 0, DesktopHeight = 0, DesktopBitsPerPixel = 0;
int32_t HighlightColour = static_cast<int32_t>(platform::Rgb(175, 16, 19));
platform::DatabasePtr LeagueDatabase;

// ---- Random numbers ----------------------------------------------------------------------
//
// A permuted congruential generator (64-bit state, 32-bit output). Each step adds an odd
// increment made from the tick count, so the clock is mixed into the running state at every
// draw while the sequence itself is never restarted: draws within one tick still differ, and
// the same seed with the same clock gives the same numbers.

namespace {

struct Generator {
    uint64_t State = 0;
    bool Seeded = false;
};

Generator& TheGenerator() {
    static Generator g;
    return g;
}

uint32_t NextOutput() {
    Generator& g = TheGenerator();
    if (!g.Seeded) {
        const platform::BackendOptions& options = platform::Options();
        SeedRandomNumbers(options.HasSeed ? options.Seed
                                          : static_cast<uint64_t>(std::time(nullptr)) ^
                                                (static_cast<uint64_t>(::getpid()) << 32));
    }
    uint64_t old = g.State;
    uint64_t increment = (static_cast<uint64_t>(platform::TickCount()) << 1) | 1u;
    g.State = old * 6364136223846793005ULL + increment + 1442695040888963406ULL;
    uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

} // namespace

void SeedRandomNumbers(uint64_t seed) {
    Generator& g = TheGenerator();
    g.Seeded = true;
    // Spread the seed over the state so that nearby seeds start far apart.
    uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    g.State = z ^ (z >> 31);
}

double RandomFraction() {
    return NextOutput() / 4294967296.0;
}

int32_t RandomNumber(int32_t low, int32_t high) {
    double r = RandomFraction();
    double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
    return static_cast<int32_t>(platform::IntFloor(r * span + low));
}

// ---- Geometry ----------------------------------------------------------------------------

int32_t DirectionOf(int32_t dx, int32_t dy, int32_t defaultDirection) {
    if (dx == 0 && dy == 0) return defaultDirection;
    if (dx == 0) return dy < 0 ? 1 : 5;
    if (dy == 0) return dx > 0 ? 3 : 7;
    const double degrees = 180.0 / 3.14159265358979323846;
    double a = std::atan(std::fabs(static_cast<double>(dy)) / std::fabs(static_cast<double>(dx))) * degrees;
    double b;
    if (dx > 0)
        b = dy > 0 ? a + 90 : 90 - a;
    else
        b = dy > 0 ? 270 - a : a + 270;
    static const double limits[] = {22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};
    for (int i = 0; i < 8; ++i)
        if (b < limits[i]) return i + 1;
    return 1;
}

int32_t Distance(int32_t dx, int32_t dy) {
    double x = dx, y = dy;
    return platform::CLng(std::sqrt(x * x + y * y));
}

// ---- Database values ---------------------------------------------------------------------

std::string SqlValue(const platform::Value& value, bool quoted) {
    if (value.IsNull()) return "NULL";
    std::string text;
    for (char c : value.AsText()) {
        text += c;
        if (c == '\'') text += '\'';
    }
    return quoted ? "'" + text + "'" : text;
}

int16_t FieldAsInteger(const platform::Value& field) {
    if (field.IsNull()) return 0;
    int64_t v = field.AsInteger();
    if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(v);
}

// ---- Pictures and windows ------------------------------------------------------------------

platform::PicturePtr LoadLogoPicture(int16_t side, int16_t number) {
    std::string file = "Logos\\" + std::to_string(number) + (side == 2 ? "B.bmp" : "A.bmp");
    return platform::LoadBmp(platform::ResolvePath(file));
}

void CenterForm(int32_t width, int32_t height, int32_t* left, int32_t* top) {
    platform::DesktopMode desktop = platform::Desktop();
    *left = (desktop.Width - width) / 2;
    *top = (desktop.Height - height) / 2;
}

} // namespace torq
