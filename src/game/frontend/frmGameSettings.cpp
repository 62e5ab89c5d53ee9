/*
 * Builds the game settings dialog, whose controls write straight into GameInfo() as they change.
 * Open first loads every control from GameInfo() and only then shows the dialog modally, so it
 * always starts from the current values. The field buttons go through ChooseField, which sets both
 * field-condition values and shows a thumbnail. FieldThumbnail builds that thumbnail from the
 * field's bitmap the first time each surface is asked for, and keeps one per surface code after
 * that.
 */
#include "game/frontend/frmGameSettings.h"

#include "game/core/clsGameInfo.h"

#include "platform/Files.h"
#include "platform/Input.h"

namespace torq {

using namespace platform::ui;

namespace {

constexpr int Width = 460, Height = 372;
constexpr uint32_t DialogBack = 0x00402818;
constexpr uint32_t TextColour = 0x00FFFFFF;
// Indexed by surface code: 0 turf, 1 normal, 2 snow, 3 mud. The buttons' codes below pick from
// this table.
const char* const FieldFiles[] = {"TurfField.bmp", "NormalField.bmp", "SnowField.bmp", "MudField.bmp"};
// Keyboard codes matched in KeyPressed for the Alt+D shortcut.
constexpr int AltKey = 56, DKey = 32;

template <class T> T& Styled(T& control) {
    control.Font.Points = 9;
    control.Font.Weight = 700;
    control.ForeColour = TextColour;
    return control;
}

} // namespace

frmGameSettings::frmGameSettings() : FrontEndForm(Width, Height) {
    Caption = "Game Settings";
    BackColour = DialogBack;
    auto& fields = Styled(Add<Frame>(platform::Rect{12, 28, 448, 178}, "Field Conditions"));
    fields.BackColour = DialogBack;
    // Top to bottom: turf, grass, mud, snow.
    const std::pair<const char*, int> ribbons[] = {
        {"Turf Field", 0}, {"Grass Field", 1}, {"Muddy Field", 3}, {"Snow Covered Field", 2}};
    for (int i = 0; i < 4; ++i) {
        // Buttons are 28 high on a 31-pixel step. For i = 2 the rectangle runs from 24,110 to
        // 204,138.
        auto& b = Add<Panel>(platform::Rect{24, 48 + i * 31, 204, 76 + i * 31}, ribbons[i].first);
        b.Font.Points = 9;
        b.Font.Weight = 700;
        const int code = ribbons[i].second;
        b.Click = [this, code] { ChooseField(code); };
    }
    picture_ = &Add<Panel>(platform::Rect{224, 48, 436, 170});
    picture_->AcceptsFocus = false;
    picture_->Raised = true;
    picture_->PictureArea = {3, 3, 209, 119};
    auto& ties = Styled(Add<Frame>(platform::Rect{12, 186, 220, 292}, "Tie Games"));
    ties.BackColour = DialogBack;
    const char* tieCaptions[] = {"2 Five Minute Halves", "Sudden Death", "End in Tie"};
    for (int i = 0; i < 3; ++i) {
        auto& o = Styled(
            Add<OptionButton>(platform::Rect{24, 206 + i * 27, 214, 228 + i * 27}, tieCaptions[i], 50));
        // Each click stores the button's index 0, 1 or 2 as TieGameResolution.
        o.Click = [i] { GameInfo().TieGameResolution = i; };
        ties_[static_cast<size_t>(i)] = &o;
    }
    playClock_ = &Styled(Add<CheckBox>(platform::Rect{236, 200, 448, 222}, "Use Play Clock"));
    playClock_->Click = [this] { GameInfo().UsePlayClock = playClock_->Value; };
    Styled(Add<Label>(platform::Rect{236, 236, 448, 256}, "Game Speed")).Alignment = Align::Centre;
    Styled(Add<Label>(platform::Rect{236, 282, 300, 300}, "Fast"));
    Styled(Add<Label>(platform::Rect{384, 282, 448, 300}, "Slow")).Alignment = Align::Right;
    speed_ = &Add<HScrollBar>(platform::Rect{236, 260, 448, 280});
    speed_->ToolTip = "Game Speed";
    speed_->Min = 0;
    speed_->Max = 300;
    speed_->SmallChange = 10;
    speed_->LargeChange = 50;
    // The same handler is put on both Change and Scroll, so the speed is written on either event.
    speed_->Change =
        speed_->Scroll = [this] { GameInfo().GameFrameSpeed = static_cast<int16_t>(speed_->Value); };
    auto& done = AddTextButton(*this, {328, 326, 448, 360}, ShownCaption("&Done"), [this] { Close(); });
    DefaultButton = &done;
    CancelButton = &done;
    // Alt+D presses "Done".
    KeyPressed = [this](int scanCode) {
        // Only closes when Alt is held at the D press; a plain D does nothing.
        if (scanCode == DKey && platform::KeyDown(AltKey)) Close();
    };
}

platform::PicturePtr frmGameSettings::FieldThumbnail(int code) {
    // Codes outside 0–3 fall back to slot 0, the turf picture. For example, code 4 reads slot 0.
    const size_t i = static_cast<size_t>(code < 0 || code > 3 ? 0 : code);
    if (!thumbnails_[i]) {
        // A piece of the field around a yard line, small enough to keep.
        platform::PicturePtr field = platform::LoadBmp(platform::ResolvePath(FieldFiles[i]));
        // A missing bitmap returns nullptr and caches nothing, so the next call tries the file
        // again.
        if (!field) return nullptr;
        auto thumb = std::make_shared<platform::Picture>();
        thumb->Width = 412;
        thumb->Height = 232;
        thumb->Pixels.resize(static_cast<size_t>(thumb->Width) * thumb->Height);
        // Every second pixel is taken, so the 412 x 232 thumbnail covers 824 x 464 field pixels
        // centred on the field's middle. For a 1600 x 1000 field, left = 800 - 412 = 388 and top =
        // 500 - 232 = 268. Smaller fields clamp these to 0, and the reads below clamp to the last
        // column or row.
        const int left = std::max(0, field->Width / 2 - thumb->Width / 2 * 2);
        const int top = std::max(0, field->Height / 2 - thumb->Height);
        for (int y = 0; y < thumb->Height; ++y)
            for (int x = 0; x < thumb->Width; ++x) {
                int fx = std::min(field->Width - 1, left + x * 2),
                    fy = std::min(field->Height - 1, top + y * 2);
                thumb->Pixels[static_cast<size_t>(y) * thumb->Width + x] = field->At(fx, fy);
            }
        thumbnails_[i] = thumb;
    }
    return thumbnails_[i];
}

void frmGameSettings::ChooseField(int code) {
    GameInfo().FieldConditions = code;
    // Both values are set here; Open reads only ChosenFieldConditions back.
    GameInfo().ChosenFieldConditions = code;
    picture_->Picture = FieldThumbnail(code);
    // Redraws so the new thumbnail appears at once while the modal dialog is up.
    Redraw();
}

void frmGameSettings::Open() {
    speed_->Value = GameInfo().GameFrameSpeed;
    // A chosen value of 4 shows the turf thumbnail. Any other out-of-range value is mapped to turf
    // inside FieldThumbnail.
    const int field = GameInfo().ChosenFieldConditions == 4 ? 0 : GameInfo().ChosenFieldConditions;
    picture_->Picture = FieldThumbnail(field);
    // Exactly one tie option is set when TieGameResolution is 0–2; any other value leaves all
    // three unset.
    for (int i = 0; i < 3; ++i) ties_[static_cast<size_t>(i)]->Value = GameInfo().TieGameResolution == i;
    playClock_->Value = GameInfo().UsePlayClock;
    ShowModal();
}

} // namespace torq
