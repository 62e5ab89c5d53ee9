// The window toolkit's window: composing, focus, keys, mouse and script clicks.
#include "platform/UiWindow.h"

#include "platform/Display.h"
#include "platform/UiDraw.h"

#include <algorithm>

namespace platform::ui {

namespace {

constexpr int TitleBarHeight = 20;
constexpr uint32_t TitleBarColour = 0x00800000; // dark blue
constexpr uint32_t TitleTextColour = 0x00FFFFFF;

// With no display open, windows are composed at 16 bits.
int ViewDepth() {
    return DisplayOpen() ? DisplayDepth() : 16;
}

// The modal windows shown, innermost last. While one is up only it reaches the screen: a
// window under it that redraws itself (an animation's timer) would paint over it.
std::vector<const Window*>& ModalStack() {
    static std::vector<const Window*> stack;
    return stack;
}

// Only a window under another modal window is covered. With no modal window up, nothing is
// covered.
bool Covered(const Window* window) {
    const auto& stack = ModalStack();
    return !stack.empty() && stack.back() != window;
}

} // namespace

// ---- Control ------------------------------------------------------------------------------

void Control::Press() {
    if (Click) Click();
}

// Pressing only marks the control pressed. The action happens on release inside it, so dragging
// off before release cancels it.
void Control::OnMouseDown(int, int) {
    pressed_ = true;
    Invalidate();
}

void Control::OnMouseUp(int, int, bool inside) {
    pressed_ = false;
    Invalidate();
    if (inside) Press();
}

bool Control::HitTest(int x, int y) const {
    return Contains(Bounds, x, y);
}

std::string Control::ScriptName() const {
    // A control with no caption, such as a picture button, is found by its tooltip.
    return Caption.empty() ? ToolTip : Caption;
}

void Control::Invalidate() {
    // A control not adopted by a window has no owner, and invalidating it does nothing.
    if (owner_) owner_->Redraw();
}

bool Control::Focused() const {
    return owner_ && owner_->FocusedControl() == this;
}

// ---- Window -------------------------------------------------------------------------------

Window::Window(int width, int height) : width_(width), height_(height) {}

Window::~Window() {
    // Removing itself keeps the modal stack and the active sink from pointing at a destroyed
    // window.
    std::erase(ModalStack(), this);
    if (ActiveSink() == this) SetActiveSink(nullptr);
}

void Window::Adopt(std::unique_ptr<Control> control) {
    // Adoption order is paint and focus order. Later controls are on top, because ControlAt
    // searches backwards.
    control->owner_ = this;
    controls_.push_back(std::move(control));
}

Control* Window::Find(const std::string& name) const {
    // Returns the first visible match, whether it is enabled or not.
    for (const auto& c : controls_)
        if (c->Visible && c->ScriptName() == name) return c.get();
    return nullptr;
}

Rect Window::Area() const {
    // Windows are centred on a fixed 640×480 screen. Example: 400×300 gives left 120, top 90.
    int left = (640 - width_) / 2, top = (480 - height_) / 2;
    return {left, top, left + width_, top + height_};
}

void Window::Show() {
    shown_ = true;
    SetActiveSink(this);
    // Focus is kept if it is still usable and focusable. Otherwise it goes to the first focusable
    // control in adoption order, or to none.
    if (!Usable(focus_) || !focus_->TakesFocus()) {
        focus_ = nullptr;
        for (const auto& c : controls_)
            if (c->TakesFocus()) {
                focus_ = c.get();
                break;
            }
    }
    Redraw();
}

void Window::ShowModal() {
    previous_ = ActiveSink();
    // The last presented frame becomes the underlay, drawn beneath this window at every redraw.
    // The covered window therefore stays visible without painting itself.
    if (const Surface* last = LastFrame()) {
        underlay_ = Surface::Create(last->Width(), last->Height(), last->Depth());
        if (underlay_) underlay_->BltFast(0, 0, *last, {0, 0, last->Width(), last->Height()}, false);
    }
    modal_ = true;
    ModalStack().push_back(this);
    // Leaving by an exception (the process ends) must not leave the screen to this window.
    struct Unstack {
        const Window* window;
        ~Unstack() { std::erase(ModalStack(), window); }
    } unstack{this};
    Show();
    // Blocks until Close clears shown_. A modal window opened from inside this one nests another
    // loop.
    RunMessageLoop([this] { return shown_; });
}

void Window::Close() {
    // Closing twice does nothing.
    if (!shown_) return;
    shown_ = false;
    SetHot(nullptr);
    DismissAllBut(nullptr); // an open list folds away with its window
    captured_ = nullptr;
    if (modal_) {
        modal_ = false;
        std::erase(ModalStack(), this);
        underlay_.reset();
        if (ActiveSink() == this) SetActiveSink(previous_);
        // The window beneath is redrawn now that it is no longer covered. The previous sink need
        // not be a Window.
        if (auto* back = dynamic_cast<Window*>(previous_)) back->Redraw();
        previous_ = nullptr;
    } else if (ActiveSink() == this) {
        SetActiveSink(nullptr);
    }
}

void Window::PaintBackground(Surface& s) {
    if (!background_) {
        FillBox(s, {0, 0, width_, height_}, BackColour);
        return;
    }
    // The background is stretched once into a cached frame. It is rebuilt only when depth, size,
    // picture or colour changes; otherwise a redraw is one blit.
    if (!backgroundFrame_ || backgroundFrame_->Depth() != s.Depth() || backgroundFrame_->Width() != width_ ||
        backgroundFrame_->Height() != height_ || backgroundFrameOf_ != background_ ||
        backgroundFrameColour_ != BackColour) {
        backgroundFrame_ = Surface::Create(width_, height_, s.Depth());
        FillBox(*backgroundFrame_, {0, 0, width_, height_}, BackColour);
        DrawPicture(*backgroundFrame_, {0, 0, width_, height_}, *background_);
        backgroundFrameOf_ = background_;
        backgroundFrameColour_ = BackColour;
    }
    s.BltFast(0, 0, *backgroundFrame_, {0, 0, width_, height_}, false);
}

void Window::Redraw() {
    // Under a modal window nothing of this one reaches the screen: nothing to compose either.
    if (!shown_ || inRedraw_ || Covered(this)) return;
    inRedraw_ = true;
    const int depth = ViewDepth();
    if (!frame_ || frame_->Depth() != depth) frame_ = Surface::Create(width_, height_, depth);
    Surface& s = *frame_;
    PaintBackground(s);
    // Anything smaller than the full screen gets a bevelled border and, when it has a caption, a
    // title bar 18 px tall inside the bevel.
    const bool dialog = width_ < 640 || height_ < 480;
    if (dialog) {
        Bevel(s, {0, 0, width_, height_}, false);
        if (!Caption.empty()) {
            FillBox(s, {3, 3, width_ - 3, 3 + TitleBarHeight - 2}, TitleBarColour);
            TextStyle style;
            style.Weight = 700;
            style.Points = 9;
            DrawText(s, {8, 3, width_ - 3, 3 + TitleBarHeight - 2}, Caption, style, TitleTextColour);
        }
    }
    for (const auto& c : controls_)
        if (c->Visible) c->Paint(s);
    // Overlays are painted after every control, so an open list lies above controls adopted later.
    for (const auto& c : controls_)
        if (c->Visible) c->PaintOverlay(s);
    SurfacePtr screen = Surface::Create(640, 480, depth);
    // The underlay is used only when its depth matches the current view.
    if (underlay_ && underlay_->Depth() == depth) screen->BltFast(0, 0, *underlay_, {0, 0, 640, 480}, false);
    Rect a = Area();
    screen->BltFast(a.Left, a.Top, s, {0, 0, width_, height_}, false);
    Present(*screen);
    inRedraw_ = false;
}

void Window::SetFocus(Control* control) {
    // Null clears the focus; a request for a control that takes no focus is ignored.
    if (control && !control->TakesFocus()) return;
    focus_ = control;
    Redraw();
}

bool Window::MoveFocus(int step) {
    std::vector<Control*> stops;
    for (const auto& c : controls_)
        if (c->TakesFocus()) stops.push_back(c.get());
    if (stops.empty()) return false;
    auto it = std::find(stops.begin(), stops.end(), focus_);
    // If focus is not among the stops, a forward step lands on the first and a backward step on
    // the last. Wrapping example: n = 3, index 0, step -1 gives ((-1) % 3 + 3) % 3 = 2.
    int index = it == stops.end() ? (step > 0 ? -1 : 0) : static_cast<int>(it - stops.begin());
    int n = static_cast<int>(stops.size());
    focus_ = stops[static_cast<size_t>(((index + step) % n + n) % n)];
    DismissAllBut(focus_);
    // The keyboard's focus lights a control up as the mouse pointer does.
    SetHot(focus_);
    Redraw();
    return true;
}

void Window::SetHot(Control* control) {
    // Choosing the same control runs no callbacks and no redraw. The old control's MouseLeave runs
    // before the new one's MouseEnter.
    if (control == hot_) return;
    Control* old = hot_;
    hot_ = control;
    if (old) {
        old->hot_ = false;
        if (old->MouseLeave) old->MouseLeave();
    }
    if (control) {
        control->hot_ = true;
        if (control->MouseEnter) control->MouseEnter();
    }
    Redraw();
}

Control* Window::ControlAt(int x, int y) const {
    for (const auto& c : controls_)
        if (c->Visible && c->Overlays() && c->HitTest(x, y)) return c.get();
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->Visible && (*it)->HitTest(x, y)) return it->get();
    return nullptr;
}

