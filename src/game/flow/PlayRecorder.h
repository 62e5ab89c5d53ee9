#pragma once
// A record of every down and kick of a match, kept beside the football: the match window tells
// the recorder when a down starts, when its result is known and when points go up, and the
// recorder only copies what it is told. Nothing here is read back by the match.
#include <cstdint>
#include <string>
#include <vector>

namespace torq {

// One down or kick. Yards are the offence's gain as its figures count them (a run's or a
// pass's yards exactly as they were added to the team's totals), or a kick's net distance.
struct DownRecord {
    int32_t Quarter = 0;
    std::string Clock; // game clock at the start, "mm:ss"
    int16_t OffenceTeam = 0;
    std::string Offence;
    int32_t Down = 0, YardsToGo = 0;
    int32_t BallOn = 0;              // yards from the offence's own goal line
    std::string PlayFile, Formation; // the offence's call; for a kick the kind of kick
    std::string Result;
    int32_t Yards = 0;
    // On an interception the receiver is the man the pass was meant for and the carrier the
    // defender who caught it.
    std::string Carrier, Passer, Receiver;
    bool FirstDown = false;
    bool Scored = false;
    int32_t Points = 0;
    std::string Scorer;    // the team whose points they are
    std::string TimeOutBy; // on a "time_out" line: the team that called it
    int32_t Frames = 0;
    // Frames from the snap to the ball leaving the passer's hand (-1: no throw), and to the
    // first defender within tackling reach of the passer while he still held the ball (-1:
    // none got there).
    int32_t FramesToThrow = -1, FramesToPressure = -1;
    // The passer's course on a called pass: 1, 2, 3 a drop of three, five or seven yards
    // behind the line's protection, 4 and 5 a roll-out left or right; 0 on other downs.
    int32_t PasserDrop = 0;
    // Where a carrier ran: his X as he crossed the line of scrimmage (or, stopped behind it,
    // where he was brought down) against the ball's spot at the snap; smaller X is the
    // offence's left, as it attacks the top of the field. 0 for other downs.
    int32_t RunOffsetX = 0;
    int32_t FrameAtStart = 0; // the match's frame count when the record was opened
    // The match's frame count at the snap (-1: no snap); it names the frame that
    // `torqsim match --frames` saved for it, so a down can be looked at.
    int32_t SnapFrame = -1;
};

class PlayRecorder {
public:
    // Opens a record; one still open is finished first as it stands.
    void Begin(const DownRecord& start);
    bool Open() const { return open_; }
    DownRecord& Current() { return current_; }
    // Adds a finished record beside the open one (a penalty during a convert try).
    void Add(const DownRecord& r) { records_.push_back(r); }
    // Closes the open record with the match's frame count.
    void Finish(int32_t frameNow);
    // Points scored: they belong to the open record, or to the last one when none is open (a
    // field goal's points are added once the kick's own record is closed).
    void PointsScored(const std::string& team, int32_t points);

    const std::vector<DownRecord>& Records() const { return records_; }

private:
    std::vector<DownRecord> records_;
    DownRecord current_;
    bool open_ = false;
};

// A record as one line of JSON (no line break).
std::string PlayRecordJson(const DownRecord& r);
// All records, one JSON object a line.
std::string PlayRecordsJsonLines(const std::vector<DownRecord>& records);

} // namespace torq
