// What a person sees, drawn by a whole headless match with the scripted player of the match
// tests: the selection panel, the kick meter beside the kicker, the receiver inset and the
// last statistics screen. The frames are saved as PNG (into $TORQ_HUMAN_SHOTS when set, to be
// looked at) and checked where the pictures are known.
#include "game/flow/HumanAids.h"
#include "game/flow/MatchRunner.h"
#include "game/flow/frmMainSelectPlay.h"
#include "game/field/clsTorqPlayer.h"
#include "platform/Colour.h"
#include "platform/Events.h"
#include "HumanPlayFixtures.h"

#include <cstdlib>

namespace torq {
namespace {

class HumanPlayPictures : public testing::HumanPlayFixture {};

// Figures of three digits where a match can reach them, so the statistics screen shows its
// widest rows.
void GiveLongFigures(clsTorqTeam& t) {
    t.Score = 48;
    t.FirstDowns = 27;
    t.PassAtt = 117;
    t.PassComp = 114;
    t.PassYards = 431;
    t.RushAtt = 123;
    t.RushYards = 188;
    t.Penalties = 12;
    t.PenalityYards = 105;
    t.Possession = 38 * 60 + 45;
}

// Whether the picture has text-yellow pixels (255, 255, 0) inside the rectangle.
int YellowPixels(const platform::Surface& s, const platform::Rect& r) {
    int n = 0;
    const uint32_t yellow = s.MatchColour(platform::Rgb(255, 255, 0));
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += s.GetPixel(x, y) == yellow;
    return n;
}

TEST_F(HumanPlayPictures, PanelMeterInsetAndStatisticsAreDrawn) {
    const char* env = std::getenv("TORQ_HUMAN_SHOTS");
    const std::filesystem::path folder =
        env ? std::filesystem::path(env)
            : std::filesystem::temp_directory_path() / ("torq-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(ScriptPath()) << "wait 900000\n";
    platform::BackendOptions options;
    options.Kind = platform::BackendKind::Headless;
    options.ScriptFile = ScriptPath();
    platform::Start(options);

    // The home side (arcade, cursor keys) punts on its first down, so the meter shows; the
    // visitors' computer offence then runs its downs until a receiver runs off the view; the
    // match is ended there and its last statistics screen is shown.
    std::map<std::string, bool> saved;
    frmMain* form = nullptr;
    platform::Timer timer;
    int release = 0, fires = 0;
    bool stats = false;
    platform::SurfacePtr statsFrame;
    MatchRunOptions o;
    o.Home = "Calgary Chinooks";
    o.Visitors = "St. John's Whalers";
    o.Seed = 5;
    o.QuarterMinutes = 15;
    o.Draw = true;
    auto save = [&](const std::string& name) {
        if (saved[name]) return;
        IFieldView* view = FieldView(1);
        if (!view || !view->BackBuffer()) return;
        saved[name] = view->BackBuffer()->SavePng((folder / (name + ".png")).string());
    };
    o.Prepare = [&](frmMain& f) {
        form = &f;
        Teams(1).PlayMode = 0;
        auto device = std::make_shared<clsDirectInput>();
        device->SetDevice(clsDirectInput::Keyboard);
        SetInputDevice(1, device);
        f.FrameDrawn = [&](int32_t) {
            if (form->SelectPanel().Running && form->SelectPanel().PanelInPlace &&
                form->SelectPanel().PageMode == 2)
                save("selection-panel");
            if (form->KickMeterShown && ProcessKickMeter().Power > 0) save("kick-meter");
            if (ReceiverOffScreen && TargetReceiver != 0 && PlayState == psPassInAir) save("receiver-window");
            if (stats && !saved["end-game-stats"]) {
                save("end-game-stats");
                const platform::Surface& back = *FieldView(1)->BackBuffer();
                statsFrame = platform::Surface::Create(640, 480, back.Depth());
                statsFrame->BltFast(0, 0, back, {0, 0, 640, 480}, false);
            }
        };
        timer.SetInterval(1);
        timer.OnTimer = [&] {
            if (release != 0) {
                platform::SetKeyState(release, false);
                release = 0;
                return;
            }
            auto tap = [&](int code) {
                platform::SetKeyState(code, true);
                release = code;
            };
            ++fires;
            if (GameInfo().GameOver && !(PlayState >= psSnapped && PlayState <= psCarrierRunning)) {
                stats = true;
                if (saved["end-game-stats"]) tap(57);
                return;
            }
            // Once every picture of the match itself is saved (or it has gone on long enough),
            // the match is ended for the end-of-game statistics.
            const bool allSaved = saved["receiver-window"] && saved["selection-panel"] && saved["kick-meter"];
            if (allSaved || fires > 20000) {
                GameInfo().GameOver = true;
                for (int16_t team = 1; team <= 2; ++team) GiveLongFigures(Teams(team));
            }
            frmMain::SelectPanelState& panel = form->SelectPanel();
            if (panel.Running) {
                if (!saved["selection-panel"] && panel.PageMode == 2) return; // a page of plays is shown
                return tap(panel.PageMode == 1 ? scan::Down : scan::Insert);
            }
            if (OffenseTeam != 1) return;
            if (PlayState == psDeadBall || PlayState == psBetweenDowns) return tap(scan::Home); // punt
            if (PlayState == psPuntPlay && fires % 12 < 8) platform::SetKeyState(scan::Insert, true);
            if (PlayState == psPuntPlay && fires % 12 >= 8) platform::SetKeyState(scan::Insert, false);
        };
        timer.SetEnabled(true);
    };
    const MatchReport r = RunMatch(o);
    platform::SetKeyState(scan::Insert, false);
    ASSERT_TRUE(r.Played) << r.Error;
    for (const char* name : {"selection-panel", "kick-meter", "receiver-window", "end-game-stats"}) {
        EXPECT_TRUE(saved[name]) << name;
        if (saved[name]) {
            EXPECT_GT(std::filesystem::file_size(folder / (std::string(name) + ".png")), 1000u);
        }
    }
    ASSERT_TRUE(statsFrame);
    // The figures stay inside the panel's frame (x 20 to 620), whose edges and the stands
    // beyond hold no text yellow; the line under the rows says how to go on.
    EXPECT_EQ(YellowPixels(*statsFrame, {0, 76, 23, 470}), 0) << "left of the frame";
    EXPECT_EQ(YellowPixels(*statsFrame, {617, 76, 640, 470}), 0) << "right of the frame";
    EXPECT_EQ(YellowPixels(*statsFrame, {150, 60, 490, 78}), 0) << "the score under the title band";
    EXPECT_GT(YellowPixels(*statsFrame, {200, 436, 440, 468}), 50) << "Press any key to go on";
    if (!env) std::filesystem::remove_all(folder);
}

} // namespace
} // namespace torq
