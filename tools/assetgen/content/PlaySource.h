#pragma once
// The plays as written in tools/assetgen/data/plays: formations, offence and defence plays,
// the fixed files (huddles, kicking formations) and the situations of the playbooks.
#include "game/plays/modPlay.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

enum class Side { Offence = 0, Defence = 1 };

struct SpotSpec {
    int X = 0, Y = 0;
    bool HasMotion = false;
    int MotionX = 0, MotionY = 0;
    std::string Label; // position shown on the formation picture ("QB", "LB")
};

struct FormationSpec {
    std::string Name; // the picture is Name + ".bmp"
    Side Which = Side::Offence;
    std::array<SpotSpec, 12> Spots;
};

struct SlotSpec {
    int Task = 0;
    int Route = 0;
    bool HasAt = false; // "at X Y" replaces the formation's spot
    SpotSpec At;
};

struct SituationUse {
    std::string Name;
    int Weight = 1; // rows filed for each combination
};

struct PlaySpec {
    std::string Name;
    std::string FileName; // in Plays
    std::string Formation;
    Side Which = Side::Offence;
    bool Run = false;
    bool Fixed = false; // a huddle or kicking file: field pixels, not scaled at the line-up
    std::vector<SituationUse> Situations;
    std::array<SlotSpec, 12> Slots;
};

// Bucket codes a situation covers (an empty list is never produced: "*" lists every code).
struct SituationSpec {
    std::string Name;
    std::vector<int> Down, Y2G, Field, Time, Score;
};

struct PlaySources {
    std::map<std::string, FormationSpec> Formations;
    std::vector<PlaySpec> Offence, Defence, Fixed;
    std::map<std::string, SituationSpec> Situations;

    const FormationSpec* FindFormation(const std::string& name) const;
};

// Reads every file of data/plays; on a fault *error says which file and line.
bool LoadPlaySources(const std::string& dataDir, PlaySources* sources, std::string* error);

// The play record the game reads: spots from the formation (or the play's own), scrimmage
// motion converted to the unscaled field pixels the record keeps.
torq::PlayRecord BuildPlayRecord(const PlaySpec& play, const FormationSpec* formation);

// Where a slot stands and where it goes in motion, in field pixels from the ball spot.
struct FieldSpot {
    double X = 0, Y = 0, MotionX = 0, MotionY = 0;
    bool HasMotion = false;
};
FieldSpot SlotFieldSpot(const torq::PlayRecord& record, int slot, bool fixed);

} // namespace assetgen
