/*
 * Converts field-picture rows to the yard lines the boards show and back, at 19.227272 pixels a
 * yard from the attacked goal line at row 495. It also applies the rules that follow a down, an
 * interception, a time count, an offside and the kicks. Each rule builds a fresh outcome from its
 * arguments and derives the shown line from the final row. ApplyAfterPlay and ApplyInterception
 * clamp the spot last, after any change of possession. The computer's choices are plain
 * comparisons of quarter and score.
 */
#include "game/flow/AfterPlayRules.h"

#include "game/core/modTorqFootball.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace torq::rules {

using platform::CInt;
using platform::CLng;

// CInt rounds the distance: row 592 is 97 pixels, or 5.04 yards, so 5. Rows above 495 give zero or
// less.
int16_t YardsFromAttackedGoal(int16_t row) {
    return CInt((row - AttackedGoalLineRow) / PixelsPerYard);
}

// From 55 yards out the count folds into the own half. Row 2000 is 1505 pixels, or 78.27 yards,
// rounded to 78 and shown as own 32.
YardLine YardLineFromRow(int16_t row) {
    const int16_t yards = YardsFromAttackedGoal(row);
    if (yards < 55) return {yards, 1};
    return {static_cast<int16_t>(110 - yards), 0};
}

int16_t RowFromYardsOut(int16_t yardsOut) {
    return CInt(yardsOut * PixelsPerYard + AttackedGoalLineRow);
}

// Mirroring and rebuilding give different rows: row 700 mirrors to 2402, while own 32 becomes row
// 1110, 32 yards from the goal the new offence attacks.
int16_t NewPossessionRow(int16_t row, YardLine shown) {
    if (shown.EndofField == 1) return MirrorRow(row);
    return RowFromYardsOut(shown.BallOn);
}

namespace {

// Keeps the spot between the two after-play limits.
void LimitAfterPlay(int16_t& row, YardLine& shown) {
    // Past a limit the shown line is set outright rather than derived: row 550 alone would read
    // the attacked 3 (2.86 yards) but shows the 1.
    if (row < AfterPlayNearLimit) {
        row = AfterPlayNearLimit;
        shown = {1, 1};
    } else if (row > AfterPlayFarLimit) {
        row = AfterPlayFarLimit;
        shown = {1, 0};
    }
}

void LimitAfterPlay(AfterPlayOutcome& o) {
    LimitAfterPlay(o.BallOnPixel, o.Shown);
}

} // namespace

// Yards to go lose the gain in yards and are then rounded. Second and 10 from row 1500, downed at
// 1308, gains 9.99 yards; CInt(0.01) is 0, so it is a first down.
AfterPlayOutcome ApplyAfterPlay(const DownSituation& s) {
    AfterPlayOutcome o;
    o.BallOnPixel = s.BallOnPixel;
    if (s.Down <= 0) {
        // A kick-off return has just ended: a new series where the returner went down.
        o.NewSeriesAfterKick = true;
        o.Shown = YardLineFromRow(s.BallOnPixel);
        LimitAfterPlay(o);
        return o;
    }
    o.GainPixels = s.ScrimmageY - s.BallOnPixel;
    o.YardsToGo = CInt(s.YardsToGo - o.GainPixels / PixelsPerYard);
    // Taken before any turnover, because NewPossessionRow needs the passing side's view of the
    // spot.
    o.Shown = YardLineFromRow(s.BallOnPixel);
    if (o.YardsToGo < 1) {
        o.FirstDown = true;
        o.Down = 1;
        o.YardsToGo = 10;
    } else {
        o.Down = static_cast<int16_t>(s.Down + 1);
        if (o.Down > 3) {
            o.TurnoverOnDowns = true;
            o.BallOnPixel = NewPossessionRow(s.BallOnPixel, o.Shown);
            o.Shown = YardLineFromRow(o.BallOnPixel);
            o.Down = 1;
            o.YardsToGo = 10;
        }
    }
    LimitAfterPlay(o);
    return o;
}

// A row above the attacked goal line is a touchback: 85 yards out is row 2129, which reads back as
// own 25.
InterceptionOutcome ApplyInterception(int16_t catchRow) {
    InterceptionOutcome o;
    if (catchRow < AttackedGoalLineRow) {
        // Its own 25 is 85 yards from the goal it now attacks.
        o.Touchback = true;
        o.BallOnPixel = RowFromYardsOut(static_cast<int16_t>(110 - InterceptionTouchbackBallOn));
    } else {
        o.BallOnPixel = NewPossessionRow(catchRow, YardLineFromRow(catchRow));
    }
    o.Shown = YardLineFromRow(o.BallOnPixel);
    LimitAfterPlay(o.BallOnPixel, o.Shown);
    return o;
}

