#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/SdlBackend.h"
#include "platform/SdlWindowSurface.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace platform;

class HeadlessDisplay : public ::testing::Test {
protected:
    void SetUp() override { Start(BackendOptions{BackendKind::Headless}); }
    void TearDown() override { Shutdown(); }
};

TEST_F(HeadlessDisplay, DesktopAndWindowStateWithoutADisplay) {
    const DesktopMode d = Desktop();
    EXPECT_EQ(d.Width, 1024);
    EXPECT_EQ(d.Height, 768);
    EXPECT_EQ(d.BitsPerPixel, 32);
    EXPECT_FALSE(DisplayOpen());
    OpenDisplay(true, 16);
    EXPECT_TRUE(DisplayOpen());
    EXPECT_TRUE(IsFullScreen());
    EXPECT_EQ(DisplayDepth(), 16);
    SetFullScreen(false);
    EXPECT_FALSE(IsFullScreen());
    CloseDisplay();
    EXPECT_FALSE(DisplayOpen());
}

TEST_F(HeadlessDisplay, PresentKeepsTheTopLeftViewAsTheLastFrame) {
    EXPECT_EQ(LastFrame(), nullptr);
    OpenDisplay(false, 16);
    SurfacePtr big = Surface::Create(800, 600, 16);
    ASSERT_NE(big, nullptr);
    big->Fill(0x1234);
    big->SetPixel(639, 479, 0xF800);
    big->SetPixel(640, 0, 0x07E0); // outside the view
    Present(*big);
    big->Fill(0); // the game draws its next frame: the kept one stays
    const Surface* last = LastFrame();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Width(), 640);
    EXPECT_EQ(last->Height(), 480);
    EXPECT_EQ(last->Depth(), 16);
    EXPECT_EQ(last->GetPixel(0, 0), 0x1234u);
    EXPECT_EQ(last->GetPixel(639, 479), 0xF800u);

    SurfacePtr indexed = Surface::Create(640, 480, 8);
    ASSERT_NE(indexed, nullptr);
    indexed->Fill(17);
    Present(*indexed);
    EXPECT_EQ(LastFrame()->Depth(), 8);
    EXPECT_EQ(LastFrame()->GetPixel(5, 5), 17u);
}

TEST(ScriptedDesktop, DesktopLineSetsTheModeAtStart) {
    const auto file =
        std::filesystem::temp_directory_path() / ("torq-desktop-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "wait 10\ndesktop 640 480 16\n";
    BackendOptions options{BackendKind::Headless};
    options.ScriptFile = file.string();
    Start(options);
    EXPECT_EQ(Desktop().Width, 640);
    EXPECT_EQ(Desktop().Height, 480);
    EXPECT_EQ(Desktop().BitsPerPixel, 16);
    Shutdown();
    std::filesystem::remove(file);
}

// The SDL back end on SDL's dummy video driver (what the test run sets): a window that
// nobody sees, but every call of the real path runs.
TEST(SdlDisplay, OpensPresentsAndClosesOnTheDummyDriver) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    Start(BackendOptions{BackendKind::Sdl});
    EXPECT_FALSE(IsHeadless());
    EXPECT_GT(Desktop().Width, 0);
    OpenDisplay(false, 16);
    ASSERT_TRUE(DisplayOpen());
    SurfacePtr frame = Surface::Create(640, 480, 16);
    frame->Fill(0xFFFF);
    Present(*frame);
    DoEvents();
    ASSERT_NE(LastFrame(), nullptr);
    EXPECT_EQ(LastFrame()->GetPixel(10, 10), 0xFFFFu);
    SurfacePtr indexed = Surface::Create(640, 480, 8);
    indexed->Fill(3);
    Present(*indexed);
    DoEvents();
    CloseDisplay();
    Shutdown();
}

// Without a graphics device the view is scaled straight into the window's pixels: each view
// pixel covers its square of the window, a frame already shown is not drawn again (a waiting
// dialog costs nothing), and the mouse comes back in view coordinates.
TEST(SdlDisplay, TheViewIsScaledIntoTheWindowsPixelsAndOnlyWhenItChanges) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    if (!sdl::SoftwareRasterizerOnly()) GTEST_SKIP() << "a graphics device: frames go through a renderer";
    Start(BackendOptions{BackendKind::Sdl});
    OpenDisplay(false, 16);
    SDL_Window* window = sdl::MainWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1280, 960);

    SurfacePtr frame = Surface::Create(640, 480, 16);
    frame->Fill(0x001F);                             // blue
    frame->FillRect(Rect{320, 0, 640, 480}, 0xF800); // the right half red
    Present(*frame);
    SDL_Surface* pixels = SDL_GetWindowSurface(window);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->w, 1280);
    ASSERT_EQ(pixels->h, 960);
    ASSERT_EQ(pixels->format->BytesPerPixel, 4);
    auto colour = [&](int x, int y) {
        Uint32 p;
        std::memcpy(&p, static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(p, pixels->format, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    };
    EXPECT_EQ(colour(0, 0), 0x0000FF);
    EXPECT_EQ(colour(639, 959), 0x0000FF);
    EXPECT_EQ(colour(640, 0), 0xFF0000);
    EXPECT_EQ(colour(1279, 959), 0xFF0000);

    SDL_FillRect(pixels, nullptr, 0);
    Present(*frame); // the same picture: the window is left alone
    EXPECT_EQ(colour(10, 10), 0);
    frame->SetPixel(0, 0, 0x07E0); // one pixel green: the whole frame is shown again
    Present(*frame);
    EXPECT_EQ(colour(0, 0), 0x00FF00);
    EXPECT_EQ(colour(1, 1), 0x00FF00);
    EXPECT_EQ(colour(2, 2), 0x0000FF);
    EXPECT_EQ(colour(700, 500), 0xFF0000);

    int x = 1279, y = 959;
    sdl::MouseToView(&x, &y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
    x = 641, y = 3;
    sdl::MouseToView(&x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 1);
    CloseDisplay();
    Shutdown();
}

} // namespace
