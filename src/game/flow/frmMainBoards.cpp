// The camera and the boards of a drawn frame: the view follows the play, the clock panel and
// the scoreboard slide in while a side decides (the play-type question, the huddle and its
// break) and while the teams line up, and the goal posts stand over the players.
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/ResourceLibrary.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMainRenderState.h"
#include "game/presentation/modDDUTIL.h"

#include <exception>

namespace torq {

namespace {

std::string GameClockText() {
    const clsGameInfo& g = GameInfo();
    return FormatTwoDigits(g.QuarterMinutes) + ":" + FormatTwoDigits(g.QuarterSeconds);
}

// The figures the boards show: as last handed over, or the live ones before the first time.
frmMain::RenderState::Figures ShownFigures(const frmMain::RenderState& r) {
    if (r.Shown.Set) return r.Shown;
    return CurrentFigures();
}

std::string ShownClock(const frmMain::RenderState& r) {
    return r.BoardClock.empty() ? GameClockText() : r.BoardClock;
}

// Each figure is composed onto its sheet only when it changed: composing draws text.
// The first time (all) every figure is drawn: the sheets' faces start without any.
void SyncPlayClock(const frmMain::RenderState& r, clsPlayClock& panel, int16_t playClock, bool all) {
    const frmMain::RenderState::Figures f = ShownFigures(r);
    const std::string clock = ShownClock(r);
    if (all || panel.ClockTime() != clock) panel.SetClockTime(clock);
    if (all || panel.pcDown() != f.Down) panel.SetpcDown(f.Down);
    if (all || panel.ToGo() != f.ToGo) panel.SetToGo(f.ToGo);
    // Without the play clock it is not shown at all: a count that never ends means nothing.
    if (!GameInfo().UsePlayClock) {
        if (all) panel.ErasePlayClock();
    } else if (all || panel.PlayClockTime() != playClock) {
        panel.SetPlayClockTime(playClock);
    }
}

void SyncBoard(const frmMain::RenderState& r, clsScoreBoard& board, int16_t playClock, bool all) {
    const frmMain::RenderState::Figures f = ShownFigures(r);
    const std::string clock = ShownClock(r);
    if (all || board.ClockTime() != clock) board.SetClockTime(clock);
    if (all || board.pcDown() != f.Down) board.SetpcDown(f.Down);
    if (all || board.ToGo() != f.ToGo) board.SetToGo(f.ToGo);
    if (!GameInfo().UsePlayClock) {
        if (all) board.ErasePlayClock();
    } else if (all || board.PlayClockTime() != playClock) {
        board.SetPlayClockTime(playClock);
    }
    if (all || board.BallOn() != f.BallOn) board.SetBallOn(f.BallOn);
    if (all || board.Quarter() != f.Quarter) board.SetQuarter(f.Quarter);
    for (int team = 1; team <= 2; ++team) {
        const size_t t = static_cast<size_t>(team);
        if (all || board.Score(team) != f.Score[t]) board.SetScore(team, f.Score[t]);
        if (all || board.TimeOuts(team) != f.TimeOuts[t]) board.SetTimeOuts(team, f.TimeOuts[t]);
    }
}

} // namespace

frmMain::RenderState::Figures CurrentFigures() {
    const clsGameInfo& g = GameInfo();
    frmMain::RenderState::Figures f;
    f.Set = true;
    f.Down = g.Down;
    f.ToGo = g.YardsToGo;
    f.BallOn = g.BallOn;
    f.Quarter = g.Quarter;
    for (int team = 1; team <= 2; ++team) {
        f.Score[static_cast<size_t>(team)] = Teams(team).Score;
        f.TimeOuts[static_cast<size_t>(team)] = Teams(team).TimeOutsLeft;
    }
    return f;
}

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
        for (int16_t side = 1; side <= 2; ++side) {
            auto marker = std::make_unique<clsFocus>();
            marker->Create(side, r.MiscSheet, r.View1.Surface);
            marker->SetX = marker->setY = -10;
            if (marker->Sprite().TotalFrames() > 0) r.Focus[static_cast<size_t>(side)] = std::move(marker);
        }
    }
}

