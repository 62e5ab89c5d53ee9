#pragma once
// One of the 24 players on the field: identity and ratings from the team's roster, position
// in field-picture pixels (his feet: the middle of the bottom edge of his 75 x 90 sprite),
// facing, action and animation, the per-play flags, and the movement operations every
// computer task and the user's controls end in.
//
// Field coordinates: X across the field, Y along it growing down the screen; the side with
// the ball always attacks toward smaller Y. Facing codes 1..8 run clockwise from up.
#include "platform/Surface.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace blitworks {
class PDSprite;
}

namespace torq {

class clsTorqTeam;

// The eight facings and the step each makes for a distance d (a diagonal moves d on both
// axes).
struct FacingStep {
    int16_t X, Y;
};
FacingStep StepOfFacing(int32_t facing); // {0, 0} outside 1..8
// A player's run of `distance` pixels in a facing, as the step on each axis: the full
// distance straight, a share of it on both axes on a diagonal, so that a man runs as fast
// at an angle as straight on.
FacingStep RunStepOfFacing(int32_t facing, int32_t distance);

// The eight-way facing rule toward a target seen from a point: dx = Tx - X, dy = Y - Ty
// (positive when the target is further up). Returns `current` when both are 0.
int32_t FacingToward(int32_t dx, int32_t dy, int32_t current);

// Yard lines: 19.227272 pixels make one yard; the attacked goal line is at Y 495.
constexpr double PixelsPerYardLine = 19.227272;
constexpr int16_t AttackedGoalLineY = 495;
int16_t YardLineToPixel(double yards);    // round(yards * 19.227272 + 495)
int16_t PixelToYardLine(int ballOnPixel); // round((pixel - 495) / 19.227272)
// A yard count as shown on the boards: below 55 unchanged in the opponent's half
// (endOfField 1), else 110 - yards in the own half (endOfField 0).
void YardLineForDisplay(int yards, int16_t* ballOn, int32_t* endOfField);

// The playing area: top 150, bottom 2960, left 272, right 1452; the edges count as outside.
bool IsOutsidePlayingArea(int x, int y);
// 1 the attacked end zone (165 < y <= 494), 2 the own end zone (2640 <= y <= 2940), else 0.
int16_t EndZoneOf(int y);

class clsTorqPlayer {
public:
    // ---- Public fields, in their agreed order ----
    int32_t PlayerState = 0;       // 0 normal; 4 went out of bounds without the ball
    int32_t CurrentAssignment = 0; // 9 kicking-play blocker, 10 pursuing
    std::string PLastName, PFirstName;
    int16_t PNumber = 0;
    std::string PPosition;
    int16_t PHeight = 0, PWeight = 0;
    bool PStarter = false, PInjured = false;
    bool PImport = false;
    std::string PBirthDate, PCollege;
    int16_t PStrength = 0, PSpeed = 0, PExcel = 0, PIndurance = 0, PTackle = 0, PCatch = 0, PBlock = 0;
    int32_t PPassing = 0;
    int16_t PPassingSpeed = 0, PKick = 0;
    int16_t PStatTotalPassingYards = 0, PStatTotalAttempts = 0, PStatTotalComplete = 0, PStatTotalCatches = 0,
            PStatTotalRushing = 0, PStatTotalRushingYards = 0, PStatTotalYards = 0, PStatTotalSacks = 0,
            PStatTotalTackles = 0, PStatTotalInterceptions = 0;
    int16_t PStartX = 0, PStartY = 0;
    int16_t PEndX = 0, PEndY = 0;
    int16_t VXx = 0, VXy = 0; // displacement of the last committed move
    int16_t PSpriteWidth = 75, PSpriteHeight = 90;
    bool PHasBall = false;
    bool PCurrentTarget = false;
    int16_t PFrameNumber = 1; // 1..16
    int16_t PFramePixels = 0;
    bool PUserControlled = false;
    std::shared_ptr<blitworks::PDSprite> CurrentSprite;
    int16_t Index = 0; // line-up slot 1..12 (3 centre, 7 quarterback or kicker)
    int16_t TeamNumber = 0;
    bool FrameSet = false;
    clsTorqTeam* CurrentTeam = nullptr; // the owning team (not owned)
    int16_t StopDelay = 0;
    bool DoneMotion = false;
    bool HasScoredTD = false;
    bool IsCoveredByDB = false;
    bool IsMoving = false;
    bool HasBeenTackled = false;
    int32_t Quadrant = 0;
    platform::Rect CollisionRect;

    clsTorqPlayer() = default;
    clsTorqPlayer(const clsTorqPlayer&) = delete;
    clsTorqPlayer& operator=(const clsTorqPlayer&) = delete;

