// Every caption each front-end window must carry is on it.
#include "game/frontend/FrontEnd.h"
#include "game/frontend/frmCheckScreen.h"
#include "game/frontend/frmGameSettings.h"
#include "game/frontend/frmGameSetup.h"
#include "game/frontend/frmOptions.h"
#include "game/frontend/frmPickTeams.h"
#include "game/frontend/frmSplash.h"
#include "game/frontend/frmTitle.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<std::string> NamesOn(const platform::ui::Window& window) {
    std::set<std::string> names;
    for (const auto& c : window.Controls()) {
        if (!c->Caption.empty()) names.insert(c->Caption);
        if (!c->ToolTip.empty()) names.insert(c->ToolTip);
        // dynamic_cast yields null for any control that is not a DropDown, so only lists add their
        // items; a list's entries count as names just like a button's caption.
        if (auto* list = dynamic_cast<platform::ui::DropDown*>(c.get()))
            names.insert(list->Items.begin(), list->Items.end());
    }
    return names;
}

// Checks membership only: extra captions on the window never fail, and each missing caption is its
// own non-fatal failure naming it, so one run reports every gap at once.
void ExpectCaptions(const platform::ui::Window& window, const std::vector<std::string>& captions) {
    std::set<std::string> names = NamesOn(window);
    for (const std::string& caption : captions)
        EXPECT_TRUE(names.count(caption)) << "missing \"" << caption << "\"";
}

TEST(FrontEndLayout, EveryWindowCarriesItsCaptions) {
    torq::frmCheckScreen check;
    // The window's own title is not among its controls, so it is compared directly rather than
    // through ExpectCaptions.
    EXPECT_EQ(check.Caption, "Torq Zerizodu '99");
    ExpectCaptions(
        check, {"Torq Zerizodu '99 has determined that your screen resolution is not set to 640*480 & 16 "
                "bit Colour. You have the following options;",
                "Torq Zerizodu '99 will change your screen to suit the game. Recommended for most cases.",
                "Torq Zerizodu '99 will run in a 640*480 window. Recommended only on fast computers. Colours "
                "may be affected.",
                "OK", "Cancel"});
    ExpectCaptions(torq::SplashForm(), {"Version: 1.0"});
    ExpectCaptions(torq::TitleForm(), {"League", "Manager", "Quick Play", "Exit"});
    ExpectCaptions(torq::PickTeamsForm(), {"Next", "Back", "<<", ">>"});
    ExpectCaptions(torq::GameSetupForm(), {"Options", "Settings", "Kick Off", "Back"});
    // "Keyboard" appears twice because NamesOn builds a set: both lookups succeed if even one
    // control carries it, so this checks presence, not that each side has its own keyboard choice.
    ExpectCaptions(torq::OptionsForm(), {"Play Mode",
                                         "Coach Mode",
                                         "Computer Mode",
                                         "Arcade Mode",
                                         "Devices",
                                         "Game Pad",
                                         "Keyboard",
                                         "Keyboard",
                                         "Setup",
                                         "Show Goal Posts",
                                         "Use 1/4 Scrolling Screen",
                                         "Use Sounds",
                                         "Player Identification",
                                         "Nothing",
                                         "Numbers",
                                         "Names",
                                         "Game Colour",
                                         "16bit Colour",
                                         "256 Colours",
                                         "Done"});
    ExpectCaptions(torq::GameSettingsForm(),
                   {"Field Conditions", "Turf Field", "Grass Field", "Muddy Field", "Snow Covered Field",
                    "Tie Games", "2 Five Minute Halves", "Sudden Death", "End in Tie", "Use Play Clock",
                    "Game Speed", "Fast", "Slow", "Done"});
}

// Worked cases for ShownCaption: "&&" collapses to one "&" ("640*480 && 16 bit" shows "640*480 &
// 16 bit"), a single "&" before a letter is dropped ("&Done" shows "Done"), and text without "&"
// passes through unchanged.
TEST(FrontEndLayout, CaptionsShowDoubledAmpersandsAsOneAndHideAccessKeys) {
    EXPECT_EQ(torq::ShownCaption("640*480 && 16 bit"), "640*480 & 16 bit");
    EXPECT_EQ(torq::ShownCaption("&Done"), "Done");
    EXPECT_EQ(torq::ShownCaption("Plain"), "Plain");
}

TEST(FrontEndLayout, TheKickOffPictureShowsItsCaptionOnlyUnderThePointer) {
    // Find looks the control up by caption; the cast gives null both when nothing matches and when
    // the match is not a Panel, and the ASSERT stops the test before that null is dereferenced.
    auto* kickOff = dynamic_cast<platform::ui::Panel*>(torq::GameSetupForm().Find("Kick Off"));
    ASSERT_NE(kickOff, nullptr);
    EXPECT_TRUE(kickOff->CaptionOnlyWhenHot);
}

} // namespace
