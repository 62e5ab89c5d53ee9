/*
 * Exercises the score board and its clock manager: the pixel-to-yard-line conversion, where digits
 * and the end-of-field arrow land on the board's sheet, the slide-in animation, and how
 * clsClockManagement copies clocks and the game situation into both the board and the play-clock
 * panel. Most tests build the board from a synthetic sheet whose every cell has its own colour.
 * The shipped-art test builds the real field and artwork at 16 and 8 bits. Fixtures reset the
 * global GameInfo and rebuild teams and ball afterwards, because the tests write into that shared
 * state.
 */
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqGlobals.h"
#include "game/presentation/clsClockManagement.h"
#include "game/presentation/clsPlayClock.h"
#include "game/presentation/clsScoreBoard.h"
#include "platform/Colour.h"
#include "game/presentation/DigitSheetFixtures.h"
#include "support/HeadlessProgram.h"
#include <gtest/gtest.h>

using namespace torq;
using platform::Rgb;
using namespace torq::testing;

namespace {

constexpr uint32_t Green = Rgb(0, 132, 0);
constexpr uint32_t Face = SheetFace;
constexpr uint32_t ArrowEnd1 = Rgb(255, 255, 0);
constexpr uint32_t ArrowOther = Rgb(0, 255, 255);

// A board sheet laid out like the real one, each digit and arrow cell in a colour of its own.
platform::PicturePtr KnownBoardSheet() {
    platform::PicturePtr p = KnownDigitSheet(560, 141, Green, 559, 89, 95, 111);
    // The two arrow cells, both 13 x 17, get distinct colours so a read of the board tells which
    // arrow was copied; the test reads (211, 56) and (223, 72), the cell's two corners.
    FillRect(*p, 247, 117, 13, 17, ArrowEnd1);
    FillRect(*p, 268, 117, 13, 17, ArrowOther);
    return p;
}

struct BoardFixture : ::testing::Test {
    platform::SurfacePtr backBuffer = platform::Surface::Create(640, 480, 16);
    // Held by pointer so a test can destroy the board partway through and see it leave GameInfo.
    std::unique_ptr<clsScoreBoard> board = std::make_unique<clsScoreBoard>();
    void SetUp() override {
        // GameInfo is reset before CreateFromPicture; the end-of-field test expects
        // GameInfo().ScoreBoard() to be this board once setup ends.
        GameInfo() = clsGameInfo{};
        board->CreateFromPicture(backBuffer, KnownBoardSheet(), "15:00");
    }
    void TearDown() override {
        // The board goes first, while GameInfo still refers to it; then the globals the tests
        // changed are rebuilt for later tests.
        board.reset();
        GameInfo() = clsGameInfo{};
        CreateTeams();
        CreateBall();
    }
    uint32_t Raw(uint32_t colour) { return backBuffer->MatchColour(colour); }
    uint32_t SheetAt(int x, int y) { return board->Sheet()->GetPixel(x, y); }
};

} // namespace

TEST(BoardYardLine, RoundsFoldsAtMidfieldAndKeepsAtLeastOne) {
    struct Case {
        int16_t pixel, yards;
    } cases[] = {{1649, 50}, {1500, 52}, {1600, 53}, {1553, 55}, {495, 1}, {400, 1}, {514, 1}, {2610, 1}};
    for (const Case& c : cases) EXPECT_EQ(BoardYardLine(c.pixel), c.yards) << c.pixel;
}

