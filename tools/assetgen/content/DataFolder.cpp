/*
 * Finds the content's source folder and reads its line-based source files.
 */
#include "content/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// A folder counts only when both plays/offense.txt and teams.tsv exist; a filesystem error counts
// as absent.
bool IsDataDir(const fs::path& dir) {
    std::error_code ec;
    return fs::exists(dir / "plays" / "offense.txt", ec) && fs::exists(dir / "teams.tsv", ec);
}

std::string FindUpwards(fs::path start) {
    std::error_code ec;
    for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "tools" / "assetgen" / "data";
        if (IsDataDir(candidate)) return candidate.string();
        // At the root, parent_path returns the same path, so this ends the climb instead of
        // looping forever.
        if (dir == dir.parent_path()) break;
    }
    return "";
}

} // namespace

std::string ContentDataDir() {
#ifdef ASSETGEN_DATA_DIR
    if (IsDataDir(ASSETGEN_DATA_DIR)) return ASSETGEN_DATA_DIR;
#endif
    std::error_code ec;
    if (auto found = FindUpwards(fs::current_path(ec)); !found.empty()) return found;
    // On Linux, /proc/self/exe gives the executable's path; where it cannot be read, ec is set and
    // this search is skipped.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (auto found = FindUpwards(exe.parent_path()); !found.empty()) return found;
    }
    // When nothing is found, a path relative to the working folder is returned without being
    // checked.
    return "tools/assetgen/data";
}

std::string TrimText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    // Both ends are cut: "  ab c\r\n" gives "ab c".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool ReadSourceLines(const std::string& path, std::vector<std::string>* lines) {
    std::ifstream in(path);
    if (!in) return false;
    lines->clear();
    for (std::string line; std::getline(in, line);) {
        // Everything from the first '#' is dropped, including a '#' inside text, before trimming.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = TrimText(line);
        if (!line.empty()) lines->push_back(line);
    }
    return true;
}

} // namespace assetgen
