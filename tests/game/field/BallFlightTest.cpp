// The ball's flight: steps, landing at once, the arc, the spin and its tests.
#include "FieldFixtures.h"

namespace torq::testing {
namespace {

// Throw places the ball and sets Speed before calling SendBallTo, because the steps are worked out
// from Speed. The tests show that SendBallTo already takes the first step, so every expectation
// after a Throw includes one step.
class BallFlight : public FieldTest {
protected:
    clsBall& Throw(int fromX, int fromY, float toX, float toY, int speed, int motion = 2) {
        clsBall& b = Ball();
        b.CurrentX = fromX;
        b.CurrentY = fromY;
        b.Speed = static_cast<int16_t>(speed);
        b.SendBallTo(toX, toY, static_cast<int16_t>(motion));
        return b;
    }
};

TEST_F(BallFlight, TheWorkedPass) {
    // A straight pass up the field from 1500 to 1120 covers 380 pixels, moving 56 a step.
    clsBall& b = Throw(860, 1500, 860, 1120, 56);
    EXPECT_EQ(b.FlightDistance(), 380);
    EXPECT_EQ(b.FlightApex(), 13);
    EXPECT_EQ(b.StepX(), 0);
    EXPECT_EQ(b.StepY(), -56);
    // 1500 - 56: the send has already moved the ball one step.
    EXPECT_EQ(b.CurrentY, 1444);
    EXPECT_EQ(b.BallHeight(), 9);
    EXPECT_EQ(b.BallImageX, 854); // round(860 - 0.9 - 5)
    // This is 1444 less the height of 9.
    EXPECT_EQ(b.BallImageY, 1435);
    EXPECT_EQ(b.Direction, 1);
    // Nothing is counted as travelled yet, even though the ball has moved one step.
    EXPECT_EQ(b.FlightTravelled(), 0);
    EXPECT_TRUE(b.IsFlying());
    EXPECT_EQ(b.TargetX, 860);
    EXPECT_EQ(b.TargetY, 1120);
}

TEST_F(BallFlight, StraightStepsAreExactlyTheSpeed) {
    // This is 400 pixels to the right at speed 40. The send reaches 540, and the MoveBall below
    // reaches 580.
    clsBall& b = Throw(500, 1000, 900, 1000, 40);
    EXPECT_EQ(b.StepX(), 40);
    EXPECT_EQ(b.StepY(), 0);
    b.MoveBall(0);
    EXPECT_EQ(b.CurrentX, 580);
    EXPECT_EQ(b.Direction, 3);
}

TEST_F(BallFlight, DiagonalStepsAreAboutTheSpeedAlongTheLine) {
    clsBall& b = Throw(500, 1000, 800, 600, 50); // 300 x 400: 500 long, 10 steps
    // 300 / 10 and 400 / 10 give the step on each axis, and Direction 2 is up and right.
    EXPECT_EQ(b.StepX(), 30);
    EXPECT_EQ(b.StepY(), -40);
    EXPECT_EQ(b.Direction, 2);
}

TEST_F(BallFlight, ZeroAndShortFlightsLandAtOnce) {
    clsBall& b = Ball();
    // The facing is set first so the zero flight below can be seen to leave it alone.
    b.Direction = 6;
    Throw(700, 900, 700, 900, 25);
    EXPECT_EQ(b.CurrentX, 700);
    EXPECT_EQ(b.CurrentY, 900);
    EXPECT_EQ(b.Direction, 6) << "a zero flight keeps the old facing";
    EXPECT_EQ(b.BallHeight(), 0);
    // A ball that has already landed still reports its arrival once, on the next MoveBall.
    b.MoveBall(0);
    EXPECT_EQ(window.ballArrivals, 1);
    EXPECT_FALSE(b.IsFlying());

    Throw(700, 900, 720.4f, 905.6f, 25); // shorter than one step
    // The target is rounded: 720.4 becomes 720 and 905.6 becomes 906.
    EXPECT_EQ(b.CurrentX, 720);
    EXPECT_EQ(b.CurrentY, 906);
    EXPECT_TRUE(b.ReachedPoint());
}

TEST_F(BallFlight, OneStepMoreThanTheSpeedIsThenWithinReach) {
    // The target is 26 away at speed 25. One step to 875 leaves 1 pixel, which ReachedPoint
    // accepts.
    clsBall& b = Throw(700, 900, 700, 874, 25);
    EXPECT_EQ(b.CurrentY, 875);
    EXPECT_TRUE(b.ReachedPoint());
}

TEST_F(BallFlight, AFlightEndsAfterItsDistanceAndReportsOnce) {
    clsBall& b = Throw(860, 1500, 860, 1120, 56);
    int steps = 0;
    // The cap of 50 stops the loop if the flight never ends.
    while (b.IsFlying() && steps < 50) {
        b.MoveBall(0);
        ++steps;
    }
    EXPECT_EQ(steps, 7); // travelled counted again from 0: 6 more steps, then the end
    EXPECT_EQ(window.ballArrivals, 1);
    // 1444 less six steps of 56 is 1108. The seventh call ends the flight without moving the ball.
    EXPECT_EQ(b.CurrentY, 1500 - 7 * 56);
}

TEST_F(BallFlight, ApexOfALongKick) {
    clsBall& b = Throw(860, 2000, 860, 1000, 50, 1);
    EXPECT_EQ(b.FlightApex(), 25);
    int highest = 0, travelledAtHighest = 0;
    int steps = 0;
    while (b.IsFlying() && steps < 100) {
        b.MoveBall(0);
        // Heights count only while the ball is still flying, so the landing frame is left out.
        if (b.IsFlying() && b.BallHeight() > highest) {
            highest = b.BallHeight();
            travelledAtHighest = b.FlightTravelled();
        }
        ++steps;
    }
    EXPECT_EQ(highest, 30);
    // The peak comes at 500, half of the 1000-pixel kick.
    EXPECT_EQ(travelledAtHighest, 500);
}

TEST_F(BallFlight, SpinWrapsToItsLowThreeBits) {
    clsBall& b = Ball();
    // The speed of 10 leaves 2 pixels over and moves the frame past 8. The expected 1 is that
    // frame kept to its low three bits.
    b.FrameNumber = 8;
    b.FramePixels = 0;
    b.Speed = 10;
    b.CurrentX = 500;
    b.CurrentY = 1000;
    b.SendBallTo(500, 1000, 2); // lands at once but still spins by the speed
    EXPECT_EQ(b.FrameNumber, 1);
    EXPECT_EQ(b.FramePixels, 2);
}

TEST_F(BallFlight, OutOfBoundsAtTheSideline) {
    clsBall& b = Ball();
    b.CurrentY = 1000;
    // The sideline falls between 1451, which is in, and 1452, which is out.
    b.CurrentX = 1452;
    EXPECT_TRUE(b.OutOfBounds());
    b.CurrentX = 1451;
    EXPECT_FALSE(b.OutOfBounds());
}

TEST_F(BallFlight, DrawListRowsOfShadowAndBall) {
    FixedView view;
    view.x = 600;
    view.y = 1200;
    RegisterFieldViews(&view, nullptr);
    clsBall& b = Throw(860, 1500, 860, 1120, 56);
    EXPECT_EQ(view.list.At(0).Item, 0);
    // The key is the row times 100000 plus the column, both measured from the view origin (600,
    // 1200): the ball's ground spot (860, 1444) and its raised image (854, 1435).
    EXPECT_EQ(view.list.At(0).Key, (1444 - 1200) * 100000 + 260);
    EXPECT_EQ(view.list.At(-1).Key, (1435 - 1200) * 100000 + 254);
    EXPECT_FALSE(b.TestPosition(599, 1300, 0)) << "left of the view's origin";
}

} // namespace
} // namespace torq::testing
