// The front end's shared pieces: the registry of its windows, the common button look, and the
// start-up screens handed to start-up.
#include "game/frontend/FrontEnd.h"

#include "game/core/ResourceLibrary.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/flow/modTorqFootballStartup.h"
#include "game/frontend/frmCheckScreen.h"
#include "game/frontend/frmCredits.h"
#include "game/frontend/frmGameSettings.h"
#include "game/frontend/frmGameSetup.h"
#include "game/frontend/frmOptions.h"
#include "game/frontend/frmPickTeams.h"
#include "game/frontend/frmSplash.h"
#include "game/frontend/frmTitle.h"

#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/MessageBox.h"
#include "platform/Screenshot.h"
#include "platform/Sound.h"

namespace torq {

namespace {

// The front end's answers to start-up. The desktop size and depth passed to AskScreenMode go
// unused; the dialog's tag alone decides.
class FrontEndScreens : public IStartupScreens {
public:
    ScreenCheckChoice AskScreenMode(int32_t, int32_t, int32_t) override {
        frmCheckScreen check;
        const std::string tag = check.Ask();
        if (tag == "Window") return ScreenCheckChoice::Window;
        if (tag == "Cancel") return ScreenCheckChoice::Cancel;
        // Any tag other than "Window" or "Cancel" counts as full screen, including the dialog's
        // starting tag when OK is pressed untouched.
        return ScreenCheckChoice::FullScreen;
    }
    void ShowSplash() override {
        // Opens the display in the mode start-up settled before the splash opens into it: 8 bits
        // only when BitDepth is 8, and 16 for any other depth.
        platform::OpenDisplay(FullScreen, GameInfo().BitDepth == 8 ? 8 : 16);
        SplashForm().Open();
    }
};

FrontEndForm*& RegisteredLeagueMenu() {
    // A function-local static, so the pointer exists before any league screen registers and is
    // shared by SetLeagueMenu and LeagueMenu.
    static FrontEndForm* menu = nullptr;
    return menu;
}

} // namespace

void InstallFrontEnd() {
    // Static, so the pointer handed to start-up stays valid for the whole run.
    static FrontEndScreens screens;
    SetStartupScreens(&screens);
    // Message boxes take the dialogs' dark blue and the front end's buttons.
    platform::MessageLook look;
    look.BackColour = 0x00402818;
    look.TextColour = 0x00FFFFFF;
    look.TextFont = {"Arial", 10, 700};
    look.ButtonBack = ButtonBack;
    look.ButtonText = Silver;
    look.ButtonHot = Yellow;
    look.ButtonFont = {"Arial", 12, 700};
    platform::SetMessageLook(look);
    // F12's picture is taken with the buttons' click.
    platform::SetScreenshotSound([] { return ResourceSoundBytes(10); });
}

void SetLeagueMenu(FrontEndForm* menu) {
    RegisteredLeagueMenu() = menu;
}
FrontEndForm* LeagueMenu() {
    return RegisteredLeagueMenu();
}

frmTitle& TitleForm() {
    // Each form is built on its first call, and the same object is returned every time after that;
    // the windows reach one another through these accessors.
    static frmTitle form;
    return form;
}
frmCredits& CreditsForm() {
    static frmCredits form;
    return form;
}
frmPickTeams& PickTeamsForm() {
    static frmPickTeams form;
    return form;
}
frmGameSetup& GameSetupForm() {
    static frmGameSetup form;
    return form;
}
frmOptions& OptionsForm() {
    static frmOptions form;
    return form;
}
frmGameSettings& GameSettingsForm() {
    static frmGameSettings form;
    return form;
}

platform::ui::Panel& AddTextButton(platform::ui::Window& window, const platform::Rect& bounds,
                                   const std::string& caption, std::function<void()> action) {
    auto& button = window.Add<platform::ui::Panel>(bounds, caption);
    button.Font.Face = "Arial";
    button.Font.Points = 12;
    button.Font.Weight = 700;
    button.ForeColour = Silver;
    button.BackColour = ButtonBack;
    // The handlers capture a raw pointer to the panel, so they rely on the window keeping the
    // panel at that address while the window lives.
    platform::ui::Panel* self = &button;
    button.MouseEnter = [self] {
        self->ForeColour = Yellow;
        InterfaceSound(12);
    };
    button.MouseLeave = [self] { self->ForeColour = Silver; };
    // The action is moved into the click handler. An empty action still gives the click sound.
    button.Click = [action = std::move(action)] {
        InterfaceSound(10);
        if (action) action();
    };
    return button;
}

void InterfaceSound(int16_t index) {
    static std::vector<uint8_t> bytes; // kept until the next interface sound
    bytes = ResourceSoundBytes(index);
    // When the library gives no bytes, nothing is played.
    if (!bytes.empty()) platform::PlayWaveImage(bytes, false);
}

// For example, "&Done" gives "Done" and "A && B" gives "A & B"; a lone "&" at the end is dropped.
std::string ShownCaption(const std::string& caption) {
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                shown += '&';
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

std::string Trimmed(const std::string& text) {
    // Blanks are space, tab, CR and LF. Empty or all-blank text gives "".
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r\n");
    // For example, with "  ab " first is 2 and last is 3, so substr(2, 2) gives "ab".
    return text.substr(first, last - first + 1);
}

platform::PicturePtr LibraryPicture(const std::string& name) {
    try {
        return ResourcePicture(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void EndProgram() {
    // The display is put back at most once, since the flag is cleared after the restore. The
    // function then always ends by throwing platform::EndProcess{0}, never by returning.
    if (DisplayChanged) {
        RestoreScreenMode();
        DisplayChanged = false;
    }
    throw platform::EndProcess{0};
}

} // namespace torq
