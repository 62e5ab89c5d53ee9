/*
 * Builds the league menu from a table of captions paired with form accessors, one button per
 * entry. A click opens the target form and then closes the menu. InstallLeagueScreens hands this
 * menu to the title screen through SetLeagueMenu.
 */
#include "game/frontend/frmLeagueOptions.h"

#include "game/frontend/frmLeagueInfo.h"
#include "game/frontend/frmLeagueLeaders.h"
#include "game/frontend/frmLeagueSchedule.h"
#include "game/frontend/frmLeagueStandings.h"
#include "game/frontend/frmLeagueTeams.h"
#include "game/frontend/frmTitle.h"

namespace torq {

frmLeagueOptions::frmLeagueOptions() {
    struct Entry {
        const char* Caption;
        // Capture-free lambdas convert to this plain function pointer, which is what lets the
        // table be a constant array.
        FrontEndForm& (*Form)();
    };
    const Entry entries[] = {
        {"League", []() -> FrontEndForm& { return (LeagueInfoForm()); }},
        {"Teams", []() -> FrontEndForm& { return (LeagueTeamsForm()); }},
        {"Schedule", []() -> FrontEndForm& { return (LeagueScheduleForm()); }},
        {"Standings", []() -> FrontEndForm& { return (LeagueStandingsForm()); }},
        {"Leaders", []() -> FrontEndForm& { return (LeagueLeadersForm()); }},
        {"Done", []() -> FrontEndForm& { return (TitleForm()); }},
    };
    // Buttons are 40 high and spaced 50 apart, so the six entries run from 130 down to 420.
    int top = 130;
    for (const Entry& e : entries) {
        auto* form = e.Form;
        auto& button = AddTextButton(*this, {230, top, 410, top + 40}, e.Caption, [this, form] {
            form().Open();
            Close();
        });
        // The Escape target is found by caption, so renaming "Done" would leave the menu without a
        // cancel button.
        if (std::string(e.Caption) == "Done") CancelButton = &button;
        top += 50;
    }
    CloseRequested = [] { EndProgram(); };
}

void frmLeagueOptions::Open() {
    SetBackground(LibraryPicture("BACKGROUND_LEAGUEOPTIONS"));
    Show();
}

frmLeagueOptions& LeagueOptionsForm() {
    static frmLeagueOptions form;
    return form;
}

void InstallLeagueScreens() {
    // The menu is a function-local static, so the pointer passed here stays valid for the rest of
    // the program.
    SetLeagueMenu(&LeagueOptionsForm());
}

} // namespace torq
