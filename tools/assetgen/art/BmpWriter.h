#pragma once
// Windows BMP files of indexed images: 8-bit with the game palette, or 24-bit true colour.
#include "art/Image.h"
#include <string>

namespace assetgen {

bool WriteBmp8(const std::string& path, const IndexedImage& image);
// 8-bit, run-length encoded (BI_RLE8): the uniform sheets are mostly key colour, so this
// keeps them small.
bool WriteBmp8Rle(const std::string& path, const IndexedImage& image);
bool WriteBmp24(const std::string& path, const IndexedImage& image);
// Makes the folders above a file path.
void MakeParentFolders(const std::string& path);

} // namespace assetgen
