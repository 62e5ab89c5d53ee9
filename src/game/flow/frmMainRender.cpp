// Drawing one frame of the match: the visible part of the field, the ball's target marker,
// the players of both views in depth order, the ball over them, then showing the frame.
// Drawing draws no number from RandomNumber and changes nothing of the play.
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/frmMainRenderState.h"
#include "game/flow/modQuickSort.h"
#include "platform/Display.h"
#include "platform/Events.h"

#include <exception>

namespace torq {

namespace {

// The player an item of a draw list names: 1..12 team 1's slots, 13..24 team 2's. Read from
// the team's array, not through Player(), which would change the team's current player.
clsTorqPlayer* PlayerOfItem(int16_t item) {
    if (item < 1 || item > 24) return nullptr;
    const int team = item <= 12 ? 1 : 2;
    const size_t slot = static_cast<size_t>(item <= 12 ? item : item - 12);
    const auto& players = Teams(team).AllPlayersArray;
    if (slot > players.size()) return nullptr;
    return players[slot - 1].get();
}

} // namespace

void frmMain::PaintPlayers() {
    if (!render_ || !render_->Ready) return;
    render_->BallToDraw = false;
    for (int v = 1; v <= 2; ++v) {
        // The inset is only shown while the target receiver is off the main view.
        if (v == 2 && !(ReceiverOffScreen && TargetReceiver != 0)) continue;
        ScrollingFieldView& view = v == 1 ? render_->View1 : render_->View2;
        const PaintOrder order = SortedPaintOrder(view.Draws(), DrawingRandom());
        for (const DrawEntry& entry : order) {
            if (entry.Item == 0) {
                render_->BallToDraw = Ball().BallVisible;
            } else if (clsTorqPlayer* player = PlayerOfItem(entry.Item)) {
                player->PaintPlayer(v);
            }
        }
    }
}

bool frmMain::ComposeFrame() {
    if (!render_ || !render_->Ready) return false;
    MoveCamera(*render_);
    clsBall& ball = Ball();
    if (ball.BallVisible) ball.PaintTarget();
    PaintFocusMarkers(*render_);
    PaintPlayers();
    if (render_->BallToDraw) {
        ball.PaintBallShadow();
        ball.PaintBall();
    }
    PaintBoards(*render_, PlayClockTime());
    PaintKeysPrompt();
    PaintKickMeter();
    return true;
}

void frmMain::RenderPlayFrame() {
    if (DrawFrames && ComposeFrame()) {
        // The receiver inset goes into the main back buffer while its receiver is off view 1.
        if (ReceiverOffScreen && TargetReceiver != 0) {
            try {
                render_->View2.Surface.Paint();
            } catch (const std::exception&) {
                // An inset that cannot be copied is left out of this frame.
            }
            PaintReceiverWindow();
        }
        if (platform::DisplayOpen()) platform::Present(*render_->View1.Surface.BackBuffer);
        if (FrameDrawn) FrameDrawn(Tally.Frames);
    }
    platform::DoEvents();
}

} // namespace torq