// Rounded after adding: a total of 40 plus 100 pixels (5.2 yards) gives CLng(45.2), which is 45.
int32_t AddGainYards(int32_t total, double gainPixels) {
    return CLng(gainPixels / PixelsPerYard + total);
}

double TouchDownGainYards(int16_t scrimmageY) {
    return (scrimmageY - AttackedGoalLineRow) / PixelsPerYard;
}

// Moving back means more rows, at 19 a yard. Inside the warning, any down other than 1 to 3 comes
// back unchanged. The 2600 cap applies in every branch, before the line is shown.
PenaltyOutcome EnforceTimeCount(int16_t down, int16_t yardsToGo, int16_t row, bool threeMinuteWarning) {
    PenaltyOutcome p{down, yardsToGo, row, 0, {}};
    if (!threeMinuteWarning) {
        p.BallOnPixel = static_cast<int16_t>(row + 5 * PenaltyYardPixels);
        p.YardsToGo = static_cast<int16_t>(yardsToGo + 5);
        p.PenaltyYards = 5;
    } else if (down == 1 || down == 2) {
        p.Down = static_cast<int16_t>(down + 1);
    } else if (down == 3) {
        p.BallOnPixel = static_cast<int16_t>(row + 10 * PenaltyYardPixels);
        p.YardsToGo = static_cast<int16_t>(yardsToGo + 10);
        p.PenaltyYards = 10;
    }
    p.BallOnPixel = std::min(p.BallOnPixel, PenaltyDeepLimit);
    p.Shown = YardLineFromRow(p.BallOnPixel);
    return p;
}

// Second and 4 at row 1000 moves to row 905 with -1 to go, so it becomes first and 10.
PenaltyOutcome EnforceOffside(int16_t down, int16_t yardsToGo, int16_t row) {
    PenaltyOutcome p{down, yardsToGo, row, 5, {}};
    p.BallOnPixel = std::max<int16_t>(static_cast<int16_t>(row - 5 * PenaltyYardPixels), AfterPlayNearLimit);
    p.YardsToGo = static_cast<int16_t>(yardsToGo - 5);
    p.Down = static_cast<int16_t>(std::max(down - 1, 1));
    if (p.YardsToGo < 1) {
        p.FirstDown = true;
        p.Down = 1;
        p.YardsToGo = 10;
    }
    p.Shown = YardLineFromRow(p.BallOnPixel);
    return p;
}

// In the fourth quarter, with 15-minute quarters, 7 minutes and a score of 20 to 22: 7 < 7.5 and
// 21 < 22, so 2. In overtime, margins of -2 and -1 go for two, while 0 and -3 kick.
int16_t ComputerConvertChoice(int16_t quarter, int16_t quarterMinutes, int16_t quarterLength,
                              int16_t ownScore, int16_t otherScore) {
    if (quarter <= 3) return 1;
    if (quarter == 4) {
        if (quarterMinutes < quarterLength / 2.0 && ownScore + 1 < otherScore) return 2;
        return 1;
    }
    // Overtime: go for two only when two points win or tie where one would not.
    const int margin = ownScore - otherScore;
    const bool kickWins = margin + ConvertKickPoints > 0;
    const bool kickTies = margin + ConvertKickPoints == 0;
    const bool playWins = margin + ConvertPlayPoints > 0;
    const bool playTies = margin + ConvertPlayPoints == 0;
    if ((playWins && !kickWins) || (playTies && !kickTies && !kickWins)) return 2;
    return 1;
}

int16_t ComputerScoreScreenChoice(int16_t quarter, int16_t choosingScore, int16_t otherScore) {
    return (quarter == 4 && choosingScore < otherScore) ? 2 : 1;
}

int16_t ComputerKickoffType(int16_t quarter, int16_t ownScore, int16_t otherScore) {
    return (quarter == 4 && ownScore + 7 < otherScore) ? 2 : 1;
}

// Row 1166 mirrors to 1936, which is 74.95 yards out, rounded to 75 and shown as own 35.
YardLine FieldGoalTurnoverYardLine() {
    return YardLineFromRow(FieldGoalTurnoverNewRow());
}
int16_t FieldGoalTurnoverNewRow() {
    return MirrorRow(FieldGoalTurnoverRow);
}

