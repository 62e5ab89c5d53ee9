#pragma once
// The program-wide match variables through which the phases of a down and the player objects
// talk to each other, the two teams and the ball, the field's size and quadrant number, and
// the interfaces through which the field actors reach the match window and its views.
//
// The match window registers itself (RegisterMatchWindow) and its two views
// (RegisterFieldViews) when it is activated; until then the field actors work on their own
// (reports to the window and the camera are dropped), which is how the tests drive them.
#include <array>
#include <cstdint>
#include <memory>

namespace blitworks {
class PDSprite;
}
namespace platform {
class Surface;
}

namespace torq {

class clsTorqPlayer;
class clsTorqTeam;
class clsBall;
class clsDirectInput;

// ---- The play state --------------------------------------------------------------------
enum PlayStateValue : int32_t {
    psOpeningKickOff = 0, // the next kick-off opens the match or an overtime period
    psBetweenDowns = 2,   // play type, huddle, play selection
    psFormation = 3,      // both units lined up
    psReadyForSnap = 4,   // pre-snap motion
    psSnapped = 5,        // the play is running
    psAboutToThrow = 6,   // the quarterback is about to throw
    psPassInAir = 7,
    psCarrierRunning = 8, // a ball carrier runs; pursuit
    psDeadBall = 9,
    psPenaltyShown = 10,
    psTouchDown = 11,
    psPuntPlay = 14,
    psFieldGoalPlay = 15,
};

extern int32_t PlayState;

// ---- Match variables -------------------------------------------------------------------
extern int16_t OffenseTeam;            // team number with the ball (1 or 2)
extern int16_t DefenseTeam;            // the other team
extern bool NoHuddleNext;              // the next scrimmage down skips the huddle
extern int16_t ScrimmageX, ScrimmageY; // spot of the next down (field pixels)
extern int16_t DefenseX, DefenseY;     // where the defence lines up
extern int16_t TargetReceiver;         // slot the quarterback means to throw to; 0 none
extern clsTorqPlayer* BallCarrier;     // the player who has the ball (not owned)
extern int16_t ReturnLane;             // 1, 2 or 3
extern bool ReceiverOffScreen;         // the target receiver is outside the main view
// A measuring switch of torqsim's survey: computer passers take their drop and then hold the
// ball as a person does who has not yet thrown, so that the time the protection gives him can
// be measured. Never set in a real match.
extern bool PassersHoldTheBall;

// ---- The field picture -----------------------------------------------------------------
// The field's own size: every yard line, sideline and goal post is measured on a picture of
// this size, and a field picture of any other size is refused rather than let change the game.
constexpr int16_t FieldPictureWidth = 1725, FieldPictureHeight = 3105;
// Size of the field; every step keeps a position inside it. The match window sets the field's
// own size (SetFieldSize also fixes the quadrant cell size).
extern int16_t FieldWidth, FieldHeight;
extern int16_t QuadrantWidth, QuadrantHeight;
void SetFieldSize(int width, int height);

// The coarse cell number of a field position: round((x / QuadrantWidth + 1) *
// (y / QuadrantHeight + 1)). A product, not a row-major index: different cells can share
// a number. 0 while no field size is known.
int32_t QuadrantNumber(int x, int y);

// The running animation advances one frame per this many pixels of speed.
constexpr int16_t AnimationStepPixels = 8;

// ---- The two teams and the ball ---------------------------------------------------------
// Teams(1) is the home team, Teams(2) the visitors; created on first use.
clsTorqTeam& Teams(int n);
// Makes two fresh team objects (start-up; tests).
void CreateTeams();
// The one ball of a match; created on first use.
clsBall& Ball();
void CreateBall();

// Each human side's input device, chosen by team number (1 or 2); nullptr when none.
clsDirectInput* InputDevice(int team);
void SetInputDevice(int team, std::shared_ptr<clsDirectInput> device);

// ---- Views of the field -----------------------------------------------------------------
// One row of a view's paint-order table: what to paint and its depth key.
struct DrawEntry {
    int16_t Item = 0; // 0 the ball, 1..12 team 1's players, 13..24 team 2's
    int32_t Key = 0;  // screen y * 100000 + screen x
};

// The paint-order table of one view: positions -1 to 24 (-1 the ball in the air, 0 its
// shadow, 1..24 the players by team * 12 + slot - 12).
class DrawList {
public:
    static constexpr int First = -1;
    static constexpr int Last = 24;
    // false (nothing written) for a position outside -1..24.
    bool Write(int position, int16_t item, int32_t key);
    DrawEntry& At(int position) { return entries_.at(static_cast<size_t>(position - First)); }
    const DrawEntry& At(int position) const { return entries_.at(static_cast<size_t>(position - First)); }
    void Clear() { entries_.fill(DrawEntry{}); }

private:
    std::array<DrawEntry, Last - First + 1> entries_{};
};

// A view of the field as the field actors need it: its origin on the field picture, its
// paint-order table, the surface frames are composed on, and centring (the receiver inset).
class IFieldView {
public:
    virtual ~IFieldView() = default;
    virtual int16_t ViewX() const = 0; // field column at the view's left edge
    virtual int16_t ViewY() const = 0; // field row at the view's top edge
    virtual DrawList& Draws() = 0;
    virtual std::shared_ptr<platform::Surface> BackBuffer() = 0;
    virtual void CentreOn(int16_t x, int16_t y) = 0;
};

// Views 1 (the play field) and 2 (the receiver inset); either may be nullptr.
void RegisterFieldViews(IFieldView* view1, IFieldView* view2);
IFieldView* FieldView(int number);
int FieldViewCount();

// ---- The match window, as the field actors see it ---------------------------------------
class IMatchWindow {
public:
    virtual ~IMatchWindow() = default;
    // A defender reached the ball carrier; true when the carrier went down.
    virtual bool GoTackle(clsTorqPlayer& tackler) = 0;
    // The ball carrier left the playing area: the run-out, the flash, the dead ball.
    virtual void Flash_OutOfBounds(clsTorqPlayer& player) = 0;
    // A flight of the ball ended (catcher nullptr: nobody caught it).
    virtual void BallReachedTarget(clsTorqPlayer* catcher) = 0;
    // The team's focus marker (the marker over the player a side controls) moves.
    virtual void MoveFocus(int team, int16_t x, int16_t y) = 0;
    // The team's target arrow is painted over the selected receiver.
    virtual void PaintTargetArrow(int team, int16_t x, int16_t y) = 0;
    // The camera follows a player or the ball from now on.
    virtual void CameraFollowPlayer(clsTorqPlayer& player) = 0;
    virtual void CameraFollowBall() = 0;
};

void RegisterMatchWindow(IMatchWindow* window);
IMatchWindow* MatchWindow();

// ---- Player sprite strips ----------------------------------------------------------------
// One strip per team (1, 2), action (1..14) and facing (1..8), cut from the team's uniform
// sheet by the match window. nullptr outside those ranges or before they are cut.
std::shared_ptr<blitworks::PDSprite> PlayerSprite(int team, int action, int facing);
void SetPlayerSprite(int team, int action, int facing, std::shared_ptr<blitworks::PDSprite> sprite);

// Puts every variable above back to its starting value (tests; a new match).
void ResetMatchVariables();

// Everything a match changes, put back before the next match of the same run: the live
// situation, the variables above, the ball and both teams' match figures.
void ResetForNewMatch();

} // namespace torq
