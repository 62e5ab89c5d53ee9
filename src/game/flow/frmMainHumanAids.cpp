// Painting the aids a person plays with: the kick meter beside a human kicker, the arrow over
// the pass target and the receiver inset's frame and name while he is off the screen.
#include "game/flow/HumanAids.h"

#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/ResourceLibrary.h"
#include "game/flow/frmMainRenderState.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Colour.h"

namespace torq {

clsKickMeter& ProcessKickMeter() {
    static clsKickMeter meter;
    return meter;
}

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
    if (!ReceiverOffScreen || TargetReceiver < 1 || TargetReceiver > 12) return;
    if (!render_ || !render_->Ready) return;
    const auto& players = Teams(OffenseTeam).AllPlayersArray;
    if (static_cast<size_t>(TargetReceiver) > players.size() ||
        !players[static_cast<size_t>(TargetReceiver - 1)])
        return;
    Aids().Window.Paint(players[static_cast<size_t>(TargetReceiver - 1)]->PLastName);
}

void frmMain::PaintTargetArrow(int team, int16_t x, int16_t y) {
    if (team < 1 || team > 2 || !render_ || !render_->Ready) return;
    Aids().Arrows[static_cast<size_t>(team)].PaintTarget(x, y);
}

} // namespace torq