// This uses 19 pixels a yard, not 19.227272: ball on 35 is row 1160.
int16_t KickOffRow(int16_t ballOn) {
    return CInt(ballOn * 19 + AttackedGoalLineRow);
}

KickTarget KickOffTarget(int16_t kickType, int16_t kickerY) {
    KickTarget t;
    if (kickType == 2) {
        t.Y = static_cast<int16_t>(kickerY + RandomNumber(190, 290));
    } else {
        t.Y = static_cast<int16_t>(RandomNumber(2000, 2800));
    }
    t.X = static_cast<int16_t>(RandomNumber(350, 1350));
    return t;
}

bool InGoalRectangle(int16_t x, int16_t y) {
    return x >= 760 && x <= 940 && y >= 425 && y <= 486;
}

int16_t PlaceKickPoints(bool good, bool pat, int16_t ballY) {
    if (good) return pat ? ConvertKickPoints : FieldGoalPoints;
    return ballY <= SingleMaxRow ? SinglePoints : 0;
}

// Kicker at (1000, 900), kick 90, factor 20: targetY is -900, and x = 1000 + CInt(-150 * 1800 /
// 445) = 393. A kicker at or above row 455 aims at the posts' column. x is clamped before it is
// narrowed to 16 bits.
KickTarget ComputerFieldGoalTarget(int16_t kickerX, int16_t kickerY, int16_t kick, int16_t distanceFactor) {
    const int32_t postsX = 760 + kick;
    const int32_t targetY = kickerY - distanceFactor * kick;
    // Where the line from the kicker through the posts' row at postsX reaches targetY.
    const int32_t toPosts = kickerY - GoalRowMiddle;
    const int32_t x =
        toPosts > 0 ? kickerX + CInt(static_cast<double>(postsX - kickerX) * (kickerY - targetY) / toPosts)
                    : postsX;
    return {static_cast<int16_t>(std::clamp(x, -30000, 30000)), static_cast<int16_t>(targetY)};
}

// Power 125 gives 100 pixels and power 10 gives 1250. Accuracy 6 gives 806, 54 gives 374, and 55
// or more gives 860.
int16_t KickMeterValue(int16_t mode, double power, double accuracy) {
    if (mode == 0) return CInt((135 - power) / 2 * 20);
    if (mode == 1) return accuracy < 55 ? CInt(860 - 9 * accuracy) : 860;
    return 0;
}

// On the way down, 11 - 6 is 5, so the bottom clamps back to 10.
void KickMeterNeedles::StepPower() {
    if (!PowerFalling) {
        Power = static_cast<int16_t>(Power + 6);
        if (Power > 124) {
            Power = 125;
            PowerFalling = true;
        }
    } else {
        Power = static_cast<int16_t>(Power - 6);
        if (Power <= 10) {
            Power = 10;
            PowerFalling = false;
        }
    }
}

void KickMeterNeedles::StepAccuracy() {
    if (!AccuracyFalling) {
        Accuracy = static_cast<int16_t>(Accuracy + 6);
        if (Accuracy > 125) {
            Accuracy = 126;
            AccuracyFalling = true;
        }
    } else {
        Accuracy = static_cast<int16_t>(Accuracy - 6);
        if (Accuracy <= 6) {
            Accuracy = 6;
            AccuracyFalling = false;
        }
    }
}

int16_t KickSpotX(int16_t scrimmageX) {
    return std::clamp(scrimmageX, KickSpotMinX, KickSpotMaxX);
}
int16_t PuntSpotY(int16_t ballOnPixel) {
    return std::min(ballOnPixel, PuntSpotMaxRow);
}

// Near rows move to one past the limit: a punter downed at row 500 goes to 515, shown as the 1.
SpotLimitResult LimitKickSpot(int16_t row, int16_t nearAtOrBelow) {
    SpotLimitResult r{row, false, YardLineFromRow(row)};
    if (row <= nearAtOrBelow) {
        r = {static_cast<int16_t>(nearAtOrBelow + 1), true, {1, 1}};
    } else if (row >= 2589) {
        r = {2588, true, {1, 0}};
    }
    return r;
}

bool ReturnerInScoringEndZone(int16_t row) {
    return row > 165 && row <= 494;
}

} // namespace torq::rules
