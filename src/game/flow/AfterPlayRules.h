#pragma once
// The arithmetic of downs, distance, scoring and kicks, as plain functions of the situation.
// The match window applies their results to GameInfo, the ball and the teams; keeping the
// numbers here lets them be checked without a window, a field or a clock.
//
// Rows are field-picture rows: the offence attacks upwards, towards the goal line at row 495;
// a change of possession mirrors a row as 3102 - row.
#include <cstdint>

namespace torq::rules {

constexpr double PixelsPerYard = 19.227272; // yard lines
constexpr int16_t AttackedGoalLineRow = 495;
constexpr int16_t MirrorSum = 3102;
constexpr int16_t PenaltyYardPixels = 19; // 5 yards = 95 pixels, 10 yards = 190

// ---- Ball position ------------------------------------------------------------------------
struct YardLine {
    int16_t BallOn = 0;     // 1 to 55 as the boards show it
    int32_t EndofField = 0; // 1 the attacked half, 0 the offence's own half
    bool operator==(const YardLine&) const = default;
};

// Yards from the attacked goal line, rounded halves to even.
int16_t YardsFromAttackedGoal(int16_t row);
// The yard line shown for a row (below 55 yards out: the attacked half).
YardLine YardLineFromRow(int16_t row);
// The row of a yard line counted from the attacked goal line.
int16_t RowFromYardsOut(int16_t yardsOut);
// The other team's row for the ball: in the attacked half the row is mirrored, in the own half
// it is rebuilt from the yard line (the new offence then has the ball that far from the goal
// it attacks).
int16_t NewPossessionRow(int16_t row, YardLine shown);
inline int16_t MirrorRow(int16_t row) {
    return static_cast<int16_t>(MirrorSum - row);
}

// ---- After a down -----------------------------------------------------------------------
struct DownSituation {
    int16_t Down = 1;
    int16_t YardsToGo = 10;
    int16_t ScrimmageY = 0;  // row of this down's line of scrimmage
    int16_t BallOnPixel = 0; // row where the ball is dead
};

struct AfterPlayOutcome {
    int16_t Down = 1;
    int16_t YardsToGo = 10;
    int16_t BallOnPixel = 0; // final row, for the team that has the ball afterwards
    YardLine Shown;
    int32_t GainPixels = 0; // 0 after a kick-off return
    bool NewSeriesAfterKick = false;
    bool FirstDown = false;
    bool TurnoverOnDowns = false; // the teams swap; the row is already the new offence's
};

// Limits of the spot after a down: no closer than row 550 to the attacked goal, no deeper than
// row 2588 in the own end (there is no safety: a carrier downed behind his own goal line is
// put on his 1).
constexpr int16_t AfterPlayNearLimit = 550;
constexpr int16_t AfterPlayFarLimit = 2588;

AfterPlayOutcome ApplyAfterPlay(const DownSituation& s);

// A yard figure grown by a gain in pixels: CLng(gain / 19.227272 + total).
int32_t AddGainYards(int32_t total, double gainPixels);

// Values of the match window's PassPlay mark for a down: a run, a pass that left the passer's
// hand, or a passer brought down with the ball before he threw. A sack is neither a pass nor
// a run: its yards count for the down but go to neither the passing nor the rushing figures.
constexpr int16_t PassPlayNone = 0;
constexpr int16_t PassPlayThrown = 1;
constexpr int16_t PassPlaySacked = 2;
// A pass caught by a defender: the down ends where he was downed and the ball goes over.
constexpr int16_t PassPlayIntercepted = 3;
// Yards credited for a touchdown from the line of scrimmage (not rounded before adding).
double TouchDownGainYards(int16_t scrimmageY);

// ---- An intercepted pass ----------------------------------------------------------------------
// The intercepting side starts a series of its own, first and 10, where its man was downed
// with the ball (there is no return): the row is turned round for it as after a turnover on
// downs and kept between the after-play limits, so a pick in the passer's own end zone gives
// first and goal from the 1. A pick in the end zone the passer attacked is a touchback: the
// intercepting side scrimmages from its own 25, as a fan expects of a ball downed in the end
// zone one defends.
constexpr int16_t InterceptionTouchbackBallOn = 25;

struct InterceptionOutcome {
    int16_t Down = 1;
    int16_t YardsToGo = 10;
    int16_t BallOnPixel = 0; // the intercepting side's row (it now attacks upwards)
    YardLine Shown;
    bool Touchback = false;
};

// catchRow: where the defender was downed, as the passing side saw the field.
InterceptionOutcome ApplyInterception(int16_t catchRow);

// ---- Penalties ------------------------------------------------------------------------------
struct PenaltyOutcome {
    int16_t Down = 1;
    int16_t YardsToGo = 10;
    int16_t BallOnPixel = 0;
    int16_t PenaltyYards = 0;
    YardLine Shown;
    bool FirstDown = false; // the yards reached the line to gain: a new series for the offence
};

constexpr int16_t PenaltyDeepLimit = 2600;

// Time count on the offence: 5 yards back; inside the three-minute warning the down is lost on
// downs 1 and 2, and 10 yards are lost on third down.
PenaltyOutcome EnforceTimeCount(int16_t down, int16_t yardsToGo, int16_t row, bool threeMinuteWarning);
// Offside on the defence: 5 yards forwards and the down replayed (never below 1). The ball is
// not moved closer than the after-play limit; reaching the line to gain gives first and 10.
PenaltyOutcome EnforceOffside(int16_t down, int16_t yardsToGo, int16_t row);

// ---- Scoring decisions ----------------------------------------------------------------------
constexpr int16_t TouchDownPoints = 6;
constexpr int16_t ConvertKickPoints = 1;
constexpr int16_t ConvertPlayPoints = 2;
constexpr int16_t FieldGoalPoints = 3;
constexpr int16_t SinglePoints = 1;
constexpr int16_t ConvertRow = 595; // 5 yards out
constexpr int16_t ConvertBallOn = 5;

// A computer team's convert after its touchdown (own score already counts the 6): 1 kick,
// 2 scrimmage play.
int16_t ComputerConvertChoice(int16_t quarter, int16_t quarterMinutes, int16_t quarterLength,
                              int16_t ownScore, int16_t otherScore);
// A computer team scored upon: 2 (scrimmage from its own 35) when behind in the fourth quarter,
// else 1 (receive a kick-off).
int16_t ComputerScoreScreenChoice(int16_t quarter, int16_t choosingScore, int16_t otherScore);
// A computer kicking team: 2 (onside) in the fourth quarter when more than 7 behind, else 1.
int16_t ComputerKickoffType(int16_t quarter, int16_t ownScore, int16_t otherScore);

// After a field-goal try that leaves the ball to the other team: its own 35.
constexpr int16_t FieldGoalTurnoverBallOn = 35;
constexpr int16_t FieldGoalTurnoverRow = 1166; // the kicking side's view of that spot
// The receiving team's row (its own 35, in its own half).
YardLine FieldGoalTurnoverYardLine();
int16_t FieldGoalTurnoverNewRow();

// ---- Kicks ------------------------------------------------------------------------------------
constexpr int16_t KickOffBallOnOpening = 30;   // opening kick-off; after a field goal or single
constexpr int16_t KickOffBallOnTouchDown = 35; // after a touchdown
constexpr int16_t KickOffBallOnPeriod = 35;    // second half and overtime periods
constexpr int16_t KickOffKick = 34;
// The kicking team lines up on this row (19 pixels to the yard here).
int16_t KickOffRow(int16_t ballOn);

struct KickTarget {
    int16_t X = 0;
    int16_t Y = 0;
};
// Deep kick-off: anywhere in rows 2000..2800, columns 350..1350. Onside: 190..290 rows in
// front of the kicker.
KickTarget KickOffTarget(int16_t kickType, int16_t kickerY);

// Goal rectangle: a kick is good when the ball is inside it (edges included) in any frame.
bool InGoalRectangle(int16_t x, int16_t y);
// The middle row of the goal rectangle, where a kick is aimed through the posts.
constexpr int16_t GoalRowMiddle = 455;
constexpr int16_t SingleMaxRow = 159;
// Points of a place kick: good 3 (field goal) or 1 (convert); a miss ending at row 159 or
// less is a single (1); any other miss is returned (0).
int16_t PlaceKickPoints(bool good, bool pat, int16_t ballY);
// The computer's field-goal aim: distance factor d in 20..35 times the kick rating up the
// field, and across the field on the line from the kicker through the posts at 760 + the kick
// rating. Aimed at that point itself, a kick from a hash mark near the goal crossed the goal
// line still out by the hash mark, wide of the posts, and most short field goals missed.
KickTarget ComputerFieldGoalTarget(int16_t kickerX, int16_t kickerY, int16_t kick, int16_t distanceFactor);

// The kick meter's readings: mode 0 a distance in pixels from the power needle, mode 1 a
// target X from the accuracy needle; other modes 0.
int16_t KickMeterValue(int16_t mode, double power, double accuracy);

// The two needles of the kick meter: each swings one step per read with the button down and
// keeps its place and direction between kicks. Power runs 6, 12, ..., 120, 125, 119, ..., 10,
// 16, ...; accuracy likewise between 6 and 126.
struct KickMeterNeedles {
    int16_t Power = 0;
    int16_t Accuracy = 0;
    bool PowerFalling = false;
    bool AccuracyFalling = false;
    void StepPower();
    void StepAccuracy();
};

// Spots of the kicking plays.
constexpr int16_t KickSpotMinX = 690, KickSpotMaxX = 1035;
constexpr int16_t PuntSpotMaxRow = 2585;
int16_t KickSpotX(int16_t scrimmageX);
int16_t PuntSpotY(int16_t ballOnPixel);
constexpr int16_t ConvertSpotX = 860, ConvertSpotY = 630;

// Limits after a new possession from a kick: the punter downed (near 514 -> 515) and a
// returned kick (near 524 -> 525); deep 2589 -> 2588 for both.
struct SpotLimitResult {
    int16_t BallOnPixel = 0;
    bool Limited = false;
    YardLine Shown;
};
SpotLimitResult LimitKickSpot(int16_t row, int16_t nearAtOrBelow);
constexpr int16_t PunterDownedNear = 514;
constexpr int16_t KickReturnNear = 524;

// A kick returner who reaches the end zone at the top of the field (rows 166..494) scores.
bool ReturnerInScoringEndZone(int16_t row);

} // namespace torq::rules
