#pragma once
// The league chooser: every league file of the program folder, as a list with the columns
// "League Name" and "LeagueFilename" ("List View" ticked) or as large names; "Select" (enabled
// once a league is chosen) and "Cancel". Ask() returns the chosen league name or "Cancel".
#include "platform/UiControls.h"

namespace torq {

class frmSelectLeague : public platform::ui::Window {
public:
    frmSelectLeague();
    // Shows the chooser modally; the outcome is also left in Tag.
    std::string Ask();
    std::string Tag;

    platform::ui::ListView& Leagues() { return *list_; }
    platform::ui::CheckBox& ListViewBox() { return *listView_; }
    platform::ui::Control& SelectButton() { return *select_; }

private:
    void Fill();
    void ShowAsList(bool list);
    void Choose();
    platform::ui::ListView* list_ = nullptr;
    platform::ui::CheckBox* listView_ = nullptr;
    platform::ui::Control* select_ = nullptr;
};

frmSelectLeague& SelectLeagueForm();

} // namespace torq
