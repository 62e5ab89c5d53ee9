// The match window's set-up before the first kick-off: the loading picture, the two views of
// the field, the players' sprite table from the uniform sheets, the ball's sheet, the flash
// sheet and the sound device; and their release at the end of the match.
#include "blitworks/PDSprite.h"
#include "game/field/clsBall.h"
#include "game/presentation/SheetColours.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/DamagedFileNotice.h"
#include "game/core/ResourceLibrary.h"
#include "game/core/modTorqGlobals.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMainRenderState.h"
#include "game/core/modTorqFootball.h"
#include "game/presentation/modDDUTIL.h"
#include "platform/Colour.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Picture.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace torq {

std::string FieldPictureName(int32_t fieldConditions) {
    switch (fieldConditions) {
    case 1:
        return "NormalField.bmp";
    case 2:
        return "SnowField.bmp";
    case 3:
        return "MudField.bmp";
    default:
        return "TurfField.bmp";
    }
}

std::string UniformSheetName(int16_t team, int16_t uniformBitMap) {
    return "Teams\\" + std::to_string(uniformBitMap) + (team == 1 ? "A" : "B") + ".ovo";
}

namespace {

// The width and height a BMP file's header gives; false when it is not a readable BMP.
// The grass alone, for a match whose field picture was refused.
platform::PicturePtr PlainField() {
    auto field = std::make_shared<platform::Picture>();
    field->Width = FieldPictureWidth;
    field->Height = FieldPictureHeight;
    field->Pixels.assign(static_cast<size_t>(field->Width) * static_cast<size_t>(field->Height),
                         platform::Rgb(40, 120, 40));
    return field;
}

bool BmpSize(const std::string& path, int32_t* width, int32_t* height) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[26] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (header[0] != 'B' || header[1] != 'M') return false;
    auto le32 = [&](int at) {
        return static_cast<int32_t>(header[at] | header[at + 1] << 8 | header[at + 2] << 16 |
                                    static_cast<uint32_t>(header[at + 3]) << 24);
    };
    *width = le32(18);
    *height = le32(22) < 0 ? -le32(22) : le32(22);
    return *width > 0 && *height > 0;
}

// One cell strip of the player sprite table: action and facing to offsets and frames.
struct StripCut {
    int32_t X = 0, Y = 0, Frames = 16;
    bool Repeated = false; // one cell shown for all 16 frames
};

StripCut CutOf(int action, int d) {
    const bool down = d == 4 || d == 5 || d == 6;
    switch (action) {
    case 1:
        return {down ? 0 : 1125, down ? 91 : 0, 16, false};
    case 2:
        return {75 * d + 526, 181, 1, true};
    case 3:
        return {75 * d - 74, 181, 1, true};
    case 4:
        return {0, 90 * d + 91};
    case 5:
        return {0, 90 * d + 811};
    case 6:
        return {0, 1711};
    case 7:
        return {0, down ? 1981 : 1891};
    case 8:
        return {0, 2071};
    case 9:
        return {0, 90 * d + 2071};
    case 10:
        return {0, 2881};
    case 11:
        return {0, 90 * d + 2880};
    case 12:
        return {0, 90 * d + 3600};
    case 13:
        return {0, 90 * d + 4320};
    default: // 14, celebrating
        return {0, 1, 15, false};
    }
}

} // namespace

void frmMain::PleaseWait(bool fullScreen) {
    if (!render_ || !render_->Ready) return;
    platform::PicturePtr picture = ResourcePicture("BACKGROUND_LOADING");
    platform::SurfacePtr back = render_->View1.Surface.BackBuffer;
    if (!picture || !back) return;
    if (!fullScreen) {
        // The window's background: the whole loading picture, shown at once.
        back->CopyPicture(*picture);
    } else {
        platform::SurfacePtr sheet = SurfaceFromPicture(picture, back->Depth());
        if (!sheet) return;
        SetSourceColourKey(sheet, SheetMagenta);
        back->BltFast(0, 0, *sheet, platform::Rect{0, 0, 640, 479}, true);
    }
    if (platform::DisplayOpen()) platform::Present(*back);
}

void frmMain::InitializeSound() {
    // The sound device is opened by the platform when the program starts; buffers made without
    // one are silent with the same timing, so there is nothing that can fail here.
}

void frmMain::BuildPlayerSprites(int16_t team, const std::shared_ptr<platform::Surface>& sheet) {
    if (!sheet || !render_) return;
    const platform::SurfacePtr output = render_->View1.Surface.BackBuffer;
    for (int action = 1; action <= 14; ++action) {
        for (int d = 1; d <= 8; ++d) {
            const StripCut cut = CutOf(action, d);
            auto sprite = std::make_shared<blitworks::PDSprite>();
            sprite->Create(output, sheet, cut.X, cut.Y, 75, 90, blitworks::spfBottomCenter, cut.Frames,
                           blitworks::sfoRowColumnFull);
            if (cut.Repeated && sprite->TotalFrames() == 1) {
                const blitworks::RectPtr cell = sprite->Frame(1);
                for (int i = 0; i < 15; ++i) sprite->Add(std::make_shared<platform::Rect>(*cell));
            }
            SetPlayerSprite(team, action, d, sprite);
        }
    }
}

