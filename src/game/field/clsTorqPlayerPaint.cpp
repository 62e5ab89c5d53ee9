// Painting a player and his label on a view of the field. Painting draws no random numbers
// and changes nothing of the play.
#include "game/field/clsTorqPlayer.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqGlobals.h"
#include "blitworks/PDSprite.h"
#include "platform/Text.h"

namespace torq {

namespace {

// Strips leading and trailing spaces only, so "  # 7 " gives "# 7". All spaces, or empty text,
// give "".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A label: the text in "Arial" 8 point, yellow on black, black transparent, anchored at its
// top centre so that it hangs under the player's feet.
std::shared_ptr<blitworks::PDSprite> MakeLabel(const std::string& text, int weight, IFieldView* view) {
    // Each failed step returns nullptr, and the caller then paints no label. The sheet takes the
    // back buffer's colour depth, and black is the colour key, so only the yellow text shows.
    if (!view || !view->BackBuffer()) return nullptr;
    platform::TextStyle style;
    style.Face = "Arial";
    style.Points = 8;
    style.Weight = weight;
    platform::PicturePtr picture = platform::RenderText(style, Trimmed(text), 0x0000FFFF, 0x00000000);
    if (!picture) return nullptr;
    platform::SurfacePtr output = view->BackBuffer();
    platform::SurfacePtr sheet = platform::Surface::Create(picture->Width, picture->Height, output->Depth());
    if (!sheet) return nullptr;
    sheet->CopyPicture(*picture);
    sheet->SetColourKey(sheet->MatchColour(0x00000000));
    auto sprite = std::make_shared<blitworks::PDSprite>();
    sprite->Create(output, sheet, 0, 0, picture->Width, picture->Height, blitworks::spfTopCenter, 1,
                   blitworks::sfoRowColumnFull);
    // A sprite that produced no frames is discarded.
    if (sprite->TotalFrames() < 1) return nullptr;
    return sprite;
}

// The sprite is rebound to the view's current back buffer on every paint. Field coordinates become
// view coordinates by subtracting the view origin, so x 900 in a view at 640 paints at 260.
void PaintOn(blitworks::PDSprite& sprite, IFieldView& view, int x, int y, int16_t frame, int16_t exact) {
    platform::SurfacePtr output = view.BackBuffer();
    if (!output) return;
    sprite.SetOutputSurface(output);
    sprite.SetWidthHeight(static_cast<int16_t>(output->Width()), static_cast<int16_t>(output->Height()));
    sprite.PaintSpriteXY(static_cast<int16_t>(x - view.ViewX()), static_cast<int16_t>(y - view.ViewY()),
                         frame, exact);
}

} // namespace

// Only the text is stored here. PaintNumberID builds the picture on its next paint.
void clsTorqPlayer::CreateIDSprite(const std::string& IDValue) {
    IDNumberText_ = IDValue;
    IDNumberDirty_ = true; // the picture is made when it is first painted
}

void clsTorqPlayer::CreateIDNameSprite(const std::string& IDValue) {
    IDNameText_ = IDValue;
    IDNameDirty_ = true;
}

void clsTorqPlayer::PaintNumberID(const std::string& IDValue) {
    IFieldView* view = FieldView(PaintView_);
    if (!view) return;
    // The label is rebuilt when it is missing, marked dirty, or asked for a different text. If
    // MakeLabel fails the sprite stays null, so building is tried again on each paint. Numbers use
    // weight 500 and names 400.
    if (!IDNumberSprite_ || IDNumberDirty_ || IDValue != IDNumberText_) {
        IDNumberText_ = IDValue;
        IDNumberSprite_ = MakeLabel(IDValue, 500, view);
        IDNumberDirty_ = false;
    }
    if (IDNumberSprite_) PaintOn(*IDNumberSprite_, *view, PCurrentX_, PCurrentY_, 0, 0);
}

void clsTorqPlayer::PaintNameID(const std::string& IDValue) {
    IFieldView* view = FieldView(PaintView_);
    if (!view) return;
    if (!IDNameSprite_ || IDNameDirty_ || IDValue != IDNameText_) {
        IDNameText_ = IDValue;
        IDNameSprite_ = MakeLabel(IDValue, 400, view);
        IDNameDirty_ = false;
    }
    if (IDNameSprite_) PaintOn(*IDNameSprite_, *view, PCurrentX_, PCurrentY_, 0, 0);
}

// Paints the player's current run frame and, for the attacking team's target, the arrow. The label
// is painted on the same view, because PaintView_ is pointed at FieldNumber while it is painted
// and then set back to 1.
void clsTorqPlayer::PaintPlayer(int FieldNumber) {
    IFieldView* view = FieldView(FieldNumber);
    if (!view) return;
    if (CurrentSprite && CurrentSprite->TotalFrames() > 0)
        PaintOn(*CurrentSprite, *view, PCurrentX_, PCurrentY_, PFrameNumber, 1);
    if (PCurrentTarget && TeamNumber == OffenseTeam) {
        if (IMatchWindow* window = MatchWindow())
            window->PaintTargetArrow(TeamNumber, PCurrentX_, PCurrentY_);
    }
    PaintView_ = FieldNumber;
    const int32_t kind = GameInfo().PlayerIDType;
    if (kind == 1)
        PaintNumberID(IDNumberText_);
    else if (kind == 2)
        PaintNameID(IDNameText_);
    PaintView_ = 1;
}

} // namespace torq
