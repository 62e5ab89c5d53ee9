#pragma once
// Play files and the two plays loaded during a match.
//
// A play file is a Windows bitmap (the play diagram) with a play record appended. Byte
// layout read here (little-endian throughout):
//
//   0        14 bytes  bitmap file header: "BM", S = bitmap size (uint32 at bytes 2..5),
//                      two reserved uint16, pixel data offset (uint32)
//   14       40 bytes  bitmap information header (read, not interpreted)
//   54       S - 54    rest of the bitmap (palette, pixels)
//   S        9 bytes   gap, never read
//   S + 9    record:   PlayName      uint16 length n, then n bytes of text
//                      PlayType      int16 (0 pass play, else run play)
//                      PlayCategory  int16 (0 offence play, else defence play)
//                      FormationName uint16 length n, then n bytes of text
//                      12 assignments for slots 1..12, each six int16:
//                      StartX, StartY, MotionX, MotionY, Task, Route
//
// The record is found from the header's size field S alone, whatever the bitmap really
// holds. ReadPlayFile reads what there is (whatever cannot be read stays zero or empty
// text); the match loads only files that pass their check. The file is never created.
#include <array>
#include <cstdint>
#include <string>

namespace torq {

struct PlayerAssignment {
    int16_t StartX = 0;  // line-up offset across the field from the ball spot
    int16_t StartY = 0;  // line-up offset along the field from the line of scrimmage
    int16_t MotionX = 0; // pre-snap motion point (unscaled offsets)
    int16_t MotionY = 0;
    int16_t Task = 0;  // major task after the snap
    int16_t Route = 0; // which route, drop or path

    bool operator==(const PlayerAssignment&) const = default;
};

struct PlayRecord {
    std::string PlayName;
    int16_t PlayType = 0;     // 0 pass play, else run play
    int16_t PlayCategory = 0; // 0 offence, else defence
    std::string FormationName;
    // Slots 1 to 12 (there is no slot 0).
    std::array<PlayerAssignment, 12> AssignmentsBySlot{};

    PlayerAssignment& Assignments(int slot) { return AssignmentsBySlot.at(static_cast<size_t>(slot - 1)); }
    const PlayerAssignment& Assignments(int slot) const {
        return AssignmentsBySlot.at(static_cast<size_t>(slot - 1));
    }
    bool operator==(const PlayRecord&) const = default;
};

// The two plays of the match: the side with the ball and the side without it.
extern PlayRecord OffensePlay;
extern PlayRecord DefensePlay;

// Reads the play record of a play file. Returns true when the whole record was there; on
// false, *record holds what could be read and zeros/empty texts for the rest.
bool ReadPlayFile(const std::string& path, PlayRecord* record);

// What makes a play record unplayable ("" when nothing does): a play type or category other
// than 0 and 1, a task or route the players' routines do not know, the quarterback's task
// outside his slot, or a spot off the field.
std::string PlayRecordFault(const PlayRecord& record);
// Reads and checks a play file: "" when it can be played, else what is wrong with it (a file
// missing or cut short, a diagram that is not a bitmap, or a fault of its record).
std::string ReadCheckedPlayFile(const std::string& path, PlayRecord* record);

// Loads a play file into OffensePlay / DefensePlay (the old content is discarded first). A
// file that fails its check is refused: the slot is left empty, the refusal is logged (with
// the file's name and its fault) and told to a person (TellOfDamagedFile), once per file until
// ForgetRefusedPlayFiles, and the result is false so that the caller can load another play.
bool LoadOffensePlay(const std::string& path);
bool LoadDefensePlay(const std::string& path);
// Every match tells of its refused files afresh.
void ForgetRefusedPlayFiles();

// The full name of a file in the program's "Plays" folder.
std::string PlayFilePath(const std::string& fileName);

} // namespace torq
