#include "art/Art.h"

namespace assetgen {

bool WriteArt(const std::string&) { return true; }
bool WritePreviews(const std::string&) { return true; }

} // namespace assetgen
