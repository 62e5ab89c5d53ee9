#pragma once
// The procedures the whole program shares: random numbers, sounds, logo
// pictures, small database conversions, the vector-to-direction rule, and the program-wide
// variables that start-up fills (start-up itself is in game/flow/modTorqFootballStartup.h).
#include "platform/Database.h"
#include "platform/Picture.h"

#include <cstdint>
#include <string>

namespace torq {

// ---- Program-wide variables ------------------------------------------------------------
extern bool FullScreen;     // the match runs full screen (else in a 640 x 480 window)
extern bool DisplayChanged; // start-up went full screen: leave it before the process ends
extern int32_t DesktopWidth, DesktopHeight, DesktopBitsPerPixel; // as found at start-up
extern int32_t HighlightColour;                                  // highlighted front-end buttons
extern platform::DatabasePtr LeagueDatabase;                     // the current league

// ---- Shared procedures -------------------------------------------------------------------
// A random whole number from low to high inclusive: Int(r * (high - low + 1) + low) with r
// uniform in [0, 1). One generator serves the whole process; each draw mixes the tick count
// into its running state without restarting it, so a run repeats exactly given the same
// seed and the same clock.
int32_t RandomNumber(int32_t low, int32_t high);
// The uniform r in [0, 1) behind RandomNumber, from the same generator.
double RandomFraction();
// Starts the generator's sequence from a seed (start-up uses --seed, else the time).
void SeedRandomNumbers(uint64_t seed);

// The compass direction 1..8 of (dx, dy) on the screen (1 up, clockwise); defaultDirection
// when both are 0.
int32_t DirectionOf(int32_t dx, int32_t dy, int32_t defaultDirection);
// The length of (dx, dy), rounded halves to even.
int32_t Distance(int32_t dx, int32_t dy);

// A value written as SQL text: "NULL" for null, else its text with apostrophes doubled,
// between apostrophes when quoted. Statements bind their values; this is for messages and
// tools that show a statement.
std::string SqlValue(const platform::Value& value, bool quoted = false);
// 0 for null, else the value as an Integer (kept inside the Integer range).
int16_t FieldAsInteger(const platform::Value& field);

// Plays "Sounds\" + name (".wav" added unless the name ends in "wav") at a volume in
// hundredths of a decibel; with wait, returns once (nearly) all of it has played. Missing
// files and sounds switched off are silent.
void PlayWave(const std::string& name, int32_t volume, bool wait);
// Plays an interface sound of the picture-and-sound library (10 click, 11 slide, 12 hover,
// 13 refusal), waiting for it unless async; then yields to window events.
void PlayResourceSound(int16_t index, bool async = false);

// The team logo (side 1) or helmet (side 2) picture "Logos\" + number + "A.bmp" / "B.bmp";
// nullptr when the file is missing or unreadable.
platform::PicturePtr LoadLogoPicture(int16_t side, int16_t number);

// Where a window of the given size goes so that it is centred on the desktop.
void CenterForm(int32_t width, int32_t height, int32_t* left, int32_t* top);

} // namespace torq
