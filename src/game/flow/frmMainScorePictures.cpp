// The pictures of the after-play rules: the penalty flash with its caption and the offender's
// name, and the score panel with both logos, both scores and the prompt of the scored-upon
// team. Drawing draws no random numbers and changes nothing of the match.
#include "game/flow/frmMain.h"
#include "game/presentation/SheetColours.h"
#include "game/flow/frmMainRenderState.h"

#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/ResourceLibrary.h"
#include "game/flow/TextSurface.h"
#include "game/presentation/clsDialogs.h"
#include "game/presentation/modDDUTIL.h"
#include "game/presentation/modTextToPicture.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Events.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

namespace torq {

namespace {

constexpr uint32_t Yellow = 0x0000FFFF;
constexpr uint32_t Black = 0x00000000;
constexpr uint32_t DarkRed = 0x0000086B; // RGB(107, 8, 0)

// The pictures of the score panel, kept while the scores stay the same.
struct ScorePanelPictures {
    int depth = 0;
    platform::SurfacePtr sheet;
    std::string scoresText;
    platform::SurfacePtr score1, score2;
};

ScorePanelPictures& Panel() {
    static ScorePanelPictures panel;
    return panel;
}

std::string ScoreText(int16_t score) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d ", static_cast<int>(score));
    return text;
}

} // namespace

void frmMain::OverlayFrame(bool paced, const std::function<void(platform::Surface&)>& paint) {
    if (paced) {
        const uint32_t due =
            static_cast<uint32_t>(LastFrameTick) + static_cast<uint32_t>(std::max<int32_t>(0, FrameDelay));
        platform::WaitUntil(due);
    }
    if (DrawFrames && ComposeFrame() && render_ && render_->View1.Surface.BackBuffer) {
        platform::Surface& back = *render_->View1.Surface.BackBuffer;
        paint(back);
        if (platform::DisplayOpen()) platform::Present(back);
        if (FrameDrawn) FrameDrawn(Tally.Frames);
    }
    platform::DoEvents();
    LastFrameTick = static_cast<int32_t>(platform::TickCount());
    ++Tally.Frames;
}

int16_t frmMain::DialogChoice(int16_t team, const std::string& dialog, int32_t width, int32_t height,
                              int16_t logoX, int16_t logoY) {
    if (!InputDevice(team)) return 0;
    static clsDialogs dialogs;
    for (;;) {
        bool b1 = false, b2 = false;
        PollDialogButtons(team, &b1, &b2, nullptr);
        if (b1) return 1;
        if (b2) return 2;
        // A headless run whose script is over can press nothing more: the computer chooses.
        if (platform::InputHasEnded()) return 0;
        OverlayFrame(true, [&](platform::Surface&) {
            try {
                dialogs.BackBuffer = render_->View1.Surface.BackBuffer;
                dialogs.Paint(dialog, width, height);
            } catch (const std::exception&) {
                // A dialog picture that cannot be drawn leaves the field in view; the choice
                // still works.
            }
            PaintTeamLogo(team, logoY, logoX);
            PaintOverDialog(width, height, 2);
        });
    }
}

void frmMain::PaintPenaltyFlash(platform::Surface& back, clsTorqPlayer& offender, int32_t penaltyCode) {
    // Painted every frame while the flash is up: the flash with its caption and the offender's
    // name is composed again only for another penalty, offender or depth.
    struct FlashPicture {
        int depth = 0;
        std::string caption, who;
        platform::SurfacePtr flash;
    };
    static FlashPicture p;
    const std::string caption = penaltyCode == 2 ? "OFF SIDE" : "TIME COUNT ";
    const std::string who = "# " + std::to_string(offender.PNumber) + " " + offender.PLastName;
    if (!p.flash || p.depth != back.Depth() || p.caption != caption || p.who != who) {
        p = FlashPicture{back.Depth(), caption, who,
                         SurfaceFromPicture(ResourcePicture("FLASH_PENALTY"), back.Depth())};
        if (!p.flash) return;
        SetSourceColourKey(p.flash, SheetGreen);
        CopyWhole(*p.flash, 50, 65, TextSurface(caption, 22, false, Yellow, Black, back.Depth()), false);
        CopyWhole(*p.flash, 57, 130, TextSurface(who, 11, false, Yellow, Black, back.Depth()), false);
    }
    const platform::Surface& flash = *p.flash;
    const int width = std::min(flash.Width(), 496), height = std::min(flash.Height(), 161);
    ClippedCopy(back, (640 - width) / 2, (480 - height) / 2, flash, {0, 0, width, height}, true);
    const int16_t team = offender.TeamNumber == 2 ? 2 : 1;
    PaintTeamLogo(team, static_cast<int16_t>((480 - height) / 2 - 50),
                  static_cast<int16_t>((640 - width) / 2 - 15));
}

void frmMain::PaintScorePanel(platform::Surface& back, int16_t choosingTeam, bool prompt) {
    ScorePanelPictures& p = Panel();
    if (!p.sheet || p.depth != back.Depth()) {
        p = ScorePanelPictures{};
        p.depth = back.Depth();
        p.sheet = SurfaceFromPicture(ResourcePicture("SPRITE_SHOWSCORE"), back.Depth());
        if (p.sheet) SetSourceColourKey(p.sheet, SheetGreen);
    }
    const std::string scores = ScoreText(Teams(1).Score) + "|" + ScoreText(Teams(2).Score);
    if (scores != p.scoresText) {
        p.scoresText = scores;
        p.score1 = TextSurface(ScoreText(Teams(1).Score), 48, false, DarkRed, Black, back.Depth());
        p.score2 = TextSurface(ScoreText(Teams(2).Score), 48, false, DarkRed, Black, back.Depth());
    }
    if (p.sheet) {
        const int height = scorePanelY_ >= 0 ? 479 : 580;
        ClippedCopy(back, 0, scorePanelY_, *p.sheet, {0, 0, 639, height}, true);
    }
    if (scorePanelY_ < 0) return;
    PaintTeamLogo(1, 123, 35);
    PaintTeamLogo(2, 257, 35);
    CopyWhole(back, 475, 125, p.score1, true);
    CopyWhole(back, 475, 260, p.score2, true);
    if (prompt) {
        if (p.sheet) ClippedCopy(back, 150, 385, *p.sheet, {0, 603, 472, 603 + 77}, true);
        PaintTeamLogo(choosingTeam, 377, 150);
    }
}

} // namespace torq
