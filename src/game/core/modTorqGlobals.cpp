/*
 * Holds the match variables and the field-size cell numbers, and keeps registries of input
 * devices, field views, the match window and player sprite strips. Each registry is indexed
 * directly by team, view, action or facing number from 1, so entry 0 is never used. Setters ignore
 * numbers out of range and getters return nullptr for them.
 */
#include "game/core/modTorqGlobals.h"
#include "platform/Rounding.h"
#include <array>
#include <memory>

namespace torq {

int32_t PlayState = 0;
int16_t OffenseTeam = 1;
int16_t DefenseTeam = 2;
bool NoHuddleNext = false;
int16_t ScrimmageX = 0, ScrimmageY = 0;
int16_t DefenseX = 0, DefenseY = 0;
int16_t TargetReceiver = 0;
clsTorqPlayer* BallCarrier = nullptr;
int16_t ReturnLane = 1;
bool ReceiverOffScreen = false;
bool PassersHoldTheBall = false;

int16_t FieldWidth = FieldPictureWidth, FieldHeight = FieldPictureHeight;
// These match the field picture's 1725 x 3105 cut into tenths: SetFieldSize(1725, 3105) rounds
// 172.5 and 310.5 to 172 and 310.
int16_t QuadrantWidth = 172, QuadrantHeight = 310;

void SetFieldSize(int width, int height) {
    FieldWidth = static_cast<int16_t>(width);
    FieldHeight = static_cast<int16_t>(height);
    QuadrantWidth = platform::CInt(width / 10.0);
    QuadrantHeight = platform::CInt(height / 10.0);
}

int32_t QuadrantNumber(int x, int y) {
    if (QuadrantWidth == 0 || QuadrantHeight == 0) return 0;
    // With 172 x 310 cells, (344, 620) gives 3 * 3 = 9, while (344, 0) and (0, 620) both give 3.
    double cells =
        (static_cast<double>(x) / QuadrantWidth + 1.0) * (static_cast<double>(y) / QuadrantHeight + 1.0);
    return platform::CLng(cells);
}

namespace {
// Sized 3 so that team numbers 1 and 2 index the arrays as they stand.
std::array<std::shared_ptr<clsDirectInput>, 3> inputs;
std::array<IFieldView*, 3> views{};
IMatchWindow* matchWindow = nullptr;
// Indexed [team][action][facing]: 3, 15 and 9 entries so that 1..2, 1..14 and 1..8 fit.
std::array<std::array<std::array<std::shared_ptr<blitworks::PDSprite>, 9>, 15>, 3> playerSprites;
} // namespace

clsDirectInput* InputDevice(int team) {
    if (team < 1 || team > 2) return nullptr;
    return inputs[team].get();
}

void SetInputDevice(int team, std::shared_ptr<clsDirectInput> device) {
    if (team >= 1 && team <= 2) inputs[team] = std::move(device);
}

bool DrawList::Write(int position, int16_t item, int32_t key) {
    if (position < First || position > Last) return false;
    // At shifts by First, so position -1 is entry 0 and 24 is entry 25.
    At(position) = DrawEntry{item, key};
    return true;
}

void RegisterFieldViews(IFieldView* view1, IFieldView* view2) {
    views[1] = view1;
    views[2] = view2;
}

IFieldView* FieldView(int number) {
    if (number < 1 || number > 2) return nullptr;
    return views[number];
}

int FieldViewCount() {
    return (views[1] ? 1 : 0) + (views[2] ? 1 : 0);
}

void RegisterMatchWindow(IMatchWindow* window) {
    matchWindow = window;
}
IMatchWindow* MatchWindow() {
    return matchWindow;
}

std::shared_ptr<blitworks::PDSprite> PlayerSprite(int team, int action, int facing) {
    if (team < 1 || team > 2 || action < 1 || action > 14 || facing < 1 || facing > 8) return nullptr;
    return playerSprites[team][action][facing];
}

void SetPlayerSprite(int team, int action, int facing, std::shared_ptr<blitworks::PDSprite> sprite) {
    if (team < 1 || team > 2 || action < 1 || action > 14 || facing < 1 || facing > 8) return;
    playerSprites[team][action][facing] = std::move(sprite);
}

void ResetMatchVariables() {
    // PassersHoldTheBall is not touched here and keeps its value.
    PlayState = 0;
    OffenseTeam = 1;
    DefenseTeam = 2;
    NoHuddleNext = false;
    ScrimmageX = ScrimmageY = DefenseX = DefenseY = 0;
    TargetReceiver = 0;
    BallCarrier = nullptr;
    ReturnLane = 1;
    ReceiverOffScreen = false;
}

} // namespace torq
