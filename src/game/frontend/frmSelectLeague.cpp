/*
 * Offers the league files as a modal list and reports the choice through Tag. Ask presets Tag to
 * "Cancel", fills the list with "name<tab>path" items, applies the view chosen by the "List View"
 * box and shows the form modally. Choose stores the text before the tab and closes; "Cancel" and
 * closing the window leave "Cancel". SelectLeagueForm hands out the single form.
 */
#include "game/frontend/frmSelectLeague.h"

#include "game/frontend/FrontEnd.h"
#include "game/frontend/frmLeagueLook.h"
#include "game/league/LeagueChoice.h"

namespace torq {

using namespace platform::ui;

namespace {
constexpr int Width = 400, Height = 300;
}

frmSelectLeague::frmSelectLeague() : Window(Width, Height) {
    Caption = "Select League";
    list_ = &Add<ListView>(platform::Rect{10, 30, Width - 10, 220});
    // "Select" is enabled only while an item is selected.
    list_->Change = [this] {
        select_->Enabled = list_->ListIndex >= 0;
        Redraw();
    };
    // The empty-list check keeps a double click on nothing from choosing.
    list_->DoubleClick = [this] {
        if (!list_->Items.empty() && list_->ListIndex >= 0) Choose();
    };
    listView_ = &Add<CheckBox>(platform::Rect{12, 230, 140, 252}, "List View");
    listView_->Value = true;
    listView_->Click = [this] { ShowAsList(listView_->Value); };
    auto& select = Add<Panel>(platform::Rect{Width - 200, 260, Width - 110, 290}, "Select");
    select.Click = [this] {
        if (list_->ListIndex >= 0) Choose();
    };
    select_ = &select;
    auto& cancel = Add<Panel>(platform::Rect{Width - 100, 260, Width - 10, 290}, "Cancel");
    cancel.Click = [this] {
        Tag = "Cancel";
        Close();
    };
    DefaultButton = select_;
    CancelButton = &cancel;
    // Closing the window counts as cancelling.
    CloseRequested = [this] {
        Tag = "Cancel";
        Close();
    };
}

// The tab separates the columns in list view and marks where Choose cuts off the name. Starting at
// index -1 with "Select" disabled forces an explicit choice.
void frmSelectLeague::Fill() {
    list_->Items.clear();
    list_->ListIndex = -1;
    for (const std::string& file : league::LeagueFiles())
        list_->Items.push_back(league::LeagueNameOfPath(file) + "\t" + file);
    select_->Enabled = false;
}

void frmSelectLeague::ShowAsList(bool list) {
    // As a list: both columns in the list font. Otherwise each league's name alone, large.
    if (list) {
        // The second column gets 400 - 20 - 200 = 180, so the two columns fill the 380-wide list.
        list_->Columns = {{"League Name", 200}, {"LeagueFilename", Width - 20 - 200}};
        list_->Font = LeagueListFont();
    } else {
        list_->Columns.clear();
        list_->Font.Face = "Arial";
        list_->Font.Points = 16;
        list_->Font.Weight = 700;
    }
    Redraw();
}

void frmSelectLeague::Choose() {
    const std::string item = list_->Text();
    // Keeps the text up to the first tab; an item without a tab is kept whole, since find returns
    // npos.
    Tag = item.substr(0, item.find('\t'));
    Close();
}

std::string frmSelectLeague::Ask() {
    // Presetting "Cancel" makes every exit without a choice report cancel.
    Tag = "Cancel";
    Fill();
    // The box's value outlives each call, because the form is a single static object.
    ShowAsList(listView_->Value);
    ShowModal();
    return Tag;
}

frmSelectLeague& SelectLeagueForm() {
    // Built on the first call and reused afterwards.
    static frmSelectLeague form;
    return form;
}

} // namespace torq
