#pragma once
// The program folder and files in it. The program folder is TORQ_HOME when that is set,
// else the installed content beside the executable (../share/torq-zerizodu), else the
// executable's own folder (the build tree). Paths written with backslashes ("Teams\3A.ovo")
// are resolved under it with letter case ignored.
#include <string>
#include <vector>

namespace platform {

// Where installed content lives, relative to the prefix the executables are installed under.
inline constexpr const char* kInstalledContentFolder = "share/torq-zerizodu";

// Folders are given without a trailing slash.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder); // tests and tools
// The folder the running executable is in.
std::string ExecutableFolder();

// program folder + relative path (backslashes or slashes), each part matched without
// regard to letter case against what exists; parts that do not exist are kept as written.
// "." and ".." parts are dropped, so the result stays inside the program folder. A path that
// starts with '/' is resolved from the root instead.
std::string ResolvePath(const std::string& relative);
// The same, under another folder.
std::string ResolvePathIn(const std::string& folder, const std::string& relative);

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

// The folder of the files the game writes: the league, the rosters, the playbooks and the
// log. It is the program folder when that is a writable build tree, and the user folder when
// the program folder is installed content or read-only, so installed files are never written.
std::string SaveFolder();
void SetSaveFolder(const std::string& folder); // tests; "" goes back to the default
// ResolvePath under the save folder.
std::string ResolveSavePath(const std::string& relative);
// True for a folder that the game must not write: installed content, or a folder without
// write permission (its mode bits count too, so the rule holds for root as well).
bool IsReadOnlyContent(const std::string& folder);

} // namespace platform
