#include "blitworks/PDSprite.h"
#include "platform/Colour.h"
#include <gtest/gtest.h>
#include <stdexcept>

using namespace blitworks;
using platform::Rect;
using platform::Surface;
using platform::SurfacePtr;

namespace {

SurfacePtr Blank(int w, int h, int depth = 16) {
    auto s = Surface::Create(w, h, depth);
    s->Fill(0);
    return s;
}

void ExpectRect(const RectPtr& r, int left, int top, int right, int bottom) {
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Left, left);
    EXPECT_EQ(r->Top, top);
    EXPECT_EQ(r->Right, right);
    EXPECT_EQ(r->Bottom, bottom);
}

} // namespace

TEST(PDSprite, SpinSheetOf17CellsCutsRowFirst) {
    PDSprite s;
    s.Create(Blank(640, 480), Blank(1700, 100), 1, 1, 100, 100, spfTopLeft, 17, sfoRowColumnFull);
    EXPECT_EQ(s.TotalFrames(), 17);
    ExpectRect(s.Frame(1), 1, 1, 100, 100);
    ExpectRect(s.Frame(17), 1601, 1, 1700, 100);

    s.Create(Blank(640, 480), Blank(1700, 100), 1, 1, 100, 100, spfTopLeft, 20, sfoRowColumnFull);
    EXPECT_EQ(s.TotalFrames(), 17); // asking for more than fit gives what was cut
    EXPECT_EQ(s.Frame(18), nullptr);
}

TEST(PDSprite, FrameOrdersWrapByTheirOwnTests) {
    // A 30 x 30 sheet of 10 x 10 cells: the row-first full order lets the last cell of a row end on
    // the sheet's edge (its separator column lies outside), the others wrap one cell earlier.
    struct Case {
        int32_t order, offX, offY, expectTotal;
        Rect third;
    } cases[] = {
        {sfoRowColumnFull, 1, 1, 9, {21, 1, 30, 10}},
        {42, 1, 1, 9, {21, 1, 30, 10}}, // unknown orders cut as row-first full
        {sfoRowColumnStartX, 1, 1, 6, {1, 11, 10, 20}},
        {sfoColumnRowFull, 1, 1, 6, {11, 1, 20, 10}},
        {sfoColumnRowStartY, 1, 5, 6, {11, 5, 20, 14}},
        {sfoRowColumnStartX, 3, 1, 6, {3, 11, 12, 20}}, // wraps back to the start column
    };
    for (const auto& c : cases) {
        PDSprite s;
        s.Create(Blank(100, 100), Blank(30, 30), c.offX, c.offY, 10, 10, spfTopLeft, 100, c.order);
        SCOPED_TRACE(c.order);
        EXPECT_EQ(s.TotalFrames(), c.expectTotal);
        EXPECT_EQ(s.FrameOrder(), c.order);
        ExpectRect(s.Frame(3), c.third.Left, c.third.Top, c.third.Right, c.third.Bottom);
    }
    PDSprite manual;
    manual.Create(Blank(100, 100), Blank(30, 30), 1, 1, 10, 10, spfTopLeft, 100, sfoManual);
    EXPECT_EQ(manual.TotalFrames(), 0);
}

TEST(PDSprite, RowFirstFullOrderCanCutARowBelowTheSheet) {
    // The row wrap only asks whether y + Height passes the sheet, so on a 30 x 25 sheet a third row
    // starting at 21 is still cut though it ends below the sheet.
    PDSprite s;
    s.Create(Blank(100, 100), Blank(30, 25), 1, 1, 10, 10, spfTopLeft, 9, sfoRowColumnFull);
    EXPECT_EQ(s.TotalFrames(), 9);
    ExpectRect(s.Frame(7), 1, 21, 10, 30);
}

TEST(PDSprite, CreateKeepsOldValuesWhenCellsDoNotFit) {
    PDSprite s;
    auto out = Blank(100, 100);
    s.Create(out, Blank(50, 50), 0, -4, 10, 12, spfTopLeft, 1, sfoRowColumnFull);
    EXPECT_EQ(s.OffsetStartX(), 1);
    EXPECT_EQ(s.OffsetStartY(), 1);
    EXPECT_EQ(s.LimitX(), 90);
    EXPECT_EQ(s.LimitY(), 88);
    s.Create(out, Blank(50, 50), 60, 3, 50, 60, spfTopLeft, 1, sfoRowColumnFull);
    EXPECT_EQ(s.OffsetStartX(), 1); // 60 is past the sheet
    EXPECT_EQ(s.OffsetStartY(), 3); // taken
    EXPECT_EQ(s.Width(), 50);       // 1 + 50 - 1 fits
    EXPECT_EQ(s.Height(), 12);      // 3 + 60 - 1 does not
}

