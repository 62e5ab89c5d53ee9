// The match window's count of each player's figures. A down's team figures grow where they
// always have (the throw, the catch, the after-play rules, a touchdown); here the growth of
// one down is handed to the men who made it, so the players' figures always add up to their
// team's. Everything here only reads the match.
#include "game/flow/frmMain.h"

#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"

namespace torq {

namespace {

// The man, when he is of this team.
const clsTorqPlayer* OfTeam(const clsTorqPlayer* p, int16_t team) {
    return p && p->TeamNumber == team ? p : nullptr;
}

} // namespace

void frmMain::StatsOpen() {
    StatMarks m;
    m.Open = true;
    m.Offence = OffenseTeam;
    const clsTorqTeam& t = Teams(OffenseTeam);
    const MatchTeamTally& tally = Tally.Team[static_cast<size_t>(OffenseTeam)];
    m.PassAtt = t.PassAtt;
    m.PassComp = t.PassComp;
    m.PassYards = t.PassYards;
    m.RushAtt = t.RushAtt;
    m.RushYards = t.RushYards;
    m.Touchdowns = tally.Touchdowns;
    m.Sacks = tally.Sacks;
    m.Interceptions = tally.Interceptions;
    statMarks_ = m;
}

void frmMain::StatsTackle(const clsTorqPlayer& tackler) {
    ++PlayerStats.Line(tackler).Tackles;
    statMarks_.Tackler = &tackler;
}

void frmMain::StatsClose() {
    if (!statMarks_.Open) return;
    const StatMarks m = statMarks_;
    statMarks_.Open = false;
    const int16_t o = m.Offence;
    if (o < 1 || o > 2) return;
    const clsTorqTeam& t = Teams(o);
    const MatchTeamTally& tally = Tally.Team[static_cast<size_t>(o)];
    const int32_t att = t.PassAtt - m.PassAtt, comp = t.PassComp - m.PassComp;
    const int32_t passYards = t.PassYards - m.PassYards;
    const int32_t rushAtt = t.RushAtt - m.RushAtt, rushYards = t.RushYards - m.RushYards;
    const int32_t touchdowns = tally.Touchdowns - m.Touchdowns;
    const int32_t sacks = tally.Sacks - m.Sacks, picks = tally.Interceptions - m.Interceptions;

    // The passer is the man who had the ball at the snap; the quarterback's slot when the
    // down had no snap of its own.
    const clsTorqPlayer* passer = OfTeam(m.Passer, o);
    if (!passer) passer = &Teams(o).Player(7);
    // The man who caught it ends the down with the ball; an incomplete pass belongs to the
    // man it was meant for.
    const clsTorqPlayer* catcher = comp > 0 ? OfTeam(BallCarrier, o) : nullptr;
    if (!catcher) catcher = OfTeam(m.Target, o);
    const clsTorqPlayer* carrier = OfTeam(BallCarrier, o);
    if (!carrier) carrier = passer;

    if (att != 0 || comp != 0 || passYards != 0 || picks != 0) {
        league::PlayerGameLine& p = PlayerStats.Line(*passer);
        p.PassAtt += att;
        p.PassComp += comp;
        p.PassYards += passYards;
        p.PassInt += picks;
        if (comp > 0 && touchdowns > 0) p.PassTD += touchdowns;
    }
    if (catcher && (comp != 0 || passYards != 0)) {
        league::PlayerGameLine& r = PlayerStats.Line(*catcher);
        r.Receptions += comp;
        r.RecYards += passYards;
        if (comp > 0 && touchdowns > 0) r.RecTD += touchdowns;
    }
    if (rushAtt != 0 || rushYards != 0) {
        league::PlayerGameLine& c = PlayerStats.Line(*carrier);
        c.RushAtt += rushAtt;
        c.RushYards += rushYards;
        if (comp == 0 && touchdowns > 0) c.RushTD += touchdowns;
    }
    const int16_t defence = static_cast<int16_t>(3 - o);
    if (picks > 0)
        if (const clsTorqPlayer* picker = OfTeam(BallCarrier, defence))
            PlayerStats.Line(*picker).Interceptions += picks;
    if (sacks > 0)
        if (const clsTorqPlayer* tackler = OfTeam(m.Tackler, defence))
            PlayerStats.Line(*tackler).Sacks += sacks;
}

} // namespace torq
