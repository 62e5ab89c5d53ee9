#pragma once
// The small clock panel in the top-left corner of the field view: game clock, down, yards to go
// and play clock. Every value is composed onto the panel face of the sheet itself (digits cut
// from the same sheet, the game clock as a text picture), and the composed face is drawn as one
// sprite that slides in from the left after ResetPosition.
#include "blitworks/PDSprite.h"
#include "platform/Picture.h"
#include "platform/Surface.h"
#include <cstdint>
#include <memory>
#include <string>

namespace torq {

// ---- Composition helpers shared by the panel and the scoreboard ----

// A number as the "00" format writes it: at least two digits, a minus sign before negative
// values ("-05"); 123 stays "123".
std::string FormatTwoDigits(int32_t value);
// The digit a character of such a text stands for; anything that is not a digit reads as 0.
int DigitOf(char c);
// The first and the last character of FormatTwoDigits(value), each read back as a digit.
int TensDigit(int32_t value);
int UnitsDigit(int32_t value);

// Draws the cell (cellX, cellY, width x height) of the sheet onto the sheet itself with its
// top-left corner at (x, y), through a single-frame sprite as every sheet cell is drawn. The
// sheet's source colour key must be set by the caller. Returns false when the copy was refused.
bool ComposeCell(const platform::SurfacePtr& sheet, int32_t cellX, int32_t cellY, int32_t width,
                 int32_t height, int16_t x, int16_t y);
// Digit n's cell column on a strip of digits each `step` pixels wide (column 1 for 0).
int32_t DigitCellX(int digit, int32_t step);

// Renders the text as a text picture and draws it onto the sheet at (x, y) through a sprite of
// the picture's size less one, with the given key on the text surface. Throws
// std::runtime_error when the text cannot be rendered or the copy is refused.
void ComposeText(const platform::SurfacePtr& sheet, const std::string& text, const std::string& font,
                 double points, uint32_t textColour, uint32_t backColour, uint32_t key, int16_t x, int16_t y);

// Paints over an area of a sheet with the colours of one of its columns, row by row: what was
// drawn there goes and the face's own shading stays.
void EraseWithColumn(const platform::SurfacePtr& sheet, const platform::Rect& area, int32_t column);

class clsPlayClock {
public:
    // Loads "SPRITE_PLAYCLOCK" (8 bits) or "SPRITE_PLAYCLOCK_16" (any other depth) from the
    // picture library and builds the panel drawn on backBuffer. Throws std::runtime_error when the
    // library lacks the sheet.
    void Create(const platform::SurfacePtr& backBuffer);
    // The same with a sheet picture given by the caller.
    void CreateFromPicture(const platform::SurfacePtr& backBuffer, const platform::PicturePtr& sheet);

    // Slides the panel towards x = 15 by 5 pixels, at y = 20, and draws it. A refused copy throws
    // std::runtime_error (the panel lies wholly inside the view once it has come to rest).
    void PaintClock();
    // Puts the panel off to the left (x = -50) so that it slides in again.
    void ResetPosition();

    const std::string& ClockTime() const { return clockTime_; }
    void SetClockTime(const std::string& text);
    int16_t pcDown() const { return down_; }
    void SetpcDown(int16_t value);
    int16_t PlayClockTime() const { return playClockTime_; }
    void SetPlayClockTime(int16_t value);
    int16_t ToGo() const { return toGo_; }
    void SetToGo(int16_t value);
    // Takes the play clock's window and label off the face, for a match played without one.
    void ErasePlayClock();

    // For the match window and tests.
    const platform::SurfacePtr& Sheet() const { return sheet_; }
    blitworks::PDSprite& Sprite() { return sprite_; }

private:
    void DigitKey();
    void SmallDigit(int digit, int16_t x, int16_t y);
    void LargeDigit(int digit, int16_t x, int16_t y);

    platform::SurfacePtr sheet_;
    blitworks::PDSprite sprite_;
    bool eightBit_ = false;
    std::string clockTime_;
    int16_t down_ = 0, playClockTime_ = 0, toGo_ = 0;
};

} // namespace torq
