/*
 * Exercises dialog placement and drawing against the resource library, which the fixture opens
 * headless around each test. CentredX and CentredY centre a size in a 640x480 view. Paint finds a
 * dialog picture by name, whether given in lower or upper case, and draws its non-key pixels at
 * the centred place. It also moves the dialog's sprite there and throws for an unknown name. The
 * please-wait screen is checked against the last frame the display presented.
 */
#include "blitworks/PDScrollingSurface.h"
#include "game/core/ResourceLibrary.h"
#include "game/presentation/clsDialogs.h"
#include "game/presentation/clsPleaseWait.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Backend.h"
#include "platform/Colour.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "support/HeadlessProgram.h"
#include <gtest/gtest.h>

using namespace torq;

namespace {

struct LibraryFixture : ::testing::Test {
    void SetUp() override { torq::testing::StartHeadlessOnProgramFolder(); }
    void TearDown() override { torq::testing::StopHeadlessOnProgramFolder(); }
};

} // namespace

TEST(DialogPlace, CentredOnTheViewWithHalvesToEven) {
    // The callers pass the picture's size less one, so the halves round to even.
    for (auto [width, x] : {std::pair{199, 220}, {224, 208}, {200, 220}, {201, 220}})
        EXPECT_EQ(clsDialogs::CentredX(width), x) << width;
    // (480 - 149) / 2 is 165.5, which rounds to the even 166. 151 gives 164.5, rounding to 164.
    // Widths work the same way: 201 gives 219.5, which rounds to 220.
    for (auto [height, y] : {std::pair{149, 166}, {159, 160}, {150, 165}, {151, 164}})
        EXPECT_EQ(clsDialogs::CentredY(height), y) << height;
}

TEST_F(LibraryFixture, TwoPaintsDrawTheSamePictureAtTheSamePlace) {
    clsDialogs dialogs;
    dialogs.BackBuffer = platform::Surface::Create(640, 480, 16);
    auto picture = SurfaceFromPicture(OvoGraphics().GetGraphic("DIALOG_EXITGAME"), 16);
    ASSERT_NE(picture, nullptr);

    // Only the picture's inner pixels are compared, with picture (1,1) landing at (220,166), so
    // its outer border is not drawn.
    auto painted = [&] {
        // Every picture pixel that is not the key colour appears at (220, 166) + (x - 1, y - 1).
        const uint32_t key = picture->MatchColour(platform::Rgb(0, 132, 0));
        int wrong = 0, shown = 0;
        for (int y = 1; y < 149; ++y)
            for (int x = 1; x < 199; ++x) {
                const uint32_t want = picture->GetPixel(x, y);
                if (want == key) continue;
                ++shown;
                wrong += dialogs.BackBuffer->GetPixel(220 + x - 1, 166 + y - 1) != want;
            }
        return std::pair{shown, wrong};
    };
    dialogs.Paint("dialog_exitgame", 199, 149);
    auto first = painted();
    EXPECT_GT(first.first, 1000);
    EXPECT_EQ(first.second, 0);
    EXPECT_EQ(dialogs.Sprite().CurrentX(), 220);
    EXPECT_EQ(dialogs.Sprite().CurrentY(), 166);

    // Clearing between paints makes the second comparison depend on the second paint alone.
    dialogs.BackBuffer->Fill(0);
    dialogs.Paint("DIALOG_EXITGAME", 199, 149);
    EXPECT_EQ(painted(), first);
    // Nothing lands outside the dialog's place.
    EXPECT_EQ(dialogs.BackBuffer->GetPixel(219, 166), 0u);
    // 418 is the first column past the 198 drawn columns.
    EXPECT_EQ(dialogs.BackBuffer->GetPixel(220 + 198, 166), 0u);

    EXPECT_THROW(dialogs.Paint("DIALOG_NOSUCHTHING", 199, 149), std::runtime_error);
}

TEST_F(LibraryFixture, PleaseWaitCoversTheViewAndShowsIt) {
    blitworks::PDScrollingSurface view;
    auto field = std::make_shared<platform::Picture>();
    field->Width = 800, field->Height = 800, field->BitsPerPixel = 24;
    field->Pixels.assign(800u * 800u, platform::Rgb(0, 100, 0));
    view.CreateScrollingSurfaceFromOvoPicture(640, 480, 16, field, 5, blitworks::wmNormal);
    clsPleaseWait wait;
    wait.CreatePleaseWait(view);
    wait.Show();
    auto loading = SurfaceFromPicture(OvoGraphics().GetGraphic("BACKGROUND_LOADING"), 16);
    const platform::Surface* shown = platform::LastFrame();
    ASSERT_NE(shown, nullptr);
    const uint32_t key = loading->MatchColour(platform::Rgb(255, 0, 255));
    int compared = 0;
    // Samples every seventh pixel. Frame pixel (x,y) is compared with picture pixel (x+1,y+1), and
    // magenta key pixels are skipped.
    for (int y = 0; y < 478; y += 7)
        for (int x = 0; x < 638; x += 7) {
            const uint32_t want = loading->GetPixel(x + 1, y + 1);
            if (want == key) continue;
            ++compared;
            ASSERT_EQ(shown->GetPixel(x, y), want) << x << "," << y;
        }
    EXPECT_GT(compared, 1000);
}
