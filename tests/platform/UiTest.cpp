// The window toolkit: focus and keys, mouse, script clicks by caption or tool tip, option
// groups, lists, the drop-down list, the scroll bar and the panel's animation and slide.
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/UiControls.h"
#include "platform/UiWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::ui;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendOptions options;
        options.Kind = BackendKind::Headless;
        Start(options);
    }
    void TearDown() override { Shutdown(); }

    // A window with two buttons, an option group, a check box, a list and a scroll bar.
    struct Form {
        Window window;
        Panel* ok;
        Panel* cancel;
        OptionButton* a;
        OptionButton* b;
        CheckBox* check;
        HScrollBar* bar;
        int okPresses = 0, cancelPresses = 0;
        Form() {
            ok = &window.Add<Panel>(Rect{10, 10, 110, 40}, "OK");
            cancel = &window.Add<Panel>(Rect{120, 10, 220, 40}, "Cancel");
            a = &window.Add<OptionButton>(Rect{10, 50, 200, 70}, "Alpha", 1);
            b = &window.Add<OptionButton>(Rect{10, 75, 200, 95}, "Beta", 1);
            check = &window.Add<CheckBox>(Rect{10, 100, 200, 120}, "Tick");
            bar = &window.Add<HScrollBar>(Rect{10, 130, 310, 150});
            bar->ToolTip = "Speed";
            bar->Max = 300;
            ok->Click = [this] { ++okPresses; };
            cancel->Click = [this] { ++cancelPresses; };
            a->Value = true;
            window.DefaultButton = ok;
            window.CancelButton = cancel;
        }
    };
};

TEST_F(UiTest, KeysMoveTheFocusAndPressTheRightButtons) {
    Form f;
    f.window.Show();
    EXPECT_EQ(ActiveSink(), &f.window);
    EXPECT_EQ(f.window.FocusedControl(), f.ok);
    f.window.OnKeyDown(keys::Tab);
    EXPECT_EQ(f.window.FocusedControl(), f.cancel);
    EXPECT_TRUE(f.cancel->Hot()); // the keyboard's focus lights it as the pointer would
    f.window.OnKeyDown(keys::Return);
    EXPECT_EQ(f.cancelPresses, 1); // Return presses the focused button
    f.window.OnKeyDown(keys::Tab);
    f.window.OnKeyDown(keys::Tab); // on "Beta"
    f.window.OnKeyDown(keys::Space);
    EXPECT_TRUE(f.b->Value);
    EXPECT_FALSE(f.a->Value);
    f.window.OnKeyDown(keys::Up); // arrows walk the group and choose
    EXPECT_TRUE(f.a->Value);
    EXPECT_FALSE(f.b->Value);
    f.window.OnKeyDown(keys::Return); // an option leaves Return to the default button
    EXPECT_EQ(f.okPresses, 1);
    f.window.OnKeyDown(keys::Escape);
    EXPECT_EQ(f.cancelPresses, 2);
    f.window.OnKeyDown(keys::LeftShift);
    f.window.OnKeyDown(keys::Tab);
    EXPECT_EQ(f.window.FocusedControl(), f.cancel); // back from "Alpha";
    ASSERT_NE(LastFrame(), nullptr);
    EXPECT_EQ(LastFrame()->Width(), 640);
}

TEST_F(UiTest, ScriptClicksFindCaptionsOrToolTipsAndSkipDisabledControls) {
    Form f;
    f.window.Show();
    EXPECT_TRUE(f.window.ClickControl("OK"));
    EXPECT_EQ(f.okPresses, 1);
    EXPECT_TRUE(f.window.ClickControl("Tick"));
    EXPECT_TRUE(f.check->Value);
    EXPECT_TRUE(f.window.ClickControl("Speed")); // by tool tip: focuses the bar
    f.window.OnKeyDown(keys::End);
    EXPECT_EQ(f.bar->Value, 300);
    f.window.OnKeyDown(keys::Right);
    EXPECT_EQ(f.bar->Value, 300); // clamped
    f.window.OnKeyDown(keys::Home);
    EXPECT_EQ(f.bar->Value, 0);
    f.ok->Enabled = false;
    EXPECT_TRUE(f.window.ClickControl("OK"));
    EXPECT_EQ(f.okPresses, 1);
    EXPECT_FALSE(f.window.ClickControl("Nothing of the kind"));
}

