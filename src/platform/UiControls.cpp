// The controls of the window toolkit.
#include "platform/UiControls.h"

#include <algorithm>

namespace platform::ui {

namespace {

constexpr uint32_t White = 0x00FFFFFF;
constexpr uint32_t SelectionColour = 0x00800000; // dark blue rows
constexpr int ArrowWidth = 16;
constexpr int SlideSteps = 8;
constexpr uint32_t SlideIntervalMs = 25;

// An empty inner rectangle means the whole of r. Otherwise inner is taken relative to r's top-left
// corner, so r at (10,20) with inner {2,3,12,13} gives {12,23,22,33}.
Rect Offset(const Rect& r, const Rect& inner) {
    if (inner.Right <= inner.Left || inner.Bottom <= inner.Top) return r;
    return {r.Left + inner.Left, r.Top + inner.Top, r.Left + inner.Right, r.Top + inner.Bottom};
}

Rect Shrink(const Rect& r, int by) {
    return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
}

// A filled circle of every point with x²+y² ≤ radius². SetPixel drops points outside the surface,
// so a disc near the edge is simply cut off.
void Disc(Surface& s, int cx, int cy, int radius, uint32_t colour) {
    uint32_t raw = s.MatchColour(colour);
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius) s.SetPixel(cx + x, cy + y, raw);
}

// Four columns 1, 3, 5 and 7 pixels tall. For a left arrow the 1-pixel tip sits at cx-2 and the
// columns grow to the right; a right arrow is the mirror image.
void Arrow(Surface& s, const Rect& r, bool left) {
    uint32_t raw = s.MatchColour(WindowText);
    int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    for (int i = 0; i < 4; ++i)
        for (int y = cy - i; y <= cy + i; ++y) s.SetPixel(left ? cx - 2 + i : cx + 2 - i, y, raw);
}

void DownArrow(Surface& s, const Rect& r) {
    uint32_t raw = s.MatchColour(WindowText);
    int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    // Four rows 7, 5, 3 and 1 pixels wide, going down from cy-2, so the arrow points down.
    for (int i = 0; i < 4; ++i)
        for (int x = cx - 3 + i; x <= cx + 3 - i; ++x) s.SetPixel(x, cy - 2 + i, raw);
}

int LineHeight(const TextStyle& font) {
    int w = 0, h = 0;
    // "Ag" reaches both the ascender and the descender, so the height covers a full line. 12
    // pixels is the minimum even if no font opens.
    MeasureText(font, "Ag", &w, &h);
    return std::max(h, 12);
}

} // namespace

// ---- Label ----------------------------------------------------------------------------------

void Label::Paint(Surface& s) {
    if (!Transparent) FillBox(s, Bounds, BackColour);
    std::string text = WordWrap ? WrapText(Font, Caption, Bounds.Right - Bounds.Left) : Caption;
    DrawText(s, Bounds, text, Font, Enabled ? ForeColour : GrayText, Alignment, CentreVertically);
}

// ---- Panel ----------------------------------------------------------------------------------

Panel::Panel(const Rect& bounds, const std::string& caption) : Control(bounds) {
    Caption = caption;
    timer_.OnTimer = [this] {
        if (!strip_ || strip_->Height <= 0) return;
        // The strip holds square frames side by side, each as wide as the strip is tall. A 160×32
        // strip has 5 frames, and frame_ wraps from 4 back to 0.
        int frames = std::max(1, strip_->Width / strip_->Height);
        frame_ = (frame_ + 1) % frames;
        Invalidate();
    };
    slideTimer_.OnTimer = [this] {
        // Each tick moves the caption left by an eighth of the panel width. A 100-wide panel moves
        // by 12 from 100 down to 4, then clamps to 0 and stops the timer: 9 ticks of 25 ms each.
        slideOffset_ -= std::max(1, (Bounds.Right - Bounds.Left) / SlideSteps);
        if (slideOffset_ <= 0) {
            slideOffset_ = 0;
            slideTimer_.SetEnabled(false);
        }
        Invalidate();
    };
}

void Panel::SetAnimation(PicturePtr strip, uint32_t intervalMs) {
    strip_ = std::move(strip);
    timer_.SetInterval(intervalMs);
}

void Panel::Animate(bool on) {
    frame_ = 0;
    // The timer only runs when a strip has been set. Animating again always starts from the first
    // frame.
    timer_.SetEnabled(on && strip_ != nullptr);
    Invalidate();
}