TEST_F(BoardFixture, ScoresTimeOutsAndDigitsLandAtTheirPlaces) {
    board->SetScore(1, 7);
    board->SetScore(2, 23);
    board->SetTimeOuts(2, 1);
    board->SetPlayClockTime(17);
    board->SetBallOn(35);
    board->SetQuarter(4);
    // Small digits are 11 x 15: a score of 7 shows as 0 then 7, tens at column 479 and units at
    // 491, side 1 on row 39 and side 2 on row 65; (501, 79) is the last pixel of side 2's units
    // cell.
    EXPECT_EQ(SheetAt(479, 39), Raw(SmallDigitColour(0)));
    EXPECT_EQ(SheetAt(491, 39), Raw(SmallDigitColour(7)));
    EXPECT_EQ(SheetAt(479, 65), Raw(SmallDigitColour(2)));
    EXPECT_EQ(SheetAt(491 + 10, 65 + 14), Raw(SmallDigitColour(3)));
    EXPECT_EQ(SheetAt(524, 65), Raw(SmallDigitColour(1)));
    // Only side 2's time-outs were set, so side 1's cell still shows the face.
    EXPECT_EQ(SheetAt(524, 39), Raw(Face));
    EXPECT_EQ(SheetAt(26, 43), Raw(LargeDigitColour(1)));
    EXPECT_EQ(SheetAt(51, 43), Raw(LargeDigitColour(7)));
    EXPECT_EQ(SheetAt(184, 57), Raw(SmallDigitColour(3)));
    EXPECT_EQ(SheetAt(196, 57), Raw(SmallDigitColour(5)));
    EXPECT_EQ(SheetAt(251, 57), Raw(SmallDigitColour(4)));
    EXPECT_EQ(board->Score(2), 23);
    // Only sides 1 and 2 exist.
    EXPECT_THROW(board->SetScore(3, 1), std::out_of_range);
}

TEST_F(BoardFixture, EndOfFieldSetOnTheGameSituationReachesTheArrow) {
    EXPECT_EQ(GameInfo().ScoreBoard(), board.get());
    GameInfo().SetEndofField(1);
    EXPECT_EQ(board->EndofField(), 1);
    EXPECT_EQ(SheetAt(211, 56), Raw(ArrowEnd1));
    EXPECT_EQ(SheetAt(211 + 12, 56 + 16), Raw(ArrowEnd1));
    GameInfo().SetEndofField(0);
    EXPECT_EQ(SheetAt(211, 56), Raw(ArrowOther));
    // A board that goes away stops listening.
    board.reset();
    EXPECT_EQ(GameInfo().ScoreBoard(), nullptr);
    // GameInfo no longer holds the board, so this call must not reach the destroyed object.
    GameInfo().SetEndofField(1);
}