TEST_F(UiTest, MouseEntersLeavesAndPressesOnlyWhenReleasedInside) {
    Form f;
    int enters = 0, leaves = 0;
    f.ok->MouseEnter = [&] { ++enters; };
    f.ok->MouseLeave = [&] { ++leaves; };
    f.window.Show();
    f.window.OnMouseMove(20, 20);
    f.window.OnMouseMove(30, 25);
    EXPECT_EQ(enters, 1);
    f.window.OnMouseMove(400, 300);
    EXPECT_EQ(leaves, 1);
    f.window.OnMouseDown(MouseButton::Left, 20, 20);
    f.window.OnMouseUp(MouseButton::Left, 400, 300); // released outside: no press
    EXPECT_EQ(f.okPresses, 0);
    f.window.OnMouseDown(MouseButton::Left, 20, 20);
    f.window.OnMouseUp(MouseButton::Left, 21, 21);
    EXPECT_EQ(f.okPresses, 1);
    int background = 0;
    f.window.BackgroundClicked = [&] { ++background; };
    f.window.OnMouseDown(MouseButton::Left, 600, 400);
    EXPECT_EQ(background, 1);
}

TEST_F(UiTest, DropDownChoosesFromItsOpenListOnly) {
    Window w;
    auto& list = w.Add<DropDown>(Rect{10, 10, 200, 34});
    list.ToolTip = "Mode";
    list.Items = {"Coach Mode", "Computer Mode", "Arcade Mode"};
    list.ListIndex = 0;
    int changes = 0;
    list.Change = [&] { ++changes; };
    w.Show();
    EXPECT_FALSE(w.ClickControl("Arcade Mode")); // closed: its entries are not on screen
    EXPECT_TRUE(w.ClickControl("Mode"));
    EXPECT_TRUE(list.IsOpen());
    EXPECT_TRUE(w.ClickControl("Arcade Mode"));
    EXPECT_EQ(list.Text(), "Arcade Mode");
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(changes, 1);
    w.OnKeyDown(keys::Up); // closed: the arrows change the entry
    EXPECT_EQ(list.Text(), "Computer Mode");
    // Open with the mouse and choose the first row of the list below the box.
    w.OnMouseDown(MouseButton::Left, 50, 20);
    ASSERT_TRUE(list.IsOpen());
    w.OnMouseDown(MouseButton::Left, 50, 34 + 5);
    EXPECT_EQ(list.Text(), "Coach Mode");
    // An open list folds away when something else is clicked.
    w.OnMouseDown(MouseButton::Left, 50, 20);
    ASSERT_TRUE(list.IsOpen());
    w.OnMouseDown(MouseButton::Left, 600, 400);
    EXPECT_FALSE(list.IsOpen());
}

TEST_F(UiTest, ReturnInAnOpenListChoosesItsEntryNotTheDefaultButtonAndClosingFoldsIt) {
    Window w;
    auto& list = w.Add<DropDown>(Rect{10, 10, 200, 34});
    list.Items = {"Coach Mode", "Computer Mode", "Arcade Mode"};
    list.ListIndex = 0;
    int done = 0;
    auto& ok = w.Add<Panel>(Rect{300, 300, 400, 330}, "Done");
    ok.Click = [&] { ++done; };
    w.DefaultButton = &ok;
    w.Show();
    w.OnMouseDown(MouseButton::Left, 50, 20);
    ASSERT_TRUE(list.IsOpen());
    w.OnKeyDown(keys::Down);
    w.OnKeyDown(keys::Return);
    EXPECT_EQ(list.Text(), "Computer Mode");
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(done, 0);
    w.OnKeyDown(keys::Return); // the list is closed: now Return is the default button's
    EXPECT_EQ(done, 1);
    // A list left open when its window closes is folded when the window shows again.
    w.OnMouseDown(MouseButton::Left, 50, 20);
    ASSERT_TRUE(list.IsOpen());
    w.Close();
    EXPECT_FALSE(list.IsOpen());
}

