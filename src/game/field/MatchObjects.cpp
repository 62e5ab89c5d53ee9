// The two teams and the ball that the whole match shares. They are declared with the match's
// other program-wide state, but made here, where their classes are known.
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqGlobals.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"

#include <array>
#include <memory>
#include <stdexcept>

namespace torq {

namespace {
std::array<std::shared_ptr<clsTorqTeam>, 3> teams;
std::shared_ptr<clsBall> ball;
} // namespace

clsTorqTeam& Teams(int n) {
    if (n < 1 || n > 2) throw std::out_of_range("team number must be 1 or 2");
    if (!teams[n]) {
        teams[n] = std::make_shared<clsTorqTeam>();
        teams[n]->SetTeamNumber(n);
    }
    return *teams[n];
}

void CreateTeams() {
    for (int n = 1; n <= 2; ++n) {
        teams[n] = std::make_shared<clsTorqTeam>();
        teams[n]->SetTeamNumber(n);
    }
}

clsBall& Ball() {
    if (!ball) ball = std::make_shared<clsBall>();
    return *ball;
}

void CreateBall() {
    ball = std::make_shared<clsBall>();
}

void ResetForNewMatch() {
    GameInfo().ResetLiveSituation();
    ResetMatchVariables();
    CreateBall();
    for (int n = 1; n <= 2; ++n) Teams(n).ResetMatchFigures();
}

} // namespace torq