void frmMain::LoadTeamSprites(const std::string& sheet1, const std::string& sheet2) {
    const std::string names[3] = {"", sheet1, sheet2};
    for (int16_t team = 1; team <= 2; ++team) {
        std::string error;
        platform::PicturePtr picture = platform::LoadBmpIndexed(platform::ResolvePath(names[team]), &error);
        platform::SurfacePtr sheet = SurfaceFromPicture(picture, render_->Depth);
        if (!sheet) {
            WriteToLog("Could not load the uniform sheet " + names[team]);
            continue;
        }
        SetSourceColourKey(sheet, SheetGreen);
        render_->UniformSheets[static_cast<size_t>(team)] = sheet;
        BuildPlayerSprites(team, sheet);
    }
    // Players pick their strip when their action or facing changes; give them theirs now.
    for (int16_t team = 1; team <= 2; ++team) {
        for (const auto& player : Teams(team).AllPlayersArray) {
            if (player) player->SetCurrentAction(player->CurrentAction());
        }
    }
}

void frmMain::RefuseFieldPicture(const std::string& fieldName, const std::string& fault) {
    WriteToLog("The field picture " + fieldName + " was refused (" + fault +
               "); the match is played on a plain field.");
    TellOfDamagedFile("The field picture \"" + fieldName +
                      "\" is damaged; the match is played on a plain field.");
}

void frmMain::SetUpPresentation() {
    render_ = std::make_shared<RenderState>();
    const std::string fieldName = FieldPictureName(GameInfo().FieldConditions);
    const std::string fieldPath = platform::ResolvePath(fieldName);
    // The field's size bounds every move and is the game's own, whatever the picture: a match
    // is the same with or without drawing, and with a damaged picture.
    SetFieldSize(FieldPictureWidth, FieldPictureHeight);
    int32_t width = 0, height = 0;
    const bool fits =
        BmpSize(fieldPath, &width, &height) && width == FieldPictureWidth && height == FieldPictureHeight;
    if (!fits)
        RefuseFieldPicture(fieldName, "it is not a picture of " + std::to_string(FieldPictureWidth) + " x " +
                                          std::to_string(FieldPictureHeight));
    InitializeSound();
    if (!DrawFrames) return;

    const int16_t depth = GameInfo().BitDepth == 8 ? 8 : 16;
    render_->Depth = depth;
    std::string error;
    platform::PicturePtr field = fits ? platform::LoadBmpIndexed(fieldPath, &error) : nullptr;
    if (fits && !field) RefuseFieldPicture(fieldName, error);
    if (!field) field = PlainField();
    try {
        blitworks::PDScrollingSurface& view1 = render_->View1.Surface;
        view1.CreateScrollingSurfaceFromOvoPicture(640, 480, depth, field, blitworks::spfMiddleCenter,
                                                   FullScreen ? blitworks::wmExclusive : blitworks::wmNormal);
        render_->View2.Surface.CreateSecondarySurface(430, 10, 200, 200, blitworks::spfMiddleCenter,
                                                      view1.ScrollingSurface, view1.BackBuffer);
    } catch (const std::exception& e) {
        WriteToLog("The field cannot be drawn: " + FieldPictureName(GameInfo().FieldConditions) + " (" +
                   e.what() + ")");
        render_ = std::make_shared<RenderState>();
        return;
    }
    render_->Ready = true;
    PleaseWait(FullScreen);
    render_->View1.Surface.SetTag("1");
    render_->View2.Surface.SetTag("2");
    RegisterFieldViews(&render_->View1, &render_->View2);

    LoadTeamSprites(UniformSheetName(1, Teams(1).UniformBitMap), UniformSheetName(2, Teams(2).UniformBitMap));
    const platform::SurfacePtr back = render_->View1.Surface.BackBuffer;
    render_->BallSheet = SurfaceFromPicture(ResourcePicture("SPRITE_BALL"), depth);
    Ball().Create(render_->BallSheet, back);
    render_->FlashSheet = SurfaceFromPicture(ResourcePicture("SPRITE_FLASHES"), depth);
    if (render_->FlashSheet) SetSourceColourKey(render_->FlashSheet, SheetGreen);
    SetUpBoards(*render_, depth);
}

void frmMain::ReleasePresentation() {
    if (render_ && render_->Crowd) render_->Crowd->Stop();
    RegisterFieldViews(nullptr, nullptr);
    for (int team = 1; team <= 2; ++team)
        for (int action = 1; action <= 14; ++action)
            for (int d = 1; d <= 8; ++d) SetPlayerSprite(team, action, d, nullptr);
    render_.reset();
}

} // namespace torq
