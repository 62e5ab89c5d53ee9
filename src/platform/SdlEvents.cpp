// SDL's events turned into the game's: keys into the scan-code table and the active window,
// mouse in 640 x 480 view pixels, the close button, controllers coming and going.
#include "platform/SdlBackend.h"
#include "platform/Backend.h"

#include "platform/Files.h"
#include "platform/Screenshot.h"

#include <SDL.h>

namespace platform::sdl {
namespace {

MouseButton ButtonOf(Uint8 sdlButton) {
    if (sdlButton == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (sdlButton == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

// Alt+Enter belongs to the display: neither its Enter down nor the Enter up after it reach
// the game.
bool& SwallowEnterUp() {
    static bool swallow = false;
    return swallow;
}

void OnKey(const SDL_KeyboardEvent& key, EventSink* sink) {
    const bool down = key.type == SDL_KEYDOWN;
    if (key.keysym.scancode == SDL_SCANCODE_RETURN) {
        if (down && (key.keysym.mod & KMOD_ALT)) {
            if (!key.repeat && DisplayOpen()) SetFullScreen(!IsFullScreen());
            SwallowEnterUp() = true;
            return;
        }
        if (!down && SwallowEnterUp()) {
            SwallowEnterUp() = false;
            return;
        }
    }
    // F12 belongs to the platform as well: it saves the view, on every screen.
    if (key.keysym.scancode == SDL_SCANCODE_F12) {
        if (down && !key.repeat) SaveScreenshot();
        return;
    }
    const int code = ScanCodeFromSdl(key.keysym.scancode);
    if (code == 0) return;
    SetKeyState(code, down);
    if (!sink) return;
    if (down) {
        sink->OnKeyDown(code); // auto-repeat comes as further key downs, as in a window
    } else {
        sink->OnKeyUp(code);
    }
}

void OnWindowEvent(const SDL_WindowEvent& e, EventSink* sink) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        if (sink) sink->OnCloseRequest();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        ClearKeyboard(); // keys released elsewhere would otherwise stay down
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (const Surface* last = LastFrame()) PresentFrame(*last);
        break;
    default:
        break;
    }
}

void Dispatch(const SDL_Event& e, EventSink* sink) {
    switch (e.type) {
    case SDL_QUIT:
        // With the window's own close reported as a window event (see StartVideo), a quit
        // comes from outside: the session ends or the process was told to stop. The game ends
        // as through "Exit" (databases closed, display put back); a match in play is not
        // written, as after a quit.
        throw EndProcess{0};
    case SDL_WINDOWEVENT:
        OnWindowEvent(e.window, sink);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKey(e.key, sink);
        break;
    case SDL_TEXTINPUT:
        if (sink) sink->OnText(e.text.text);
        break;
    case SDL_MOUSEMOTION: {
        if (!sink) break;
        int x = e.motion.x, y = e.motion.y;
        MouseToView(&x, &y);
        sink->OnMouseMove(x, y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        if (!sink) break;
        int x = e.button.x, y = e.button.y;
        MouseToView(&x, &y);
        sink->OnMouseDown(ButtonOf(e.button.button), x, y);
        if (e.button.clicks == 2 && e.button.button == SDL_BUTTON_LEFT) sink->OnDoubleClick(x, y);
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        if (!sink) break;
        int x = e.button.x, y = e.button.y;
        MouseToView(&x, &y);
        sink->OnMouseUp(ButtonOf(e.button.button), x, y);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        ControllerAdded(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        ControllerRemoved(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        // Start, on either pad, answers the window's first choice; the other buttons are read
        // as they stand by the side that plays with the pad.
        if (sink && e.cbutton.button == SDL_CONTROLLER_BUTTON_START) sink->OnStartButton();
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        if (const Surface* last = LastFrame()) PresentFrame(*last);
        break;
    default:
        break;
    }
}

// Pads SDL does not know yet are described in a gamecontrollerdb.txt that the player puts in
// his data folder; SDL's own mappings cover the common ones.
void AddPlayerMappings() {
    const std::string file = UserFolder() + "/gamecontrollerdb.txt";
    if (!FileExists(file)) return;
    if (SDL_GameControllerAddMappingsFromFile(file.c_str()) < 0)
        SDL_Log("%s cannot be read: %s", file.c_str(), SDL_GetError());
}

} // namespace

bool StartVideo(std::string* error) {
    // Closing the window is the window's own event (the game asks first, in a match); only a
    // quit from outside should come as SDL_QUIT.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = SDL_GetError();
        return false;
    }
    // No game pad is no reason to stop: the keyboard serves.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_Log("Game controllers unavailable: %s", SDL_GetError());
    } else {
        AddPlayerMappings();
        OpenControllers(); // pads plugged in already is there before the first pump
    }
    return true;
}

void StopVideo() {
    CloseControllers();
    CloseWindow();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void PumpEvents() {
    SDL_Event e;
    // The sink may change while events are handled (a click opens another window), so it
    // is asked for again for every event.
    while (SDL_PollEvent(&e)) Dispatch(e, ActiveSink());
}

void DropQueuedPresses() {
    SDL_PumpEvents();
    for (Uint32 type : {SDL_KEYDOWN, SDL_TEXTINPUT, SDL_MOUSEBUTTONDOWN}) SDL_FlushEvent(type);
}

void WaitForEvent(uint32_t timeoutMs) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs > 0x7FFFFFFF ? 0x7FFFFFFF : timeoutMs));
}

} // namespace platform::sdl
