// Appending to the error log.
#include "game/core/clsLogFile.h"

#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace torq {

// Appends each message, quoted, as one line to the save-folder log, throwing std::runtime_error
// when the file cannot be opened or written.
std::string clsLogFile::Path() {
    return platform::ResolveSavePath("LogFile.txt");
}

void clsLogFile::WriteToLog(const std::string& message) {
    std::string path = Path();
    // Append mode creates a missing file and never overwrites earlier lines.
    FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) throw std::runtime_error("Could not open " + path + ": " + std::strerror(errno));
    std::string line = "\"" + message + "\"\n";
    bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // The file is closed even after a short write; a failed close also counts as failure.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw std::runtime_error("Could not write " + path);
}

} // namespace torq
