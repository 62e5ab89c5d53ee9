#pragma once
// What the match window holds for drawing: its two views, the sheets the sprites are cut
// from, the logo sprites, the flash sheet and the crowd's sound buffer.
#include "blitworks/PDSprite.h"
#include "game/flow/FieldView.h"
#include "game/flow/frmMain.h"
#include "game/presentation/clsFocus.h"
#include "game/presentation/clsFocusObject.h"
#include "game/presentation/clsClockManagement.h"
#include "game/presentation/clsGoalPosts.h"
#include "game/presentation/clsPlayClock.h"
#include "game/presentation/clsScoreBoard.h"
#include "platform/Sound.h"
#include "platform/Surface.h"

#include <array>
#include <memory>
#include <string>

namespace torq {

// Rows of the flash sheet's banners (440 x 110 each).
enum FlashRow : int16_t {
    flashTouchDown = 0,
    flashFieldGoal = 111,
    flashConvert = 222,
    flashTurnover = 333,
    flashOutOfBounds = 553,
    flashFirstDown = 667,
    flashIncomplete = 778,
};

// Where every banner is shown: centred on the 640 x 480 screen.
constexpr int16_t FlashX = 100, FlashY = 185;

// The field picture of a field condition: 1 grass, 2 snow, 3 mud, anything else turf.
std::string FieldPictureName(int32_t fieldConditions);

// The uniform sheet of a team: "Teams\" + number + "A.ovo" (team 1) or "B.ovo" (team 2).
std::string UniformSheetName(int16_t team, int16_t uniformBitMap);

struct frmMain::RenderState {
    RenderState() = default;
    RenderState(const RenderState&) = delete;
    RenderState& operator=(const RenderState&) = delete;
    // The views must not outlive their registration (a window dropped without its release).
    ~RenderState() {
        if (FieldView(1) == &View1) RegisterFieldViews(nullptr, nullptr);
    }
    ScrollingFieldView View1, View2;
    bool Ready = false; // the views exist; frames can be composed
    int16_t Depth = 16;
    std::array<platform::SurfacePtr, 3> UniformSheets{};
    platform::SurfacePtr BallSheet, FlashSheet;
    std::shared_ptr<blitworks::PDSprite> Flash;
    std::array<std::shared_ptr<blitworks::PDSprite>, 3> Logos{};
    bool LogosMade = false;
    platform::SoundPtr Crowd;
    bool CrowdLoaded = false;
    bool BallToDraw = false;
    // The camera, the clock panel, the scoreboard and the goal posts.
    clsFocusObject Camera;
    platform::SurfacePtr MiscSheet;
    std::unique_ptr<clsPlayClock> PlayClock;
    std::unique_ptr<clsScoreBoard> Board;
    std::unique_ptr<clsGoalPosts> Posts;
    // The camera was told what to follow; until then it shows the ball's spot.
    bool CameraAimed = false;
    // What the boards show: the game clock as the tick last gave it ("" until the first), and
    // the other figures as the match last handed them over (between plays, after penalties).
    std::string BoardClock;
    // Every figure has been drawn on the clock panel's and the scoreboard's faces once.
    bool PlayClockComposed = false, BoardComposed = false;
    // Set from the huddle to the line-up: the boards stand over the field while the state stays
    // "between downs" (the first frame in another state, a time count's too, clears it).
    bool HuddleBoards = false;
    // Which board was drawn in the frame being composed and in the one before: a board that
    // was not on view slides in again.
    bool BoardOnView = false, ClockOnView = false, BoardWasOnView = false, ClockWasOnView = false;
    struct Figures {
        bool Set = false;
        int16_t Down = 0, ToGo = 0, BallOn = 0, Quarter = 0;
        std::array<int16_t, 3> Score{}, TimeOuts{};
    } Shown;
    // Each side's focus marker ([1], [2]); the match loop parks them at (-10, -10).
    std::array<std::unique_ptr<clsFocus>, 3> Focus{};
};

// The boards' figures as the game stands now.
frmMain::RenderState::Figures CurrentFigures();
// Builds the camera and the boards on view 1 (a piece the library lacks is left out).
void SetUpBoards(frmMain::RenderState& r, int16_t depth);
// The camera follows what the phases told it to follow; before that, the ball's spot.
void MoveCamera(frmMain::RenderState& r);
// The focus markers of the offence and then of the defence, where the match last put them.
void PaintFocusMarkers(frmMain::RenderState& r);
// Brings the boards' figures up to date with the game (only what changed is composed again)
// and draws them as the play state asks; the posts when they are switched on.
void PaintBoards(frmMain::RenderState& r, int16_t playClock);
// The scoreboard alone, over whatever the frame holds (a dialog waiting for a choice).
void PaintScoreBoardOnView(frmMain::RenderState& r, int16_t playClock);
// What the board shows, in one line of words for the selection panel, which covers the field:
// down and distance, the ball's spot, quarter and game clock, and the play clock when it is used.
std::string SituationLine(const frmMain::RenderState& r, int16_t playClock);
// A team's name and score as the board shows it, in words, for the selection panel.
std::string TeamScoreText(const frmMain::RenderState& r, int team);

} // namespace torq
