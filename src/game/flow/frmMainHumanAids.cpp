// Painting the aids a person plays with: the kick meter beside a human kicker, the arrow over
// the pass target, the receiver inset's frame and name while he is off the screen, the keys
// that act at the line, and the scoreboard and the visitors' keys over a dialog.
#include "game/flow/HumanAids.h"

#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/ResourceLibrary.h"
#include "game/flow/TextSurface.h"
#include "game/flow/frmMainRenderState.h"
#include "game/input/clsDirectInput.h"
#include "game/plays/modPlay.h"
#include "game/presentation/clsDialogs.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Colour.h"

namespace torq {

namespace {

// The colours are built with platform::Rgb.
constexpr uint32_t Yellow = platform::Rgb(255, 255, 0);
constexpr uint32_t Black = platform::Rgb(0, 0, 0);

// The quarterback still holds the ball (read from the array: Player() would change the team's
// current player).
bool QuarterbackHasBall(int16_t team) {
    // Index 6 is slot 7, the quarterback. The size and null checks keep a short or empty roster
    // from being read.
    const auto& players = Teams(team).AllPlayersArray;
    return players.size() >= 7 && players[6] && players[6]->PHasBall;
}

} // namespace

bool VisitorsOnSecondKeys() {
    const clsDirectInput* visitors = InputDevice(2);
    return visitors && visitors->KeySet() == 2;
}

// Numbers outside 1 to 4 give an empty name. A device other than the keyboard says "button n". The
// second key set maps 1 to 4 onto Q, E, Z and C, so team 2's button 3 on that set is "Z".
// Otherwise the digit itself is shown.
std::string ButtonName(int16_t team, int button) {
    const clsDirectInput* device = InputDevice(team);
    if (button < 1 || button > 4) return "";
    if (device && device->Device() != clsDirectInput::Keyboard) return "button " + std::to_string(button);
    if (device && device->KeySet() == 2) return std::string(1, "QEZC"[button - 1]);
    return std::to_string(button);
}

// A single meter is shared by every call; PaintKickMeter cuts its sprites once per back buffer.
clsKickMeter& ProcessKickMeter() {
    static clsKickMeter meter;
    return meter;
}

// Everything here is rebuilt only when the back buffer changes. Clearing MeterCut makes the next
// PaintKickMeter re-cut the shared meter against the new sheet. Before the render state is ready,
// the aids come back unbuilt.
frmMain::HumanAids& frmMain::Aids() {
    if (!aids_) aids_ = std::make_shared<HumanAids>();
    HumanAids& a = *aids_;
    const platform::SurfacePtr back = render_ && render_->Ready ? render_->View1.Surface.BackBuffer : nullptr;
    if (back && back != a.Output) {
        a.Output = back;
        a.MeterSheet = SurfaceFromPicture(ResourcePicture("SPRITE_KICKMETER"), back->Depth());
        if (a.MeterSheet) SetSourceColourKey(a.MeterSheet, platform::Rgb(0, 132, 0));
        a.FrameSheet = SurfaceFromPicture(ResourcePicture("SPRITE_FOCUSWINDOW"), back->Depth());
        if (a.FrameSheet) SetSourceColourKey(a.FrameSheet, platform::Rgb(255, 0, 255));
        for (int16_t team = 1; team <= 2; ++team)
            a.Arrows[static_cast<size_t>(team)].Create(team, back, render_->MiscSheet);
        a.Window.Create(back, a.FrameSheet);
        a.MeterCut = false;
    }
    return a;
}

// The meter sits at kickMeterX_ and kickMeterY_ in field terms and is painted against view 1's
// origin, or against 0, 0 when there is no view.
void frmMain::PaintKickMeter() {
    if (!KickMeterShown || !render_ || !render_->Ready) return;
    HumanAids& a = Aids();
    clsKickMeter& meter = ProcessKickMeter();
    if (!a.MeterCut) {
        meter.Create(a.Output, a.MeterSheet);
        a.MeterCut = true;
    }
    meter.SetMeterX(kickMeterX_);
    meter.SetMeterY(kickMeterY_);
    IFieldView* view = FieldView(1);
    meter.Paint(view ? view->ViewX() : 0, view ? view->ViewY() : 0);
}

void frmMain::PaintReceiverWindow() {
    // TargetReceiver is a 1 to 12 slot, read at index TargetReceiver - 1; a slot past the roster's
    // end paints nothing.
    if (!ReceiverOffScreen || TargetReceiver < 1 || TargetReceiver > 12) return;
    if (!render_ || !render_->Ready) return;
    const auto& players = Teams(OffenseTeam).AllPlayersArray;
    if (static_cast<size_t>(TargetReceiver) > players.size() ||
        !players[static_cast<size_t>(TargetReceiver - 1)])
        return;
    Aids().Window.Paint(players[static_cast<size_t>(TargetReceiver - 1)]->PLastName);
}

std::string frmMain::KeysPrompt() const {
    const int16_t offence = OffenseTeam, defence = DefenseTeam;
    std::string forOffence, forDefence;
    if (SteeredByPerson(offence)) {
        const std::string b1 = ButtonName(offence, 1), b2 = ButtonName(offence, 2);
        if (PlayState == psFormation) {
            forOffence = b2 + " set \u00b7 " + b1 + " snap";
        } else if (PlayState == psReadyForSnap) {
            forOffence = b1 + " snap";
        } else if (PlayState == psSnapped && OffensePlay.PlayType == 0 && QuarterbackHasBall(offence)) {
            forOffence = b1 + " throw \u00b7 " + b2 + " next receiver";
        }
    }
    // At the line a person on defence hands his marker to the next player.
    if (SteeredByPerson(defence) && PlayState == psFormation)
        forDefence = ButtonName(defence, 1) + " next player";
    // When only one side has keys to show, its text is returned without a team name. Both sides
    // are labelled with their short names only when both have something to show.
    if (forOffence.empty() || forDefence.empty()) return forOffence + forDefence;
    return TeamShortName(offence) + ": " + forOffence + "      " + TeamShortName(defence) + ": " + forDefence;
}

void frmMain::PaintKeysPrompt() {
    if (!render_ || !render_->Ready) return;
    const std::string text = KeysPrompt();
    if (text.empty()) return;
    platform::Surface& back = *render_->View1.Surface.BackBuffer;
    HumanAids& a = Aids();
    // The text picture is remade only when the prompt's words change.
    if (!a.Prompt || a.PromptText != text) {
        a.PromptText = text;
        a.Prompt = TextSurface(" " + text + " ", 9, false, Yellow, Black, back.Depth());
    }
    // Under the scoreboard's place, on a black strip of its own so that it reads on the grass.
    if (a.Prompt) CopyWhole(back, 320 - a.Prompt->Width() / 2, 456, a.Prompt, false);
}

// The scoreboard is always painted over a dialog. The visitors' key hint is added only when the
// visitors play on the second key set.
void frmMain::PaintOverDialog(int32_t width, int32_t height, int buttons) {
    if (!render_ || !render_->Ready) return;
    PaintScoreBoardOnView(*render_, PlayClockTime());
    if (!VisitorsOnSecondKeys()) return;
    platform::Surface& back = *render_->View1.Surface.BackBuffer;
    HumanAids& a = Aids();
    std::string text = "2 players on keys: visitors ";
    // For two buttons on the second set, the hint reads "2 players on keys: visitors Q, E ".
    for (int b = 1; b <= buttons; ++b) text += ButtonName(2, b) + (b < buttons ? ", " : " ");
    if (!a.KeysHint || a.KeysHintText != text) {
        a.KeysHintText = text;
        platform::PicturePtr picture =
            TextToPicture(text, "Arial", 7, 400, false, platform::Rgb(190, 200, 230), Black);
        a.KeysHint = picture ? SurfaceFromPicture(picture, back.Depth()) : nullptr;
        if (a.KeysHint) SetSourceColourKey(a.KeysHint, Black);
    }
    if (!a.KeysHint) return;
    // The hint is centred across the dialog and sits 2 pixels above its bottom edge.
    const int x = clsDialogs::CentredX(width) + width / 2 - a.KeysHint->Width() / 2;
    const int y = clsDialogs::CentredY(height) + height - a.KeysHint->Height() - 2;
    CopyWhole(back, x, y, a.KeysHint, true);
}

// Teams outside 1 and 2, or a render state that is not ready, draw no arrow.
void frmMain::PaintTargetArrow(int team, int16_t x, int16_t y) {
    if (team < 1 || team > 2 || !render_ || !render_->Ready) return;
    Aids().Arrows[static_cast<size_t>(team)].PaintTarget(x, y);
}

} // namespace torq
