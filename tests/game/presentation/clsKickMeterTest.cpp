// The kick meter's needles and the kick they give, the target arrow's place and the receiver
// window's label.
#include "game/presentation/clsKickMeter.h"
#include "game/presentation/clsReceiverWindow.h"
#include "game/presentation/clsTargetArrow.h"
#include "platform/Backend.h"
#include "platform/Surface.h"

#include <gtest/gtest.h>
#include <vector>

namespace torq {
namespace {

TEST(KickMeter, NeedlesSwingBetweenTheirStops) {
    clsKickMeter meter;
    std::vector<int> power, accuracy;
    for (int i = 0; i < 44; ++i) {
        meter.StepPower();
        meter.StepAccuracy();
        power.push_back(meter.Power);
        accuracy.push_back(meter.Accuracy);
    }
    // 6, 12 ... 120, 125 at the top, back down by 6 to 11, then 10 and up again.
    EXPECT_EQ(power[0], 6);
    EXPECT_EQ(power[19], 120);
    EXPECT_EQ(power[20], 125);
    EXPECT_EQ(power[21], 119);
    EXPECT_EQ(power[39], 11);
    EXPECT_EQ(power[40], 10);
    EXPECT_EQ(power[41], 16);
    // 6 ... 120, 126 at the far end, back by 6 to 6, and up again.
    EXPECT_EQ(accuracy[20], 126);
    EXPECT_EQ(accuracy[21], 120);
    EXPECT_EQ(accuracy[40], 6);
    EXPECT_EQ(accuracy[41], 12);
}

TEST(KickMeter, NeedlePositionsGiveTheKick) {
    struct Case {
        int16_t power;
        int16_t distance;
    };
    for (const Case c : {Case{6, 1290}, Case{10, 1250}, Case{125, 100}, Case{65, 700}})
        EXPECT_EQ(clsKickMeter::DistanceOf(c.power), c.distance) << c.power;
    struct Aim {
        int16_t accuracy;
        int16_t targetX;
    };
    for (const Aim a : {Aim{6, 806}, Aim{54, 374}, Aim{55, 860}, Aim{126, 860}})
        EXPECT_EQ(clsKickMeter::TargetXOf(a.accuracy), a.targetX) << a.accuracy;
}

// A sheet with a white meter background, a red power needle and a blue accuracy needle in the
// cells the meter cuts, so a paint can be read back.
platform::SurfacePtr MeterSheet() {
    auto sheet = platform::Surface::Create(139, 233, 16);
    const uint32_t green = sheet->MatchColour(0x008400);
    sheet->Fill(green);
    sheet->FillRect({3, 3, 139, 186}, sheet->MatchColour(0xFFFFFF));
    sheet->FillRect({3, 198, 55, 203}, sheet->MatchColour(0x0000FF));
    sheet->FillRect({3, 205, 8, 229}, sheet->MatchColour(0xFF0000));
    sheet->SetColourKey(green);
    return sheet;
}

TEST(KickMeter, PaintsTheNeedlesWhereTheyStandOnTheMeter) {
    auto back = platform::Surface::Create(640, 480, 16);
    back->Fill(0);
    clsKickMeter meter;
    meter.Create(back, MeterSheet());
    meter.SetMeterX(300);
    meter.SetMeterY(250);
    for (int i = 0; i < 5; ++i) meter.StepPower();    // 30
    for (int i = 0; i < 3; ++i) meter.StepAccuracy(); // 18
    meter.Paint(200, 100);                            // the meter's corner on screen: (100, 150)
    EXPECT_EQ(back->GetPixel(105, 155), back->MatchColour(0xFFFFFF));
    // Power needle at (100 + 46, 150 + 30); accuracy needle at (100 + 18, 150 + 150).
    EXPECT_EQ(back->GetPixel(150, 181), back->MatchColour(0x0000FF));
    EXPECT_EQ(back->GetPixel(120, 310), back->MatchColour(0xFF0000));
}

TEST(TargetArrow, HangsAboveThePlayersHeadInTheFirstView) {
    clsTargetArrow arrow;
    arrow.PaintTarget(500, 1000); // no view registered: the view's origin is (0, 0)
    EXPECT_EQ(arrow.ScreenX(), 500);
    EXPECT_EQ(arrow.ScreenY(), 915);
}

class ReceiverWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::BackendOptions o;
        o.Kind = platform::BackendKind::Headless;
        platform::Start(o);
    }
    void TearDown() override { platform::Shutdown(); }
};

TEST_F(ReceiverWindowTest, TheLabelIsMadeAgainOnlyForANewName) {
    auto back = platform::Surface::Create(640, 480, 16);
    back->Fill(0);
    auto frame = platform::Surface::Create(206, 206, 16);
    frame->Fill(frame->MatchColour(0x00FFFF));
    clsReceiverWindow window;
    window.Create(back, frame);
    int presented = 0;
    window.PresentInset = [&] { ++presented; };
    window.Paint("Okafor");
    window.Paint("Okafor");
    EXPECT_EQ(window.LabelsMade(), 1);
    window.Paint("Lindqvist");
    EXPECT_EQ(window.LabelsMade(), 2);
    EXPECT_EQ(presented, 3);
    // The label is drawn at (430, 10): yellow letters on dark red.
    EXPECT_EQ(back->GetPixel(431, 11), back->MatchColour(0x000084));
}

} // namespace
} // namespace torq
