/*
 * Provides the shared builders that give the league screens one look. Each builder adds a control
 * to the given window, styles it and returns it, so callers can keep a reference. It also holds a
 * progress bar control that paints its own fill and caption, and a helper that shows a message box
 * under the league's title.
 */
#include "game/frontend/frmLeagueLook.h"

#include "game/frontend/FrontEnd.h"
#include "game/league/FastSimulation.h"
#include "platform/MessageBox.h"

#include <algorithm>

namespace torq {

using namespace platform::ui;

Label& AddLeagueTitle(Window& window, const platform::Rect& bounds) {
    auto& title = window.Add<Label>(bounds);
    title.Font.Face = "Arial Black";
    title.Font.Points = 18;
    title.Font.Weight = 900;
    title.ForeColour = Yellow;
    title.Alignment = Align::Centre;
    title.CentreVertically = true;
    return title;
}

OptionButton& AddLeagueOption(Window& window, const platform::Rect& bounds, const std::string& caption) {
    // The final argument places every league option in group 1, so options on the same window
    // exclude one another.
    auto& option = window.Add<OptionButton>(bounds, caption, 1);
    option.Font.Points = 11;
    option.Font.Weight = 700;
    option.ForeColour = 0x00FFFFFF;
    return option;
}

Label& AddLeagueCaption(Window& window, const platform::Rect& bounds, const std::string& caption) {
    auto& label = window.Add<Label>(bounds, caption);
    label.Font.Points = 11;
    label.Font.Weight = 700;
    label.ForeColour = 0x00FFFFFF;
    label.CentreVertically = true;
    return label;
}

Label& AddLeagueValue(Window& window, const platform::Rect& bounds) {
    auto& label = window.Add<Label>(bounds);
    label.Font.Points = 11;
    label.Font.Weight = 700;
    label.ForeColour = Yellow;
    label.CentreVertically = true;
    return label;
}

Panel& AddSilentTextButton(Window& window, const platform::Rect& bounds, const std::string& caption,
                           std::function<void()> action) {
    // The action is assigned to Click afterwards rather than passed in, so it replaces whatever
    // handler AddTextButton installed.
    Panel& button = AddTextButton(window, bounds, caption, nullptr);
    button.Click = std::move(action);
    return button;
}

platform::ui::Panel& AddLeaguePicturePanel(platform::ui::Window& w, const platform::Rect& r) {
    using platform::ui::Panel;
    auto& panel = w.Add<Panel>(r);
    panel.AcceptsFocus = false;
    panel.BackColour = 0x00302020;
    panel.PictureUsesKey = true;
    // The picture area is inset 8 pixels from each edge, in the panel's own coordinates: a 100x80
    // panel gives {8, 8, 92, 72}.
    panel.PictureArea = {8, 8, r.Right - r.Left - 8, r.Bottom - r.Top - 8};
    return panel;
}

platform::TextStyle LeagueListFont() {
    platform::TextStyle font;
    font.Points = 9;
    font.Smooth = true;
    return font;
}

void LeagueProgressBar::Paint(platform::Surface& s) {
    FillBox(s, Bounds, 0x00302020);
    Bevel(s, Bounds, true);
    const int inner = Bounds.Right - Bounds.Left - 4;
    // Clamping keeps the fill inside the box. With a 604-wide box, inner is 600, and Value 500 of
    // Max 1000 fills 300 pixels. A Max of 0 or less draws no fill, which avoids a division by
    // zero.
    const int filled = Max > 0 ? inner * std::clamp(Value, 0, Max) / Max : 0;
    if (filled > 0)
        FillBox(s, {Bounds.Left + 2, Bounds.Top + 2, Bounds.Left + 2 + filled, Bounds.Bottom - 2},
                0x0000C0FF);
    platform::TextStyle font;
    font.Points = 9;
    font.Weight = 700;
    // The caption is drawn last, so it stays readable over the fill.
    DrawText(s, Bounds, Caption, font, 0x00FFFFFF, Align::Centre);
}

void LeagueMessage(const std::string& text, platform::MessageIcon icon) {
    platform::ShowMessage(text, league::kMessageTitle, platform::MessageButtons::Ok, icon);
}

} // namespace torq
