#pragma once
// The error log: "LogFile.txt" in the program folder, one message a line between double
// quotes. Start-up deletes it; after that it only grows.
#include <string>

namespace torq {

class clsLogFile {
public:
    // Appends the message (creating the file when missing). Quotes inside the message are
    // written unchanged. A file that cannot be written throws std::runtime_error.
    void WriteToLog(const std::string& message);
    // Where the log lives.
    static std::string Path();
};

} // namespace torq
