#pragma once
// The headless input script (--script FILE): one event a line, run in order on the virtual
// clock by DoEvents().
//
//   wait MS                    let MS milliseconds pass (from when this line is reached)
//   key NAME down|up|press     an SDL key name; press = down now, up at the next pump
//   pad [N] BUTTONS X Y        pad N (1 or 2, default 1): button bit mask (bit 0 = button 1,
//                              bit 6 Start), axes 0..65535
//   pad [N] none               unplugs that game pad
//   click X Y                  left click at view pixels (0..639, 0..479)
//   click "Caption"            the active window's control with that caption
//   doubleclick X Y            a left double click at view pixels
//   text "Typed words"         text typed into the active window (edit controls)
//   screenshot FILE.png        saves the last frame shown
//   answer yes|no|ok|cancel    answers for the next message boxes (several may follow)
//   desktop W H BITS           the desktop the run pretends to have (read at start)
//   end                        ends the process
//
// '#' starts a comment; blank lines are skipped. The whole file is checked when it is read,
// so a bad line is reported before anything runs.
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

enum class ScriptOp {
    Wait,
    Key,
    Pad,
    Click,
    ClickCaption,
    DoubleClick,
    Text,
    Screenshot,
    Answer,
    Desktop,
    End
};
enum class KeyAction { Down, Up, Press };

struct ScriptLine {
    int Line = 0; // 1-based line number in the file
    ScriptOp Op = ScriptOp::End;
    uint32_t Ms = 0;                     // Wait
    int ScanCode = 0;                    // Key
    KeyAction Action = KeyAction::Press; // Key
    bool PadPlugged = true;              // Pad
    int PadNumber = 0;                   // Pad: 0 the first pad, 1 the second
    GamePadState Pad;                    // Pad
    int X = 0, Y = 0;                    // Click
    std::string Text;                    // ClickCaption, Screenshot
    std::vector<MessageAnswer> Answers;  // Answer
    DesktopMode Mode;                    // Desktop
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    int Line() const { return line_; } // 0 when the file itself could not be read

private:
    int line_;
};

// Parses a whole script; throws ScriptError naming the first bad line.
std::vector<ScriptLine> ParseScript(const std::string& text);
// Reads and parses a script file (a UTF-8 byte-order mark at its start is skipped); throws
// ScriptError (line 0 when the file cannot be read, is a folder or is larger than 64 MB).
std::vector<ScriptLine> LoadScriptFile(const std::string& path);

} // namespace platform
