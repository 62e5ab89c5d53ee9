// Two SDL game controllers, opened when they are plugged in (also while the game runs) and
// closed when they go. The first plugged in is pad 0, the second pad 1; a pad keeps its number
// while it stays, so pulling one out leaves the other's side alone, and the next pad plugged
// in takes the free number. Its stick becomes X and Y from 0 to 65535; the d-pad, when
// pressed, steers the same axes, since the game reads directions from X and Y only.
#include "platform/SdlBackend.h"

#include <SDL.h>

#include <array>

namespace platform::sdl {
namespace {

std::array<SDL_GameController*, GamePadCount>& Controllers() {
    static std::array<SDL_GameController*, GamePadCount> controllers{};
    return controllers;
}

int32_t Axis(SDL_GameController* c, SDL_GameControllerAxis axis, SDL_GameControllerButton less,
             SDL_GameControllerButton more) {
    if (SDL_GameControllerGetButton(c, less)) return 0;
    if (SDL_GameControllerGetButton(c, more)) return 65535;
    return static_cast<int32_t>(SDL_GameControllerGetAxis(c, axis)) + 32768;
}

SDL_JoystickID InstanceOf(SDL_GameController* c) {
    SDL_Joystick* joystick = c ? SDL_GameControllerGetJoystick(c) : nullptr;
    return joystick ? SDL_JoystickInstanceID(joystick) : -1;
}

bool Attached(SDL_GameController* c) {
    return c && SDL_GameControllerGetAttached(c);
}

// Whether the device at this index is one of ours already (an added event may come for a
// pad opened at start-up).
bool AlreadyOpen(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* c : Controllers())
        if (c && InstanceOf(c) == id) return true;
    return false;
}

// Opens the device into the first free number; false when both are taken or it is no pad.
bool Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex) || AlreadyOpen(deviceIndex)) return false;
    for (SDL_GameController*& slot : Controllers()) {
        if (slot) continue;
        slot = SDL_GameControllerOpen(deviceIndex);
        if (!slot) SDL_Log("A game controller cannot be opened: %s", SDL_GetError());
        return slot != nullptr;
    }
    return false;
}

// The controller a reading is for: that number, or the first pad there.
SDL_GameController* ControllerFor(int pad) {
    if (pad >= 0 && pad < GamePadCount) return Controllers()[static_cast<size_t>(pad)];
    if (pad != AnyGamePad) return nullptr;
    for (SDL_GameController* c : Controllers())
        if (Attached(c)) return c;
    return nullptr;
}

} // namespace

void OpenControllers() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void ControllerAdded(int deviceIndex) {
    Open(deviceIndex);
}

void ControllerRemoved(int32_t instanceId) {
    for (SDL_GameController*& c : Controllers()) {
        if (!c || InstanceOf(c) != instanceId) continue;
        SDL_GameControllerClose(c);
        c = nullptr;
    }
    OpenControllers(); // a third pad, if one is plugged in, takes the free number
}

void CloseControllers() {
    for (SDL_GameController*& c : Controllers()) {
        if (c) SDL_GameControllerClose(c);
        c = nullptr;
    }
}

bool ControllerPresent(int pad) {
    return Attached(ControllerFor(pad));
}

bool ReadController(GamePadState* state, int pad) {
    SDL_GameController* c = ControllerFor(pad);
    if (!Attached(c)) return false;
    state->X =
        Axis(c, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    state->Y =
        Axis(c, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    state->Buttons.fill(0);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX && b < static_cast<int>(state->Buttons.size()); ++b) {
        if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b))) state->Buttons[b] = 128;
    }
    return true;
}

} // namespace platform::sdl
