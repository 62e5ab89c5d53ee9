#pragma once
// The front end's windows: the screen check, splash, title, credits, team picking, game
// setup, options and game settings. InstallFrontEnd() registers the first two with start-up;
// the rest follow from the title.
#include "platform/UiControls.h"
#include "platform/UiWindow.h"

#include <functional>
#include <string>

namespace torq {

// Registers the front end's screen check and splash with start-up (call before StartProgram).
void InstallFrontEnd();

// A front-end window that can be opened afresh (its Load) and shown.
class FrontEndForm : public platform::ui::Window {
public:
    using Window::Window;
    // Loads the window's contents anew and shows it.
    virtual void Open() { Show(); }
};

// The league menu (the league screens register theirs); nullptr: none yet.
void SetLeagueMenu(FrontEndForm* menu);
FrontEndForm* LeagueMenu();

class frmTitle;
class frmCredits;
class frmPickTeams;
class frmGameSetup;
class frmOptions;
class frmGameSettings;
frmTitle& TitleForm();
frmCredits& CreditsForm();
frmPickTeams& PickTeamsForm();
frmGameSetup& GameSetupForm();
frmOptions& OptionsForm();
frmGameSettings& GameSettingsForm();

// ---- The front end's common look ------------------------------------------------------------
constexpr uint32_t Silver = 0x00C0C0C0;
constexpr uint32_t Yellow = 0x0000FFFF;
constexpr uint32_t ButtonBack = 0x00301818;

// A 3-D text button: silver caption, yellow with sound 12 under the pointer, sound 10 and
// then the action when pressed.
platform::ui::Panel& AddTextButton(platform::ui::Window& window, const platform::Rect& bounds,
                                   const std::string& caption, std::function<void()> action);
// Plays an interface sound of the picture library (10 click, 11 slide, 12 hover, 13 refusal)
// and goes on at once, without yielding: a window's handler finishes its work before any
// further input is dispatched.
void InterfaceSound(int16_t index);
// A caption as shown: "&&" shows as "&", a single "&" marks the access key and is not shown.
std::string ShownCaption(const std::string& caption);
// Text without leading and trailing blanks.
std::string Trimmed(const std::string& text);
// The library picture, or nullptr.
platform::PicturePtr LibraryPicture(const std::string& name);
// Ends the program cleanly (the display put back when start-up changed it).
[[noreturn]] void EndProgram();

} // namespace torq
