#pragma once
// The program folder and files in it. The program folder is the folder of the executable,
// or TORQ_HOME when that is set. Paths written with backslashes ("Teams\3A.ovo") are
// resolved under it with letter case ignored.
#include <string>
#include <vector>

namespace platform {

// Folders are given without a trailing slash.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder); // tests and tools

// program folder + relative path (backslashes or slashes), each part matched without
// regard to letter case against what exists; parts that do not exist are kept as written.
// "." and ".." parts are dropped, so the result stays inside the program folder. A path that
// starts with '/' is resolved from the root instead.
std::string ResolvePath(const std::string& relative);

bool FileExists(const std::string& path); // a regular file
bool FolderExists(const std::string& path);
bool DeleteFile(const std::string& path);
// File names (not paths) in a folder matching a pattern like "*.lge" (case ignored), sorted.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
bool ReadFileBytes(const std::string& path, std::vector<unsigned char>* bytes);
// Writes bytes to a file, replacing it; false when it cannot be written.
bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);
// The per-user folder for settings and saved pictures (created when missing).
std::string UserFolder();
void SetUserFolder(const std::string& folder); // tests; "" goes back to the default

} // namespace platform
