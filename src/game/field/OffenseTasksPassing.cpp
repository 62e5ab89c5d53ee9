// The pass, the catch and the interception, and the small per-player pause counter.
#include "game/field/OffenseTasks.h"
#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/plays/modPlay.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace torq {

namespace {

constexpr int16_t ReleaseFrame = 11;
constexpr int32_t LowestPassSpotY = 230;
// The lead of a go route is a third of the passer's strength times the receiver's speed. At
// the full product a pass to a fast receiver could land up to 25 yards beyond him, out of reach
// of a man who covers about a yard a frame while the ball is in the air for four to seven
// frames, so no go route was ever caught.
constexpr int32_t GoRouteLeadDivisor = 3;
// The spread of the pass spot around the receiver, in percent of his speed times the passer's
// rating. The full product was out of reach as above; at a third of it more than 70 passes in
// 100 were caught. At 43% the spot lies up to about nine yards off a typical receiver (speed
// 23, passer 19: 188 pixels): most passes are still his, a wide one falls incomplete or to a
// defender, and about 66 in 100 are caught now that the passer lets his routes develop.
constexpr int32_t SpreadPercent = 43;

// A pass coming down within this many pixels of a defender (about a yard and a quarter, a
// step of a fast man) is within his reach.
constexpr int32_t InterceptReach = 24;
// The chance of a pick for a defender with the best catch rating standing on the ball's spot
// while the receiver is out of reach of it; half that when the receiver stands on the spot
// beside him, nothing at the edge of his reach with the receiver on the spot. Most throws
// come down near a covering man, so this is kept low: at 14 about 2 or 3 passes in 100 are
// picked off, as in the professional game.
constexpr int32_t InterceptPercentAtBest = 14;
// Catch ratings run to 25 (a roster's 100 over 4).
constexpr int32_t BestCatchRating = 25;

int32_t R(int32_t n) {
    return RandomNumber(0, n);
}

// Where a pass to this receiver goes, by his route, spread by the passer's rating; false for
// a route without a spot.
bool PassSpotFor(const clsTorqPlayer& passer, const clsTorqPlayer& target, int16_t route, int32_t& x,
                 int32_t& y) {
    const int32_t rx = target.PCurrentX(), ry = target.PCurrentY(), r0 = target.PStartY;
    const int32_t s = target.PSpeed, p = passer.PPassing, strength = passer.PStrength;
    const int32_t lead = s * p * SpreadPercent / 100;       // how far the spot may lie off the receiver
    const int32_t deep = strength * s / GoRouteLeadDivisor; // how far a go route is led
    switch (route) {
    case 1:
        x = rx + R(lead);
        y = ry - R(lead);
        break;
    case 2:
        x = rx - R(lead);
        y = ry - R(lead);
        break;
    case 3:
        x = rx + R(lead);
        y = r0 - 95 + R(p);
        break;
    case 4:
        x = rx - R(lead);
        y = r0 - 95 + R(p);
        break;
    case 5:
        x = rx + R(lead);
        y = r0 - 190 + R(p);
        break;
    case 6:
        x = rx - R(lead);
        y = r0 - 190 + R(p);
        break;
    case 7:
        x = rx + R(lead);
        y = r0 - 190 - R(lead);
        break;
    case 8:
        x = rx - R(lead);
        y = r0 - 190 - R(lead);
        break;
    case 9:
        x = RandomNumber(rx - p, rx + p);
        y = ry - deep;
        break;
    default:
        return false;
    }
    return true;
}

void ReleaseBall(clsTorqPlayer& self, OffenseMemory& m) {
    clsBall& ball = Ball();
    ball.CurrentX = self.PCurrentX();
    ball.CurrentY = self.PCurrentY() - self.PSpriteHeight;
    // The passer's slot reads 0 until the match or the next line-up makes it 7 again.
    if (BallCarrier)
        BallCarrier->Index = 0;
    else
        self.Index = 0;
    self.PHasBall = false;
    ball.BallVisible = true;
    ball.Speed = platform::CInt(self.PPassingSpeed * 2.25);
    if (m.PassSpotY < LowestPassSpotY) m.PassSpotY = LowestPassSpotY;
    ball.SendBallTo(static_cast<float>(m.PassSpotX), static_cast<float>(m.PassSpotY), 2);
    if (IMatchWindow* window = MatchWindow()) window->CameraFollowBall();
    if (self.CurrentTeam) ++self.CurrentTeam->PassAtt;
    ++self.PStatTotalAttempts;
    PlayState = psPassInAir;
}

} // namespace

