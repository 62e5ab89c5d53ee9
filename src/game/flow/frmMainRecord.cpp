// The match window's side of the record of the downs: at the points where a down's result is
// known it copies what happened into the recorder. Everything here only reads the match.
#include "game/flow/frmMain.h"

#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/AfterPlayRules.h"
#include "game/flow/PlayRecorder.h"
#include "game/core/clsGameInfo.h"
#include "game/plays/modPlay.h"
#include "game/presentation/clsClockManagement.h"

#include <algorithm>

namespace torq {

namespace {

constexpr int32_t FieldYards = 110;

// Yards from the offence's own goal line of a ball on this row (the offence attacks the top).
int32_t YardsFromOwnGoal(int16_t row) {
    return FieldYards - rules::YardsFromAttackedGoal(row);
}

// A record of the situation now: a scrimmage down (kind ""), a convert play or a kick.
DownRecord NewRecord(const std::string& kind, int32_t frame) {
    const clsGameInfo& g = GameInfo();
    DownRecord r;
    r.Quarter = g.Quarter;
    // A clock run below zero by a play call shows 00 seconds.
    r.Clock = GameClockText(g.QuarterMinutes, std::max<int32_t>(g.QuarterSeconds, 0));
    r.OffenceTeam = OffenseTeam;
    r.Offence = Teams(OffenseTeam).Name;
    // Punts and field goals are kicked on a down; kick-offs and converts are not.
    const bool onADown = kind.empty() || kind == "punt" || kind == "field_goal";
    r.Down = onADown ? g.Down : 0;
    r.YardsToGo = onADown ? g.YardsToGo : 0;
    // A kick-off is lined up on its yard line from the kicking team's own goal.
    r.BallOn = kind == "kick_off" ? g.BallOn : YardsFromOwnGoal(frmMain::BallOnPixel());
    if (!kind.empty() && kind != "convert_play") r.PlayFile = kind;
    r.Result = kind;
    r.FrameAtStart = frame;
    return r;
}

} // namespace

void frmMain::RecordOpen(const std::string& kind) {
    StatsOpen();
    if (!Recorder) return;
    Recorder->Begin(NewRecord(kind, Tally.Frames));
    const clsTorqTeam& t = Teams(OffenseTeam);
    recordMarks_ = RecordMarks{};
    recordMarks_.RushYards = t.RushYards;
    recordMarks_.PassYards = t.PassYards;
    recordMarks_.FirstDowns = t.FirstDowns;
    recordMarks_.PassComp = t.PassComp;
}

void frmMain::RecordCall(const std::string& playFile) {
    if (!Recorder || !Recorder->Open()) return;
    Recorder->Current().PlayFile = playFile;
    Recorder->Current().Formation = OffensePlay.FormationName;
}

void frmMain::RecordSnap(const clsTorqPlayer& passer) {
    statMarks_.Passer = &passer;
    if (!Recorder) return;
    if (Recorder->Open()) {
        DownRecord& r = Recorder->Current();
        r.SnapFrame = Tally.Frames;
        if (OffensePlay.PlayType == 0) r.PasserDrop = OffensePlay.Assignments(7).Route;
    }
    recordMarks_.Passer = &passer;
    recordMarks_.SpotX = SpotX();
}

void frmMain::RecordCrossing() {
    if (!Recorder || !Recorder->Open() || !BallCarrier || recordMarks_.Crossed) return;
    recordMarks_.Crossed = true;
    Recorder->Current().RunOffsetX = static_cast<int32_t>(BallCarrier->PCurrentX()) - recordMarks_.SpotX;
}

void frmMain::RecordPressure() {
    if (!Recorder || !Recorder->Open() || !recordMarks_.Passer) return;
    DownRecord& r = Recorder->Current();
    if (r.SnapFrame < 0) return;
    const clsTorqPlayer& passer = *recordMarks_.Passer;
    if (r.FramesToPressure >= 0 || r.FramesToThrow >= 0 || !passer.PHasBall) return;
    const clsTorqTeam& defence = Teams(3 - r.OffenceTeam);
    for (int16_t slot = 1; slot <= 12; ++slot) {
        const clsTorqPlayer* d = defence.PeekPlayer(slot);
        if (!d || !d->InReachOf(passer.PCurrentX(), passer.PCurrentY())) continue;
        // This frame counts: it has not been drawn yet.
        r.FramesToPressure = Tally.Frames - r.SnapFrame + 1;
        return;
    }
}

void frmMain::RecordThrow(const clsTorqPlayer& receiver) {
    statMarks_.Target = &receiver;
    if (!Recorder || !Recorder->Open()) return;
    recordMarks_.Target = RosterName(&receiver);
    DownRecord& r = Recorder->Current();
    if (r.SnapFrame >= 0) r.FramesToThrow = Tally.Frames - r.SnapFrame;
}

void frmMain::RecordScrimmageEnd() {
    StatsClose();
    if (!Recorder || !Recorder->Open()) return;
    DownRecord& r = Recorder->Current();
    const clsTorqTeam& t = Teams(r.OffenceTeam);
    const bool complete = t.PassComp > recordMarks_.PassComp;
    r.FirstDown = t.FirstDowns > recordMarks_.FirstDowns;
    const std::string passer = RosterName(recordMarks_.Passer);
    if (PassPlay == rules::PassPlaySacked) {
        r.Passer = r.Carrier = passer;
    } else if (PassPlay == rules::PassPlayIntercepted) {
        // The receiver is the man the pass was meant for; the carrier, the defender who ended
        // the down with the ball.
        r.Passer = passer;
        r.Receiver = recordMarks_.Target;
        r.Carrier = RosterName(BallCarrier);
    } else if (PassPlay != rules::PassPlayNone) {
        r.Passer = passer;
        r.Receiver = complete ? RosterName(BallCarrier) : recordMarks_.Target;
        if (complete) r.Carrier = RosterName(BallCarrier);
    } else {
        r.Carrier = RosterName(BallCarrier);
        // A carrier brought down behind the line: where he went down.
        RecordCrossing();
    }
    if (!r.Result.empty()) { // a kick-off returned for a touchdown, or a convert play
        if (r.Result == "kick_off") r.Yards = FieldYards - r.BallOn;
        Recorder->Finish(Tally.Frames);
        return;
    }
    if (PassPlay == rules::PassPlaySacked) {
        r.Result = "sack";
        // A sack's yards count for the down only, not for the passing or rushing figures.
        r.Yards = rules::AddGainYards(0, LastGainPixels);
    } else if (PassPlay == rules::PassPlayIntercepted) {
        r.Result = "interception";
        r.Yards = 0; // no pass yards
    } else if (PassPlay != rules::PassPlayNone) {
        r.Result = complete ? "pass_complete" : "pass_incomplete";
        r.Yards = t.PassYards - recordMarks_.PassYards;
    } else {
        // The passer kept the ball on a called pass: he has scrambled.
        const bool passCalled = OffensePlay.PlayType == 0;
        r.Result = passCalled && BallCarrier && BallCarrier == recordMarks_.Passer ? "scramble" : "run";
        r.Yards = t.RushYards - recordMarks_.RushYards;
    }
    Recorder->Finish(Tally.Frames);
}

void frmMain::RecordKickEnd() {
    StatsClose();
    if (!Recorder || !Recorder->Open()) return;
    DownRecord& r = Recorder->Current();
    if (r.Result == "punt" || r.Result == "kick_off") {
        // The net distance: from the kick's spot to where the next series starts.
        const int32_t after = YardsFromOwnGoal(BallOnPixel());
        r.Yards = (OffenseTeam == r.OffenceTeam ? after : FieldYards - after) - r.BallOn;
        r.Carrier = RosterName(BallCarrier);
    }
    Recorder->Finish(Tally.Frames);
}

void frmMain::RecordTimeOut(int16_t team) {
    if (!Recorder) return;
    DownRecord r = NewRecord("time_out", Tally.Frames);
    // The down and distance the next play is run on.
    r.Down = GameInfo().Down;
    r.YardsToGo = GameInfo().YardsToGo;
    r.PlayFile.clear();
    r.TimeOutBy = Teams(team).Name;
    Recorder->Add(r);
}

void frmMain::RecordPenalty(const clsTorqPlayer& offender, int32_t code, int32_t yards, bool firstDown) {
    if (!Recorder) return;
    // The penalty ends a scrimmage down before its snap; one during a convert try (or with no
    // down open) is a line of its own.
    const bool downOpen = Recorder->Open() && Recorder->Current().Result.empty();
    DownRecord own = NewRecord("", Tally.Frames);
    if (Recorder->Open() && !downOpen) own.Down = own.YardsToGo = 0;
    DownRecord& r = downOpen ? Recorder->Current() : own;
    r.Result = code == 2 ? "offside" : "time_count";
    r.Yards = offender.TeamNumber == r.OffenceTeam ? -yards : yards;
    r.FirstDown = firstDown;
    if (downOpen) {
        Recorder->Finish(Tally.Frames);
    } else {
        Recorder->Add(own);
    }
}

} // namespace torq
