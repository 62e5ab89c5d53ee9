/*
 * Turns script text into ScriptLine records: the text is split into lines, each line into tokens,
 * and the first token picks the command whose parser checks the argument count and ranges and
 * fills one ScriptLine. Any problem throws ScriptError with the line number, so a script either
 * parses whole or yields nothing. LoadScriptFile checks the path and size, reads the file and
 * hands its text to ParseScript.
 */
#include "platform/Script.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace platform {
namespace {

// A script is a few lines of events; anything far larger is not one.
constexpr uintmax_t MaxScriptBytes = uintmax_t{64} << 20;

// Quoted marks a token written in double quotes, so a quoted command word or number is refused and
// click can tell a caption from coordinates.
struct Token {
    std::string Text;
    bool Quoted = false;
};

// There are no escapes: a quoted token runs to the next quote, and '#' inside quotes is kept. An
// unquoted token stops only at whitespace or '#', so ab"c" is one unquoted token with the quotes
// in it, and "" gives an empty quoted token.
std::vector<Token> Tokenize(const std::string& line, int number) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) throw ScriptError(number, "a quote is not closed");
            tokens.push_back({line.substr(i + 1, close - i - 1), true});
            i = close + 1;
        } else {
            size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) &&
                   line[end] != '#')
                ++end;
            tokens.push_back({line.substr(i, end - i), false});
            i = end;
        }
    }
    return tokens;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A whole token as a number from low to high (decimal, or hexadecimal after 0x).
int64_t Number(const Token& token, int64_t low, int64_t high, const char* what, int line) {
    const std::string& t = token.Text;
    int base = 10;
    size_t start = 0;
    // Exactly "0x" stays decimal and then fails, because parsing stops after the 0. from_chars
    // takes no sign '+' and no prefix, so the prefix is skipped here.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        start = 2;
    }
    int64_t value = 0;
    const char* first = t.data() + start;
    const char* last = t.data() + t.size();
    auto [end, ec] = std::from_chars(first, last, value, base);
    // Rejected are quoted tokens, trailing characters ("12ms"), values too large for int64_t and
    // values outside low..high; "0x1F" gives 31.
    if (token.Quoted || t.empty() || ec != std::errc() || end != last || value < low || value > high) {
        throw ScriptError(line, std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", not \"" + t + "\"");
    }
    return value;
}

void ExpectCount(const std::vector<Token>& args, size_t count, const char* usage, int line) {
    if (args.size() != count) throw ScriptError(line, std::string("expected ") + usage);
}

// The last token is the action, and all tokens before it are joined with single spaces, so a key
// name with spaces needs no quotes. A result of 0 from ScanCodeFromName is taken as an unknown
// name.
void ParseKey(const std::vector<Token>& args, ScriptLine& out) {
    if (args.size() < 2) throw ScriptError(out.Line, "expected: key NAME down|up|press");
    const std::string action = Lower(args.back().Text);
    if (action == "down") {
        out.Action = KeyAction::Down;
    } else if (action == "up") {
        out.Action = KeyAction::Up;
    } else if (action == "press") {
        out.Action = KeyAction::Press;
    } else {
        throw ScriptError(out.Line, "a key is down, up or press, not \"" + args.back().Text + "\"");
    }
    std::string name;
    for (size_t i = 0; i + 1 < args.size(); ++i) name += (i ? " " : "") + args[i].Text;
    out.ScanCode = ScanCodeFromName(name);
    if (out.ScanCode == 0) throw ScriptError(out.Line, "unknown key name \"" + name + "\"");
}

void ParsePad(std::vector<Token> args, ScriptLine& out) {
    // The pad's number comes first when there is one: "pad 2 none", "pad 2 1 0 0".
    if (args.size() == 2 || args.size() == 4) {
        out.PadNumber = static_cast<int>(Number(args[0], 1, GamePadCount, "the pad's number", out.Line)) - 1;
        args.erase(args.begin());
    }
    if (args.size() == 1 && Lower(args[0].Text) == "none") {
        out.PadPlugged = false;
        return;
    }
    ExpectCount(args, 3, "pad [N] BUTTONS X Y or pad [N] none", out.Line);
    const auto mask = static_cast<uint32_t>(Number(args[0], 0, 0xFFFFFFFFLL, "the button mask", out.Line));
    // Each set bit stores 128 and each clear bit 0: mask 0x41 presses buttons 0 and 6.
    for (int b = 0; b < 32; ++b) out.Pad.Buttons[b] = (mask >> b) & 1 ? 128 : 0;
    out.Pad.X = static_cast<int32_t>(Number(args[1], 0, 65535, "X", out.Line));
    out.Pad.Y = static_cast<int32_t>(Number(args[2], 0, 65535, "Y", out.Line));
}

void ParseClick(const std::vector<Token>& args, ScriptLine& out) {
    // A single unquoted token is not a caption; it falls through to the count check and fails
    // there.
    if (args.size() == 1 && args[0].Quoted) {
        if (args[0].Text.empty()) throw ScriptError(out.Line, "the caption is empty");
        out.Op = ScriptOp::ClickCaption;
        out.Text = args[0].Text;
        return;
    }
    ExpectCount(args, 2, "click X Y or click \"Caption\"", out.Line);
    out.X = static_cast<int>(Number(args[0], 0, 639, "X", out.Line));
    out.Y = static_cast<int>(Number(args[1], 0, 479, "Y", out.Line));
}