void Panel::SlideCaption(const std::string& caption) {
    Caption = caption;
    // Starting the offset at the full panel width puts the caption just past the right edge, so it
    // slides in from there.
    slideOffset_ = Bounds.Right - Bounds.Left;
    slideTimer_.SetInterval(SlideIntervalMs);
    slideTimer_.SetEnabled(true);
    Invalidate();
}

void Panel::Paint(Surface& s) {
    if (!Transparent) FillBox(s, Bounds, BackColour);
    if (Animating() && strip_) {
        int side = strip_->Height;
        // Draws only the current frame's square of the strip.
        DrawPicture(s, Offset(Bounds, PictureArea), *strip_, {frame_ * side, 0, frame_ * side + side, side});
    } else if (Picture) {
        DrawPicture(s, Offset(Bounds, PictureArea), *Picture, {}, PictureUsesKey, PictureKey);
    }
    if (Raised) Bevel(s, Bounds, pressed_);
    if (!Caption.empty() && (!CaptionOnlyWhenHot || Hot())) {
        // Centred in its area; while sliding it starts further right and is cut at the edge.
        Rect area = Offset(Bounds, CaptionArea);
        int w = 0, h = 0;
        TextSize(Font, Caption, &w, &h);
        int shift = pressed_ ? 1 : 0;
        // A caption wider than its area starts at the area's left edge instead of moving left of
        // it.
        int left = std::max(static_cast<int>(area.Left), area.Left + (area.Right - area.Left - w) / 2);
        // The right edge does not move with the slide, so the text is cut at the area's edge. The
        // pressed shift moves the whole caption down and right by one pixel.
        Rect text{left + slideOffset_ + shift, area.Top + shift, area.Right + shift, area.Bottom + shift};
        if (text.Right > text.Left)
            DrawText(s, text, Caption, Font, Enabled ? ForeColour : GrayText, Align::Left);
    }
    if (Focused() && !Transparent) FocusBox(s, Shrink(Bounds, 4), WindowText);
}

// ---- OptionButton ---------------------------------------------------------------------------

void OptionButton::Press() {
    // Every other option button under the same owner with the same Group value is cleared. Buttons
    // in other groups, or under other owners, are left alone.
    if (Owner())
        for (const auto& c : Owner()->Controls())
            if (auto* o = dynamic_cast<OptionButton*>(c.get()); o && o != this && o->Group == Group)
                o->Value = false;
    Value = true;
    Invalidate();
    if (Click) Click();
}

bool OptionButton::OnKey(int scanCode) {
    int step = 0;
    if (scanCode == keys::Up || scanCode == keys::Left) step = -1;
    if (scanCode == keys::Down || scanCode == keys::Right) step = 1;
    if (!step || !Owner()) return false;
    std::vector<OptionButton*> group;
    for (const auto& c : Owner()->Controls())
        if (auto* o = dynamic_cast<OptionButton*>(c.get());
            o && o->Group == Group && o->Visible && o->Enabled)
            group.push_back(o);
    auto it = std::find(group.begin(), group.end(), this);
    // Returns false when this button is not in the list itself (hidden or disabled) or when there
    // is nobody to move to, so the key can go elsewhere.
    if (it == group.end() || group.size() < 2) return false;
    int n = static_cast<int>(group.size());
    // Movement wraps around the group. With 3 buttons, Up from the first gives (0-1+3)%3 = 2, the
    // last button. Hidden and disabled buttons are skipped because they are not in the list.
    OptionButton* next = group[static_cast<size_t>(((it - group.begin()) + step + n) % n)];
    Owner()->SetFocus(next);
    next->Press();
    return true;
}

void OptionButton::Paint(Surface& s) {
    int cy = (Bounds.Top + Bounds.Bottom) / 2;
    // A shadow disc of radius 6 under a white disc of radius 5 leaves a one-pixel ring. A checked
    // button adds a dot of radius 2.
    Disc(s, Bounds.Left + 7, cy, 6, ButtonShadow);
    Disc(s, Bounds.Left + 7, cy, 5, Enabled ? White : ButtonFace);
    if (Value) Disc(s, Bounds.Left + 7, cy, 2, Enabled ? WindowText : GrayText);
    Rect text{Bounds.Left + 18, Bounds.Top, Bounds.Right, Bounds.Bottom};
    DrawText(s, text, WrapText(Font, Caption, text.Right - text.Left), Font, Enabled ? ForeColour : GrayText);
    if (Focused()) FocusBox(s, {text.Left - 2, Bounds.Top, Bounds.Right, Bounds.Bottom}, ForeColour);
}

