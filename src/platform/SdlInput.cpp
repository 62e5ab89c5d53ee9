// The first SDL game controller, opened when it is plugged in (also while the game runs)
// and closed when it goes. Its stick becomes X and Y from 0 to 65535; the d-pad, when
// pressed, steers the same axes, since the game reads directions from X and Y only.
#include "platform/SdlBackend.h"

#include <SDL.h>

namespace platform::sdl {
namespace {

SDL_GameController*& Controller() {
    static SDL_GameController* controller = nullptr;
    return controller;
}

int32_t Axis(SDL_GameController* c, SDL_GameControllerAxis axis, SDL_GameControllerButton less,
             SDL_GameControllerButton more) {
    if (SDL_GameControllerGetButton(c, less)) return 0;
    if (SDL_GameControllerGetButton(c, more)) return 65535;
    return static_cast<int32_t>(SDL_GameControllerGetAxis(c, axis)) + 32768;
}

} // namespace

void OpenFirstController() {
    for (int i = 0; i < SDL_NumJoysticks() && !Controller(); ++i) {
        if (SDL_IsGameController(i)) Controller() = SDL_GameControllerOpen(i);
    }
}

void ControllerAdded(int deviceIndex) {
    if (!Controller() && SDL_IsGameController(deviceIndex))
        Controller() = SDL_GameControllerOpen(deviceIndex);
}

void ControllerRemoved(int32_t instanceId) {
    SDL_GameController* c = Controller();
    if (!c) return;
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(c);
    if (joystick && SDL_JoystickInstanceID(joystick) != instanceId) return;
    SDL_GameControllerClose(c);
    Controller() = nullptr;
    OpenFirstController(); // a second pad, if one is plugged in, takes over
}

void CloseController() {
    if (Controller()) SDL_GameControllerClose(Controller());
    Controller() = nullptr;
}

bool ControllerPresent() {
    SDL_GameController* c = Controller();
    return c && SDL_GameControllerGetAttached(c);
}

bool ReadController(GamePadState* state) {
    SDL_GameController* c = Controller();
    if (!c || !SDL_GameControllerGetAttached(c)) return false;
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
