// The record of the downs and kicks of a match, and its JSON Lines form.
#include "game/flow/PlayRecorder.h"

#include "game/core/JsonString.h"
#include "game/flow/MatchRunner.h"

#include <sstream>

namespace torq {

// Any record still open is closed at the frame the new one starts, so its Frames runs up to this
// start.
void PlayRecorder::Begin(const DownRecord& start) {
    if (open_) Finish(start.FrameAtStart);
    current_ = start;
    open_ = true;
}

void PlayRecorder::Finish(int32_t frameNow) {
    // With nothing open this does nothing, so a second Finish adds no duplicate record.
    if (!open_) return;
    // Frames is the span since the record was opened: opened at frame 300 and finished at 420
    // gives 120.
    current_.Frames = frameNow - current_.FrameAtStart;
    records_.push_back(current_);
    open_ = false;
}

void PlayRecorder::PointsScored(const std::string& team, int32_t points) {
    if (points <= 0) return;
    // With nothing open, the last finished record takes the points; with no records at all they
    // are dropped.
    DownRecord* r = open_ ? &current_ : (records_.empty() ? nullptr : &records_.back());
    if (!r) return;
    r->Scored = true;
    // Points add up across calls, while Scorer is overwritten by the latest team.
    r->Points += points;
    r->Scorer = team;
}

std::string PlayRecordJson(const DownRecord& r) {
    std::ostringstream o;
    // Text fields go through JsonString, and flags are written as bare JSON true or false.
    o << "{\"quarter\": " << r.Quarter << ", \"clock\": " << JsonString(r.Clock)
      << ", \"offence\": " << JsonString(r.Offence) << ", \"down\": " << r.Down
      << ", \"yards_to_go\": " << r.YardsToGo << ", \"ball_on\": " << r.BallOn
      << ", \"play_file\": " << JsonString(r.PlayFile) << ", \"formation\": " << JsonString(r.Formation)
      << ", \"result\": " << JsonString(r.Result) << ", \"yards\": " << r.Yards
      << ", \"carrier\": " << JsonString(r.Carrier) << ", \"passer\": " << JsonString(r.Passer)
      << ", \"receiver\": " << JsonString(r.Receiver)
      << ", \"first_down\": " << (r.FirstDown ? "true" : "false")
      << ", \"scored\": " << (r.Scored ? "true" : "false") << ", \"points\": " << r.Points
      << ", \"scorer\": " << JsonString(r.Scorer) << ", \"frames\": " << r.Frames
      << ", \"snap_frame\": " << r.SnapFrame << ", \"frames_to_throw\": " << r.FramesToThrow
      << ", \"frames_to_pressure\": " << r.FramesToPressure << ", \"passer_drop\": " << r.PasserDrop
      << ", \"run_offset_x\": " << r.RunOffsetX << ", \"time_out_by\": " << JsonString(r.TimeOutBy) << "}";
    return o.str();
}

std::string PlayRecordsJsonLines(const std::vector<DownRecord>& records) {
    std::string out;
    // Every record ends with a newline, the last included; an empty list gives an empty string.
    for (const DownRecord& r : records) out += PlayRecordJson(r) + "\n";
    return out;
}

} // namespace torq
