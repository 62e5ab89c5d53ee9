/*
 * Keeps one process-wide record of the chosen back end and whether it is running. Start clears the
 * shared display, keyboard, game pad, sink and script state, then either switches to the virtual
 * clock and loads the script, or opens SDL video and the sound device. Shutdown undoes only what
 * that kind opened and clears the shared state again, so a later Start begins fresh.
 */
#include "platform/Backend.h"

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/SdlBackend.h"
#include "platform/Sound.h"
#include "platform/Text.h"

#include <SDL.h>

#include <cstdio>

namespace platform {
namespace {

struct BackendState {
    BackendOptions options;
    bool started = false;
};

BackendState& State() {
    static BackendState state;
    return state;
}

void ResetSharedState() {
    ResetDisplay();
    ClearKeyboard();
    for (int pad = 0; pad < GamePadCount; ++pad) SetScriptedGamePad(nullptr, pad);
    SetActiveSink(nullptr);
    headless::ClearScript();
}

} // namespace

void Start(const BackendOptions& options) {
    BackendState& s = State();
    // A second Start closes the running back end first, so SDL is never opened twice.
    if (s.started) Shutdown();
    s.options = options;
    s.started = true;
    ResetSharedState();
    if (options.Kind == BackendKind::Headless) {
        UseVirtualClock(true);
        headless::LoadScript(options.ScriptFile);
        return;
    }
    UseVirtualClock(false);
    std::string error;
    if (!sdl::StartVideo(&error)) {
        std::fprintf(stderr, "The display cannot be opened: %s\n", error.c_str());
        // Cleared before the throw, so the Shutdown on the way out returns at once instead of
        // closing parts that never opened.
        s.started = false;
        throw EndProcess{1};
    }
    OpenSoundDevice(); // without a sound device the game plays silently
}

void Shutdown() {
    BackendState& s = State();
    if (!s.started) return;
    CloseFonts();
    if (s.options.Kind == BackendKind::Sdl) {
        CloseSoundDevice();
        sdl::StopVideo();
        SDL_Quit();
    }
    ResetSharedState();
    s.started = false;
}

bool IsStarted() {
    return State().started;
}

bool IsHeadless() {
    return State().options.Kind == BackendKind::Headless;
}

const BackendOptions& Options() {
    return State().options;
}

} // namespace platform
