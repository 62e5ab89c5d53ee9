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
// holds. A missing or short file is not an error: whatever cannot be read stays zero or
// empty text, and the file is never created.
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

// Loads a play file into OffensePlay / DefensePlay (the old content is discarded first).
void LoadOffensePlay(const std::string& path);
void LoadDefensePlay(const std::string& path);

// The full name of a file in the program's "Plays" folder.
std::string PlayFilePath(const std::string& fileName);

} // namespace torq
