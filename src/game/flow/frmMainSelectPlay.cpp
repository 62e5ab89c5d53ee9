// Both sides call their plays before a scrimmage down: a computer side through its playbook's
// choice, a human side on the sliding selection panel (formations, the formation picture and
// pages of four play diagrams, worked with the direction pad and four buttons).
#include "game/flow/frmMainSelectPlay.h"
#include "game/flow/HumanAids.h"
#include "game/presentation/SheetColours.h"

#include "game/field/clsTorqTeam.h"
#include "game/flow/TextSurface.h"
#include "game/core/ResourceLibrary.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMainRenderState.h"
#include "game/core/modTorqFootball.h"
#include "game/input/clsDirectInput.h"
#include "game/plays/clsPlayBook.h"
#include "game/plays/modPlay.h"
#include "platform/Colour.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Picture.h"

#include <algorithm>
#include <exception>

namespace torq {

namespace {

constexpr uint32_t Yellow = platform::Rgb(255, 255, 0);
constexpr uint32_t Black = platform::Rgb(0, 0, 0);
constexpr int ShownWidth = 500, ShownHeight = 300;

// Where each place of a play page shows its diagram and its caption.
struct Place {
    int PicX, PicY, TextX, TextY;
};
constexpr Place Places[4] = {{1, 1, 0, 130}, {250, 1, 250, 130}, {1, 150, 0, 277}, {250, 150, 250, 277}};

// A line of words painted on the panel, lettered again only when its text changes.
struct PanelLine {
    std::string text;
    platform::SurfacePtr picture;
    // align 0 centres the line on x, 1 ends it at x; it slides with the panel (clipped).
    void Paint(platform::Surface& back, const std::string& now, int x, int y, int align) {
        if (!picture || now != text) {
            text = now;
            picture = TextSurface(now, 10, false, Yellow, Black, back.Depth());
        }
        if (!picture) return;
        const int left = align == 0 ? x - picture->Width() / 2 : x - picture->Width();
        ClippedCopy(back, left, y, *picture, {0, 0, picture->Width(), picture->Height()}, true);
    }
};

std::string WithoutExtension(const std::string& name) {
    return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

int DepthOf(const std::shared_ptr<frmMain::RenderState>& render) {
    return render && render->Ready ? render->Depth : 16;
}

// Paints a picture file of the "Plays" folder onto the shown plays at (x, y).
void PaintPlayPicture(platform::Surface& shown, const std::string& file, int x, int y) {
    platform::PicturePtr picture = platform::LoadBmp(PlayFilePath(file));
    if (!picture) return;
    platform::SurfacePtr s = SurfaceFromPicture(picture, shown.Depth());
    CopyWhole(shown, x, y, s, false);
}

void PrintText(platform::Surface& shown, const std::string& text, int x, int y) {
    if (text.empty()) return;
    CopyWhole(shown, x, y, TextSurface(text, 8.25, false, Yellow, Black, shown.Depth()), true);
}

} // namespace

frmMain::SelectPanelState& frmMain::SelectPanel() {
    if (!selectPanel_) selectPanel_ = std::make_shared<SelectPanelState>();
    return *selectPanel_;
}

void frmMain::SelectPlay() {
    clsGameInfo& g = GameInfo();
    const int16_t offence = OffenseTeam, defence = DefenseTeam;
    auto human = [](int16_t team) { return !IsComputer(team) && InputDevice(team) != nullptr; };

    // Offence.
    if (!human(offence)) {
        PlayFileName = ChooseComputerPlay(offence);
        LoadCalledPlay(offence, false);
        RecordCall(PlayFileName);
        // The call takes time off a running clock only; a time-out has stopped it.
        if (IsComputer(offence) && g.GameClockRunning) {
            const int16_t d = static_cast<int16_t>(RandomNumber(10, 15));
            // The call may take the seconds below zero; the next tick then moves to the next
            // minute (or ends the quarter), so only the seconds the clock showed were spent.
            Teams(offence).Possession += std::clamp<int>(g.QuarterSeconds, 0, d);
            g.QuarterSeconds = static_cast<int16_t>(g.QuarterSeconds - d);
        }
    } else {
        RunSelectionPanel(offence, false);
        // A playbook that offers nothing to choose from is called by the computer.
        if (!PlayAborted && !PlaySelected) PlayFileName = ChooseComputerPlay(offence);
        if (!PlayAborted) {
            LoadCalledPlay(offence, false);
            RecordCall(PlayFileName);
        }
    }

    const int16_t rememberedClock = PlayClockTime();
    const bool rememberedRunning = g.GameClockRunning;
    if (PlayClockTime() < 10) SetPlayClockTime(11);
    g.GameClockRunning = false;
    SelectPanel().PanelInPlace = false;
    if (PlayAborted) return;

    // Defence: a human who has not chosen when the play clock shows 1 gets the computer's call.
    if (!human(defence)) {
        PlayFileName = ChooseComputerPlay(defence);
    } else {
        RunSelectionPanel(defence, true);
        if (PlayAborted) {
            SetPlayClockTime(rememberedClock);
            g.GameClockRunning = rememberedRunning;
            return;
        }
        if (!PlaySelected) PlayFileName = ChooseComputerPlay(defence);
    }
    LoadCalledPlay(defence, true);
    SetPlayClockTime(rememberedClock);
    g.GameClockRunning = rememberedRunning;
}

void frmMain::LoadCalledPlay(int16_t team, bool defence) {
    auto load = [defence](const std::string& file) {
        return defence ? LoadDefensePlay(PlayFilePath(file)) : LoadOffensePlay(PlayFilePath(file));
    };
    if (load(PlayFileName)) return;
    const int32_t category = defence ? 1 : 0;
    for (const std::string& file : PlayBookOf(team).AnyTimePlayFiles(category)) {
        if (file != PlayFileName && load(file)) {
            PlayFileName = file;
            return;
        }
    }
    // With the huddle play refused too the slot stays empty; the down's bound still ends it.
    PlayFileName = HuddleFileForCategory(category);
    load(PlayFileName);
}

void frmMain::RunSelectionPanel(int16_t team, bool defence) {
    clsGameInfo& g = GameInfo();
    SelectPanelState& s = SelectPanel();
    s.Team = team;
    clsPlayBook& book = PlayBookOf(team);
    book.PlayCategory = defence ? 1 : 0;
    s.Formations.clear();
    if (book.PlayBookDB) {
        for (platform::Recordset rs = book.GetFormationsRecordset(); !rs.EndOfFile(); rs.MoveNext())
            s.Formations.push_back(rs.Field("FormationName").AsText());
    }
    PlaySelected = false;
    if (s.Formations.empty()) return;
    s.SelectedFormation = 0;
    s.PageMode = 1;
    s.KeyLatch = false;
    s.ButtonDown = true; // a button held as the panel opens must be let go first
    s.PanelInPlace = false;
    s.PanelX = -650;
    s.Refusals = 0;
    s.Panel = nullptr;
    if (DrawFrames) {
        s.Panel = SurfaceFromPicture(ResourcePicture("BACKGROUND_SELECTPLAY"), DepthOf(render_));
        if (s.Panel) SetSourceColourKey(s.Panel, SheetGreen);
    }
    PaintSelectTab();
    lstFormations_Click();
    // With two people on one keyboard the panel says whose keys work it.
    platform::SurfacePtr keysHint;
    if (DrawFrames && VisitorsOnSecondKeys()) {
        const std::string hint =
            team == 2 ? "Visitors' keys: W A X D move, Q E Z C are buttons 1 2 3 4 "
                      : "Home keys: arrow keys move, Insert Home Delete End are buttons 1 2 3 4 ";
        keysHint = TextSurface(hint, 9, false, Yellow, Black, DepthOf(render_));
    }

    PanelLine situation, homeScore, visitorsScore;
    s.Running = true;
    while (!PlaySelected && !PlayAborted) {
        // A headless run whose script is over can press nothing more: the computer calls it.
        if (platform::InputHasEnded()) break;
        ReadPlayChoiceInput(team);
        PaintSelectTab();
        if (s.ShownVersion != s.SpriteVersion && s.ShownPlays) {
            s.PlaysSprite = platform::Surface::Create(ShownWidth - 1, ShownHeight - 1, s.ShownPlays->Depth());
            s.PlaysSprite->BltFast(0, 0, *s.ShownPlays, {0, 0, ShownWidth - 1, ShownHeight - 1}, false);
            SetSourceColourKey(s.PlaysSprite, Black);
            s.SpriteVersion = s.ShownVersion;
        }
        if (s.PanelX < -49) {
            s.PanelX += 50;
        } else {
            s.PanelX = 0;
            s.PanelInPlace = true;
            g.PlayClockRunning = true;
        }
        OverlayFrame(true, [&](platform::Surface& back) {
            if (s.Panel) ClippedCopy(back, s.PanelX, 0, *s.Panel, {0, 0, 640, 479}, true);
            // Down, distance, the ball's spot and the clocks under the plays, and the score in
            // the top-right corner beside the title: the board's figures, since the panel
            // covers the board. They come in with the panel.
            if (s.Panel && render_) {
                situation.Paint(back, SituationLine(*render_, PlayClockTime()), s.PanelX + 380, 352, 0);
                homeScore.Paint(back, TeamScoreText(*render_, 1), s.PanelX + 634, 2, 1);
                visitorsScore.Paint(back, TeamScoreText(*render_, 2), s.PanelX + 634, 20, 1);
            }
            if (s.PanelInPlace) {
                CopyWhole(back, 130, 48, s.PlaysSprite, true);
                PaintTeamLogo(team, 15, 5);
                // Under the three lines of help.
                if (keysHint) CopyWhole(back, 330 - keysHint->Width() / 2, 440, keysHint, true);
            }
        });
        if (defence && PlayClockTime() <= 1) break;
    }
    s.Running = false;
}

void frmMain::ReadPlayChoiceInput(int16_t team) {
    SelectPanelState& s = SelectPanel();
    clsDirectInput* device = InputDevice(team);
    if (!device) return;
    device->PollDevice();
    auto tab = [] { PlayWave("tab", 0, false); };
    switch (device->Result()) {
    case 0:
        s.KeyLatch = false;
        break;
    case 1:
        if (s.KeyLatch) break;
        s.PageMode = 1;
        lstFormations_Click();
        tab();
        s.KeyLatch = true;
        break;
    case 3:
        if (s.KeyLatch) break;
        tab();
        s.KeyLatch = true;
        if (s.PageMode == 1)
            PreviousNextFormation(1);
        else
            ShowPlayPage(1);
        break;
    case 5:
        if (s.KeyLatch) break;
        s.PageMode = 2;
        tab();
        s.KeyLatch = true;
        s.FirstPlayShown = 0;
        ShowPlayPage(0);
        break;
    case 7:
        if (s.KeyLatch) break;
        tab();
        s.KeyLatch = true;
        if (s.PageMode == 1)
            PreviousNextFormation(0);
        else
            ShowPlayPage(0);
        break;
    default:
        break;
    }
    if (s.PageMode != 2) return;
    const bool buttons[4] = {device->Button1Down(), device->Button2Down(), device->Button3Down(),
                             device->Button4Down()};
    const bool wasDown = s.ButtonDown;
    s.ButtonDown = buttons[0] || buttons[1] || buttons[2] || buttons[3];
    for (size_t k = 0; k < 4; ++k) {
        if (!buttons[k]) continue;
        if (s.PageFiles[k].empty()) {
            // Refused once a press, and without holding the panel up while it sounds.
            if (!wasDown) {
                ++s.Refusals;
                PlayResourceSound(13, true);
            }
            return;
        }
        // Only a fresh press takes a play: a button still held from the down before (the punt
        // meter's, say) took the first play of the page the moment it showed.
        if (wasDown) return;
        PlayFileName = s.PageFiles[k];
        PlaySelected = true;
        return;
    }
}

void frmMain::lstFormations_Click() {
    SelectPanelState& s = SelectPanel();
    if (s.SelectedFormation < 0 || s.SelectedFormation >= static_cast<int32_t>(s.Formations.size())) return;
    ShowFormationPage(s.Formations[static_cast<size_t>(s.SelectedFormation)]);
}

void frmMain::PreviousNextFormation(int16_t direction) {
    SelectPanelState& s = SelectPanel();
    const int32_t last = static_cast<int32_t>(s.Formations.size()) - 1;
    if (direction == 1 && s.SelectedFormation < last) {
        ++s.SelectedFormation;
    } else if (direction == 0 && s.SelectedFormation > 0) {
        --s.SelectedFormation;
    } else {
        return;
    }
    lstFormations_Click();
}

namespace {
platform::SurfacePtr& ClearedShownPlays(frmMain::SelectPanelState& s, int depth) {
    if (!s.ShownPlays || s.ShownPlays->Depth() != depth)
        s.ShownPlays = platform::Surface::Create(ShownWidth, ShownHeight, depth);
    s.ShownPlays->Fill(s.ShownPlays->MatchColour(Black));
    ++s.ShownVersion;
    return s.ShownPlays;
}
} // namespace

void frmMain::ShowFormationPage(const std::string& name) {
    SelectPanelState& s = SelectPanel();
    if (DrawFrames) {
        platform::Surface& shown = *ClearedShownPlays(s, DepthOf(render_));
        PaintPlayPicture(shown, name, 24, 24);
        PrintText(shown, WithoutExtension(name), 30, 210);
    }
    s.PlayList.clear();
    clsPlayBook& book = PlayBookOf(s.Team);
    if (book.PlayBookDB) {
        for (platform::Recordset rs = book.ReturnRecordSetOfPlaysByFormation(name); !rs.EndOfFile();
             rs.MoveNext())
            s.PlayList.push_back(rs.Field("PlayDataFile").AsText());
    }
    s.FirstPlayShown = 0;
    s.PageFiles = {};
}

void frmMain::ShowPlayPage(int16_t direction) {
    SelectPanelState& s = SelectPanel();
    const int32_t count = static_cast<int32_t>(s.PlayList.size());
    if (direction == 1) {
        // No page beyond the last play: the last page stays in view.
        if (count <= s.FirstPlayShown) return;
    } else {
        // From a page already shown, back one page; from the formation page, the first page.
        s.FirstPlayShown = std::max<int32_t>(s.FirstPlayShown - 8, 0);
    }
    if (DrawFrames) ClearedShownPlays(s, DepthOf(render_));
    for (int16_t place = 1; place <= 4; ++place) {
        const int32_t index = s.FirstPlayShown;
        s.FirstPlayShown++;
        s.PageFiles[static_cast<size_t>(place - 1)].clear();
        if (index < count) ShowPlayThumbnail(place, s.PlayList[static_cast<size_t>(index)]);
    }
}

void frmMain::ShowPlayThumbnail(int16_t place, const std::string& file) {
    SelectPanelState& s = SelectPanel();
    if (place < 1 || place > 4) return;
    s.PageFiles[static_cast<size_t>(place - 1)] = file;
    if (!DrawFrames || !s.ShownPlays) return;
    const Place& at = Places[place - 1];
    PaintPlayPicture(*s.ShownPlays, file, at.PicX, at.PicY);
    PrintText(*s.ShownPlays, "(" + std::to_string(place) + ") " + WithoutExtension(file), at.TextX, at.TextY);
}

void frmMain::PaintSelectTab() {
    SelectPanelState& s = SelectPanel();
    if (!s.Panel) return;
    const int sourceX = s.PageMode == 1 ? 110 : 220;
    s.Panel->BltFast(7, 153, *s.Panel, {sourceX, 525, sourceX + 108, 525 + 83}, true);
}

void frmMain::Form_DblClick() {
    SelectPanelState& s = SelectPanel();
    if (!s.ShownPlays) return;
    platform::SaveBmp(s.ShownPlays->ToPicture(), platform::UserFolder() + "/ShownPlays.bmp");
}

void frmMain::OnDoubleClick(int, int) {
    Form_DblClick();
}

} // namespace torq
