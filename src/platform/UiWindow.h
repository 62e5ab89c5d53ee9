#pragma once
// The window toolkit: a window of (at most) 640 x 480 with a background picture and the
// controls on it. A window is the event sink while it is shown; it composes itself onto a
// surface and presents it after every change. Dialogs are smaller windows shown modally over
// the last frame, in a message loop of their own until they close.
//
// Keyboard: Tab and Shift+Tab move the focus, the arrows move it too (or work inside lists,
// option groups and scroll bars), Return presses the focused button or else the default
// button, Space presses or toggles the focused control, Escape presses the cancel button.
// Scripts click controls by caption, or by tool tip where a control has no caption.
#include "platform/Events.h"
#include "platform/Surface.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class Window;

class Control {
public:
    explicit Control(const Rect& bounds) : Bounds(bounds) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Rect Bounds;
    std::string Caption;
    std::string ToolTip;
    std::string Tag;
    bool Visible = true;
    bool Enabled = true;
    // Pressed with the mouse, Space/Return or a script click.
    std::function<void()> Click;
    // The mouse came over the control or left it (enabled controls only).
    std::function<void()> MouseEnter, MouseLeave;

    // Whether Tab stops here.
    virtual bool TakesFocus() const { return Visible && Enabled; }
    virtual void Paint(Surface& s) = 0;
    // Drawn after every control's Paint (an open drop-down list).
    virtual void PaintOverlay(Surface& s) {}
    // Whether (x, y) in window coordinates is on the control.
    virtual bool HitTest(int x, int y) const;
    // Whether the control reaches over others just now (an open drop-down list).
    virtual bool Overlays() const { return false; }
    // Whether Return presses the control itself when it has the focus (buttons do; option
    // buttons, check boxes and lists leave Return to the default button).
    virtual bool PressOnReturn() const { return true; }
    // Another control was clicked or took the focus: fold away anything open.
    virtual void Dismiss() {}
    // The control's own press: runs Click by default. Option buttons and check boxes change
    // their value first.
    virtual void Press();
    virtual void OnMouseDown(int x, int y);
    virtual void OnMouseUp(int x, int y, bool inside);
    virtual void OnMouseDrag(int x, int y) {}
    // Arrow and other keys while focused; true when used.
    virtual bool OnKey(int scanCode) { return false; }
    // A script's `click "text"` aimed at something inside the control (a list entry); true
    // when taken.
    virtual bool ClickItem(const std::string& text) { return false; }
    // The text a script clicks this control by: its caption, or its tool tip without one.
    virtual std::string ScriptName() const;
    // Repaints the window that holds the control.
    void Invalidate();

    bool Hot() const { return hot_; }
    bool Focused() const;
    Window* Owner() const { return owner_; }

protected:
    bool pressed_ = false;

private:
    friend class Window;
    Window* owner_ = nullptr;
    bool hot_ = false;
};

class Window : public EventSink {
public:
    // A window of width x height view pixels; smaller windows are dialogs, centred.
    Window(int width = 640, int height = 480);
    ~Window() override;

    // ---- Look ----
    void SetBackground(PicturePtr picture) { background_ = std::move(picture); }
    uint32_t BackColour = 0x00C0C0C0;
    // Dialogs get a title bar with this caption; an empty caption draws none.
    std::string Caption;

    template <class T, class... Args> T& Add(Args&&... args) {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *control;
        Adopt(std::move(control));
        return ref;
    }
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
    // The first visible control with this caption (or tool tip); nullptr when none.
    Control* Find(const std::string& name) const;

    // ---- Showing ----
    // Makes the window the event sink and draws it.
    void Show();
    // Shows the window and runs a message loop until Close(). Returns when it closes.
    void ShowModal();
    // Hides the window; a modal loop ends. The window that was active before a modal one is
    // given the events back.
    void Close();
    bool IsShown() const { return shown_; }
    bool IsModal() const { return modal_; }
    // Composes and presents the window (nothing while hidden).
    void Redraw();
    // The last composed picture of the window (for tests).
    const Surface* ComposedFrame() const { return frame_.get(); }
    // Where the window lies in the 640 x 480 view.
    Rect Area() const;

    // ---- Focus and keys ----
    void SetFocus(Control* control);
    Control* FocusedControl() const { return focus_; }
    Control* DefaultButton = nullptr; // Return
    Control* CancelButton = nullptr;  // Escape
    // Any key the controls did not use, and mouse clicks on no control.
    std::function<void(int scanCode)> KeyPressed;
    std::function<void()> BackgroundClicked;
    // The window manager's close button; default: nothing.
    std::function<void()> CloseRequested;

    // ---- EventSink ----
    void OnKeyDown(int scanCode) override;
    void OnKeyUp(int scanCode) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseDown(MouseButton button, int x, int y) override;
    void OnMouseUp(MouseButton button, int x, int y) override;
    void OnCloseRequest() override;
    // Start presses the default button (the first choice) wherever the focus is; a window
    // without one gets Return.
    void OnStartButton() override;
    bool ClickControl(const std::string& caption) override;

protected:
    // Drawn after the background and before the controls.
    virtual void PaintBackground(Surface& s);

private:
    void Adopt(std::unique_ptr<Control> control);
    bool MoveFocus(int step); // false when no control takes the focus
    void DismissAllBut(const Control* keep);
    void SetHot(Control* control);
    Control* ControlAt(int x, int y) const; // window coordinates
    bool Usable(const Control* c) const { return c && c->Visible && c->Enabled; }

    int width_, height_;
    PicturePtr background_;
    // The background converted to the view's pixels once, for every redraw that follows (a
    // conversion per key press made the front end slow to answer).
    SurfacePtr backgroundFrame_;
    PicturePtr backgroundFrameOf_;
    uint32_t backgroundFrameColour_ = 0;
    std::vector<std::unique_ptr<Control>> controls_;
    SurfacePtr frame_;
    std::shared_ptr<Surface> underlay_; // what a dialog is drawn over
    EventSink* previous_ = nullptr;
    Control* focus_ = nullptr;
    Control* hot_ = nullptr;
    Control* captured_ = nullptr;
    bool shown_ = false;
    bool modal_ = false;
    bool shift_ = false;
    bool inRedraw_ = false;
};

// Scan codes the toolkit reads.
namespace keys {
constexpr int Escape = 1, Tab = 15, Return = 28, LeftShift = 42, RightShift = 54, Space = 57, Home = 199,
              Up = 200, PageUp = 201, Left = 203, Right = 205, End = 207, Down = 208, PageDown = 209;
}

} // namespace platform::ui
