// The clock panel: composing values onto its face and sliding it in.
#include "game/presentation/clsPlayClock.h"
#include "game/presentation/SheetColours.h"
#include "game/core/ResourceLibrary.h"
#include "game/presentation/modDDUTIL.h"
#include "game/presentation/modTextToPicture.h"
#include "platform/Colour.h"
#include <stdexcept>

namespace torq {

namespace {
// On an 8-bit back buffer the sheet is first keyed with this colour instead of magenta; PaintClock
// later switches it to SheetGreen.
constexpr uint32_t EightBitPanelKey = platform::Rgb(206, 132, 173);

// Panel face and cells on the sheet.
constexpr int32_t FaceWidth = 130, FaceHeight = 75;
// Small digits sit on row 76 and large ones on row 93; DigitCellX gives each digit's column.
constexpr int32_t SmallDigitY = 76, SmallDigitW = 12, SmallDigitH = 16;
constexpr int32_t LargeDigitY = 93, LargeDigitW = 24, LargeDigitH = 30;
// From ResetX, 13 paints of 5 pixels bring the panel to RestX: −50 + 13 × 5 = 15.
constexpr int32_t RestX = 15, SlideStep = 5, PanelY = 20, ResetX = -50;
} // namespace

// ---- Composition helpers ----

std::string FormatTwoDigits(int32_t value) {
    // Negating through int64_t keeps the smallest int32_t in range. −5 gives "5", padded to "05",
    // then "-05".
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

int DigitOf(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int TensDigit(int32_t value) {
    // For −5 the front character is '-' and reads 0. For 123 the front is '1', so a three-digit
    // value shows its first and last digits.
    return DigitOf(FormatTwoDigits(value).front());
}
int UnitsDigit(int32_t value) {
    return DigitOf(FormatTwoDigits(value).back());
}

int32_t DigitCellX(int digit, int32_t step) {
    // Digit 0's cell starts at column 1, and digit n's at n × step; small 3 is at 36, large 3 at
    // 72.
    return digit == 0 ? 1 : digit * step;
}

bool ComposeCell(const platform::SurfacePtr& sheet, int32_t cellX, int32_t cellY, int32_t width,
                 int32_t height, int16_t x, int16_t y) {
    if (!sheet) return false; // not built yet: the value shows once the board exists
    blitworks::PDSprite cell;
    // The sheet is both source and target, so the cell is copied onto the face itself. Every later
    // PaintClock then shows the new value.
    cell.Create(sheet, sheet, cellX, cellY, width, height, blitworks::spfTopLeft, 1,
                blitworks::sfoColumnRowFull);
    try {
        cell.PaintSpriteXY(x, y, 1);
        return true;
    } catch (const std::out_of_range&) {
        return false; // the cell does not lie on this sheet
    }
}

void ComposeText(const platform::SurfacePtr& sheet, const std::string& text, const std::string& font,
                 double points, uint32_t textColour, uint32_t backColour, uint32_t key, int16_t x,
                 int16_t y) {
    if (!sheet) return;
    auto picture = TextToPicture(text, font, points, 400, false, textColour, backColour);
    auto surface = SurfaceFromPicture(picture, sheet->Depth());
    if (!surface) throw std::runtime_error("cannot render the text \"" + text + "\"");
    SetSourceColourKey(surface, key);
    blitworks::PDSprite label;
    // The sprite is sized from LastTextWidth and LastTextHeight, read right after this call's
    // TextToPicture.
    label.Create(sheet, surface, 1, 1, LastTextWidth() - 1, LastTextHeight() - 1, blitworks::spfTopLeft, 1,
                 blitworks::sfoRowColumnFull);
    label.SetCurrentX(x);
    label.SetCurrentY(y);
    label.PaintSprite(1);
}

// ---- clsPlayClock ----

void EraseWithColumn(const platform::SurfacePtr& sheet, const platform::Rect& area, int32_t column) {
    if (!sheet) return;
    // Each row is filled with the colour the given column has in that row, which keeps the face's
    // vertical shading.
    for (int32_t y = area.Top; y < area.Bottom; ++y)
        sheet->FillRect({area.Left, y, area.Right, y + 1}, sheet->GetPixel(column, y));
}

void clsPlayClock::Create(const platform::SurfacePtr& backBuffer) {
    if (!backBuffer) throw std::runtime_error("the clock panel needs a back buffer");
    // Only depth 8 takes the plain sheet; any other depth takes the _16 one.
    const char* name = backBuffer->Depth() == 8 ? "SPRITE_PLAYCLOCK" : "SPRITE_PLAYCLOCK_16";
    CreateFromPicture(backBuffer, OvoGraphics().GetGraphic(name));
}

void clsPlayClock::CreateFromPicture(const platform::SurfacePtr& backBuffer,
                                     const platform::PicturePtr& sheet) {
    if (!backBuffer) throw std::runtime_error("the clock panel needs a back buffer");
    eightBit_ = backBuffer->Depth() == 8;
    sheet_ = SurfaceFromPicture(sheet, backBuffer->Depth());
    if (!sheet_) throw std::runtime_error("the clock panel sheet cannot become a surface");
    // The face is the 130 × 75 cell at (1, 1); the digit strips lie below it on the same sheet.
    sprite_.Create(backBuffer, sheet_, 1, 1, FaceWidth, FaceHeight, blitworks::spfTopLeft, 1,
                   blitworks::sfoRowColumnFull);
    SetSourceColourKey(sheet_, eightBit_ ? EightBitPanelKey : SheetMagenta);
}

void clsPlayClock::PaintClock() {
    if (!sheet_) return;
    // The key is set again on every paint because composing digits leaves the sheet keyed magenta.
    SetSourceColourKey(sheet_, eightBit_ ? SheetGreen : SheetMagenta);
    // The panel steps right until x reaches 15 and then stays there.
    if (sprite_.CurrentX() < RestX) sprite_.SetCurrentX(sprite_.CurrentX() + SlideStep);
    sprite_.SetCurrentY(PanelY);
    sprite_.PaintSprite(1);
}

void clsPlayClock::ResetPosition() {
    sprite_.SetCurrentX(ResetX);
}

void clsPlayClock::DigitKey() {
    // Digits are keyed magenta at every depth, so the panel's own key has to be set again before
    // the face is drawn.
    SetSourceColourKey(sheet_, SheetMagenta);
}

void clsPlayClock::SmallDigit(int digit, int16_t x, int16_t y) {
    DigitKey();
    ComposeCell(sheet_, DigitCellX(digit, SmallDigitW), SmallDigitY, SmallDigitW, SmallDigitH, x, y);
}

void clsPlayClock::LargeDigit(int digit, int16_t x, int16_t y) {
    DigitKey();
    ComposeCell(sheet_, DigitCellX(digit, LargeDigitW), LargeDigitY, LargeDigitW, LargeDigitH, x, y);
}

void clsPlayClock::SetClockTime(const std::string& text) {
    clockTime_ = text;
    // A blank is put before the text, and it is drawn at (14, 8) over the previous clock text.
    ComposeText(sheet_, " " + text, "Arial", 10, platform::Rgb(255, 255, 0), platform::Rgb(107, 8, 0),
                SheetMagenta, 14, 8);
}

void clsPlayClock::SetpcDown(int16_t value) {
    down_ = value;
    // Only the units digit is drawn, so a down of 10 would show 0.
    SmallDigit(UnitsDigit(value), 16, 38);
}

void clsPlayClock::SetToGo(int16_t value) {
    toGo_ = value;
    // A distance of 7 draws 0 at column 37 and 7 at column 50.
    SmallDigit(TensDigit(value), 37, 38);
    SmallDigit(UnitsDigit(value), 50, 38);
}

void clsPlayClock::SetPlayClockTime(int16_t value) {
    playClockTime_ = value;
    // A play clock of 25 draws the large 2 at column 71 and the 5 at column 95.
    LargeDigit(TensDigit(value), 71, 24);
    LargeDigit(UnitsDigit(value), 95, 24);
}

void clsPlayClock::ErasePlayClock() {
    // The window (71, 24; 47 x 29, with its border from 69, 22) covers the game clock's
    // bottom-right corner: that corner comes back as the clock's column 65 shows it, its right
    // border (112, 113) is carried down, and the rest, "PLAY" too, takes the plain shading of
    // column 122 beside the window.
    if (!sheet_) return;
    EraseWithColumn(sheet_, {69, 22, 112, 27}, 65);
    EraseWithColumn(sheet_, {112, 25, 114, 27}, 65);
    sheet_->FillRect({112, 24, 114, 25}, sheet_->GetPixel(112, 21));
    EraseWithColumn(sheet_, {114, 22, 122, 27}, 122);
    EraseWithColumn(sheet_, {66, 27, 122, 70}, 122);
}

} // namespace torq
