#pragma once
// The controls of the window toolkit: labels, 3-D panels (text buttons, picture panels with a
// frame animation, banners with a sliding caption), option buttons, check boxes, frames, list
// boxes, a list view with columns, a drop-down list and a horizontal scroll bar.
#include "platform/Events.h"
#include "platform/Text.h"
#include "platform/UiDraw.h"
#include "platform/UiWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {

class Label : public Control {
public:
    explicit Label(const Rect& bounds, const std::string& caption = "") : Control(bounds) {
        Caption = caption;
    }
    TextStyle Font;
    uint32_t ForeColour = WindowText;
    uint32_t BackColour = ButtonFace;
    bool Transparent = true;
    bool WordWrap = false;
    Align Alignment = Align::Left;
    bool CentreVertically = false;
    bool TakesFocus() const override { return false; }
    // Labels are clicked by scripts only when they answer clicks.
    std::string ScriptName() const override { return Click ? Caption : ""; }
    void Paint(Surface& s) override;
};

// A 3-D panel: a text button, a picture panel or a banner. It shows a still picture, or
// frames of an animation strip (square frames side by side), and its caption in its font and
// colour; the owner changes those as the mouse comes and goes.
class Panel : public Control {
public:
    explicit Panel(const Rect& bounds, const std::string& caption = "");
    TextStyle Font;
    uint32_t ForeColour = WindowText;
    uint32_t BackColour = ButtonFace;
    bool Transparent = false; // draw no face: the window shows through
    bool Raised = true;       // the 3-D edge (sunken while pressed)
    PicturePtr Picture;
    bool PictureUsesKey = false;      // skip the picture's pixels of PictureKey
    uint32_t PictureKey = 0x00FF00FF; // magenta
    Rect PictureArea{};               // relative to the panel; empty: the whole panel
    Rect CaptionArea{};               // relative to the panel; empty: the whole panel
    bool CaptionOnlyWhenHot = false;  // a picture button whose caption shows under the pointer
    bool AcceptsFocus = true;

    // The built-in animation: frames of the strip, one every interval milliseconds.
    void SetAnimation(PicturePtr strip, uint32_t intervalMs);
    void Animate(bool on);
    bool Animating() const { return timer_.Enabled(); }
    int AnimationFrame() const { return frame_; }

    // The built-in transition: the new caption slides in from the right.
    void SlideCaption(const std::string& caption);
    bool Sliding() const { return slideTimer_.Enabled(); }

    bool TakesFocus() const override { return AcceptsFocus && Control::TakesFocus(); }
    void Paint(Surface& s) override;

private:
    PicturePtr strip_;
    int frame_ = 0;
    Timer timer_;
    Timer slideTimer_;
    int slideOffset_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(const Rect& bounds, const std::string& caption, int group = 0)
        : Control(bounds), Group(group) {
        Caption = caption;
    }
    int Group;
    bool Value = false;
    TextStyle Font;
    uint32_t ForeColour = WindowText;
    // Chooses this option (the others of its group lose it) and runs Click.
    void Press() override;
    bool OnKey(int scanCode) override;
    bool PressOnReturn() const override { return false; }
    void Paint(Surface& s) override;
};

class CheckBox : public Control {
public:
    CheckBox(const Rect& bounds, const std::string& caption) : Control(bounds) { Caption = caption; }
    bool Value = false;
    TextStyle Font;
    uint32_t ForeColour = WindowText;
    void Press() override; // toggles, then runs Click
    bool PressOnReturn() const override { return false; }
    void Paint(Surface& s) override;
};

class Frame : public Control {
public:
    Frame(const Rect& bounds, const std::string& caption) : Control(bounds) { Caption = caption; }
    TextStyle Font;
    uint32_t ForeColour = WindowText;
    uint32_t BackColour = ButtonFace;
    bool Transparent = false;
    bool TakesFocus() const override { return false; }
    bool HitTest(int, int) const override { return false; } // the controls on it take the mouse
    std::string ScriptName() const override { return ""; }
    void Paint(Surface& s) override;
};

// A list of text rows, one chosen (ListIndex, -1 none). A list view adds column headers and
// splits each row at tab characters into its columns.
class ListBox : public Control {
public:
    explicit ListBox(const Rect& bounds) : Control(bounds) {}
    std::vector<std::string> Items;
    int ListIndex = -1;
    TextStyle Font;
    std::function<void()> Change;      // the chosen row changed
    std::function<void()> DoubleClick; // Return on a row, or a second click on the chosen row
    void SetListIndex(int index);
    std::string Text() const;
    bool OnKey(int scanCode) override;
    bool ClickItem(const std::string& text) override;
    void OnMouseDown(int x, int y) override;
    void OnMouseUp(int, int, bool) override {}
    void Press() override {}
    bool PressOnReturn() const override { return false; }
    void Paint(Surface& s) override;

protected:
    int RowHeight() const;
    virtual int HeaderHeight() const { return 0; }
    virtual void PaintRow(Surface& s, const Rect& r, const std::string& item, uint32_t colour);
    int VisibleRows() const;
    // The first row shown: top_, kept within the rows the list now has.
    int FirstShown() const;
    int top_ = 0;
};

class ListView : public ListBox {
public:
    explicit ListView(const Rect& bounds) : ListBox(bounds) {}
    struct Column {
        std::string Header;
        int Width = 80;
        Align Alignment = Align::Left;
    };
    std::vector<Column> Columns;
    bool ClickItem(const std::string& text) override; // matches the first column too

protected:
    int HeaderHeight() const override;
    void PaintRow(Surface& s, const Rect& r, const std::string& item, uint32_t colour) override;
    void PaintHeader(Surface& s);

public:
    void Paint(Surface& s) override;
};

// A drop-down list: the chosen entry in a box; pressing it opens the list below it, from
// which a click (or arrows and Return) chooses. Up and Down change the entry while closed.
class DropDown : public Control {
public:
    explicit DropDown(const Rect& bounds) : Control(bounds) {}
    std::vector<std::string> Items;
    int ListIndex = -1;
    TextStyle Font;
    std::function<void()> Change;
    // Sets the entry and runs Change (as choosing it does).
    void SetListIndex(int index);
    std::string Text() const;
    bool IsOpen() const { return open_; }
    void Press() override;
    void OnMouseDown(int x, int y) override;
    void OnMouseUp(int, int, bool) override {}
    bool OnKey(int scanCode) override;
    bool ClickItem(const std::string& text) override; // an entry of the open list
    bool HitTest(int x, int y) const override;
    bool Overlays() const override { return open_; }
    void Dismiss() override { open_ = false; }
    bool PressOnReturn() const override { return open_; }
    void Paint(Surface& s) override;
    void PaintOverlay(Surface& s) override;

private:
    Rect ListArea() const;
    bool open_ = false;
    int highlight_ = -1;
};

class HScrollBar : public Control {
public:
    explicit HScrollBar(const Rect& bounds) : Control(bounds) {}
    int Min = 0, Max = 100, Value = 0, SmallChange = 1, LargeChange = 10;
    std::function<void()> Change; // a step, a page, a key, or the thumb released
    std::function<void()> Scroll; // the thumb dragged
    void SetValue(int value);     // clamps, runs Change when it moved
    void Press() override {}
    void OnMouseDown(int x, int y) override;
    void OnMouseDrag(int x, int y) override;
    void OnMouseUp(int x, int y, bool inside) override;
    bool OnKey(int scanCode) override;
    void Paint(Surface& s) override;

private:
    Rect Thumb() const;
    int ValueAt(int x) const;
    bool dragging_ = false;
};

} // namespace platform::ui
