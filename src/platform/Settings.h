#pragma once
// The per-user settings store: an INI file in the user folder, one per application name,
// with sections and keys.
#include <string>

namespace platform {

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& defaultValue = "");
void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value);

} // namespace platform
