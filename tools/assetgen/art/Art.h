#pragma once
#include <string>

namespace assetgen {

// Pictures, palette and sounds of the program folder.
bool WriteArt(const std::string& programFolder);
// PNG previews of the art, for people to look at.
bool WritePreviews(const std::string& folder);

} // namespace assetgen
