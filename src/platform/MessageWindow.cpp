// The in-view message box: layout, icon, buttons and keys.
#include "platform/MessageWindow.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::ui {

namespace {

// All sizes are pixels of the view. Margin separates the box's edges, the icon from the text and
// the text from the buttons, and TitleBar is the strip kept above the contents for the caption.
constexpr int Margin = 14;
constexpr int TitleBar = 20;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 88, ButtonHeight = 28, ButtonGap = 12;
constexpr int MinWidth = 240;
constexpr int MaxWidth = 636, MaxHeight = 476; // the 640 x 480 view, its edges left showing
// Scan codes in the game's numbering, matched only in the KeyPressed handler of yes/no boxes.
constexpr int KeyY = 21, KeyN = 49;

// A button whose caption lights up under the pointer and while it has the focus, so the
// player sees which button Return takes.
class MessageButton : public Panel {
public:
    // Both caption colours are kept so that Paint can choose between them each time it draws.
    MessageButton(const Rect& bounds, const std::string& caption, const MessageLook& look)
        : Panel(bounds, caption), normal_(look.ButtonText), hot_(look.ButtonHot) {
        Font = look.ButtonFont;
        BackColour = look.ButtonBack;
    }
    // The colour is picked at every paint, so a change of hover or focus shows at the next repaint
    // without any state of its own.
    void Paint(Surface& s) override {
        ForeColour = Hot() || Focused() ? hot_ : normal_;
        Panel::Paint(s);
    }

private:
    uint32_t normal_, hot_;
};

// A filled circle of this colour, with the one-character mark drawn over it in white.
struct IconLook {
    uint32_t colour;
    const char* mark;
};

// None also falls to the "i" look here, but PaintBackground returns before drawing when the icon
// is None.
IconLook LookOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return {0x000000C0, "X"};
    case MessageIcon::Warning:
        return {0x0000C0E0, "!"};
    case MessageIcon::Question:
        return {0x00A04000, "?"};
    default:
        return {0x00A04000, "i"};
    }
}

// The order matters. AddButtons makes the first pair the default button and the last pair the
// cancel button and cancelling answer.
std::vector<std::pair<const char*, MessageAnswer>> ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return {{"Yes", MessageAnswer::Yes}, {"No", MessageAnswer::No}};
    case MessageButtons::OkCancel:
        return {{"OK", MessageAnswer::Ok}, {"Cancel", MessageAnswer::Cancel}};
    default:
        return {{"OK", MessageAnswer::Ok}};
    }
}

// Line breaks written as a carriage return (with or without a line feed) become line feeds.
std::string WithLineFeeds(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            out += '\n';
        }
    }
    return out;
}

} // namespace

// Computed before the Window base exists, so that its width and height can be handed to Window's
// constructor.
struct MessageWindow::Layout {
    std::string text;
    int textWidth = 0, textHeight = 0, width = 0, height = 0;
    bool icon = false;
};

namespace {

// Example: a 300-wide, 16-high text with no icon and one OK button gives a width of max(240,
// 28+300, 28+88, 28+title) = 328 for a short title. The height is 20+14+16+14+28+14 = 106.
MessageWindow::Layout Measure(const std::string& raw, const std::string& title, MessageButtons buttons,
                              bool icon, const MessageLook& look) {
    MessageWindow::Layout l;
    l.icon = icon;
    l.text = WrapText(look.TextFont, WithLineFeeds(raw), MessageTextWidth);
    TextSize(look.TextFont, l.text, &l.textWidth, &l.textHeight);
    int titleWidth = 0, titleHeight = 0;
    TextStyle titleFont{"Arial", 9, 700};
    TextSize(titleFont, title, &titleWidth, &titleHeight);
    const int n = static_cast<int>(ButtonsOf(buttons).size());
    // For two buttons this is 2*88 + 12 = 188.
    const int buttonsWidth = n * ButtonWidth + (n - 1) * ButtonGap;
    const int iconWidth = icon ? IconSize + Margin : 0;
    l.width = std::max(
        {MinWidth, 2 * Margin + iconWidth + l.textWidth, 2 * Margin + buttonsWidth, 2 * Margin + titleWidth});
    l.width = std::min(l.width, MaxWidth);
    const int body = std::max(l.textHeight, icon ? IconSize : 0);
    l.height = std::min(TitleBar + Margin + body + Margin + ButtonHeight + Margin, MaxHeight);
    return l;
}

} // namespace

