#pragma once
// Where the content's sources (tools/assetgen/data) are found.
#include <string>
#include <vector>

namespace assetgen {

// The data folder: ASSETGEN_DATA_DIR when the build defines it and it exists, else the first
// "tools/assetgen/data" found from the working folder or the executable's folder upwards.
std::string ContentDataDir();

// The lines of a text file without comments ("#" to the end of the line), blank lines and
// trailing white space. False when the file cannot be read.
bool ReadSourceLines(const std::string& path, std::vector<std::string>* lines);

std::string TrimText(const std::string& text);
std::vector<std::string> SplitWords(const std::string& text);

} // namespace assetgen