void aPassBall(clsTorqPlayer& self, int16_t TargetPlayer) {
    OffenseMemory& m = MemoryOf(self);
    if (!self.PassSpotSet()) {
        self.SetPassSpotSet(true);
        if (TargetPlayer >= 1 && TargetPlayer <= 12) {
            const clsTorqPlayer& target = Teams(self.TeamNumber).Player(TargetPlayer);
            int32_t x = 0, y = 0;
            if (PassSpotFor(self, target, OffensePlay.Assignments(TargetPlayer).Route, x, y)) {
                m.PassSpotX = x;
                m.PassSpotY = y;
            }
        }
    }
    if (self.CurrentAction() == 9 && self.PFrameNumber == ReleaseFrame) ReleaseBall(self, m);
    if (self.PFrameNumber >= 17) {
        // The throw is over: he stands (the frame then rests past the strip's end, which
        // shows its last picture).
        self.PFrameNumber = 16;
        self.SetCurrentAction(3);
    }
    self.PFrameNumber = static_cast<int16_t>(self.PFrameNumber + 2);
    self.LookAtSpot(m.PassSpotX, m.PassSpotY);
    self.SetPlayer(self.PDirection(), self.PCurrentX(), self.PCurrentY());
}

bool aDidCatchBall(clsTorqPlayer& self) {
    const int32_t k = RandomNumber(0, 100);
    return platform::CInt(k / 4.0) < self.PCatch;
}

int32_t InterceptChancePercent(int32_t defenderDistance, int32_t receiverDistance, int16_t catchRating) {
    if (defenderDistance > InterceptReach) return 0;
    // How much closer than his reach the defender is, and how far the receiver is from the
    // ball (no farther than a reach counts): the defender who beats his man to it is the one
    // who picks it off.
    const int32_t defenderEdge = InterceptReach - std::max(defenderDistance, 0);
    const int32_t receiverAway = std::clamp(receiverDistance, 0, InterceptReach);
    const int32_t rating = std::clamp<int32_t>(catchRating, 0, BestCatchRating);
    return InterceptPercentAtBest * (defenderEdge + receiverAway) * rating /
           (2 * InterceptReach * BestCatchRating);
}

clsTorqPlayer* PassInterceptor(const clsTorqPlayer& receiver, int32_t spotX, int32_t spotY) {
    if (receiver.TeamNumber != 1 && receiver.TeamNumber != 2) return nullptr;
    const int32_t receiverDistance = Distance(receiver.PCurrentX() - spotX, receiver.PCurrentY() - spotY);
    clsTorqPlayer* best = nullptr;
    int32_t bestChance = 0;
    for (int16_t slot = 1; slot <= 12; ++slot) {
        clsTorqPlayer& d = OpponentOf(receiver, slot);
        const int32_t chance = InterceptChancePercent(Distance(d.PCurrentX() - spotX, d.PCurrentY() - spotY),
                                                      receiverDistance, d.PCatch);
        if (chance > bestChance) {
            best = &d;
            bestChance = chance;
        }
    }
    if (!best || RandomNumber(1, 100) > bestChance) return nullptr;
    return best;
}

bool aPause(clsTorqPlayer& self, int32_t PauseTiming) {
    OffenseMemory& m = MemoryOf(self);
    if (m.PauseCounter < PauseTiming) {
        ++m.PauseCounter;
        return false;
    }
    m.PauseCounter = 0;
    return true;
}

} // namespace torq
