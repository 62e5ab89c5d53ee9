#pragma once
// The wide scoreboard that slides up from the bottom edge of the field view between plays:
// game clock, play clock, down, yards to go, ball on, the arrow for the end of the field the
// offence heads to, quarter, both teams' names, scores and time-outs. Values are composed onto
// the board face of the sheet itself and the face is drawn as one sprite.
//
// The board registers itself with the game situation, so that setting GameInfo().EndofField
// reaches its arrow at once.
#include "blitworks/PDSprite.h"
#include "game/core/clsGameInfo.h"
#include "platform/Picture.h"
#include "platform/Surface.h"
#include <array>
#include <cstdint>
#include <string>

namespace torq {

class clsScoreBoard : public IScoreBoardSide {
public:
    clsScoreBoard() = default;
    clsScoreBoard(const clsScoreBoard&) = delete;
    clsScoreBoard& operator=(const clsScoreBoard&) = delete;
    ~clsScoreBoard() override;

    // Loads "SPRITE_SCOREBOARD" from the picture library and builds the board drawn on
    // backBuffer, then shows gameClock. Throws std::runtime_error when the library lacks it.
    void Create(const platform::SurfacePtr& backBuffer, const std::string& gameClock);
    void CreateFromPicture(const platform::SurfacePtr& backBuffer, const platform::PicturePtr& sheet,
                           const std::string& gameClock);

    // Hide false slides the board up by 25 pixels a call until it rests at y = 360 and marks it
    // visible; Hide true slides it down out of view. Redraws the arrow and draws the board; a
    // refused copy (the board still below the view) is ignored.
    void PaintScoreBoard(bool Hide);
    // Puts the board below the view (y = 485).
    void ResetPosition();
    bool Visible() const { return visible_; }

    const std::string& ClockTime() const { return clockTime_; }
    void SetClockTime(const std::string& text);
    int16_t pcDown() const { return down_; }
    void SetpcDown(int16_t value);
    int16_t PlayClockTime() const { return playClockTime_; }
    void SetPlayClockTime(int16_t value);
    int16_t ToGo() const { return toGo_; }
    void SetToGo(int16_t value);
    void SetBallOn(int16_t value);
    void SetQuarter(int16_t value);
    void SetScore(int team, int16_t value);
    void SetTimeOuts(int team, int16_t value);
    void SetTeamNames(int team, const std::string& text);
    // Takes the play clock's window and label off the face, for a match played without one.
    void ErasePlayClock();
    // The arrow: end 1 (the ball is in the half the offence attacks) or any other value.
    void SetEndofField(int32_t value) override;

    // For the match window and tests.
    const platform::SurfacePtr& Sheet() const { return sheet_; }
    blitworks::PDSprite& Sprite() { return sprite_; }
    int16_t BallOn() const { return ballOn_; }
    int16_t Quarter() const { return quarter_; }
    int16_t Score(int team) const { return scores_.at(Slot(team)); }
    int16_t TimeOuts(int team) const { return timeOuts_.at(Slot(team)); }
    int32_t EndofField() const { return endofField_; }

private:
    static size_t Slot(int team);
    void SmallDigit(int digit, int16_t x, int16_t y);
    void TwoSmallDigits(int32_t value, int16_t tensX, int16_t unitsX, int16_t y);
    bool DrawArrow();

    platform::SurfacePtr sheet_;
    blitworks::PDSprite sprite_;
    std::string clockTime_;
    int16_t down_ = 0, playClockTime_ = 0, toGo_ = 0, ballOn_ = 0, quarter_ = 0;
    std::array<int16_t, 2> scores_{}, timeOuts_{};
    int32_t endofField_ = 0;
    bool visible_ = false;
};

} // namespace torq
