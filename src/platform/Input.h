#pragma once
// The keyboard as a table of 256 scan codes (high bit set while down), in the numbering the
// game uses: 1 Escape, 2..11 the digits 1..0, 199 Home, 200 Up, 203 Left, 205 Right,
// 207 End, 208 Down, 210 Insert, 211 Delete, 49 N, 34 G, 31 S ... and two game controllers
// with X and Y from 0 to 65535 and 32 button bytes.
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

// The buttons in SDL's game-controller order: A, B, X, Y are buttons 1 to 4 (bytes 0 to 3);
// Start is byte 6.
constexpr size_t GamePadStart = 6;

// Two pads are told apart: pad 0 is the first plugged in, pad 1 the second. A pad keeps its
// number while it stays plugged in; the number of one pulled out goes to the next pad plugged
// in. AnyGamePad is the first of them that is there.
constexpr int GamePadCount = 2;
constexpr int AnyGamePad = -1;

// Whether a game controller is plugged in now (they may come and go at any time).
bool GamePadPresent(int pad = AnyGamePad);
// Reads a game controller; false (state untouched) when it is not there.
bool ReadGamePad(GamePadState* state, int pad = AnyGamePad);

// --- Fed by the back ends (device events or the input script) ---

// Marks a key down or up in the table (scan codes outside 1..255 are ignored).
void SetKeyState(int scanCode, bool down);
// Releases every key (the window lost the focus, or the back end restarted).
void ClearKeyboard();
// A scripted game pad (0 or 1): a state plugs it in, nullptr unplugs it. Headless only; the
// SDL back end reads the real controllers. A Start press is passed to the active window.
void SetScriptedGamePad(const GamePadState* state, int pad = 0);

} // namespace platform
