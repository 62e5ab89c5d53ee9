#include "content/Content.h"

namespace assetgen {

bool WriteContent(const std::string&) { return true; }

} // namespace assetgen
