#include "blitworks/PDScrollingSurface.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqPlayer.h"
#include "game/presentation/clsFocusObject.h"
#include "platform/Colour.h"
#include <gtest/gtest.h>

using namespace torq;

namespace {

platform::PicturePtr PlainField(int width, int height) {
    auto p = std::make_shared<platform::Picture>();
    p->Width = width, p->Height = height, p->BitsPerPixel = 24;
    p->Pixels.assign(static_cast<size_t>(width) * height, platform::Rgb(0, 100, 0));
    return p;
}

struct CameraFixture : ::testing::Test {
    blitworks::PDScrollingSurface view;
    clsTorqPlayer player;
    clsFocusObject camera;
    void SetUp() override {
        view.CreateScrollingSurfaceFromOvoPicture(640, 480, 16, PlainField(1725, 3000), 5,
                                                  blitworks::wmNormal);
        camera.ScrollingSurface = &view;
        camera.SetFocus(player);
    }
    void Place(int x, int y, int direction, int speed) {
        player.SetPCurrentX(x);
        player.SetPCurrentY(y);
        player.SetPDirection(direction);
        player.PSpeed = static_cast<int16_t>(speed);
    }
};

} // namespace

TEST_F(CameraFixture, WithoutLookAheadTheViewJumpsOntoTheObject) {
    Place(900, 1500, 3, 5);
    camera.UseScroll = false;
    camera.SetPosition();
    EXPECT_TRUE(camera.OnObject);
    EXPECT_EQ(view.CurX(), 900 - 320);
    EXPECT_EQ(view.CurY(), 1500 - 240);
    // The camera point goes with the view, so the look-ahead goes on from here.
    EXPECT_EQ(camera.CameraX(), 900);
    EXPECT_EQ(camera.CameraY(), 1500);
    camera.UseScroll = true;
    Place(910, 1500, 3, 5);
    camera.SetPosition();
    EXPECT_EQ(camera.CameraX(), 910); // 900 + 10, towards the target 160 ahead
}

// The first update, and the first after a kick-off clears OnObject, puts the view on the object
// even when he stands still: the look-ahead alone would never bring the view from the corner.
TEST_F(CameraFixture, AViewNotYetOnTheObjectIsPutOnIt) {
    camera.UseScroll = true;
    Place(900, 2000, 1, 0);
    camera.SetPosition();
    EXPECT_TRUE(camera.OnObject);
    EXPECT_EQ(camera.CameraX(), 900);
    EXPECT_EQ(camera.CameraY(), 2000);
    EXPECT_EQ(view.CurY(), 2000 - 240);
    camera.SetPosition(); // standing: the look-ahead target is out of reach
    EXPECT_EQ(camera.CameraY(), 2000);
    Place(700, 600, 1, 0);
    camera.OnObject = false;
    camera.SetPosition();
    EXPECT_EQ(camera.CameraX(), 700);
    EXPECT_EQ(camera.CameraY(), 600);
}

TEST_F(CameraFixture, LookAheadMovesTowardsTheTargetNoFasterThanTheObject) {
    camera.UseScroll = true;
    Place(500, 1000, 3, 100); // moving right: the target is 160 pixels ahead
    camera.SetPosition();     // first the view is put on the object
    EXPECT_EQ(camera.CameraX(), 500);
    camera.SetPosition();
    EXPECT_EQ(camera.CameraX(), 660);
    EXPECT_EQ(camera.CameraY(), 1000);

    // Speed 5 lets the camera move 10 pixels: with the target 20 ahead it moves 10.
    Place(520, 1000, 3, 5);
    camera.SetPosition();
    EXPECT_EQ(camera.TargetX(), 680);
    EXPECT_EQ(camera.CameraX(), 670);
    EXPECT_EQ(view.CurX(), 670 - 320);
    // Within reach it lands on the target exactly.
    camera.SetPosition();
    EXPECT_EQ(camera.CameraX(), 680);
}

TEST_F(CameraFixture, LookAheadOffsetsByDirection) {
    struct Case {
        int direction, dx, dy;
    } cases[] = {{1, 0, -120},   {2, 160, -120}, {3, 160, 0},     {4, 160, 120},  {5, 0, 120},
                 {6, -160, 120}, {7, -160, 0},   {8, -160, -120}, {9, -320, -240}};
    camera.UseScroll = true;
    camera.OnObject = true;
    for (const Case& c : cases) {
        Place(800, 1500, c.direction, 0);
        camera.SetPosition();
        EXPECT_EQ(camera.TargetX(), 800 + c.dx) << c.direction;
        EXPECT_EQ(camera.TargetY(), 1500 + c.dy) << c.direction;
    }
}

TEST_F(CameraFixture, TheBallIsFollowedAtTwoAndAHalfTimesItsSpeed) {
    clsBall ball;
    camera.SetFocus(ball);
    camera.UseScroll = true;
    camera.OnObject = true; // the camera point is in the corner, as though left there
    ball.CurrentX = 700, ball.CurrentY = 1200, ball.Direction = 0;
    for (auto [speed, cameraSpeed] : {std::pair{5, 12}, {3, 8}, {4, 10}}) {
        ball.Speed = static_cast<int16_t>(speed);
        camera.SetPosition();
        EXPECT_EQ(camera.Speed(), cameraSpeed) << speed;
    }
    // Direction 0 aims 320 left and 240 above the ball.
    EXPECT_EQ(camera.TargetX(), 380);
    EXPECT_EQ(camera.TargetY(), 960);
    EXPECT_EQ(camera.CameraX(), 30); // 12 + 8 + 10 from the corner
}