// ---- CheckBox -------------------------------------------------------------------------------

void CheckBox::Press() {
    Value = !Value;
    Invalidate();
    if (Click) Click();
}

void CheckBox::Paint(Surface& s) {
    int cy = (Bounds.Top + Bounds.Bottom) / 2;
    Rect box{Bounds.Left, cy - 7, Bounds.Left + 14, cy + 7};
    FillBox(s, box, Enabled ? White : ButtonFace);
    Bevel(s, box, true);
    if (Value) {
        uint32_t raw = s.MatchColour(Enabled ? WindowText : GrayText);
        for (int i = 0; i < 7; ++i) {
            int x = box.Left + 3 + i;
            // The tick goes down for three columns (cy-1, cy, cy+1) and then up to cy-3 at the
            // seventh column. Each point is drawn two pixels tall.
            int y = i < 3 ? cy - 1 + i : cy + 1 - (i - 2);
            for (int t = 0; t < 2; ++t) s.SetPixel(x, y + t, raw);
        }
    }
    Rect text{Bounds.Left + 20, Bounds.Top, Bounds.Right, Bounds.Bottom};
    DrawText(s, text, Caption, Font, Enabled ? ForeColour : GrayText);
    if (Focused()) FocusBox(s, {text.Left - 2, Bounds.Top, Bounds.Right, Bounds.Bottom}, ForeColour);
}

// ---- Frame ----------------------------------------------------------------------------------

void Frame::Paint(Surface& s) {
    if (!Transparent) FillBox(s, Bounds, BackColour);
    int w = 0, h = 0;
    TextSize(Font, Caption, &w, &h);
    // The frame line starts half a caption height down, so the caption sits across the top line.
    int top = Bounds.Top + h / 2;
    Rect edge{Bounds.Left, top, Bounds.Right, Bounds.Bottom};
    FrameBox(s, edge, ButtonShadow);
    // A white frame one pixel down and to the right of the shadow frame gives an etched edge.
    FrameBox(s, {edge.Left + 1, edge.Top + 1, edge.Right + 1, edge.Bottom + 1}, White);
    if (!Caption.empty()) {
        Rect label{Bounds.Left + 8, Bounds.Top, Bounds.Left + 12 + w, Bounds.Top + h};
        if (Transparent) {
            // When the frame is transparent, only a three-row band across the line behind the
            // caption is painted, so whatever lies behind the frame still shows around the text.
            FillBox(s, {label.Left, top - 1, label.Right, top + 2}, BackColour);
        } else {
            FillBox(s, label, BackColour);
        }
        DrawText(s, {label.Left + 2, label.Top, label.Right, label.Bottom}, Caption, Font, ForeColour);
    }
}

// ---- ListBox --------------------------------------------------------------------------------

int ListBox::RowHeight() const {
    return LineHeight(Font) + 2;
}

int ListBox::VisibleRows() const {
    // The 4 covers the two-pixel bevel at top and bottom. There is always at least one row, so
    // scrolling never divides by zero.
    return std::max(1, (Bounds.Bottom - Bounds.Top - 4 - HeaderHeight()) / RowHeight());
}

void ListBox::SetListIndex(int index) {
    // -1 is allowed and means nothing is chosen. Setting the same index again does nothing and
    // does not fire Change.
    if (index < -1 || index >= static_cast<int>(Items.size())) return;
    if (index == ListIndex) return;
    ListIndex = index;
    if (index >= 0) {
        if (index < top_) top_ = index;
        // Scrolls just enough to bring the chosen row into view, at the top when moving up and at
        // the bottom when moving down.
        if (index >= top_ + VisibleRows()) top_ = index - VisibleRows() + 1;
    }
    Invalidate();
    if (Change) Change();
}

std::string ListBox::Text() const {
    return ListIndex >= 0 && ListIndex < static_cast<int>(Items.size())
               ? Items[static_cast<size_t>(ListIndex)]
               : "";
}

