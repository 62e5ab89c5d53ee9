// The stand-in for the first windows until the front end registers its own: it answers the
// screen check with "window" and shows the splash picture (or, without the picture library,
// the game's name on a plain background) until Esc or the window's close button.
#include "game/core/ResourceLibrary.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/flow/modTorqFootballStartup.h"

#include "platform/Backend.h"
#include "platform/Colour.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Surface.h"
#include "platform/Text.h"

namespace torq {

namespace {

// Scan code of the Esc key, as OnKeyDown compares it.
constexpr int EscapeKey = 1;
constexpr uint32_t Background = platform::Rgb(0, 90, 30);
constexpr uint32_t NameColour = platform::Rgb(255, 255, 255);

void DrawName(platform::Surface& frame) {
    platform::TextStyle style;
    style.Face = "Arial Black";
    style.Points = 36;
    style.Weight = 900;
    platform::PicturePtr text = platform::RenderText(style, "Torq Zerizodu", NameColour, Background);
    // The name is drawn only when its picture fits the frame; otherwise the plain background
    // stays.
    if (!text || text->Width > frame.Width() || text->Height > frame.Height()) return;
    platform::SurfacePtr words = platform::Surface::Create(text->Width, text->Height, frame.Depth());
    if (!words) return;
    words->CopyPicture(*text);
    // The name is centred: a 300-pixel-wide text on a 640 frame starts at x 170.
    frame.BltFast((frame.Width() - text->Width) / 2, (frame.Height() - text->Height) / 2, *words,
                  {0, 0, text->Width, text->Height}, false);
}

// The fallback screens answer the screen check and show the splash, then, as the active event
// sink, end the process on Esc or the close button.
class StandInScreens : public IStartupScreens, public platform::EventSink {
public:
    ScreenCheckChoice AskScreenMode(int32_t, int32_t, int32_t) override { return ScreenCheckChoice::Window; }

    void ShowSplash() override {
        // Any bit depth other than 8 opens a 16-bit display.
        const int depth = GameInfo().BitDepth == 8 ? 8 : 16;
        platform::OpenDisplay(FullScreen, depth);
        frame_ = platform::Surface::Create(640, 480, depth);
        // The library's splash picture is copied when found; without it the frame gets the
        // background colour with the name drawn on top.
        if (platform::PicturePtr splash = ResourcePicture("BACKGROUND_SPLASHSCREEN")) {
            frame_->CopyPicture(*splash);
        } else {
            frame_->Fill(frame_->MatchColour(Background));
            DrawName(*frame_);
        }
        platform::Present(*frame_);
        // Becoming the active sink only after presenting means Esc and close act while the splash
        // is already shown.
        platform::SetActiveSink(this);
    }

    void OnKeyDown(int scanCode) override {
        if (scanCode == EscapeKey) throw platform::EndProcess{0};
    }
    void OnCloseRequest() override { throw platform::EndProcess{0}; }

private:
    platform::SurfacePtr frame_;
};

// A function-local static, so the registration starts null before any SetStartupScreens call.
IStartupScreens*& Registered() {
    static IStartupScreens* screens = nullptr;
    return screens;
}

} // namespace

void SetStartupScreens(IStartupScreens* screens) {
    Registered() = screens;
}

IStartupScreens& StartupScreens() {
    static StandInScreens standIn;
    return Registered() ? *Registered() : standIn;
}

} // namespace torq
