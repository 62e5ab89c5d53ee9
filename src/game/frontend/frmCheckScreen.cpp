/*
 * Builds the dialog that asks for full screen or a window and reports the answer as its Tag
 * string. Tag starts as "FullScreen", so pressing OK without touching an option means full screen.
 * Each option click rewrites Tag, and OK closes the dialog without changing it. The Cancel button
 * is also the dialog's cancel button and its close request, and it sets "Cancel". Ask opens a
 * windowed 16-bit display only when none is open yet, then shows the dialog modally and returns
 * Tag.
 */
#include "game/frontend/frmCheckScreen.h"

#include "platform/Display.h"

namespace torq {

using namespace platform::ui;

// 4965 x 2745 twips: 331 x 183 pixels.
frmCheckScreen::frmCheckScreen() : Window(331, 183) {
    Caption = "Torq Zerizodu '99";
    Tag = "FullScreen";
    // ShownCaption turns the text's "&&" into a single "&" for the label.
    auto& text = Add<Label>(platform::Rect{10, 26, 321, 70}, ShownCaption(Text));
    text.WordWrap = true;
    text.Alignment = Align::Centre;
    text.Font.Points = 8;
    auto& full = Add<OptionButton>(platform::Rect{10, 72, 321, 102}, FullScreenOption, 1);
    full.Font.Points = 8;
    full.Value = true;
    full.Click = [this] { Tag = "FullScreen"; };
    auto& window = Add<OptionButton>(platform::Rect{10, 104, 321, 140}, WindowOption, 1);
    window.Font.Points = 8;
    window.Click = [this] { Tag = "Window"; };
    auto& ok = Add<Panel>(platform::Rect{80, 148, 160, 174}, "OK");
    ok.Click = [this] { Close(); };
    auto& cancel = Add<Panel>(platform::Rect{171, 148, 251, 174}, "Cancel");
    cancel.Click = [this] {
        Tag = "Cancel";
        Close();
    };
    DefaultButton = &ok;
    CancelButton = &cancel;
    CloseRequested = cancel.Click;
}

std::string frmCheckScreen::Ask() {
    // The dialog needs a view to be seen in before the game's own mode is settled.
    if (!platform::DisplayOpen()) platform::OpenDisplay(false, 16);
    ShowModal();
    return Tag;
}

} // namespace torq