void Window::DismissAllBut(const Control* keep) {
    for (const auto& c : controls_)
        if (c.get() != keep) c->Dismiss();
}

void Window::OnKeyDown(int scanCode) {
    // Shift is tracked only so Tab can move focus backwards.
    if (scanCode == keys::LeftShift || scanCode == keys::RightShift) {
        shift_ = true;
        return;
    }
    if (scanCode == keys::Tab && MoveFocus(shift_ ? -1 : 1)) return;
    // The focused control sees each key first. Arrows it does not use move focus, and keys nobody
    // consumes reach KeyPressed.
    if (Usable(focus_) && focus_->OnKey(scanCode)) return Redraw();
    switch (scanCode) {
    case keys::Return:
        // An open list takes Return for its highlighted entry before the default button does.
        if (Usable(focus_) && focus_->PressOnReturn() && (focus_->Click || focus_->Overlays()))
            return focus_->Press();
        if (Usable(DefaultButton)) return DefaultButton->Press();
        break;
    case keys::Space:
        if (Usable(focus_)) return focus_->Press();
        break;
    case keys::Escape:
        if (Usable(CancelButton)) return CancelButton->Press();
        break;
    case keys::Up:
    case keys::Left:
        if (MoveFocus(-1)) return;
        break;
    case keys::Down:
    case keys::Right:
        if (MoveFocus(1)) return;
        break;
    default:
        break;
    }
    if (KeyPressed) KeyPressed(scanCode);
}

