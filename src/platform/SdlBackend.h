#pragma once
// The SDL back end's pieces, shared by the platform's own files only (the game never
// includes this). Every function here assumes that Start() chose the SDL back end.
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Input.h"

#include <cstdint>
#include <string>

struct SDL_Window;

namespace platform::sdl {

// SDL's video, events and game controllers; false (with SDL's reason) when video fails.
bool StartVideo(std::string* error);
void StopVideo();

// Dispatches every pending SDL event to the active sink.
void PumpEvents();
// Sleeps until an event arrives or timeoutMs has passed.
void WaitForEvent(uint32_t timeoutMs);
// Drops the key presses, typed text and mouse presses still queued (releases stay).
void DropQueuedPresses();

// The window.
DesktopMode QueryDesktop();
void OpenWindow(bool fullScreen, const std::string& title);
void CloseWindow();
SDL_Window* MainWindow(); // nullptr when no window is open
void SetWindowFullScreen(bool fullScreen);
bool WindowFullScreen();
void PresentFrame(const Surface& frame);
// A mouse position in the window as one in the 640 x 480 view.
void MouseToView(int* x, int* y);
void SetCursorVisible(bool visible);
void SetBusyCursor(bool busy);

// The game controllers, numbered 0 and 1 in the order they came (see Input.h).
void OpenControllers();
void ControllerAdded(int deviceIndex);
void ControllerRemoved(int32_t instanceId);
void CloseControllers();
bool ControllerPresent(int pad);
bool ReadController(GamePadState* state, int pad);

} // namespace platform::sdl