    // ---- Operations (movement, collision, user control) ----
    // A block on the man given (a random opponent when none). When neither wins, the man is
    // stood up for `standUpFrames` frames: a drive block on the move lets him go sooner than
    // a lineman in his pass set, who only has to keep him off the passer.
    static constexpr int16_t DriveBlockStandUp = 3;
    static constexpr int16_t PassSetStandUp = 6;
    void aBlockPlayer(clsTorqPlayer* cPlayerToBlock, int16_t standUpFrames = DriveBlockStandUp);
    void MovePlayer(int32_t Direction, int32_t Distance);
    void BounceBack(int32_t StrengthOfBlock, int32_t HitDirection);
    int16_t InEndZone() const { return EndZoneOf(PCurrentY_); }
    void LookAtSpot(int32_t SpotX, int32_t SpotY);
    int32_t PDirection() const { return PDirection_; }
    void SetPDirection(int32_t facing);
    void PlayerSpeak(const std::string& SoundFile, int32_t Volume, bool WaitForFinish);
    bool ReachedPoint(int32_t PointX, int32_t PointY) const;
    void CreateIDNameSprite(const std::string& IDValue);
    void CreateIDSprite(const std::string& IDValue);
    int32_t CurrentAction() const { return CurrentAction_; }
    void SetCurrentAction(int32_t action);
    void FillPlayerFromRoster(const std::string& DepthChartArea);
    void LookAtPlayer(const clsTorqPlayer& Plyr);
    bool ReachedMotionPoint() const;
    void MoveUserPlayer();
    void SetPlayer(int32_t Direction, int32_t x, int32_t y);
    bool TestPosition(int32_t InX, int32_t InY);
    void PaintPlayer(int FieldNumber);
    void PaintNameID(const std::string& IDValue);
    void PaintNumberID(const std::string& IDValue);
    void MovePlayerTo(int32_t x, int32_t y);
    // One frame's speed-up of a player who starts slow: his `PExcel` a third at a time, up to
    // his own speed.
    void Accelerate();
    // The speed that Accelerate would give him, without giving it.
    int16_t AcceleratedSpeed() const;
    static void CalcQuadrant(int32_t DeltaX, int32_t DeltaY, int32_t& StepX, int32_t& StepY);
    void InitializePlayerSet(const std::vector<std::shared_ptr<clsTorqPlayer>>& PlayerSet);
    int16_t PCurrentX() const { return PCurrentX_; }
    int16_t PCurrentY() const { return PCurrentY_; }
    void SetPCurrentX(int32_t x) { PCurrentX_ = static_cast<int16_t>(x); }
    void SetPCurrentY(int32_t y) { PCurrentY_ = static_cast<int16_t>(y); }

    // The quarterback's buttons in arcade mode on a pass play, read each frame while he holds
    // the ball: button 2 moves the target to the next receiver slot (6, 8, 9, 10, 11, 12, 6...),
    // button 1 makes the pass (play state 6).
    void ReadQuarterbackButtons();

    // ---- Read access to the private state, for the computer-player routines and tests ----
    int16_t BaseSpeed() const { return BaseSpeed_; }
    void SetBaseSpeed(int16_t v) { BaseSpeed_ = v; }
    int16_t LineUpX() const { return LineUpX_; }
    int16_t LineUpY() const { return LineUpY_; }
    void SetLineUp(int16_t x, int16_t y) {
        LineUpX_ = x;
        LineUpY_ = y;
    }
    bool RushComplete() const { return RushComplete_; }
    void SetRushComplete(bool v) { RushComplete_ = v; }
    bool Scrambling() const { return Scrambling_; }
    void SetScrambling(bool v) { Scrambling_ = v; }
    bool ZoneDropped() const { return ZoneDropped_; }
    void SetZoneDropped(bool v) { ZoneDropped_ = v; }
    const platform::Rect& ZoneRect() const { return ZoneRect_; }
    void SetZoneRect(const platform::Rect& r) { ZoneRect_ = r; }
    bool CoverByZone() const { return CoverByZone_; }
    void SetCoverByZone(bool v) { CoverByZone_ = v; }
    bool PassSpotSet() const { return PassSpotSet_; }
    void SetPassSpotSet(bool v) { PassSpotSet_ = v; }
    // Backing up along the field while facing mDir (zone defenders): the animation runs
    // backwards; facing 5 walks up the field, any other facing down it.
    void Backpedal(int32_t mDir);
    int16_t PrevX() const { return PrevX_; }
    int16_t PrevY() const { return PrevY_; }
    bool IsOutofBounds() const { return IsOutofBounds_; }
    void SetIsOutofBounds(bool v) { IsOutofBounds_ = v; }
    // The opposing players (owned by their team, which outlives the match's plays).
    const std::vector<clsTorqPlayer*>& PlayerSet() const { return PlayerSet_; }
    // The label texts built at the last roster load ("" when none).
    const std::string& IDNumberText() const { return IDNumberText_; }
    const std::string& IDNameText() const { return IDNameText_; }
    bool InReachOf(int32_t x, int32_t y) const { return InReach(x, y); }

    // Team-facing report hooks: a player raises these; his team receives them.
    void RaiseScoredTouchDown();
    void RaiseGoneOutOfBounds();

private:
    void StepToward(int32_t x, int32_t y);
    void CommitMove(int32_t newX, int32_t newY);
    bool InReach(int32_t x, int32_t y) const;
    void PickSprite();
    void ClampToField(int32_t& x, int32_t& y) const;
    void ReadRosterRow(const std::string& chart);
    void BecomeGenericPlayer();
    void BuildLabel();
    void PaintLabel(int FieldNumber);

    int32_t CurrentAction_ = 3;
    int32_t PDirection_ = 0;
    int16_t PCurrentX_ = 0, PCurrentY_ = 0;
    int16_t BaseSpeed_ = 0;
    int16_t NextX_ = 0, NextY_ = 0;
    int16_t PrevX_ = 0, PrevY_ = 0;
    int16_t LineUpX_ = 0, LineUpY_ = 0;
    bool RushComplete_ = false;
    bool Scrambling_ = false;
    bool IsOutofBounds_ = false;
    bool ZoneDropped_ = false;
    platform::Rect ZoneRect_;
    bool CoverByZone_ = false;
    bool PassSpotSet_ = false;
    std::vector<clsTorqPlayer*> PlayerSet_; // not owned: two teams' players would own each other
    std::shared_ptr<blitworks::PDSprite> IDNumberSprite_, IDNameSprite_;
    std::string IDNumberText_, IDNameText_;
    bool IDNumberDirty_ = false, IDNameDirty_ = false;
    int PaintView_ = 1; // the view the label is painted on

    friend struct PlayerTestAccess;
};

} // namespace torq
