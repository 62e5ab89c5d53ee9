/*
 * Runs the title screen: four transparent picture buttons whose appearance tracks the mouse. Open
 * loads each button's still picture and spin animation, then puts every button in its resting look
 * through Leave. Enter enlarges the caption and starts the spin on the first three buttons;
 * Pressed dispatches by index to league play, the manager program, quick play or the credits,
 * closing the title only when another form opened.
 */
#include "game/frontend/frmTitle.h"

#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/frontend/frmCredits.h"
#include "game/frontend/frmPickTeams.h"

#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace torq {

using namespace platform::ui;

namespace {

// One entry per button; the empty fourth entry makes Open skip pictures for "Exit".
const char* const StillPictures[] = {"LEAGUE", "WHISTLE", "QUICKPLAY", ""};
// Delay between frames of the spin animations.
constexpr uint32_t SpinIntervalMs = 60;
constexpr uint32_t ShadowColour = ButtonShadow;
constexpr uint32_t FaceColour = ButtonFace;

} // namespace

frmTitle::frmTitle() {
    for (int i = 0; i < 4; ++i) {
        // Buttons are 134 wide at a 150 pitch: button 3 spans 478 to 612.
        const int left = 28 + i * 150;
        auto& button =
            Add<Panel>(platform::Rect{left, 318, left + 134, 462}, Captions[static_cast<size_t>(i)]);
        button.Transparent = true;
        button.PictureArea = {22, 6, 122, 106};
        // The pointed-at caption (Arial Black, 18 points) may reach past the panel's edges.
        button.CaptionArea = {-8, 106, 152, 142};
        buttons_[static_cast<size_t>(i)] = &button;
        button.MouseEnter = [this, i] { Enter(i); };
        button.MouseLeave = [this, i] { Leave(i); };
        button.Click = [this, i] { Pressed(i); };
    }
    CloseRequested = [] { EndProgram(); };
}

void frmTitle::Open() {
    SetBackground(LibraryPicture("BACKGROUND_TITLESCREEN"));
    for (int i = 0; i < 4; ++i) {
        Panel& b = Button(i);
        if (*StillPictures[i]) {
            b.Picture = LibraryPicture(StillPictures[i]);
            b.SetAnimation(LibraryPicture(std::string(StillPictures[i]) + "_SPIN"), SpinIntervalMs);
        }
        // Leave puts each button in its resting caption, font and colour, and stops any animation.
        Leave(i);
    }
    Show();
}

// Sound 12 plays on hover; only the three picture buttons animate, while "Exit" just turns yellow.
void frmTitle::Enter(int index) {
    InterfaceSound(12);
    Panel& b = Button(index);
    b.Font.Face = "Arial Black";
    b.Font.Points = 18;
    b.Font.Weight = 900;
    if (index < 3) {
        b.ForeColour = static_cast<uint32_t>(HighlightColour);
        b.Animate(true);
    } else {
        b.ForeColour = Yellow;
    }
    b.Invalidate();
}

void frmTitle::Leave(int index) {
    Panel& b = Button(index);
    b.Animate(false);
    b.Caption = Captions[static_cast<size_t>(index)];
    b.Font.Face = "Arial";
    b.Font.Points = 14;
    b.Font.Weight = 700;
    // "Exit" rests in the face colour, the others in the shadow colour.
    b.ForeColour = index == 3 ? FaceColour : ShadowColour;
    b.Invalidate();
}

void frmTitle::Pressed(int index) {
    // Sound 10 plays on every press, before the index is dispatched.
    InterfaceSound(10);
    switch (index) {
    case 0:
        GameInfo().GameType = 1;
        // LeagueMenu may return nothing; then the title stays open and a message is shown.
        if (FrontEndForm* menu = LeagueMenu()) {
            platform::SetBusyCursor(true);
            menu->Open();
            platform::SetBusyCursor(false);
            // The title closes only after the next form has opened, with the busy cursor shown
            // meanwhile.
            Close();
        } else {
            platform::ShowMessage("League play is not installed.", "Torq Zerizodu",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Information);
        }
        break;
    case 1: {
        // The manager program lives beside the game; the title stays either way.
        const std::string path = platform::ResolvePath("Manager");
        if (platform::FileExists(path) && platform::StartProgram(path)) {
            // Counts only starts that succeeded; the title stays open either way.
            ++managerStarts_;
        } else {
            platform::ShowMessage("The Manager program is not installed.", "Torq Zerizodu",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Information);
        }
        break;
    }
    case 2:
        // Game type 0 is set for quick play, game type 1 for league play.
        GameInfo().GameType = 0;
        platform::SetBusyCursor(true);
        PickTeamsForm().Open();
        platform::SetBusyCursor(false);
        Close();
        break;
    case 3:
        CreditsForm().Open();
        Close();
        break;
    }
}

} // namespace torq
