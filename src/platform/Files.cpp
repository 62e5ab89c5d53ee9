// The program folder, the user folder and small file helpers. The game's paths are written
// with backslashes and in whatever letter case the data happened to use; ResolvePath finds
// the file that is really there.
#include "platform/Files.h"

#include <SDL.h>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace platform {

namespace {

std::string& ProgramFolderOverride() {
    static std::string folder;
    return folder;
}

std::string& UserFolderOverride() {
    static std::string folder;
    return folder;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string& SaveFolderOverride() {
    static std::string folder;
    return folder;
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The entry of folder whose name equals part without regard to letter case ("" if none).
std::string FindEntry(const std::string& folder, const std::string& part) {
    // The name as written is the usual case and the preferred match: one look, where listing
    // the folder (the plays folder holds hundreds of files) cost a match a tenth of its time.
    struct stat st {};
    if (::lstat(Join(folder, part).c_str(), &st) == 0) return part;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return "";
    std::string found;
    while (dirent* e = ::readdir(dir)) {
        if (strcasecmp(e->d_name, part.c_str()) == 0) {
            found = e->d_name;
            // Prefer an exact match; keep looking otherwise (names may differ only in case).
            if (found == part) break;
        }
    }
    ::closedir(dir);
    return found;
}

bool MakeFolders(const std::string& path) {
    std::string sofar;
    size_t at = 0;
    while (at <= path.size()) {
        size_t slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        sofar = path.substr(0, slash);
        if (!sofar.empty() && !FolderExists(sofar) && ::mkdir(sofar.c_str(), 0755) != 0 &&
            !FolderExists(sofar))
            return false;
        at = slash + 1;
    }
    return true;
}

std::string ParentFolder(const std::string& folder) {
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos || slash == 0 ? "/" : folder.substr(0, slash);
}

// An installed executable (PREFIX/bin) finds its content in PREFIX/share/torq-zerizodu; in the
// build tree the content sits beside the executable.
std::string ContentFolderOfExecutable() {
    const std::string exe = ExecutableFolder();
    const std::string installed = Join(ParentFolder(exe), kInstalledContentFolder);
    return FolderExists(installed) ? installed : exe;
}

} // namespace

std::string ExecutableFolder() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    return ParentFolder(std::string(buf, static_cast<size_t>(n)));
}

std::string ProgramFolder() {
    if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
    if (const char* home = std::getenv("TORQ_HOME"); home && *home) return WithoutTrailingSlash(home);
    static const std::string contentFolder = ContentFolderOfExecutable();
    return contentFolder;
}

void SetProgramFolder(const std::string& folder) {
    ProgramFolderOverride() = WithoutTrailingSlash(folder);
}

std::string ResolvePath(const std::string& relative) {
    return ResolvePathIn(ProgramFolder(), relative);
}

std::string ResolvePathIn(const std::string& folder, const std::string& relative) {
    std::string path = relative.starts_with('/') ? "/" : folder;
    bool missing = false; // once a part is missing, the rest are kept as written
    size_t at = 0;
    while (at <= relative.size()) {
        size_t end = relative.find_first_of("\\/", at);
        if (end == std::string::npos) end = relative.size();
        std::string part = relative.substr(at, end - at);
        at = end + 1;
        // Names come from data files too, so ".." never climbs out of where the path starts.
        if (part.empty() || part == "." || part == "..") continue;
        if (!missing) {
            std::string entry = FindEntry(path, part);
            if (entry.empty())
                missing = true;
            else
                part = entry;
        }
        path = Join(path, part);
    }
    return path;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (dirent* e = ::readdir(dir)) {
        if (::fnmatch(pattern.c_str(), e->d_name, FNM_CASEFOLD) != 0) continue;
        if (FileExists(Join(folder, e->d_name))) names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool ReadFileBytes(const std::string& path, std::vector<unsigned char>* bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes->clear();
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes->insert(bytes->end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

std::string UserFolder() {
    std::string folder = UserFolderOverride();
    if (folder.empty()) {
        // SDL's per-user folder follows XDG_DATA_HOME (else ~/.local/share).
        if (char* pref = SDL_GetPrefPath("Torq", "Torq Zerizodu")) {
            folder = WithoutTrailingSlash(pref);
            SDL_free(pref);
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            folder = Join(xdg, "Torq/Torq Zerizodu");
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            folder = Join(home, ".local/share/Torq/Torq Zerizodu");
        } else {
            folder = "/tmp/Torq/Torq Zerizodu";
        }
    }
    MakeFolders(folder);
    return folder;
}

void SetUserFolder(const std::string& folder) {
    UserFolderOverride() = WithoutTrailingSlash(folder);
}

bool IsReadOnlyContent(const std::string& folder) {
    const std::string installed = std::string("/") + kInstalledContentFolder;
    if (folder.ends_with(installed)) return true;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return false; // a missing folder is made when written
    return (st.st_mode & 0222) == 0 || ::access(folder.c_str(), W_OK) != 0;
}

std::string SaveFolder() {
    if (!SaveFolderOverride().empty()) {
        MakeFolders(SaveFolderOverride());
        return SaveFolderOverride();
    }
    const std::string program = ProgramFolder();
    return IsReadOnlyContent(program) ? UserFolder() : program;
}

void SetSaveFolder(const std::string& folder) {
    SaveFolderOverride() = WithoutTrailingSlash(folder);
}

std::string ResolveSavePath(const std::string& relative) {
    return ResolvePathIn(SaveFolder(), relative);
}

} // namespace platform