void ParseScreenshot(const std::vector<Token>& args, ScriptLine& out) {
    ExpectCount(args, 1, "screenshot FILE.png", out.Line);
    const std::string& file = args[0].Text;
    // At least one character must come before a case-blind ".png": "a.PNG" passes, ".png" fails.
    if (file.size() < 5 || Lower(file.substr(file.size() - 4)) != ".png")
        throw ScriptError(out.Line, "a screenshot is a .png file, not \"" + file + "\"");
    out.Text = file;
}

void ParseAnswer(const std::vector<Token>& args, ScriptLine& out) {
    // Every token adds one answer, kept in the order written.
    if (args.empty()) throw ScriptError(out.Line, "expected: answer yes|no|ok|cancel");
    for (const Token& t : args) {
        const std::string a = Lower(t.Text);
        if (a == "yes") {
            out.Answers.push_back(MessageAnswer::Yes);
        } else if (a == "no") {
            out.Answers.push_back(MessageAnswer::No);
        } else if (a == "ok") {
            out.Answers.push_back(MessageAnswer::Ok);
        } else if (a == "cancel") {
            out.Answers.push_back(MessageAnswer::Cancel);
        } else {
            throw ScriptError(out.Line, "an answer is yes, no, ok or cancel, not \"" + t.Text + "\"");
        }
    }
}

void ParseDesktop(const std::vector<Token>& args, ScriptLine& out) {
    ExpectCount(args, 3, "desktop WIDTH HEIGHT BITS", out.Line);
    out.Mode.Width = static_cast<int>(Number(args[0], 1, 16384, "the width", out.Line));
    out.Mode.Height = static_cast<int>(Number(args[1], 1, 16384, "the height", out.Line));
    out.Mode.BitsPerPixel = static_cast<int>(Number(args[2], 1, 32, "the colour depth", out.Line));
}

// One non-empty line; false when it holds nothing but a comment.
bool ParseLine(const std::string& text, int number, ScriptLine& out) {
    std::vector<Token> tokens = Tokenize(text, number);
    if (tokens.empty()) return false;
    out.Line = number;
    // A quoted first token becomes an empty command and so is reported as unknown with its text.
    const std::string command = tokens[0].Quoted ? "" : Lower(tokens[0].Text);
    const std::vector<Token> args(tokens.begin() + 1, tokens.end());
    if (command == "wait") {
        out.Op = ScriptOp::Wait;
        ExpectCount(args, 1, "wait MS", number);
        out.Ms = static_cast<uint32_t>(Number(args[0], 0, 86400000, "the wait", number));
    } else if (command == "key") {
        out.Op = ScriptOp::Key;
        ParseKey(args, out);
    } else if (command == "pad") {
        out.Op = ScriptOp::Pad;
        ParsePad(args, out);
    } else if (command == "click") {
        out.Op = ScriptOp::Click;
        ParseClick(args, out);
    } else if (command == "doubleclick") {
        out.Op = ScriptOp::DoubleClick;
        ExpectCount(args, 2, "doubleclick X Y", number);
        out.X = static_cast<int>(Number(args[0], 0, 639, "X", number));
        out.Y = static_cast<int>(Number(args[1], 0, 479, "Y", number));
    } else if (command == "text") {
        out.Op = ScriptOp::Text;
        ExpectCount(args, 1, "text \"WORDS\"", number);
        // Quoting is optional and an empty quoted text is accepted.
        out.Text = args[0].Text;
    } else if (command == "screenshot") {
        out.Op = ScriptOp::Screenshot;
        ParseScreenshot(args, out);
    } else if (command == "answer") {
        out.Op = ScriptOp::Answer;
        ParseAnswer(args, out);
    } else if (command == "desktop") {
        out.Op = ScriptOp::Desktop;
        ParseDesktop(args, out);
    } else if (command == "end") {
        out.Op = ScriptOp::End;
        ExpectCount(args, 0, "nothing after end", number);
    } else {
        throw ScriptError(number, "unknown command \"" + tokens[0].Text + "\"");
    }
    return true;
}

} // namespace

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line_(line) {}

std::vector<ScriptLine> ParseScript(const std::string& text) {
    std::vector<ScriptLine> lines;
    // An editor may start the file with UTF-8's byte-order mark; it is not part of the first line.
    const std::string_view bom = "\xEF\xBB\xBF";
    // The mark is skipped only at the very start of the text.
    std::istringstream in(text.compare(0, bom.size(), bom) == 0 ? text.substr(bom.size()) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Strips the carriage return of CRLF line ends.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        ScriptLine line;
        if (ParseLine(raw, number, line)) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ScriptLine> LoadScriptFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw ScriptError(0, "the input script \"" + path + "\" is a folder");
    const uintmax_t size = std::filesystem::file_size(path, error);
    // When the size cannot be read the limit is not checked, and opening the file decides instead.
    if (!error && size > MaxScriptBytes)
        throw ScriptError(0, "the input script \"" + path + "\" is larger than " +
                                 std::to_string(MaxScriptBytes >> 20) + " MB");
    // Binary mode leaves the bytes unchanged; ParseScript handles the carriage returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(0, "cannot read the input script \"" + path + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str());
}

} // namespace platform