bool ListBox::OnKey(int scanCode) {
    int last = static_cast<int>(Items.size()) - 1;
    if (last < 0) return false;
    switch (scanCode) {
    case keys::Up:
        // With nothing chosen, Up and Down both land on the first item.
        SetListIndex(std::max(0, ListIndex - 1));
        return true;
    case keys::Down:
        SetListIndex(std::min(last, ListIndex + 1));
        return true;
    case keys::PageUp:
        SetListIndex(std::max(0, ListIndex - VisibleRows()));
        return true;
    case keys::PageDown:
        SetListIndex(std::min(last, ListIndex + VisibleRows()));
        return true;
    case keys::Home:
        SetListIndex(0);
        return true;
    case keys::End:
        SetListIndex(last);
        return true;
    case keys::Return:
        // Return is only taken when there is a chosen item and a DoubleClick handler. Otherwise it
        // passes on to the owner.
        if (ListIndex >= 0 && DoubleClick) {
            DoubleClick();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool ListBox::ClickItem(const std::string& text) {
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == text) {
            if (Owner()) Owner()->SetFocus(this);
            SetListIndex(static_cast<int>(i));
            return true;
        }
    return false;
}

int ListBox::FirstShown() const {
    // A list refilled with fewer rows than it was scrolled past shows its last page.
    return std::clamp(top_, 0, std::max(0, static_cast<int>(Items.size()) - VisibleRows()));
}

void ListBox::OnMouseDown(int x, int y) {
    int row = (y - Bounds.Top - 2 - HeaderHeight()) / RowHeight();
    if (y - Bounds.Top - 2 - HeaderHeight() < 0) return;
    int index = FirstShown() + row;
    if (index < 0 || index >= static_cast<int>(Items.size())) return;
    // Clicking the item that is already chosen runs DoubleClick instead of choosing it again, so a
    // second click acts as a double click.
    if (index == ListIndex && DoubleClick) return DoubleClick();
    SetListIndex(index);
}

void ListBox::PaintRow(Surface& s, const Rect& r, const std::string& item, uint32_t colour) {
    DrawText(s, {r.Left + 3, r.Top, r.Right, r.Bottom}, item, Font, colour);
}

void ListBox::Paint(Surface& s) {
    FillBox(s, Bounds, Enabled ? White : ButtonFace);
    Bevel(s, Bounds, true);
    int y = Bounds.Top + 2 + HeaderHeight();
    int rows = VisibleRows();
    // The clamped value is stored, so later key and mouse handling work from what is actually
    // shown.
    top_ = FirstShown();
    for (int i = top_; i < static_cast<int>(Items.size()) && i < top_ + rows; ++i) {
        Rect r{Bounds.Left + 2, y, Bounds.Right - 2, y + RowHeight()};
        bool chosen = i == ListIndex;
        if (chosen) FillBox(s, r, SelectionColour);
        PaintRow(s, r, Items[static_cast<size_t>(i)], chosen ? White : WindowText);
        if (chosen && Focused()) FocusBox(s, r, White);
        y += RowHeight();
    }
}

// ---- ListView -------------------------------------------------------------------------------

int ListView::HeaderHeight() const {
    // Without columns there is no header, and a ListView lays out its rows like a plain ListBox.
    return Columns.empty() ? 0 : RowHeight() + 2;
}

bool ListView::ClickItem(const std::string& text) {
    if (ListBox::ClickItem(text)) return true;
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].substr(0, Items[i].find('\t')) == text) {
            if (Owner()) Owner()->SetFocus(this);
            SetListIndex(static_cast<int>(i));
            return true;
        }
    return false;
}

