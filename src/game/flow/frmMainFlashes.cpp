// The banners that announce what happened (first down, incomplete pass, interception, kicks, and the
// touchdown and out-of-bounds banners the phases show), each over a frame with the logo of
// the team concerned, and the team logos themselves.
#include "blitworks/PDSprite.h"
#include "game/field/clsTorqTeam.h"
#include "game/presentation/SheetColours.h"
#include "game/flow/frmMainRenderState.h"
#include "game/core/modTorqFootball.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Display.h"
#include "platform/Events.h"

namespace torq {

namespace {
// One logo cell is 145 by 110 pixels, cut from the top left of a team's logo picture.
constexpr int32_t LogoWidth = 145, LogoHeight = 110;
} // namespace

// The arguments come as y, then x. The sprites are built once per render state. LogosMade is set
// before the attempt, so a logo that fails to build is not tried again; that team then paints
// nothing.
void frmMain::PaintTeamLogo(int16_t team, int16_t y, int16_t x) {
    if (!render_ || !render_->Ready || team < 1 || team > 2) return;
    const platform::SurfacePtr back = render_->View1.Surface.BackBuffer;
    if (!render_->LogosMade) {
        render_->LogosMade = true;
        for (int16_t t = 1; t <= 2; ++t) {
            platform::SurfacePtr sheet = SurfaceFromPicture(Teams(t).Logo, back->Depth());
            if (!sheet) continue;
            SetSourceColourKey(sheet, SheetMagenta);
            auto sprite = std::make_shared<blitworks::PDSprite>();
            sprite->Create(back, sheet, 0, 0, LogoWidth, LogoHeight, blitworks::spfTopLeft, 1,
                           blitworks::sfoRowColumnFull);
            if (sprite->TotalFrames() > 0) render_->Logos[static_cast<size_t>(t)] = sprite;
        }
    }
    const auto& logo = render_->Logos[static_cast<size_t>(team)];
    if (!logo) return;
    logo->SetOutputSurface(back);
    logo->PaintSpriteXY(x, y, 0, 1);
}

// The banner is the 440 by 110 strip at the given row of the flash sheet, re-cut on every call.
// With frame drawing off, or no frame composed, only window events are pumped.
void frmMain::ShowFlash(int16_t row, int16_t team) {
    if (!DrawFrames || !ComposeFrame()) {
        platform::DoEvents();
        return;
    }
    const platform::SurfacePtr back = render_->View1.Surface.BackBuffer;
    if (render_->FlashSheet) {
        if (!render_->Flash) render_->Flash = std::make_shared<blitworks::PDSprite>();
        render_->Flash->Create(back, render_->FlashSheet, 0, row, 440, 110, blitworks::spfTopLeft, 1,
                               blitworks::sfoRowColumnFull);
        if (render_->Flash->TotalFrames() > 0) render_->Flash->PaintSpriteXY(FlashX, FlashY, 0, 1);
    }
    // The team's logo overlaps the banner, 15 pixels left of it and 50 pixels above it.
    PaintTeamLogo(team, static_cast<int16_t>(FlashY - 50), static_cast<int16_t>(FlashX - 15));
    // Presenting and the FrameDrawn callback happen only here; the caller's Pause holds the banner
    // on screen.
    if (platform::DisplayOpen()) platform::Present(*back);
    if (FrameDrawn) FrameDrawn(Tally.Frames);
    platform::DoEvents();
}

void frmMain::Flash_KickGood(bool convertPicture) {
    ReceiverOffScreen = false;
    ShowFlash(convertPicture ? flashConvert : flashFieldGoal, OffenseTeam);
}

void frmMain::Flash_FirstDown() {
    ReceiverOffScreen = false;
    ShowFlash(flashFirstDown, OffenseTeam);
    PlayWave("First", 0, false);
    Pause(3000);
}

// Marking the down out of play tells ComputerTimeOuts that TakesTimeOut is not judging a live
// down. A first down does not set it.
void frmMain::Flash_Incomplete() {
    downOutOfPlay_ = true;
    ReceiverOffScreen = false;
    ShowFlash(flashIncomplete, OffenseTeam);
    PlayWave("Ref1", 0, false);
    Pause(3000);
}

// The banner carries the intercepting team's logo, not the offence's.
void frmMain::Flash_Interception(int16_t interceptingTeam) {
    downOutOfPlay_ = true;
    ReceiverOffScreen = false;
    ShowFlash(flashTurnover, interceptingTeam);
    PlayWave("Ref1", 0, false);
    Pause(3000);
}

} // namespace torq
