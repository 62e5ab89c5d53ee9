// Yard lines, end zones, the playing area, the facing rule and the quadrant number.
#include "FieldFixtures.h"

namespace torq::testing {
namespace {

TEST(FieldGeometry, YardLinesBothWays) {
    EXPECT_EQ(YardLineToPixel(0), 495);
    EXPECT_EQ(YardLineToPixel(110), 2610);
    EXPECT_EQ(YardLineToPixel(30), 1072); // 576.8 + 495
    struct Case {
        int pixel, yards, shown, endOfField;
    };
    // Yards past 55 are shown as 110 minus the yards, so 57 shows as 53 and 110 as 0. The end flag
    // is 1 for 52 and 0, and 0 for 55, 57 and 110. Pixel 1600 gives (1600 − 495) / 19.23 ≈ 57.5,
    // which is kept as 57.
    for (Case c : {Case{1500, 52, 52, 1}, Case{1600, 57, 53, 0}, Case{495, 0, 0, 1}, Case{2610, 110, 0, 0},
                   Case{1553, 55, 55, 0}}) {
        SCOPED_TRACE(c.pixel);
        const int yards = PixelToYardLine(c.pixel);
        EXPECT_EQ(yards, c.yards);
        int16_t ballOn = -1;
        int32_t end = -1;
        YardLineForDisplay(yards, &ballOn, &end);
        EXPECT_EQ(ballOn, c.shown);
        EXPECT_EQ(end, c.endOfField);
    }
}

TEST(FieldGeometry, EndZonesAndPlayingAreaEdges) {
    struct Zone {
        int y, zone;
    };
    // Both limits count: zone 1 runs from Y 166 to 494, zone 2 from 2640 to 2940, and every other
    // Y, including the field between them, is 0.
    for (Zone z : {Zone{165, 0}, Zone{166, 1}, Zone{494, 1}, Zone{495, 0}, Zone{2639, 0}, Zone{2640, 2},
                   Zone{2940, 2}, Zone{2941, 0}}) {
        EXPECT_EQ(EndZoneOf(z.y), z.zone) << z.y;
    }
    struct Spot {
        int x, y;
        bool outside;
    };
    // The inside runs from X 273 to 1451 and from Y 151 to 2959, with both ends included.
    for (Spot s : {Spot{272, 1000, true}, Spot{1452, 1000, true}, Spot{800, 150, true}, Spot{800, 2960, true},
                   Spot{273, 151, false}, Spot{1451, 2959, false}}) {
        EXPECT_EQ(IsOutsidePlayingArea(s.x, s.y), s.outside) << s.x << "," << s.y;
    }
}

TEST(FieldGeometry, EightWayFacingRule) {
    struct Case {
        int dx, dy, facing;
    };
    // dy is positive when the target is further up.
    for (Case c :
         {Case{10, 4, 3}, Case{10, 6, 2}, Case{0, 10, 1}, Case{0, -10, 5}, Case{-10, 4, 7}, Case{-10, 6, 8},
          Case{-10, -6, 6}, Case{10, -6, 4}, Case{3, 10, 1}, Case{-10, 0, 7}, Case{0, 0, 6}}) {
        // Facings go clockwise from 1 (up) to 8 (up-left). With dx 10, a rise of 4 stays level (3)
        // but a rise of 6 turns diagonal (2). (0, 0) gives back the third argument, 6.
        EXPECT_EQ(FacingToward(c.dx, c.dy, 6), c.facing) << c.dx << "," << c.dy;
    }
}

TEST(FieldGeometry, QuadrantIsAProductOfCells) {
    SetFieldSize(1725, 3102); // cells of 172 x 310
    EXPECT_EQ(QuadrantWidth, 172);
    EXPECT_EQ(QuadrantHeight, 310);
    // A cell is numbered (column + 1) × (row + 1), so (172, 310) is column 1, row 1, giving 2 × 2
    // = 4.
    EXPECT_EQ(QuadrantNumber(0, 0), 1);
    EXPECT_EQ(QuadrantNumber(172, 310), 4);
    EXPECT_EQ(QuadrantNumber(860, 1550), 36); // (5 + 1) * (5 + 1)
}

class PlayerGeometry : public FieldTest {};

// At speed 20, a point 20 off on either axis counts as reached and 21 off does not.
TEST_F(PlayerGeometry, ReachedPointIncludesTheEdges) {
    clsTorqPlayer& p = P(1, 1);
    Place(p, 500, 1000, 20);
    EXPECT_TRUE(p.ReachedPoint(520, 980));
    EXPECT_FALSE(p.ReachedPoint(521, 1000));
    EXPECT_FALSE(p.ReachedPoint(500, 1021));
}

TEST_F(PlayerGeometry, ReachedMotionPointUsesTheOffencePlay) {
    OffenseTeam = 1;
    DefenseTeam = 2;
    ScrimmageX = 860;
    ScrimmageY = 1500;
    OffensePlay = PlayRecord{};
    OffensePlay.Assignments(6).MotionX = -100;
    OffensePlay.Assignments(6).MotionY = 20;
    clsTorqPlayer& back = P(1, 6);
    Place(back, 770, 1510, 20);
    // The motion point is the scrimmage spot plus slot 6's offsets, (760, 1520). Being 10 off on
    // each axis counts; being 11 off in X does not.
    EXPECT_TRUE(back.ReachedMotionPoint());
    Place(back, 749, 1520, 20);
    EXPECT_FALSE(back.ReachedMotionPoint());
    // A defender's motion point is (0, 0).
    clsTorqPlayer& defender = P(2, 6);
    Place(defender, 770, 1510, 20);
    EXPECT_FALSE(defender.ReachedMotionPoint());
    Place(defender, 5, 10, 20);
    EXPECT_TRUE(defender.ReachedMotionPoint());
}

TEST_F(PlayerGeometry, FacingZeroBecomesOneAndLookAtTurns) {
    clsTorqPlayer& p = P(1, 2);
    p.SetPDirection(0);
    EXPECT_EQ(p.PDirection(), 1);
    Place(p, 500, 1000, 20);
    // (510, 996) is 10 right and 4 up, which the facing rule turns into 3.
    p.LookAtSpot(510, 996);
    EXPECT_EQ(p.PDirection(), 3);
    p.LookAtSpot(500, 1000); // the same spot: no change
    EXPECT_EQ(p.PDirection(), 3);
    clsTorqPlayer& q = P(2, 2);
    Place(q, 490, 1010, 20);
    p.LookAtPlayer(q);
    // q is 10 to the left and 10 below, so he turns to 6.
    EXPECT_EQ(p.PDirection(), 6);
}

} // namespace
} // namespace torq::testing