void ListView::PaintRow(Surface& s, const Rect& r, const std::string& item, uint32_t colour) {
    int x = r.Left;
    size_t start = 0;
    // Items split into cells at tabs, one cell per column. Cells beyond the number of columns are
    // not drawn. With no columns, the first cell fills the whole row.
    for (size_t c = 0; c < std::max<size_t>(1, Columns.size()); ++c) {
        size_t tab = item.find('\t', start);
        std::string cell = item.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        int width = Columns.empty() ? r.Right - r.Left : Columns[c].Width;
        Align align = Columns.empty() ? Align::Left : Columns[c].Alignment;
        // Each cell is inset three pixels on each side and never runs past the row's right edge.
        DrawText(s, {x + 3, r.Top, std::min(x + width - 3, static_cast<int>(r.Right)), r.Bottom}, cell, Font,
                 colour, align);
        x += width;
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
}

void ListView::PaintHeader(Surface& s) {
    int x = Bounds.Left + 2;
    for (const Column& c : Columns) {
        Rect r{x, Bounds.Top + 2, std::min(x + c.Width, static_cast<int>(Bounds.Right) - 2),
               Bounds.Top + 2 + HeaderHeight()};
        // Stops at the first column that would begin beyond the list's right edge. The column
        // before it has already been cut to fit.
        if (r.Right <= r.Left) break;
        FillBox(s, r, ButtonFace);
        Bevel(s, r, false);
        DrawText(s, {r.Left + 4, r.Top, r.Right - 2, r.Bottom}, c.Header, Font, WindowText, c.Alignment);
        x += c.Width;
    }
}

void ListView::Paint(Surface& s) {
    ListBox::Paint(s);
    // The header is painted after the rows, over the space ListBox::Paint leaves for it through
    // HeaderHeight.
    PaintHeader(s);
}

// ---- DropDown -------------------------------------------------------------------------------

Rect DropDown::ListArea() const {
    int rows = static_cast<int>(Items.size());
    // The open list is tall enough for every item, with no scrolling, and hangs directly below the
    // control.
    int h = rows * (LineHeight(Font) + 2) + 4;
    return {Bounds.Left, Bounds.Bottom, Bounds.Right, Bounds.Bottom + h};
}

bool DropDown::HitTest(int x, int y) const {
    // While the list is open it counts as part of the control, so clicks below Bounds still reach
    // OnMouseDown.
    return Contains(Bounds, x, y) || (open_ && Contains(ListArea(), x, y));
}

void DropDown::SetListIndex(int index) {
    if (index < -1 || index >= static_cast<int>(Items.size())) return;
    // Unlike ListBox, Change fires even when the index does not change.
    ListIndex = index;
    Invalidate();
    if (Change) Change();
}

std::string DropDown::Text() const {
    return ListIndex >= 0 && ListIndex < static_cast<int>(Items.size())
               ? Items[static_cast<size_t>(ListIndex)]
               : "";
}

void DropDown::Press() {
    // Press while the list is open with a highlighted row commits that row and closes. Otherwise
    // it opens or closes, and the highlight starts on the current choice.
    if (open_ && highlight_ >= 0) {
        open_ = false;
        SetListIndex(highlight_);
        return;
    }
    open_ = !open_;
    highlight_ = ListIndex;
    Invalidate();
}

void DropDown::OnMouseDown(int x, int y) {
    if (open_ && Contains(ListArea(), x, y)) {
        int row = (y - ListArea().Top - 2) / (LineHeight(Font) + 2);
        open_ = false;
        // A click on the padding below the last row closes the list without changing the choice.
        if (row >= 0 && row < static_cast<int>(Items.size())) SetListIndex(row);
        Invalidate();
        return;
    }
    open_ = !open_;
    highlight_ = ListIndex;
    Invalidate();
}

bool DropDown::OnKey(int scanCode) {
    int last = static_cast<int>(Items.size()) - 1;
    if (scanCode == keys::Escape && open_) {
        open_ = false;
        return true;
    }
    if (scanCode != keys::Up && scanCode != keys::Down) return false;
    int step = scanCode == keys::Up ? -1 : 1;
    // While the list is open, arrows only move the highlight; Press commits it. While closed, they
    // change the choice at once.
    if (open_) {
        highlight_ = std::clamp(highlight_ + step, 0, std::max(0, last));
        return true;
    }
    int next = std::clamp(ListIndex + step, 0, std::max(0, last));
    if (next != ListIndex) SetListIndex(next);
    return true;
}

bool DropDown::ClickItem(const std::string& text) {
    // Items can only be clicked by text while the list is open, as a user would have to open it
    // first.
    if (!open_) return false;
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == text) {
            open_ = false;
            SetListIndex(static_cast<int>(i));
            return true;
        }
    return false;
}

void DropDown::Paint(Surface& s) {
    FillBox(s, Bounds, Enabled ? White : ButtonFace);
    Bevel(s, Bounds, true);
    Rect button{Bounds.Right - 2 - ArrowWidth, Bounds.Top + 2, Bounds.Right - 2, Bounds.Bottom - 2};
    FillBox(s, button, ButtonFace);
    Bevel(s, button, open_);
    DownArrow(s, button);
    Rect text{Bounds.Left + 4, Bounds.Top, button.Left - 2, Bounds.Bottom};
    // A focused control shows its text white on the selection colour.
    if (Focused()) {
        FillBox(s, {text.Left - 2, Bounds.Top + 3, text.Right, Bounds.Bottom - 3}, SelectionColour);
    }
    DrawText(s, text, Text(), Font, Focused() ? White : (Enabled ? WindowText : GrayText));
}