void Window::OnStartButton() {
    // The start button acts as the default button when there is one.
    if (Usable(DefaultButton)) return DefaultButton->Press();
    EventSink::OnStartButton();
}

void Window::OnKeyUp(int scanCode) {
    if (scanCode == keys::LeftShift || scanCode == keys::RightShift) shift_ = false;
}

void Window::OnMouseMove(int x, int y) {
    Rect a = Area();
    // Converts screen coordinates to window coordinates by subtracting the window's origin.
    x -= a.Left;
    y -= a.Top;
    // While a control holds the mouse, every move goes to it as a drag and the hot control does
    // not change.
    if (captured_) {
        captured_->OnMouseDrag(x, y);
        return;
    }
    Control* c = ControlAt(x, y);
    SetHot(Usable(c) ? c : nullptr);
}

void Window::OnMouseDown(MouseButton button, int x, int y) {
    if (button != MouseButton::Left) return;
    // Updates the hot control first, using the still-unconverted screen coordinates.
    OnMouseMove(x, y);
    Rect a = Area();
    x -= a.Left;
    y -= a.Top;
    Control* c = ControlAt(x, y);
    DismissAllBut(c);
    // A control that is not usable takes the click without reacting. Only empty space runs
    // BackgroundClicked.
    if (!c || !Usable(c)) {
        if (!c && BackgroundClicked) BackgroundClicked();
        return;
    }
    if (c->TakesFocus()) focus_ = c;
    // Capturing sends the release to this same control even off its bounds; HitTest decides
    // whether the release counts as inside.
    captured_ = c;
    c->OnMouseDown(x, y);
}

void Window::OnMouseUp(MouseButton button, int x, int y) {
    if (button != MouseButton::Left || !captured_) return;
    Rect a = Area();
    x -= a.Left;
    y -= a.Top;
    Control* c = captured_;
    captured_ = nullptr;
    c->OnMouseUp(x, y, c->HitTest(x, y));
}

void Window::OnCloseRequest() {
    if (CloseRequested) CloseRequested();
}

bool Window::ClickControl(const std::string& caption) {
    for (const auto& c : controls_) {
        // Only the first visible control with the name is considered. A disabled one reports
        // success without pressing.
        if (!c->Visible || c->ScriptName() != caption) continue;
        if (!c->Enabled) return true; // found, but a disabled control ignores the click
        DismissAllBut(c.get());
        SetHot(c.get());
        if (c->TakesFocus()) focus_ = c.get();
        c->Press();
        return true;
    }
    // When no control has the name, list entries of usable controls are tried instead.
    for (const auto& c : controls_)
        if (Usable(c.get()) && c->ClickItem(caption)) {
            Redraw();
            return true;
        }
    return false;
}

} // namespace platform::ui
