#pragma once
// The headless back end's input script runner, shared by the platform's own files only.
#include "platform/MessageBox.h"

#include <cstdint>
#include <string>

namespace platform::headless {

// Reads and checks the whole script; a bad line is reported on stderr and ends the process
// (EndProcess{2}). An empty path means no script: nothing will ever be typed.
void LoadScript(const std::string& path);
void ClearScript();

// Runs the lines that are due at the current virtual time (DoEvents calls it).
void Pump();
// When the script next has something to do: now, or the end of a wait. False when it has
// run out.
bool NextDue(uint32_t* tick);
// The virtual time of the script's last line (or of the start).
uint32_t LastActivity();
// The next scripted answer for a message box; false when there is none.
bool TakeAnswer(MessageAnswer* answer);
// Reports a problem with the script's current line and ends the process (EndProcess{2}).
[[noreturn]] void Fail(const std::string& message);

} // namespace platform::headless
