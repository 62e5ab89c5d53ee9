// The camera and the boards of a drawn frame: the view follows the play, the clock panel and
// the scoreboard slide in while the teams line up, and the goal posts stand over the players.
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/ResourceLibrary.h"
#include "game/flow/clsGameInfo.h"
#include "game/flow/frmMainRenderState.h"
#include "game/presentation/modDDUTIL.h"

#include <exception>

namespace torq {

namespace {

std::string GameClockText() {
    const clsGameInfo& g = GameInfo();
    return FormatTwoDigits(g.QuarterMinutes) + ":" + FormatTwoDigits(g.QuarterSeconds);
}

// Each figure is composed onto its sheet only when it changed: composing draws text.
void SyncPlayClock(clsPlayClock& panel, int16_t playClock) {
    const clsGameInfo& g = GameInfo();
    const std::string clock = GameClockText();
    if (panel.ClockTime() != clock) panel.SetClockTime(clock);
    if (panel.pcDown() != g.Down) panel.SetpcDown(g.Down);
    if (panel.ToGo() != g.YardsToGo) panel.SetToGo(g.YardsToGo);
    if (panel.PlayClockTime() != playClock) panel.SetPlayClockTime(playClock);
}

void SyncBoard(clsScoreBoard& board, int16_t playClock) {
    const clsGameInfo& g = GameInfo();
    const std::string clock = GameClockText();
    if (board.ClockTime() != clock) board.SetClockTime(clock);
    if (board.pcDown() != g.Down) board.SetpcDown(g.Down);
    if (board.ToGo() != g.YardsToGo) board.SetToGo(g.YardsToGo);
    if (board.PlayClockTime() != playClock) board.SetPlayClockTime(playClock);
    if (board.BallOn() != g.BallOn) board.SetBallOn(g.BallOn);
    if (board.Quarter() != g.Quarter) board.SetQuarter(g.Quarter);
    for (int team = 1; team <= 2; ++team) {
        if (board.Score(team) != Teams(team).Score) board.SetScore(team, Teams(team).Score);
        if (board.TimeOuts(team) != Teams(team).TimeOutsLeft)
            board.SetTimeOuts(team, Teams(team).TimeOutsLeft);
    }
}

} // namespace

void SetUpBoards(frmMain::RenderState& r, int16_t depth) {
    const platform::SurfacePtr back = r.View1.Surface.BackBuffer;
    r.Camera.ScrollingSurface = &r.View1.Surface;
    r.Camera.UseScroll = false;
    try {
        r.PlayClock = std::make_unique<clsPlayClock>();
        r.PlayClock->Create(back);
        r.PlayClock->ResetPosition();
    } catch (const std::exception&) {
        r.PlayClock.reset();
    }
    try {
        r.Board = std::make_unique<clsScoreBoard>();
        r.Board->Create(back, GameClockText());
        for (int team = 1; team <= 2; ++team) r.Board->SetTeamNames(team, Teams(team).SmallName);
        r.Board->ResetPosition();
    } catch (const std::exception&) {
        r.Board.reset();
    }
    r.MiscSheet = SurfaceFromPicture(ResourcePicture("SPRITE_MISC"), depth);
    if (r.MiscSheet) {
        r.Posts = std::make_unique<clsGoalPosts>();
        r.Posts->Create(r.MiscSheet, r.View1.Surface);
    }
}

void MoveCamera(frmMain::RenderState& r) {
    clsBall& ball = Ball();
    if (BallCarrier) {
        if (r.Camera.FocusPlayer() != BallCarrier) r.Camera.SetFocus(*BallCarrier);
    } else if (ball.IsFlying() || ball.BallVisible) {
        if (!r.Camera.FollowsBall()) r.Camera.SetFocus(ball);
    } else {
        // Between plays: the spot of the next down.
        const int16_t x = ScrimmageX != 0 ? ScrimmageX : static_cast<int16_t>(FieldWidth / 2);
        const int16_t y = ScrimmageY != 0 ? ScrimmageY : static_cast<int16_t>(FieldHeight / 2);
        r.View1.CentreOn(x, y);
        return;
    }
    r.Camera.SetPosition();
}

void PaintBoards(frmMain::RenderState& r, int16_t playClock) {
    if (GameInfo().ShowGoalPosts && r.Posts) r.Posts->PaintPosts();
    const bool lineUp = PlayState == psFormation, motion = PlayState == psReadyForSnap;
    if (lineUp && r.LastPlayState != psFormation) {
        // The boards slide in again each time the teams line up.
        if (r.PlayClock) r.PlayClock->ResetPosition();
        if (r.Board) r.Board->ResetPosition();
    }
    r.LastPlayState = PlayState;
    try {
        if ((lineUp || motion) && r.PlayClock) {
            SyncPlayClock(*r.PlayClock, playClock);
            r.PlayClock->PaintClock();
        }
        if (lineUp && r.Board) {
            SyncBoard(*r.Board, playClock);
            r.Board->PaintScoreBoard(false);
        }
    } catch (const std::exception&) {
        // A board that cannot be drawn is left out of this frame.
    }
}

} // namespace torq
