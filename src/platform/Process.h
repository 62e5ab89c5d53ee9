#pragma once
// Starting another program, and running one to read what it prints.
#include <string>
#include <vector>

namespace platform {

// Starts a program and returns at once; false when it cannot be started.
bool StartProgram(const std::string& path, const std::vector<std::string>& args = {});
// Runs a program to its end; its standard output goes to *output. Returns the exit code,
// or -1 when it could not be started.
int RunProgram(const std::string& path, const std::vector<std::string>& args, std::string* output);
// The full path of a program on PATH, or "" when there is none.
std::string FindProgram(const std::string& name);

} // namespace platform