// Delegates to the private constructor, because the base Window needs the measured size in the
// initializer list, before any body runs.
MessageWindow::MessageWindow(const std::string& text, const std::string& title, MessageButtons buttons,
                             MessageIcon icon, const MessageLook& look)
    : MessageWindow(Measure(text, title, buttons, icon != MessageIcon::None, look), title, buttons, icon,
                    look) {}

MessageWindow::MessageWindow(const Layout& l, const std::string& title, MessageButtons buttons,
                             MessageIcon icon, const MessageLook& look)
    : Window(l.width, l.height), icon_(icon), look_(look) {
    Caption = title;
    BackColour = look.BackColour;
    const int left = Margin + (l.icon ? IconSize + Margin : 0);
    const int top = TitleBar + Margin;
    // The label is at least IconSize high, so with vertical centring a short text sits level with
    // the icon's middle.
    auto& label =
        Add<Label>(Rect{left, top, left + l.textWidth + 1, top + std::max(l.textHeight, IconSize)}, l.text);
    label.Font = look.TextFont;
    label.ForeColour = look.TextColour;
    label.CentreVertically = true;
    // The row of buttons ends Margin above the box's bottom edge.
    AddButtons(buttons, l.width, l.height - Margin - ButtonHeight);
    KeyPressed = [this, buttons](int scanCode) {
        if (buttons != MessageButtons::YesNo) return;
        if (scanCode == KeyY) Answer(MessageAnswer::Yes);
        if (scanCode == KeyN) Answer(MessageAnswer::No);
    };
    // The close button gives the same answer as Escape: the last button's answer, set in
    // AddButtons.
    CloseRequested = [this] { Answer(cancel_); };
}

void MessageWindow::AddButtons(MessageButtons buttons, int width, int top) {
    const auto list = ButtonsOf(buttons);
    const int n = static_cast<int>(list.size());
    // The row is centred: one button in a 328-wide box starts at (328 - 88) / 2 = 120.
    int x = (width - (n * ButtonWidth + (n - 1) * ButtonGap)) / 2;
    for (const auto& [caption, answer] : list) {
        auto& b = Add<MessageButton>(Rect{x, top, x + ButtonWidth, top + ButtonHeight}, caption, look_);
        // The answer is copied into the lambda; a name from the structured binding is captured
        // through an init-capture.
        b.Click = [this, answer = answer] { Answer(answer); };
        if (!DefaultButton) DefaultButton = &b;
        CancelButton = &b; // the last button: OK alone, No or Cancel
        x += ButtonWidth + ButtonGap;
    }
    // answer_ starts as the cancelling answer, so Ask returns that answer if the modal loop ends
    // without Answer being called.
    answer_ = cancel_ = list.back().second;
}

// The IsShown check makes only the first answer count, for example when a click and a key press
// arrive together. onAnswer_ runs after Close.
void MessageWindow::Answer(MessageAnswer answer) {
    if (!IsShown()) return;
    answer_ = answer;
    Close();
    if (onAnswer_) onAnswer_();
}

// ShowModal returns once Answer has closed the window, and answer_ then holds the button taken.
MessageAnswer MessageWindow::Ask(const std::function<void()>& onAnswer) {
    onAnswer_ = onAnswer;
    ShowModal();
    return answer_;
}

// The icon is a disc of radius 16 centred at (30, 50), that is Margin + r and TitleBar + Margin +
// r. The mark is centred in the disc's 33 x 33 square.
void MessageWindow::PaintBackground(Surface& s) {
    Window::PaintBackground(s);
    if (icon_ == MessageIcon::None) return;
    const IconLook icon = LookOf(icon_);
    const int r = IconSize / 2, cx = Margin + r, cy = TitleBar + Margin + r;
    // The colour is matched to the surface's format once, outside the pixel loop.
    const uint32_t raw = s.MatchColour(icon.colour);
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) s.SetPixel(cx + x, cy + y, raw);
    TextStyle mark{"Arial", 16, 900};
    DrawText(s, {cx - r, cy - r, cx + r + 1, cy + r + 1}, icon.mark, mark, 0x00FFFFFF, Align::Centre);
}

} // namespace platform::ui
