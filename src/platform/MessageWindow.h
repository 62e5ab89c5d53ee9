#pragma once
// The message box drawn in the game's own view: a dialog of the window toolkit sized to its
// text, with an icon and one to two buttons. Used by ShowMessage when a window is open.
#include "platform/MessageBox.h"
#include "platform/UiControls.h"
#include "platform/UiWindow.h"

#include <functional>

namespace platform::ui {

class MessageWindow : public Window {
public:
    MessageWindow(const std::string& text, const std::string& title, MessageButtons buttons, MessageIcon icon,
                  const MessageLook& look);
    // Shows the box modally and returns the button taken. onAnswer runs as the box closes,
    // before any further queued event is dispatched.
    MessageAnswer Ask(const std::function<void()>& onAnswer = nullptr);

    // The wrapped text and the sizes that follow from it.
    struct Layout;

protected:
    void PaintBackground(Surface& s) override;

private:
    MessageWindow(const Layout& layout, const std::string& title, MessageButtons buttons, MessageIcon icon,
                  const MessageLook& look);
    void Answer(MessageAnswer answer);
    void AddButtons(MessageButtons buttons, int width, int top);

    MessageIcon icon_;
    MessageLook look_;
    MessageAnswer answer_;
    MessageAnswer cancel_; // Escape and the close button
    std::function<void()> onAnswer_;
};

// Longer lines of a message are wrapped to this width.
constexpr int MessageTextWidth = 400;

} // namespace platform::ui
