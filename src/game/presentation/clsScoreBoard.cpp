// The scoreboard: composing values onto its face, the end-of-field arrow and the slide up.
#include "game/presentation/clsScoreBoard.h"
#include "game/presentation/SheetColours.h"
#include "game/core/ResourceLibrary.h"
#include "game/presentation/clsPlayClock.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Colour.h"
#include <stdexcept>

namespace torq {

namespace {
constexpr uint32_t Black = platform::Rgb(0, 0, 0);

// The face is cut at (1, 1) of the sheet. The digit and arrow cells lie in rows below the face and
// are composed onto it from there.
constexpr int32_t FaceWidth = 560, FaceHeight = 90;
constexpr int32_t SmallDigitY = 95, SmallDigitW = 12, SmallDigitH = 16;
constexpr int32_t LargeDigitY = 111, LargeDigitW = 24, LargeDigitH = 30;
constexpr int32_t ArrowY = 117, ArrowW = 14, ArrowH = 18;
// From ResetY 485, each show step moves the board to 460, 435, 410, 385 and then 360, where it
// stops because 360 is below 368. Hiding from 360 steps it down to 510, which is past 500.
constexpr int32_t BoardX = 50, SlideStep = 25, SlideUpWhileAtLeast = 368, SlideDownWhileAtMost = 500;
constexpr int32_t ResetY = 485;
} // namespace

// The board unregisters only when the game situation still points at it, so destroying an older
// board does not clear a newer one.
clsScoreBoard::~clsScoreBoard() {
    if (GameInfo().ScoreBoard() == this) GameInfo().RegisterScoreBoard(nullptr);
}

// Team 1 maps to slot 0 and team 2 to slot 1. Any other number throws std::out_of_range before a
// score, time-out or name is touched.
size_t clsScoreBoard::Slot(int team) {
    if (team != 1 && team != 2) throw std::out_of_range("team number must be 1 or 2");
    return static_cast<size_t>(team - 1);
}

void clsScoreBoard::Create(const platform::SurfacePtr& backBuffer, const std::string& gameClock) {
    CreateFromPicture(backBuffer, OvoGraphics().GetGraphic("SPRITE_SCOREBOARD"), gameClock);
}

// Both checks throw before registration, so a failed build leaves nothing registered. The sheet
// surface must exist before the sprite is cut from it and before SetClockTime composes onto it.
void clsScoreBoard::CreateFromPicture(const platform::SurfacePtr& backBuffer,
                                      const platform::PicturePtr& sheet, const std::string& gameClock) {
    if (!backBuffer) throw std::runtime_error("the scoreboard needs a back buffer");
    sheet_ = SurfaceFromPicture(sheet, backBuffer->Depth());
    if (!sheet_) throw std::runtime_error("the scoreboard sheet cannot become a surface");
    sprite_.Create(backBuffer, sheet_, 1, 1, FaceWidth, FaceHeight, blitworks::spfTopLeft, 1,
                   blitworks::sfoRowColumnFull);
    SetSourceColourKey(sheet_, SheetGreen);
    GameInfo().RegisterScoreBoard(this);
    SetClockTime(gameClock);
}

// Each call moves the board by one step only, so it must be called every frame to finish a slide.
// visible_ follows the request at once, not the board's position.
void clsScoreBoard::PaintScoreBoard(bool Hide) {
    if (!sheet_) return;
    sprite_.SetCurrentX(BoardX);
    if (!Hide) {
        if (sprite_.CurrentY() >= SlideUpWhileAtLeast) sprite_.SetCurrentY(sprite_.CurrentY() - SlideStep);
        visible_ = true;
    } else {
        if (sprite_.CurrentY() <= SlideDownWhileAtMost) sprite_.SetCurrentY(sprite_.CurrentY() + SlideStep);
        visible_ = false;
    }
    // The arrow end is read from the game situation on every paint, so the arrow is redrawn even
    // while the board is hidden.
    SetEndofField(GameInfo().EndofField());
    SetSourceColourKey(sheet_, SheetGreen);
    try {
        sprite_.PaintSprite(1);
    } catch (const std::runtime_error&) {
        // Still (partly) below the view: the board shows once it is wholly on it.
    }
}

void clsScoreBoard::ResetPosition() {
    sprite_.SetCurrentY(ResetY);
}

void clsScoreBoard::SmallDigit(int digit, int16_t x, int16_t y) {
    if (!sheet_) return;
    SetSourceColourKey(sheet_, SheetGreen);
    ComposeCell(sheet_, DigitCellX(digit, SmallDigitW), SmallDigitY, SmallDigitW, SmallDigitH, x, y);
}

void clsScoreBoard::TwoSmallDigits(int32_t value, int16_t tensX, int16_t unitsX, int16_t y) {
    SmallDigit(TensDigit(value), tensX, y);
    SmallDigit(UnitsDigit(value), unitsX, y);
}

// clockTime_ keeps the new text even when composing fails, so ClockTime can differ from what the
// face shows.
void clsScoreBoard::SetClockTime(const std::string& text) {
    clockTime_ = text;
    try {
        ComposeText(sheet_, text, "Arial", 12, platform::Rgb(255, 255, 0), platform::Rgb(156, 41, 24), Black,
                    28, 11);
    } catch (const std::runtime_error&) {
        // The board keeps the clock it showed last.
    }
}

// The large digits go onto the play-clock window: tens at x 26 and units at x 51, both at y 43.
void clsScoreBoard::SetPlayClockTime(int16_t value) {
    playClockTime_ = value;
    if (!sheet_) return;
    for (auto [digit, x] :
         {std::pair{TensDigit(value), int16_t{26}}, std::pair{UnitsDigit(value), int16_t{51}}}) {
        SetSourceColourKey(sheet_, SheetGreen);
        ComposeCell(sheet_, DigitCellX(digit, LargeDigitW), LargeDigitY, LargeDigitW, LargeDigitH, x, 43);
    }
}

void clsScoreBoard::SetpcDown(int16_t value) {
    down_ = value;
    SmallDigit(UnitsDigit(value), 97, 57);
}

void clsScoreBoard::SetToGo(int16_t value) {
    toGo_ = value;
    TwoSmallDigits(value, 133, 145, 57);
}

void clsScoreBoard::SetBallOn(int16_t value) {
    ballOn_ = value;
    TwoSmallDigits(value, 184, 196, 57);
}

void clsScoreBoard::SetQuarter(int16_t value) {
    quarter_ = value;
    SmallDigit(UnitsDigit(value), 251, 57);
}

// Team 1's row is y 39 and team 2's is y 65. Slot throws first for any other team, so the row
// choice only ever sees 1 or 2.
void clsScoreBoard::SetScore(int team, int16_t value) {
    scores_.at(Slot(team)) = value;
    const int16_t y = team == 1 ? 39 : 65;
    TwoSmallDigits(value, 479, 491, y);
}

void clsScoreBoard::SetTimeOuts(int team, int16_t value) {
    timeOuts_.at(Slot(team)) = value;
    SmallDigit(UnitsDigit(value), 524, team == 1 ? 39 : 65);
}

void clsScoreBoard::SetTeamNames(int team, const std::string& text) {
    const int16_t y = Slot(team) == 0 ? 37 : 63;
    try {
        ComposeText(sheet_, text, "Arial Black", 10, platform::Rgb(128, 0, 0), SheetMagenta, SheetMagenta,
                    300, y);
    } catch (const std::runtime_error&) {
        // A name too wide for the board is left off rather than stopping the match.
    }
}

void clsScoreBoard::SetEndofField(int32_t value) {
    endofField_ = value;
    if (sheet_) DrawArrow();
}

// End 1 takes the arrow cell at x 247 of the sheet and any other value the cell at x 268. Both
// land at (211, 56) on the face.
bool clsScoreBoard::DrawArrow() {
    SetSourceColourKey(sheet_, SheetGreen);
    return ComposeCell(sheet_, endofField_ == 1 ? 247 : 268, ArrowY, ArrowW, ArrowH, 211, 56);
}

void clsScoreBoard::ErasePlayClock() {
    // The window (26, 43; 48 x 29) and "PLAY CLOCK" under it, shaded like the plain strip
    // between the quarter and the team names.
    EraseWithColumn(sheet_, {20, 41, 82, 87}, 272);
}

} // namespace torq
