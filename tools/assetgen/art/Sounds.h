#pragma once
#include <string>

namespace assetgen {

// The four interface sounds of the picture library (ovoGraphics/10.wav .. 13.wav) and the
// match sounds of Sounds/.
bool WriteInterfaceSounds(const std::string& libraryFolder);
bool WriteMatchSounds(const std::string& soundsFolder);

} // namespace assetgen