// The open list lies below Bounds, so it is drawn in its own pass apart from Paint.
void DropDown::PaintOverlay(Surface& s) {
    if (!open_) return;
    Rect area = ListArea();
    FillBox(s, area, White);
    FrameBox(s, area, WindowText);
    int y = area.Top + 2, h = LineHeight(Font) + 2;
    for (int i = 0; i < static_cast<int>(Items.size()); ++i, y += h) {
        Rect r{area.Left + 1, y, area.Right - 1, y + h};
        bool lit = i == highlight_;
        if (lit) FillBox(s, r, SelectionColour);
        DrawText(s, {r.Left + 3, r.Top, r.Right, r.Bottom}, Items[static_cast<size_t>(i)], Font,
                 lit ? White : WindowText);
    }
}

// ---- HScrollBar -----------------------------------------------------------------------------

Rect HScrollBar::Thumb() const {
    // The track is the width left after the two arrow buttons and the thumb itself. A 148-wide bar
    // from 0 to 100 at value 50 has a 100-pixel track and puts the thumb at Left+66..Left+82.
    int track = Bounds.Right - Bounds.Left - 2 * ArrowWidth - ArrowWidth;
    int range = std::max(1, Max - Min);
    int x = Bounds.Left + ArrowWidth + static_cast<int>(static_cast<int64_t>(Value - Min) * track / range);
    return {x, Bounds.Top, x + ArrowWidth, Bounds.Bottom};
}

int HScrollBar::ValueAt(int x) const {
    int track = std::max(1, static_cast<int>(Bounds.Right - Bounds.Left) - 3 * ArrowWidth);
    // Measured from the centre of the thumb at Min, which inverts Thumb: in the bar above, x =
    // Left+74 gives offset 50 and value 50.
    int offset = x - Bounds.Left - ArrowWidth - ArrowWidth / 2;
    return std::clamp(Min + static_cast<int>(static_cast<int64_t>(offset) * (Max - Min) / track), Min, Max);
}

void HScrollBar::SetValue(int value) {
    value = std::clamp(value, Min, Max);
    if (value == Value) return;
    Value = value;
    Invalidate();
    if (Change) Change();
}

void HScrollBar::OnMouseDown(int x, int) {
    Rect thumb = Thumb();
    // The arrow buttons step by SmallChange and the track on either side of the thumb by
    // LargeChange. Only a press on the thumb starts a drag.
    if (x < Bounds.Left + ArrowWidth) return SetValue(Value - SmallChange);
    if (x >= Bounds.Right - ArrowWidth) return SetValue(Value + SmallChange);
    if (x < thumb.Left) return SetValue(Value - LargeChange);
    if (x >= thumb.Right) return SetValue(Value + LargeChange);
    dragging_ = true;
}

void HScrollBar::OnMouseDrag(int x, int) {
    if (!dragging_) return;
    int v = ValueAt(x);
    if (v == Value) return;
    // During a drag Value is set directly and Scroll fires, not Change. ValueAt has already
    // clamped the value to Min..Max.
    Value = v;
    Invalidate();
    if (Scroll) Scroll();
}

void HScrollBar::OnMouseUp(int x, int y, bool) {
    if (!dragging_) return;
    dragging_ = false;
    // The last position is applied before Change fires, so a drag ends with exactly one Change.
    OnMouseDrag(x, y);
    if (Change) Change();
}

bool HScrollBar::OnKey(int scanCode) {
    switch (scanCode) {
    case keys::Left:
        SetValue(Value - SmallChange);
        return true;
    case keys::Right:
        SetValue(Value + SmallChange);
        return true;
    case keys::PageUp:
        SetValue(Value - LargeChange);
        return true;
    case keys::PageDown:
        SetValue(Value + LargeChange);
        return true;
    case keys::Home:
        SetValue(Min);
        return true;
    case keys::End:
        SetValue(Max);
        return true;
    default:
        return false;
    }
}

void HScrollBar::Paint(Surface& s) {
    FillBox(s, Bounds, 0x00E0E0E0);
    Rect left{Bounds.Left, Bounds.Top, Bounds.Left + ArrowWidth, Bounds.Bottom};
    Rect right{Bounds.Right - ArrowWidth, Bounds.Top, Bounds.Right, Bounds.Bottom};
    for (const Rect& r : {left, right, Thumb()}) {
        FillBox(s, r, ButtonFace);
        Bevel(s, r, false);
    }
    Arrow(s, left, true);
    Arrow(s, right, false);
    if (Focused()) FocusBox(s, Shrink(Thumb(), 3), WindowText);
}

} // namespace platform::ui
