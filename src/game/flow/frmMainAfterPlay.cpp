// After a down: the spot, the down and the distance, first downs and the ball going over on
// downs or on an interception; re-spotting the ball for a new possession; and the penalties
// with their enforcement.
#include "game/flow/AfterPlayRules.h"
#include "game/flow/frmMain.h"

#include "game/field/clsBall.h"
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "platform/Clock.h"

#include <algorithm>
#include <utility>

namespace torq {

namespace {

void ShowYardLine(const rules::YardLine& shown) {
    GameInfo().BallOn = shown.BallOn;
    GameInfo().SetEndofField(shown.EndofField);
}

// Scrolls the play field to the ball's row, keeping its column.
void ScrollFieldToBall() {
    if (IFieldView* view = FieldView(1))
        view->CentreOn(static_cast<int16_t>(view->ViewX() + 320), Ball().BallOnPixel);
}

// Every player of both teams stops where he stands.
void StopAllPlayers() {
    for (int team = 1; team <= 2; ++team) {
        for (int16_t slot = 1; slot <= 12; ++slot) {
            clsTorqPlayer& p = Teams(team).Player(slot);
            p.PFrameNumber = 1;
            p.SetCurrentAction(3);
            p.IsMoving = false;
        }
    }
}

} // namespace

void frmMain::AfterPlay() {
    clsGameInfo& g = GameInfo();
    // A down that ended with a pick (after a kick-off return, Down 0, the mark is left over
    // from the convert play before the kick).
    if (PassPlay == rules::PassPlayIntercepted && g.Down > 0) {
        AfterInterception();
        return;
    }
    const int16_t playingTeam = OffenseTeam;
    const rules::AfterPlayOutcome o = rules::ApplyAfterPlay({g.Down, g.YardsToGo, ScrimmageY, BallOnPixel()});
    g.Down = o.Down;
    g.YardsToGo = o.YardsToGo;
    LastGainPixels = o.GainPixels;
    if (o.NewSeriesAfterKick) UpdateBoards();
    if (o.FirstDown) {
        ++Teams(OffenseTeam).FirstDowns;
        Flash_FirstDown();
    }
    BallOnPixel() = o.BallOnPixel;
    ShowYardLine(o.Shown);
    if (o.TurnoverOnDowns) {
        // The rules have already mirrored the spot for the other team.
        std::swap(OffenseTeam, DefenseTeam);
        NoHuddleNext = true;
        ScrollFieldToBall();
    }
    // The down's yards go to the team that ran it (after a turnover on downs that is the team
    // that just lost the ball). A kick-off return is not a rush.
    if (o.NewSeriesAfterKick) return;
    if (PassPlay == rules::PassPlaySacked) {
        ++Tally.Team[static_cast<size_t>(playingTeam)].Sacks;
        return;
    }
    CountGain(playingTeam, o.GainPixels);
}

void frmMain::AfterInterception() {
    clsGameInfo& g = GameInfo();
    const rules::InterceptionOutcome o = rules::ApplyInterception(BallOnPixel());
    g.Down = o.Down;
    g.YardsToGo = o.YardsToGo;
    // The pass gained nothing: the attempt was counted at the throw, and no yards go anywhere.
    LastGainPixels = 0;
    BallOnPixel() = o.BallOnPixel;
    ShowYardLine(o.Shown);
    std::swap(OffenseTeam, DefenseTeam);
    NoHuddleNext = true;
    ScrollFieldToBall();
    UpdateBoards();
}

void frmMain::CountGain(int16_t team, double gainPixels) {
    clsTorqTeam& t = Teams(team);
    if (PassPlay != rules::PassPlayNone) {
        t.PassYards = rules::AddGainYards(t.PassYards, gainPixels);
        return;
    }
    ++t.RushAtt;
    const int32_t before = t.RushYards;
    t.RushYards = rules::AddGainYards(t.RushYards, gainPixels);
    int32_t& longest = Tally.Team[static_cast<size_t>(team)].LongestRun;
    longest = std::max(longest, t.RushYards - before);
}

void frmMain::SpotForNewPossession() {
    clsGameInfo& g = GameInfo();
    BallOnPixel() = rules::NewPossessionRow(BallOnPixel(), {g.BallOn, g.EndofField()});
    ShowYardLine(rules::YardLineFromRow(BallOnPixel()));
    NoHuddleNext = true;
    ScrollFieldToBall();
}

void frmMain::Flash_Penalty(clsTorqPlayer& offender) {
    clsGameInfo& g = GameInfo();
    StopAllPlayers();
    ScrollFieldToBall();
    UnpacedFrame();
    const int32_t code = g.PenaltyCode;
    OverlayFrame(false, [&](platform::Surface& back) { PaintPenaltyFlash(back, offender, code); });
    PlayWave("Ref2", 0, false);
    // A plain wait: the flash is shown from inside the clock's tick.
    platform::Sleep(1000);
    PlayState = psPenaltyShown;

    rules::PenaltyOutcome p;
    penaltyFirstDown_ = false;
    if (g.PenaltyCode == 2) {
        p = rules::EnforceOffside(g.Down, g.YardsToGo, BallOnPixel());
    } else if (g.PenaltyCode == 1) {
        p = rules::EnforceTimeCount(g.Down, g.YardsToGo, BallOnPixel(), g.ThreeMinuteWarning);
    } else {
        return;
    }
    g.Down = p.Down;
    g.YardsToGo = p.YardsToGo;
    penaltyFirstDown_ = p.FirstDown;
    BallOnPixel() = p.BallOnPixel;
    clsTorqTeam& team = Teams(offender.TeamNumber == 2 ? 2 : 1);
    team.PenalityYards += p.PenaltyYards;
    ++team.Penalties;
    RecordPenalty(offender, code, p.PenaltyYards, p.FirstDown);
    ShowYardLine(p.Shown);
    UpdateBoards();
    platform::Sleep(500);
}

} // namespace torq