TEST_F(UiTest, ListViewSplitsRowsIntoColumnsAndKeysWalkTheRows) {
    Window w;
    auto& view = w.Add<ListView>(Rect{10, 10, 300, 200});
    view.Columns = {{"Team", 150}, {"W", 40}};
    view.Items = {"Calgary\t3", "Ottawa\t1"};
    w.Show();
    EXPECT_TRUE(w.ClickControl("Ottawa"));
    EXPECT_EQ(view.ListIndex, 1);
    w.OnKeyDown(keys::Up);
    EXPECT_EQ(view.ListIndex, 0);
    w.OnKeyDown(keys::Up);
    EXPECT_EQ(view.ListIndex, 0);
}

// A list scrolled down to its last rows and refilled with a few shows them from the top: a
// click on the first row takes it.
TEST_F(UiTest, AListRefilledWithFewerRowsShowsThemFromTheTop) {
    Window w;
    auto& list = w.Add<ListBox>(Rect{10, 10, 300, 200});
    for (int i = 0; i < 60; ++i) list.Items.push_back("Game " + std::to_string(i));
    w.Show();
    list.SetListIndex(59);
    list.Items = {"Final", "Cup"};
    list.ListIndex = -1;
    w.Redraw();
    list.OnMouseDown(20, 14);
    EXPECT_EQ(list.ListIndex, 0);
}

TEST_F(UiTest, PanelAnimationAndSlideRunOnTheirTimers) {
    Window w;
    auto& panel = w.Add<Panel>(Rect{0, 0, 100, 100}, "Spin");
    auto strip = std::make_shared<Picture>();
    strip->Width = 300;
    strip->Height = 100;
    strip->Pixels.assign(300 * 100, 0);
    panel.SetAnimation(strip, 50);
    w.Show();
    panel.Animate(true);
    for (int i = 0; i < 4; ++i) {
        AdvanceVirtualClock(50);
        DoEvents();
    }
    EXPECT_EQ(panel.AnimationFrame(), 1); // three frames: 0, 1, 2, 0, 1
    panel.Animate(false);
    EXPECT_EQ(panel.AnimationFrame(), 0);
    panel.SlideCaption("Home Team");
    EXPECT_TRUE(panel.Sliding());
    for (int i = 0; i < 20; ++i) {
        AdvanceVirtualClock(25);
        DoEvents();
    }
    EXPECT_FALSE(panel.Sliding());
    EXPECT_EQ(panel.Caption, "Home Team");
}

TEST_F(UiTest, ClosingAWindowGivesUpTheEvents) {
    Window w;
    w.Show();
    w.Close();
    EXPECT_EQ(ActiveSink(), nullptr);
    EXPECT_FALSE(w.IsShown());
}

} // namespace

namespace {

// A window under a modal dialog that repaints itself (an animation's timer) must not paint
// over the dialog.
TEST_F(UiTest, AWindowUnderAModalDialogDoesNotPaintOverIt) {
    Window under;
    under.BackColour = 0x000000FF;
    under.Show();
    Timer animation;
    animation.SetInterval(10);
    animation.OnTimer = [&] { under.Redraw(); };
    animation.SetEnabled(true);

    Window dialog(200, 100);
    dialog.BackColour = 0x00FF0000;
    uint32_t centreWhileUp = 0;
    Timer closer;
    closer.SetInterval(200);
    closer.OnTimer = [&] {
        centreWhileUp = LastFrame()->GetPixel(320, 240);
        dialog.Close();
    };
    closer.SetEnabled(true);
    dialog.ShowModal();
    EXPECT_EQ(centreWhileUp, LastFrame()->MatchColour(0x00FF0000)) << "the dialog stays on top";
    under.Redraw();
    EXPECT_EQ(LastFrame()->GetPixel(320, 240), LastFrame()->MatchColour(0x000000FF))
        << "once it is gone the window below shows again";
}

} // namespace
