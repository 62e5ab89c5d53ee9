/*
 * Builds the team-picking form: two banners for the chosen sides, eight logo panels in two rows of
 * four, "<<" and ">>" paging buttons, "Next" and "Back". LoadPictures queries the league's teams
 * into teams_ and shows the first page. ShowPage fills each panel from the recordset row at
 * pageStart_ plus the panel's index, keeping the full team name in the panel's Tag and the short
 * name in smallNames_. Panel clicks flip PickSide, write the name into Teams(1) or Teams(2) and
 * slide it onto the matching banner. "Next" goes on only once both names are set.
 */
#include "game/frontend/frmPickTeams.h"

#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/frontend/frmGameSetup.h"
#include "game/frontend/frmTitle.h"
#include "game/league/LeagueStatements.h"

namespace torq {

using namespace platform::ui;

namespace {

// Makes a panel that never takes focus, styled as a heavy yellow banner; the constructor keeps the
// returned reference as a pointer for later caption slides.
platform::ui::Panel& AddBanner(Window& w, const platform::Rect& r) {
    auto& banner = w.Add<Panel>(r);
    banner.AcceptsFocus = false;
    banner.BackColour = ButtonBack;
    banner.ForeColour = Yellow;
    banner.Font.Face = "Arial Black";
    banner.Font.Points = 16;
    banner.Font.Weight = 900;
    return banner;
}

} // namespace

frmPickTeams::frmPickTeams() {
    home_ = &AddBanner(*this, {40, 86, 310, 124});
    visitor_ = &AddBanner(*this, {330, 86, 600, 124});
    for (int i = 0; i < Panels; ++i) {
        // Panels are 134 wide and 124 high, 8 apart: panel 5 sits in column 1, row 1, so left = 40
        // + 142 = 182 and top = 134 + 132 = 266.
        const int left = 40 + (i % 4) * 142, top = 134 + (i / 4) * 132;
        auto& panel = Add<Panel>(platform::Rect{left, top, left + 134, top + 124});
        panel.BackColour = 0x00202020;
        panel.PictureUsesKey = true;
        panel.PictureArea = {7, 12, 127, 103};
        // Hovering swaps the background to the highlight colour and back; Invalidate is needed so
        // the new colour is painted.
        panel.MouseEnter = [&panel] {
            panel.BackColour = static_cast<uint32_t>(HighlightColour);
            panel.Invalidate();
        };
        panel.MouseLeave = [&panel] {
            panel.BackColour = 0x00202020;
            panel.Invalidate();
        };
        // i is captured by value so each panel reports its own slot index.
        panel.Click = [this, i] { PicTeamImg_Click(i); };
        panels_[static_cast<size_t>(i)] = &panel;
    }
    first_ = &AddTextButton(*this, {40, 404, 110, 438}, "<<", [this] { ShowPage(0); });
    first_->ToolTip = "First Teams";
    // Advances only when a later page would start inside the records: with 10 teams, page 0 moves
    // to 8 (8 < 10), and page 8 stays put (16 is not below 10).
    more_ = &AddTextButton(*this, {530, 404, 600, 438}, ">>", [this] {
        if (pageStart_ + Panels < teams_.RecordCount()) ShowPage(pageStart_ + Panels);
    });
    more_->ToolTip = "More Teams";
    next_ = &AddTextButton(*this, {350, 404, 470, 440}, "Next", [this] {
        // Both picks must be non-blank; LoadPictures clears them, so two panel clicks are needed
        // first, and a refusal only plays sound 13.
        if (Trimmed(Teams(1).Name).empty() || Trimmed(Teams(2).Name).empty()) {
            InterfaceSound(13);
            return;
        }
        GameInfo().GameType = 0;
        GameSetupForm().ReadyForUse(*this);
    });
    auto& back = AddTextButton(*this, {170, 404, 290, 440}, "Back", [this] {
        TitleForm().Open();
        Close();
    });
    DefaultButton = next_;
    CancelButton = &back;
    // Closing this window ends the program rather than returning to the title.
    CloseRequested = [] { EndProgram(); };
}

void frmPickTeams::Open() {
    SetBackground(LibraryPicture("BACKGROUND_PICKTEAMS"));
    // Resetting PickSide makes the first click fill the visitors (it flips to 1).
    PickSide = 0;
    // The pictures are loaded before Show, and the default banner captions slide in only after the
    // form is visible.
    LoadPictures();
    Show();
    SlideLable("Home Team", 0);
    SlideLable("Visiting Team", 1);
}

void frmPickTeams::LoadPictures() {
    // The teams are read again on every Open. "Next" is hidden and disabled when the league has no
    // teams, and paging shows only above 8 teams: 8 hides "<<" and ">>", 9 shows them.
    teams_ = league::TeamsByName(*LeagueDatabase);
    const bool any = teams_.RecordCount() > 0;
    next_->Enabled = any;
    next_->Visible = any;
    first_->Visible = more_->Visible = teams_.RecordCount() > Panels;
    ShowPage(0);
    // The picks are cleared so a team chosen on an earlier visit cannot let "Next" through.
    Teams(1).Name.clear();
    Teams(2).Name.clear();
}

// Each panel repositions the shared cursor by walking from the first row, so the Field reads below
// refer to that panel's row.
void frmPickTeams::ShowPage(size_t first) {
    pageStart_ = first;
    bool blankShown = false;
    for (int i = 0; i < Panels; ++i) {
        Panel& panel = PicTeamImg(i);
        const size_t row = first + static_cast<size_t>(i);
        int16_t logo = 0;
        if (row < teams_.RecordCount()) {
            teams_.MoveFirst();
            for (size_t r = 0; r < row; ++r) teams_.MoveNext();
            logo = FieldAsInteger(teams_.Field("SelectionLogo"));
        }
        // A slot past the last row, or a team whose SelectionLogo is 0, is blanked and disabled;
        // clearing Tag and the short name keeps a stale team from being picked there.
        if (row >= teams_.RecordCount() || logo == 0) {
            panel.Picture = nullptr;
            panel.Enabled = false;
            panel.Tag.clear();
            panel.ToolTip.clear();
            smallNames_[static_cast<size_t>(i)].clear();
            blankShown = true;
            continue;
        }
        panel.Picture = LoadLogoPicture(1, logo);
        panel.Enabled = true;
        panel.Tag = teams_.Field("TeamName").AsText();
        panel.ToolTip = Trimmed(panel.Tag);
        // Falls back to the full name when the recordset has no TeamSmallName column.
        smallNames_[static_cast<size_t>(i)] =
            teams_.HasField("TeamSmallName") ? teams_.Field("TeamSmallName").AsText() : panel.Tag;
    }
    // With more than one page, any blank slot hides ">>": with 10 teams, page 8 leaves slots 2 to
    // 7 blank. A team with logo 0 mid-list also counts as blank.
    if (teams_.RecordCount() > Panels) more_->Visible = !blankShown;
    Redraw();
}

void frmPickTeams::PicTeamImg_Click(int index) {
    // PickSide alternates 1, 0, 1, ...: side 1 writes Teams(2) and the visitor banner, side 0
    // writes Teams(1) and the home banner.
    PickSide = (PickSide + 1) % 2;
    Teams(PickSide + 1).Name = Trimmed(PicTeamImg(index).Tag);
    SlideLable(smallNames_[static_cast<size_t>(index)], PickSide);
}

void frmPickTeams::SlideLable(const std::string& teamName, int lableNumber) {
    // Sound 11 plays on every slide; label number 1 selects the visitor banner, any other the home
    // banner.
    InterfaceSound(11);
    (lableNumber == 1 ? *visitor_ : *home_).SlideCaption(Trimmed(teamName));
}

} // namespace torq