TEST(PDSprite, AnchorsHalveWithHalvesToEven) {
    // A 31 x 21 cell: half width 15.5 -> 16, half height 10.5 -> 10.
    struct Case {
        int32_t from, ax, ay;
    } cases[] = {{spfTopLeft, 0, 0},
                 {spfTopCenter, 16, 0},
                 {spfTopRight, 30, 0},
                 {spfMiddleLeft, 0, 10},
                 {spfMiddleCenter, 16, 10},
                 {spfMiddleRight, 30, 10},
                 {spfBottomLeft, 0, 20},
                 {spfBottomCenter, 16, 20},
                 {spfBottomRight, 30, 20},
                 {0, 16, 10},
                 {77, 16, 10}};
    for (const auto& c : cases) {
        PDSprite s;
        s.Create(Blank(400, 400), Blank(100, 100), 1, 1, 31, 21, c.from, 1, sfoRowColumnFull);
        s.SetSpriteNumber(1);
        s.SetPosition(200, 200);
        EXPECT_EQ(s.ActualX(), 200 - c.ax) << c.from;
        EXPECT_EQ(s.ActualY(), 200 - c.ay) << c.from;
        EXPECT_EQ(s.PositionFrom(), c.from);
        EXPECT_EQ(s.CurrentX(), 200);
    }
}

TEST(PDSprite, SpriteNumberWritesAreClamped) {
    PDSprite s;
    s.Create(Blank(100, 100), Blank(30, 30), 1, 1, 10, 10, spfTopLeft, 5, sfoRowColumnFull);
    for (auto [in, out] : {std::pair{3, 3}, {5, 5}, {6, 5}, {99, 5}, {0, 1}, {-4, 1}}) {
        s.SetSpriteNumber(in);
        EXPECT_EQ(s.SpriteNumber(), out) << in;
    }
    PDSprite empty;
    empty.Create(Blank(100, 100), Blank(30, 30), 1, 1, 10, 10, spfTopLeft, 0, sfoManual);
    empty.SetSpriteNumber(-1);
    EXPECT_EQ(empty.SpriteNumber(), 0);
}

TEST(PDSprite, ClipsLeftAndTopAndDropsPastRightAndBottom) {
    // 10 x 10 cells on a 100 x 80 output: LimitX 90, LimitY 70. Frame 2 is columns 11..20.
    PDSprite s;
    s.Create(Blank(100, 80), Blank(30, 30), 1, 1, 10, 10, spfTopLeft, 3, sfoRowColumnFull);
    s.SetSpriteNumber(2);
    struct Case {
        int16_t x, y;
        Rect r;
        int32_t ax, ay;
    } cases[] = {
        {5, 5, {11, 1, 20, 10}, 5, 5},     // inside: whole
        {-3, 5, {14, 1, 20, 10}, 0, 5},    // left edge: from column Left + 3 at column 0
        {5, -4, {11, 5, 20, 10}, 5, 0},    // top edge
        {-10, 5, {21, 1, 20, 10}, 0, 5},   // just not gone yet: an empty rectangle
        {-11, 5, {11, 0, 20, 10}, -11, 5}, // gone on the left: Top 0
        {90, 70, {11, 1, 20, 10}, 90, 70}, // at the limits: whole
        {91, 5, {11, 1, 10, 10}, 91, 5},   // one past LimitX: Right < Left, nothing drawn
        {99, 5, {11, 1, 2, 10}, 99, 5},    // LimitX + Width - 1
        {100, 5, {11, 0, 20, 10}, 100, 5}, // past that: Top 0
        {5, 71, {11, 1, 20, 0}, 5, 71},    // one past LimitY
        {5, 80, {11, 0, 20, 10}, 5, 80},   // gone below
        {5, -11, {11, 0, 20, 10}, 5, -11}, // gone above
    };
    for (const auto& c : cases) {
        s.SetPosition(c.x, c.y);
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ExpectRect(s.RectFrom(), c.r.Left, c.r.Top, c.r.Right, c.r.Bottom);
        EXPECT_EQ(s.ActualX(), c.ax);
        EXPECT_EQ(s.ActualY(), c.ay);
    }
}

TEST(PDSprite, IncrementLoopsAndExactFrameSets) {
    PDSprite s;
    s.Create(Blank(100, 100), Blank(30, 30), 1, 1, 10, 10, spfTopLeft, 3, sfoRowColumnFull);
    s.SetSpriteNumber(3);
    s.PaintSpriteXY(5, 5, 1);
    EXPECT_EQ(s.SpriteNumber(), 1);
    s.PaintSpriteXY(5, 5, -1);
    EXPECT_EQ(s.SpriteNumber(), 3);
    s.PaintSpriteXY(5, 5, 2, 1);
    EXPECT_EQ(s.SpriteNumber(), 2);
    s.PaintSpriteXY(5, 5, 0, 1); // exact frame 0 wraps to the last frame
    EXPECT_EQ(s.SpriteNumber(), 3);
    ExpectRect(s.RectFrom(), 21, 1, 30, 10);
    s.PaintSpriteXY(5, 5, 0);
    EXPECT_EQ(s.SpriteNumber(), 3);
}

