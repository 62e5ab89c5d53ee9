#pragma once
// The look the league screens share: the big yellow title, caption and value labels, and the
// list font.
#include "platform/MessageBox.h"
#include "platform/UiControls.h"

#include <functional>
#include <string>

namespace torq {

platform::ui::Label& AddLeagueTitle(platform::ui::Window& window, const platform::Rect& bounds);
// A white bold caption ("League Abv.:").
platform::ui::Label& AddLeagueCaption(platform::ui::Window& window, const platform::Rect& bounds,
                                      const std::string& caption);
// A yellow value beside a caption.
platform::ui::Label& AddLeagueValue(platform::ui::Window& window, const platform::Rect& bounds);
// A white bold option button of group 1 (the screens' two ways of showing a list).
platform::ui::OptionButton& AddLeagueOption(platform::ui::Window& window, const platform::Rect& bounds,
                                            const std::string& caption);
// A text button of the front end's look whose click makes no sound.
platform::ui::Panel& AddSilentTextButton(platform::ui::Window& window, const platform::Rect& bounds,
                                         const std::string& caption, std::function<void()> action);
// A dark panel that shows a logo or helmet picture keyed on its own background.
platform::ui::Panel& AddLeaguePicturePanel(platform::ui::Window& window, const platform::Rect& bounds);
// The lists' font.
platform::TextStyle LeagueListFont();
// A progress bar: a sunken box filled from the left to Value of Max, with a caption.
class LeagueProgressBar : public platform::ui::Control {
public:
    explicit LeagueProgressBar(const platform::Rect& bounds) : Control(bounds) {}
    int Value = 0, Max = 100;
    bool TakesFocus() const override { return false; }
    std::string ScriptName() const override { return ""; }
    void Paint(platform::Surface& s) override;
};

// A message of the league screens (title "Torq Zerizodu '99").
void LeagueMessage(const std::string& text, platform::MessageIcon icon);

} // namespace torq
