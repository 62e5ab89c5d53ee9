#pragma once
// For tests of the SDL back end: a window stand-in that writes down every event it is given,
// and SDL key events pushed as the keyboard would send them.
#include "platform/Events.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace torq::testing {

class RecordingSink : public platform::EventSink {
public:
    std::vector<std::string> log;
    void OnKeyDown(int code) override { log.push_back("down " + std::to_string(code)); }
    void OnKeyUp(int code) override { log.push_back("up " + std::to_string(code)); }
    void OnText(const std::string& text) override { log.push_back("text " + text); }
    void OnMouseDown(platform::MouseButton b, int x, int y) override {
        log.push_back(std::string(b == platform::MouseButton::Right ? "right " : "left ") +
                      std::to_string(x) + "," + std::to_string(y));
    }
    void OnCloseRequest() override { log.push_back("close"); }
};

inline void PushKey(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// A game pad's Start pressed, as SDL's game-controller layer reports it.
inline void PushStartButton(SDL_JoystickID pad = 0) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = pad;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    e.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&e);
}

} // namespace torq::testing