TEST(PDSprite, AddKeepsTheCallersRectangle) {
    PDSprite s;
    s.Create(Blank(100, 100), Blank(30, 30), 1, 1, 10, 10, spfTopLeft, 0, sfoManual);
    auto r = std::make_shared<Rect>(Rect{1, 1, 11, 11});
    s.Add(r, 7, true);
    EXPECT_EQ(s.TotalFrames(), 1);
    EXPECT_EQ(s.Frame(1), r);
    r->Left = 5; // the sprite sees the change
    s.SetSpriteNumber(1);
    s.SetPosition(0, 0);
    EXPECT_EQ(s.RectFrom()->Left, 5);
    EXPECT_NE(s.RectFrom(), r); // RectFrom is the sprite's own
}

TEST(PDSprite, NoFramesIsAnErrorToTheCaller) {
    PDSprite s;
    s.Create(Blank(100, 100), Blank(30, 30), 1, 1, 10, 10, spfTopLeft, 0, sfoManual);
    EXPECT_THROW(s.PaintSpriteXY(5, 5, 1), std::out_of_range);
    EXPECT_THROW(s.PaintSprite(0), std::out_of_range);
}

TEST(PDSprite, OverhangingFrameIsRefusedWholeByTheCopy) {
    // With limits set to 640 x 480 on a 640 x 480 output a 30-pixel cell at 620 passes LimitX
    // by less than its width, so it is not clipped but handed whole to the copy, which refuses it.
    auto out = Blank(640, 480);
    auto sheet = Blank(40, 40);
    sheet->Fill(7);
    PDSprite s;
    s.Create(out, sheet, 1, 1, 30, 30, spfTopLeft, 1, sfoRowColumnFull);
    s.SetWidthHeight(640, 480);
    EXPECT_EQ(s.Width(), 30);
    s.PaintSpriteXY(620, 10, 0, 1);
    ExpectRect(s.RectFrom(), 1, 1, 30, 30);
    for (int x = 600; x < 640; ++x) ASSERT_EQ(out->GetPixel(x, 20), 0u);
    // PaintSprite passes the refused copy on.
    EXPECT_THROW(s.PaintSprite(0), std::runtime_error);
}

// Paints a known sheet onto a known surface at both depths: each cell holds its own colour with
// a hole in the key colour, and column 0, row 0 and every cell's last column and row hold the key.
TEST(PDSprite, PaintsKnownSheetWithColourKeyAtBothDepths) {
    for (int depth : {8, 16}) {
        SCOPED_TRACE(depth);
        auto sheet = Surface::Create(1 + 3 * 6, 1 + 6, depth);
        const uint32_t key = sheet->MatchColour(platform::Rgb(0, 132, 0));
        const uint32_t colours[3] = {sheet->MatchColour(platform::Rgb(255, 0, 0)),
                                     sheet->MatchColour(platform::Rgb(0, 0, 255)),
                                     sheet->MatchColour(platform::Rgb(255, 255, 255))};
        sheet->Fill(key);
        for (int cell = 0; cell < 3; ++cell)
            sheet->FillRect(Rect{1 + cell * 6, 1, 1 + cell * 6 + 5, 6}, colours[cell]);
        sheet->SetPixel(1 + 6 + 2, 3, key); // a hole in cell 2
        sheet->SetColourKey(key);
        for (int cell = 0; cell < 3; ++cell) ASSERT_NE(colours[cell], key);

        auto out = Surface::Create(40, 30, depth);
        const uint32_t back = out->MatchColour(platform::Rgb(0, 0, 0));
        out->Fill(back);
        PDSprite s;
        s.Create(out, sheet, 1, 1, 6, 6, spfMiddleCenter, 3, sfoRowColumnFull);
        ASSERT_EQ(s.TotalFrames(), 3);
        s.PaintSpriteXY(13, 13, 2, 1); // cell 2, anchor (3, 3): top-left at (10, 10), 5 x 5 drawn
        for (int y = 8; y < 18; ++y)
            for (int x = 8; x < 18; ++x) {
                bool inside = x >= 10 && x < 15 && y >= 10 && y < 15;
                bool hole = x == 10 + 2 - 1 + 1 && y == 10 + 2; // sheet (9, 3) lands at (12, 12)
                uint32_t want = inside && !hole ? colours[1] : back;
                ASSERT_EQ(out->GetPixel(x, y), want) << x << "," << y;
            }
        s.PaintSpriteXY(1, 20, 1); // frame 3 at (-2, 17): clipped, sheet columns 15..17 at 0..2
        EXPECT_EQ(out->GetPixel(0, 17), colours[2]);
        EXPECT_EQ(out->GetPixel(2, 21), colours[2]);
        EXPECT_EQ(out->GetPixel(3, 21), back);
        EXPECT_EQ(out->GetPixel(0, 22), back);
        EXPECT_EQ(out->GetPixel(0, 16), back);
    }
}