TEST_F(BoardFixture, SlidesUpFromBelowTheViewAndShowsOnceWhollyOnIt) {
    board->ResetPosition();
    EXPECT_FALSE(board->Visible());
    std::vector<int32_t> ys;
    std::vector<bool> drawn;
    for (int i = 0; i < 6; ++i) {
        board->PaintScoreBoard(false);
        ys.push_back(board->Sprite().CurrentY());
        // Row 391 is the first row the board covers once its 89-row face just fits on the 480-row
        // buffer.
        drawn.push_back(backBuffer->GetPixel(50, 479 - 89 + 1) == Raw(Face));
    }
    // The board moves up 25 per paint and stops at 360; at 410 its face would reach row 498, off
    // the buffer, so it is first drawn at 385, where its face ends at row 473.
    EXPECT_EQ(ys, (std::vector<int32_t>{460, 435, 410, 385, 360, 360}));
    EXPECT_EQ(drawn, (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_TRUE(board->Visible());
    EXPECT_EQ(board->Sprite().CurrentX(), 50);
    EXPECT_EQ(backBuffer->GetPixel(50, 360), Raw(Face));
    EXPECT_EQ(backBuffer->GetPixel(49, 360), Raw(Rgb(0, 0, 0)));

    // Painting with true sends the board back down by one 25-pixel step and hides it.
    board->PaintScoreBoard(true);
    EXPECT_EQ(board->Sprite().CurrentY(), 385);
    EXPECT_FALSE(board->Visible());
}

TEST_F(BoardFixture, ClockManagerPushesClocksAndTheSituationToBothBoards) {
    auto panelBuffer = platform::Surface::Create(640, 480, 16);
    clsPlayClock panel;
    auto panelSheet = std::make_shared<platform::Picture>();
    panelSheet->Width = 239, panelSheet->Height = 126, panelSheet->BitsPerPixel = 24;
    panelSheet->Pixels.assign(239u * 126u, Rgb(255, 0, 255));
    panel.CreateFromPicture(panelBuffer, panelSheet);

    clsClockManagement clocks;
    clocks.SetBoards(&panel, board.get());
    // Neither board shows the clock while the board is down and the play clock stopped.
    clocks.SetGameClock("14:59");
    EXPECT_EQ(clocks.GameClock(), "14:59");
    EXPECT_EQ(board->ClockTime(), "15:00");
    EXPECT_EQ(panel.ClockTime(), "");
    board->PaintScoreBoard(false);
    // After one paint and with the play clock running, a new game clock reaches both boards.
    GameInfo().PlayClockRunning = true;
    clocks.SetGameClock("14:58");
    EXPECT_EQ(board->ClockTime(), "14:58");
    EXPECT_EQ(panel.ClockTime(), "14:58");

    clocks.SetPlayClocks(19);
    EXPECT_EQ(clocks.PlayClocks(), 19);
    EXPECT_EQ(panel.PlayClockTime(), 19);
    EXPECT_EQ(board->PlayClockTime(), 19);

    GameInfo().Down = 2;
    GameInfo().YardsToGo = 4;
    GameInfo().Quarter = 3;
    // 495 + 19.227272 x 60 = 1648.6, truncated to 1648, which the conversion reads as yard 50.
    Ball().BallOnPixel = static_cast<int16_t>(495 + 19.227272 * 60);
    Teams(1).Score = 7;
    Teams(1).TimeOutsLeft = 0;
    Teams(2).Score = 23;
    Teams(2).TimeOutsLeft = 1;
    // UpdateBoards reads Down, YardsToGo, Quarter, the ball's pixel and both teams, stores the
    // yard line back into GameInfo().BallOn and sets the boards' fields from them.
    clocks.UpdateBoards();
    EXPECT_EQ(GameInfo().BallOn, 50);
    EXPECT_EQ(board->BallOn(), 50);
    EXPECT_EQ(panel.pcDown(), 2);
    EXPECT_EQ(panel.ToGo(), 4);
    EXPECT_EQ(board->pcDown(), 2);
    EXPECT_EQ(board->ToGo(), 4);
    EXPECT_EQ(board->Quarter(), 3);
    EXPECT_EQ(board->Score(1), 7);
    EXPECT_EQ(board->Score(2), 23);
    EXPECT_EQ(board->TimeOuts(1), 0);
    EXPECT_EQ(board->TimeOuts(2), 1);
    EXPECT_EQ(SheetAt(491, 39), Raw(SmallDigitColour(7)));
    EXPECT_EQ(SheetAt(479, 65), Raw(SmallDigitColour(2)));
}

// ---- The boards with the shipped art over the shipped field --------------------------------

#include "blitworks/PDScrollingSurface.h"
#include "game/core/ResourceLibrary.h"
#include "game/presentation/clsDialogs.h"
#include "game/presentation/clsFocus.h"
#include "game/presentation/clsGoalPosts.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include <filesystem>

namespace {

// Starts the headless backend on the program folder so the shipped bitmaps and graphic library can
// be loaded, and resets the shared game state around each test.
struct ShippedArtFixture : ::testing::Test {
    void SetUp() override {
        torq::testing::StartHeadlessOnProgramFolder();
        GameInfo() = clsGameInfo{};
    }
    void TearDown() override {
        GameInfo() = clsGameInfo{};
        CreateTeams();
        CreateBall();
        torq::testing::StopHeadlessOnProgramFolder();
    }
};

} // namespace

TEST_F(ShippedArtFixture, BoardsPostsAndMarkersOverTheFieldMakeAFrame) {
    // Both colour depths go through the same frame, so the 8-bit conversion of the shipped art is
    // covered too.
    for (int depth : {16, 8}) {
        blitworks::PDScrollingSurface view;
        view.CreateScrollingSurfaceFromOvoPicture(640, 480, static_cast<int16_t>(depth),
                                                  platform::LoadBmp(platform::ResolvePath("NormalField.bmp")),
                                                  5, blitworks::wmNormal);
        auto misc = SurfaceFromPicture(OvoGraphics().GetGraphic("SPRITE_MISC"), depth);
        clsGoalPosts posts;
        posts.Create(misc, view);
        clsFocus marker1, marker2;
        marker1.Create(1, misc, view);
        marker2.Create(2, misc, view);
        clsPlayClock panel;
        panel.Create(view.BackBuffer);
        auto board = std::make_unique<clsScoreBoard>();
        board->Create(view.BackBuffer, "12:34");
        clsClockManagement clocks;
        clocks.SetBoards(&panel, board.get());

        GameInfo().PlayClockRunning = true;
        GameInfo().Down = 2, GameInfo().YardsToGo = 7, GameInfo().Quarter = 2;
        Ball().BallOnPixel = 700;
        Teams(1).SmallName = "Toronto  ", Teams(1).Score = 17, Teams(1).TimeOutsLeft = 1;
        Teams(2).SmallName = " Calgary", Teams(2).Score = 9, Teams(2).TimeOutsLeft = 0;
        GameInfo().SetEndofField(1);
        clocks.UpdateBoards();
        clocks.SetPlayClocks(20);

        panel.ResetPosition();
        board->ResetPosition();
        // Each frame positions the view, then paints posts, markers, panel and board in that
        // order, so the boards end up on top; fourteen paints exceed the five the board and the
        // thirteen the panel need to come to rest.
        for (int frame = 0; frame < 14; ++frame) {
            view.SetPosition(862, 640);
            posts.PaintPosts();
            marker1.SetX = 800, marker1.setY = 760;
            marker2.SetX = 930, marker2.setY = 700;
            marker1.Paintfocus();
            marker2.Paintfocus();
            panel.PaintClock();
            board->PaintScoreBoard(false);
            // The clock is set after the paint, so the last frame, 13, leaves 12:21 for the check
            // below.
            clocks.SetGameClock(GameClockText(12, 34 - frame));
        }
        EXPECT_EQ(board->ClockTime(), "12:21");
        const auto& bb = *view.BackBuffer;
        // The board rests at (50, 360) and the panel at (15, 20): their faces are not the field.
        auto fieldAt = [&](int x, int y) {
            return view.ScrollingSurface->GetPixel(view.CurX() + x, view.CurY() + y);
        };
        int boardPixels = 0, panelPixels = 0;
        for (int y = 0; y < 89; ++y)
            for (int x = 0; x < 559; ++x)
                boardPixels += bb.GetPixel(50 + x, 360 + y) != fieldAt(50 + x, 360 + y);
        for (int y = 0; y < 74; ++y)
            for (int x = 0; x < 129; ++x)
                panelPixels += bb.GetPixel(15 + x, 20 + y) != fieldAt(15 + x, 20 + y);
        // More than nine tenths of the board's 559 x 89 area and three quarters of the panel's 129
        // x 74 area must differ from the field beneath.
        EXPECT_GT(boardPixels, 559 * 89 * 9 / 10) << depth;
        EXPECT_GT(panelPixels, 129 * 74 * 3 / 4) << depth;
        const auto png =
            std::filesystem::temp_directory_path() / ("torq-boards-frame-" + std::to_string(depth) + ".png");
        // The frame is written to the temp folder as a PNG for inspection; only the save's success
        // is checked.
        EXPECT_TRUE(bb.SavePng(png.string()));
    }
}

// Before Create the setters still keep their values and painting draws nothing; the board stays
// hidden.
TEST(BoardsBeforeCreate, KeepValuesAndDrawNothing) {
    clsScoreBoard board;
    clsPlayClock panel;
    board.SetScore(1, 14);
    board.SetPlayClockTime(20);
    board.SetClockTime("10:00");
    board.SetEndofField(1);
    board.PaintScoreBoard(false);
    panel.SetToGo(10);
    panel.SetClockTime("10:00");
    panel.PaintClock();
    EXPECT_EQ(board.Score(1), 14);
    EXPECT_EQ(board.PlayClockTime(), 20);
    EXPECT_EQ(panel.ToGo(), 10);
    EXPECT_FALSE(board.Visible());
}
