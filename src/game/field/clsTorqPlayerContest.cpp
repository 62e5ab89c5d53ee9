// How players meet: the block contest and the players' sounds.
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include <string>

namespace torq {

void clsTorqPlayer::PlayerSpeak(const std::string& SoundFile, int32_t Volume, bool WaitForFinish) {
    PlayWave(SoundFile, Volume, WaitForFinish);
}

namespace {
// A blocker whose man was stood up needs a moment before he can hit him again. Hitting him
// again every frame he held him for the whole down: in the pursuit most defenders spent
// nine frames in ten blocked and the safeties made the tackles ten yards downfield.
constexpr int16_t BlockerRecoverFrames = 2;

// The home crowd: the home side's players meet every block as if a little stronger. Without
// it home and visiting teams won equally often; in the league the home side wins a little
// more than half its games.
constexpr int32_t HomeFieldEdge = 2;

int32_t HomeEdge(const clsTorqPlayer& p) {
    return p.TeamNumber == 1 ? HomeFieldEdge : 0;
}

void KnockDown(clsTorqPlayer& p) {
    p.SetCurrentAction(13);
    p.StopDelay = 25;
}
void Push(clsTorqPlayer& p, int16_t stopDelay) {
    p.SetCurrentAction(2);
    p.StopDelay = stopDelay;
}
} // namespace

void clsTorqPlayer::aBlockPlayer(clsTorqPlayer* cPlayerToBlock, int16_t standUpFrames) {
    clsTorqPlayer* opponent = cPlayerToBlock;
    if (!opponent && (TeamNumber == 1 || TeamNumber == 2)) {
        const int32_t slot = RandomNumber(1, 12);
        opponent = &Teams(3 - TeamNumber).Player(static_cast<int16_t>(slot));
    }
    // A block from behind (both facing the same way) has no effect.
    if (opponent && opponent->PDirection() != PDirection_) {
        const int32_t drive = PStrength + HomeEdge(*this), hold = opponent->PStrength + HomeEdge(*opponent);
        const int32_t b1 = RandomNumber(1, 10);
        if (hold + b1 < drive) {
            KnockDown(*opponent);
            Push(*this, 3);
        } else {
            const int32_t b2 = RandomNumber(1, 10);
            if (drive + b2 < hold) {
                if (RandomNumber(0, 99) < 20) PlayerSpeak("Grunt", -5, false);
                KnockDown(*this);
                Push(*opponent, 3);
            } else {
                if (RandomNumber(0, 99) < 20)
                    PlayerSpeak("Block" + std::to_string(RandomNumber(1, 3)), -5, false);
                opponent->BounceBack(5, PDirection_);
                opponent->StopDelay = standUpFrames;
                Push(*this, BlockerRecoverFrames);
            }
        }
    }
    PFrameNumber = 1;
    SetCurrentAction(CurrentAction_ == 2 ? 3 : 2);
}

} // namespace torq
