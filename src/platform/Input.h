#pragma once
// The keyboard as a table of 256 scan codes (high bit set while down), in the numbering the
// game uses: 1 Escape, 2..11 the digits 1..0, 199 Home, 200 Up, 203 Left, 205 Right,
// 207 End, 208 Down, 210 Insert, 211 Delete, 49 N, 34 G, 31 S ... and the first game
// controller with X and Y from 0 to 65535 and 32 button bytes.
#include <array>
#include <cstdint>
#include <string>

namespace platform {

using KeyboardState = std::array<uint8_t, 256>;

// The current keyboard table (as of the last DoEvents()).
const KeyboardState& Keyboard();
bool KeyDown(int scanCode);

// The scan code for an SDL key name ("Up", "Insert", "1", "N", "Escape", "Space" ...);
// letter case is ignored; 0 when unknown.
int ScanCodeFromName(const std::string& name);
// The scan code for an SDL scancode (SDL_Scancode value); 0 for keys the table lacks.
int ScanCodeFromSdl(int sdlScancode);

// A game controller's stick at rest: SDL centres its axes at 0, which is 32768 here. Full
// travel reaches GamePadTravel either side of it.
constexpr int32_t GamePadCentre = 32768;
constexpr int32_t GamePadTravel = 32767;

struct GamePadState {
    int32_t X = GamePadCentre;
    int32_t Y = GamePadCentre;
    std::array<uint8_t, 32> Buttons{};
};

// Whether a game controller is plugged in now (they may come and go at any time).
bool GamePadPresent();
// Reads the first game controller; false (state untouched) when none is there.
bool ReadGamePad(GamePadState* state);

// --- Fed by the back ends (device events or the input script) ---

// Marks a key down or up in the table (scan codes outside 1..255 are ignored).
void SetKeyState(int scanCode, bool down);
// Releases every key (the window lost the focus, or the back end restarted).
void ClearKeyboard();
// The scripted game pad: a state plugs it in, nullptr unplugs it. Headless only; the SDL
// back end reads the real controller.
void SetScriptedGamePad(const GamePadState* state);

} // namespace platform