void PaintFocusMarkers(frmMain::RenderState& r) {
    for (const int16_t team : {OffenseTeam, DefenseTeam}) {
        if (team < 1 || team > 2) continue;
        if (clsFocus* marker = r.Focus[static_cast<size_t>(team)].get()) marker->Paintfocus();
    }
}

void MoveCamera(frmMain::RenderState& r) {
    if (!r.CameraAimed) {
        const int16_t x = ScrimmageX != 0 ? ScrimmageX : static_cast<int16_t>(FieldWidth / 2);
        const int16_t y = ScrimmageY != 0 ? ScrimmageY : static_cast<int16_t>(FieldHeight / 2);
        r.View1.CentreOn(x, y);
        return;
    }
    r.Camera.SetPosition();
}

void PaintScoreBoardOnView(frmMain::RenderState& r, int16_t playClock) {
    if (!r.Board || r.BoardOnView) return;
    if (!r.BoardWasOnView) r.Board->ResetPosition();
    r.BoardOnView = true;
    try {
        SyncBoard(r, *r.Board, playClock, !r.BoardComposed);
        r.BoardComposed = true;
        r.Board->PaintScoreBoard(false);
    } catch (const std::exception&) {
        // A board that cannot be drawn is left out of this frame.
    }
}

namespace {

void PaintPlayClockOnView(frmMain::RenderState& r, int16_t playClock) {
    if (!r.PlayClock) return;
    if (!r.ClockWasOnView) r.PlayClock->ResetPosition();
    r.ClockOnView = true;
    try {
        SyncPlayClock(r, *r.PlayClock, playClock, !r.PlayClockComposed);
        r.PlayClockComposed = true;
        r.PlayClock->PaintClock();
    } catch (const std::exception&) {
        // A panel that cannot be drawn is left out of this frame.
    }
}

std::string Ordinal(int16_t n) {
    switch (n) {
    case 1:
        return "1st";
    case 2:
        return "2nd";
    case 3:
        return "3rd";
    default:
        return std::to_string(n) + "th";
    }
}

} // namespace

void PaintBoards(frmMain::RenderState& r, int16_t playClock) {
    if (GameInfo().ShowGoalPosts && r.Posts) r.Posts->PaintPosts();
    r.BoardWasOnView = r.BoardOnView;
    r.ClockWasOnView = r.ClockOnView;
    r.BoardOnView = r.ClockOnView = false;
    // From the huddle to the snap the clocks stand in the top-left corner; the scoreboard
    // until the teams are set.
    const bool lineUp = PlayState == psFormation, motion = PlayState == psReadyForSnap;
    // Once the down moves on (or a time count ends it) the huddle's boards are over.
    if (PlayState != psBetweenDowns) r.HuddleBoards = false;
    const bool huddle = r.HuddleBoards;
    if (lineUp || motion || huddle) PaintPlayClockOnView(r, playClock);
    if (lineUp || huddle) PaintScoreBoardOnView(r, playClock);
}

std::string SituationLine(const frmMain::RenderState& r, int16_t playClock) {
    const frmMain::RenderState::Figures f = ShownFigures(r);
    std::string line = Ordinal(f.Down) + " & " + std::to_string(f.ToGo) + "   Ball on ";
    if (f.BallOn < 55) {
        // The half the offence attacks belongs to the defence.
        const int16_t owner = GameInfo().EndofField() == 1 ? DefenseTeam : OffenseTeam;
        line += TeamShortName(owner) + " ";
    }
    line += std::to_string(f.BallOn) + "   Q" + std::to_string(f.Quarter) + " " + ShownClock(r);
    if (GameInfo().UsePlayClock) line += "   Play clock " + std::to_string(playClock);
    return line + " ";
}

std::string TeamScoreText(const frmMain::RenderState& r, int team) {
    return TeamShortName(static_cast<int16_t>(team)) + " " +
           std::to_string(ShownFigures(r).Score[static_cast<size_t>(team)]) + " ";
}

void frmMain::ShowBoardsInHuddle(bool on) {
    if (render_) render_->HuddleBoards = on;
}

} // namespace torq
