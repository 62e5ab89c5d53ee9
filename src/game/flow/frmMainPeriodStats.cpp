// The statistics screen shown when a quarter ends, at half time, when an overtime period
// begins and before the match ends: both teams' figures over the results background until a
// key is pressed.
#include "game/flow/PeriodStats.h"
#include "game/presentation/SheetColours.h"
#include "game/flow/frmMain.h"

#include "game/field/clsTorqTeam.h"
#include "game/flow/TextSurface.h"
#include "game/core/ResourceLibrary.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMainRenderState.h"
#include "game/input/clsDirectInput.h"
#include "platform/Clock.h"
#include "platform/Colour.h"
#include "platform/Events.h"
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <cstdio>

namespace torq {

namespace {

constexpr uint32_t Yellow = platform::Rgb(255, 255, 0);
constexpr uint32_t DarkRed = platform::Rgb(128, 0, 0);
constexpr uint32_t Black = platform::Rgb(0, 0, 0);
constexpr uint32_t White = platform::Rgb(255, 255, 255);
// With nobody at the controls the screen stays this long unless a key closes it sooner.
constexpr uint32_t UnattendedMs = 8000;
// The score's picture starts here so that its digits stand below the title band's gold line
// and inside the panel's frame, between the two logos.
constexpr int16_t ScoreY = 68;

std::string Two(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
    return text;
}

// Every key of the keyboard and every game-pad button, down or up.
struct Controls {
    platform::KeyboardState Keys{};
    std::array<uint8_t, 32> Buttons{};
};

Controls ReadControls() {
    Controls c;
    c.Keys = platform::Keyboard();
    // Either pad's buttons count, when two are plugged in.
    for (int number = 0; number < platform::GamePadCount; ++number) {
        platform::GamePadState pad;
        if (!platform::ReadGamePad(&pad, number)) continue;
        for (size_t b = 0; b < c.Buttons.size(); ++b) c.Buttons[b] |= pad.Buttons[b];
    }
    return c;
}

// A key or button that has gone down since the last look (one held all along does not count).
bool NewlyPressed(const Controls& before, const Controls& now) {
    for (size_t k = 0; k < now.Keys.size(); ++k)
        if ((now.Keys[k] & 0x80) && !(before.Keys[k] & 0x80)) return true;
    for (size_t b = 0; b < now.Buttons.size(); ++b)
        if (now.Buttons[b] && !before.Buttons[b]) return true;
    return false;
}

} // namespace

PeriodStatsTitle TitleOfPeriodStats(int16_t newQuarter, bool gameOver) {
    if (gameOver) return {"End Game Stats ", 187};
    switch (newQuarter) {
    case 2:
        return {"1st Quarter Stats ", 187};
    case 3:
        return {"Half Time Stats ", 208};
    case 4:
        return {"3rd Quarter Stats ", 200};
    default:
        break;
    }
    if (newQuarter >= 5) return {"Over Time Stats ", 208};
    return {};
}

std::vector<PeriodStatsRow> RowsOfPeriodStats(const clsTorqTeam& t, int16_t teamNumber) {
    const bool left = teamNumber != 2;
    auto row = [left](std::string text, double points, bool italic, int16_t y, int16_t x1, int16_t x2) {
        return PeriodStatsRow{text + " ", points, italic, y, left ? x1 : x2};
    };
    const int32_t seconds = static_cast<int32_t>(std::lround(t.Possession));
    std::vector<PeriodStatsRow> rows;
    rows.push_back(row(Two(t.Score), 48, true, ScoreY, 150, 410));
    rows.push_back(row(Two(t.FirstDowns), 22, false, 160, 30, 565));
    rows.push_back(
        row(Two(t.PassAtt) + "/" + Two(t.PassComp) + "/" + Two(t.PassYards), 14, false, 225, 15, 540));
    rows.push_back(row(Two(t.RushAtt) + "/" + Two(t.RushYards), 14, false, 280, 25, 550));
    rows.push_back(row(Two(t.Penalties) + "/" + Two(t.PenalityYards), 14, false, 340, 25, 550));
    rows.push_back(row(Two(seconds / 60) + ":" + Two(seconds % 60), 18, false, 395, 20, 550));
    return rows;
}

int16_t FittedX(const PeriodStatsRow& row, int16_t teamNumber, int width) {
    if (teamNumber != 2) return std::max(row.X, PeriodStatsLeft);
    return static_cast<int16_t>(std::min<int>(row.X, PeriodStatsRight - width));
}

void frmMain::ShowPeriodStats() {
    clsGameInfo& g = GameInfo();
    const PeriodStatsTitle title = TitleOfPeriodStats(g.Quarter, g.GameOver);
    if (title.Text.empty()) return;

    // The pictures of the screen, made once for this showing.
    struct Piece {
        platform::SurfacePtr Surface;
        int X = 0, Y = 0;
    };
    std::vector<Piece> pieces;
    platform::SurfacePtr background;
    const bool drawing = DrawFrames && render_ && render_->Ready;
    if (drawing) {
        const int depth = render_->Depth;
        background = SurfaceFromPicture(ResourcePicture("BACKGROUND_RESULTS"), depth);
        if (background) SetSourceColourKey(background, SheetGreen);
        pieces.push_back({TextSurface(title.Text, 24, true, DarkRed, Black, depth), title.X, 20});
        for (int16_t team = 1; team <= 2; ++team) {
            for (const PeriodStatsRow& r : RowsOfPeriodStats(Teams(team), team)) {
                platform::SurfacePtr figure = TextSurface(r.Text, r.Points, r.Italic, Yellow, Black, depth);
                if (figure) pieces.push_back({figure, FittedX(r, team, figure->Width()), r.Y});
            }
        }
        // What each row counts, between the two columns.
        const std::pair<const char*, int> captions[] = {{"FIRST DOWNS ", 168},
                                                        {"PASSING  att / comp / yds ", 228},
                                                        {"RUSHING  att / yds ", 283},
                                                        {"PENALTIES  no. / yds ", 343},
                                                        {"TIME OF POSSESSION ", 400}};
        for (const auto& [text, y] : captions) {
            platform::SurfacePtr caption = TextSurface(text, 10, false, White, Black, depth);
            if (caption) pieces.push_back({caption, 320 - caption->Width() / 2, y});
        }
        // The screen waits for a person: say so under the rows.
        if (!IsComputer(1) || !IsComputer(2)) {
            platform::SurfacePtr hint =
                TextSurface("Press any key to go on ", 10, false, Yellow, Black, depth);
            if (hint) pieces.push_back({hint, 320 - hint->Width() / 2, 440});
        }
    }
    auto paint = [&](platform::Surface& back) {
        if (background) ClippedCopy(back, 0, 0, *background, {0, 0, 640, 479}, false);
        for (const Piece& p : pieces) CopyWhole(back, p.X, p.Y, p.Surface, true);
        PaintTeamLogo(1, 5, 5);
        PaintTeamLogo(2, 5, 494);
    };

    // No clock runs while the screen is up.
    const bool playClock = g.PlayClockRunning, gameClock = g.GameClockRunning;
    g.PlayClockRunning = false;
    g.GameClockRunning = false;
    const bool unattended = IsComputer(1) && IsComputer(2);
    const uint32_t shownAt = platform::TickCount();
    OverlayFrame(false, paint);
    // A key that is still held from the last play does not close the screen: only one that
    // goes down while it is shown.
    Controls before = ReadControls();
    LastKey.clear();
    for (;;) {
        if (platform::InputHasEnded()) break;
        if (unattended && !platform::TickBefore(platform::TickCount(), shownAt + UnattendedMs)) break;
        const Controls now = ReadControls();
        if (NewlyPressed(before, now) || !LastKey.empty()) break;
        before = now;
        OverlayFrame(true, paint);
    }
    g.PlayClockRunning = playClock;
    g.GameClockRunning = gameClock;
    UnpacedFrame();
}

} // namespace torq
