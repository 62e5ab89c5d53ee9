#pragma once
// Writes every play of the sources as a play file in "Plays" (diagram + record), the fixed
// files, and a picture for every formation the plays name.
#include "content/PlaySource.h"

#include <string>
#include <vector>

namespace assetgen {

// The record a play's file holds.
torq::PlayRecord RecordOf(const PlaySources& sources, const PlaySpec& play);
// The offence a defence diagram is drawn against.
torq::PlayRecord ReferenceOffence(const PlaySources& sources);

// palette: the game palette the 8-bit pictures use. Returns false (and says why) on a
// write failure.
bool WritePlayFiles(const std::string& programFolder, const PlaySources& sources,
                    const std::vector<uint32_t>& palette, std::string* error);

// The game palette of the program folder ("Palette.pal"), or the colour cube without it.
std::vector<uint32_t> ContentPalette(const std::string& programFolder);

} // namespace assetgen
