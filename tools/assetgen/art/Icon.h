#pragma once
// The desktop icon: a football on a red tile with the white stripes of a Canadian field,
// drawn for each size the icon theme asks for.
#include <string>
#include <vector>

namespace assetgen {

// The application id the desktop entry, the icon and the metainfo file are named by.
inline constexpr const char* kApplicationId = "ca.torqzerizodu.TorqZerizodu";
// Pixel sizes of the icon written into the hicolor theme.
inline const std::vector<int> kIconSizes{64, 128, 256};

// Writes folder/hicolor/<n>x<n>/apps/<id>.png for every icon size.
bool WriteDesktopIcons(const std::string& folder);

} // namespace assetgen
