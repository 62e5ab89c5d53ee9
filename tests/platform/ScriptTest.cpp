/*
 * Checks the text script that drives a headless run. ParseScript turns text into ScriptLine
 * records and throws ScriptError naming the line of a bad one. ScriptedRun writes a script to a
 * temporary file, starts the headless back end on it and runs the message loop until EndProcess
 * carries the exit code. RecordingSink logs each event with the virtual clock's tick, so tests
 * compare whole logs; in these tests a finished run exits with 0 and a script error with 2.
 */
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;

// Fails the test unless the text gives exactly one line, and then returns a default ScriptLine so
// the checks after it never index an empty vector.
ScriptLine ParseOne(const std::string& text) {
    std::vector<ScriptLine> lines = ParseScript(text);
    EXPECT_EQ(lines.size(), 1u) << text;
    return lines.empty() ? ScriptLine{} : lines[0];
}

TEST(ScriptParsing, GoodLines) {
    ScriptLine l = ParseOne("wait 250");
    EXPECT_EQ(l.Op, ScriptOp::Wait);
    EXPECT_EQ(l.Ms, 250u);

    l = ParseOne("key Up down");
    EXPECT_EQ(l.Op, ScriptOp::Key);
    EXPECT_EQ(l.ScanCode, 200);
    EXPECT_EQ(l.Action, KeyAction::Down);

    // Commands, key names and actions match whatever their case, leading blanks are dropped, and
    // an unquoted # starts a comment.
    l = ParseOne("  KEY insert PRESS   # the snap");
    EXPECT_EQ(l.ScanCode, 210);
    EXPECT_EQ(l.Action, KeyAction::Press);

    l = ParseOne("key Keypad 8 up"); // names with spaces, bare or quoted
    EXPECT_EQ(l.ScanCode, 72);
    EXPECT_EQ(l.Action, KeyAction::Up);
    EXPECT_EQ(ParseOne("key \"Left Ctrl\" down").ScanCode, 29);

    // With no pad number, the mask 0x9 sets buttons 0 and 3 to 128 and leaves the rest at 0, and
    // 65535 is the largest axis value accepted.
    l = ParseOne("pad 0x9 0 65535");
    EXPECT_EQ(l.Op, ScriptOp::Pad);
    EXPECT_TRUE(l.PadPlugged);
    EXPECT_EQ(l.Pad.Buttons[0], 128);
    EXPECT_EQ(l.Pad.Buttons[1], 0);
    EXPECT_EQ(l.Pad.Buttons[3], 128);
    EXPECT_EQ(l.Pad.X, 0);
    EXPECT_EQ(l.Pad.Y, 65535);
    EXPECT_FALSE(ParseOne("pad none").PadPlugged);
    // l is still the "pad 0x9" line here, so this checks that a line without a pad number means
    // the first pad, numbered 0.
    EXPECT_EQ(l.PadNumber, 0);
    // Pads are numbered from 1 in the text and from 0 in PadNumber.
    l = ParseOne("pad 2 0x40 1 2"); // the second pad, Start held
    EXPECT_EQ(l.PadNumber, 1);
    EXPECT_EQ(l.Pad.Buttons[GamePadStart], 128);
    EXPECT_EQ(l.Pad.X, 1);
    l = ParseOne("pad 2 none");
    EXPECT_EQ(l.PadNumber, 1);
    EXPECT_FALSE(l.PadPlugged);

    l = ParseOne("click 639 479");
    EXPECT_EQ(l.Op, ScriptOp::Click);
    EXPECT_EQ(l.X, 639);
    EXPECT_EQ(l.Y, 479);

    // A # inside quotes belongs to the caption, and only the one after the closing quote starts a
    // comment.
    l = ParseOne("click \"Quick Play # 1\"   # a comment after the caption");
    EXPECT_EQ(l.Op, ScriptOp::ClickCaption);
    EXPECT_EQ(l.Text, "Quick Play # 1");

    l = ParseOne("screenshot out/title.PNG");
    EXPECT_EQ(l.Op, ScriptOp::Screenshot);
    EXPECT_EQ(l.Text, "out/title.PNG");

    l = ParseOne("answer no yes");
    ASSERT_EQ(l.Answers.size(), 2u);
    EXPECT_EQ(l.Answers[0], MessageAnswer::No);
    EXPECT_EQ(l.Answers[1], MessageAnswer::Yes);

    l = ParseOne("desktop 640 480 16");
    EXPECT_EQ(l.Mode.Width, 640);
    EXPECT_EQ(l.Mode.BitsPerPixel, 16);

    l = ParseOne("doubleclick 5 6");
    EXPECT_EQ(l.Op, ScriptOp::DoubleClick);
    EXPECT_EQ(l.Y, 6);
    l = ParseOne("text \"99 Torq # league\"");
    EXPECT_EQ(l.Op, ScriptOp::Text);
    EXPECT_EQ(l.Text, "99 Torq # league");

    EXPECT_EQ(ParseOne("end").Op, ScriptOp::End);
}

TEST(ScriptParsing, CommentsAndBlankLinesAreSkippedButCounted) {
    const std::vector<ScriptLine> lines = ParseScript("# start\n\n   \r\nwait 5\r\n# more\nend\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Line, 4);
    EXPECT_EQ(lines[1].Line, 6);
}

TEST(ScriptParsing, BadLinesNameTheirLine) {
    const char* bad[] = {
        "jump 3",              // unknown command
        "wait",                // missing value
        "wait -5",             // negative
        "wait 12abc",          // not a number
        "key Up",              // missing action
        "key Up sideways",     // unknown action
        "key Hyperdrive down", // unknown key
        "pad 1 0",             // missing Y
        "pad 1 0 65536",       // axis out of range
        "pad 3 0 0 0",         // no third pad
        "pad 2 sometimes",     // neither a state nor none
        "click 640 0",         // outside the view
        "click 1",             // missing Y
        "click \"\"",          // empty caption
        "click \"Play",        // quote not closed
        "screenshot shot.bmp", // not a PNG
        "answer maybe",        // unknown answer
        "end now",             // nothing may follow end
        "doubleclick 1",       // missing Y
        "text two words",      // text goes between quotes
        "\"wait\" 5",          // a quoted command is no command
    };
    for (const char* line : bad) {
        const std::string text = "# header\nwait 10\n" + std::string(line) + "\nend\n";
        try {
            ParseScript(text);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.Line(), 3) << line;
            EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
        }
    }
}

// A window that writes down what reaches it, with the virtual time.
class RecordingSink : public EventSink {
public:
    std::vector<std::string> log;
    // Prefixes each entry with the virtual TickCount, so expected logs record when each event
    // arrived.
    void Note(const std::string& what) { log.push_back(std::to_string(TickCount()) + " " + what); }
    void OnKeyDown(int code) override { Note("down " + std::to_string(code)); }
    void OnKeyUp(int code) override { Note("up " + std::to_string(code)); }
    void OnMouseDown(MouseButton, int x, int y) override {
        Note("mousedown " + std::to_string(x) + "," + std::to_string(y));
    }
    void OnMouseUp(MouseButton, int x, int y) override {
        Note("mouseup " + std::to_string(x) + "," + std::to_string(y));
    }
    void OnDoubleClick(int x, int y) override {
        Note("double " + std::to_string(x) + "," + std::to_string(y));
    }
    void OnText(const std::string& text) override { Note("text " + text); }
    bool ClickControl(const std::string& caption) override {
        // Only Quit and Play exist as controls, and any other caption is refused, which ends the
        // run with exit code 2.
        if (caption != "Quit" && caption != "Play") return false;
        Note("click " + caption);
        if (caption == "Quit") {
            // Opens a Yes/No message whose answer comes from the script's answer lines, or is the
            // first button when there are none.
            const MessageAnswer a = ShowMessage("Really quit?", "Torq", MessageButtons::YesNo);
            Note(a == MessageAnswer::No ? "answered no" : "answered yes");
        }
        return true;
    }
};

class ScriptedRun : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("torq-script-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        SetActiveSink(nullptr);
        Shutdown();
        std::filesystem::remove_all(dir);
    }
    // Starts headless with the script and runs a message loop until the run ends.
    int Run(const std::string& script, EventSink* sink, const std::function<void()>& afterStart = {}) {
        const std::filesystem::path file = dir / "input.txt";
        std::ofstream(file) << script;
        try {
            BackendOptions options{BackendKind::Headless};
            options.ScriptFile = file.string();
            Start(options);
            SetActiveSink(sink);
            // afterStart runs after Start and before the loop, so a test can start timers or
            // present a frame that the script will see.
            if (afterStart) afterStart();
            // The condition never stops the loop, so only EndProcess leaves it and its exit code
            // becomes Run's result; -1 means the loop returned on its own.
            RunMessageLoop([] { return true; });
        } catch (const EndProcess& end) {
            return end.ExitCode;
        }
        return -1;
    }
};

TEST_F(ScriptedRun, EventsArriveInOrderOnTheVirtualClock) {
    RecordingSink sink;
    GamePadState padSeen;
    const int code = Run("key Up down\n"
                         "wait 100\n"
                         "key Up up\n"
                         "key Space press\n"
                         "wait 50\n"
                         "click 10 20\n"
                         "click \"Quit\"\n"
                         "answer no\n"
                         "pad 3 100 200\n"
                         "text \"Ab\"\n"
                         "doubleclick 1 2\n"
                         "wait 1000\n",
                         &sink);
    // The script ran out and no timer was left: the run ends by itself.
    EXPECT_EQ(code, 0);
    // Up goes down at 0 and comes up after the 100 wait, and the press sends down and up together.
    // Everything after the 50 wait lands at 150. Though "answer no" follows the click, the Quit
    // message gets No, and the double click logs press, release, double and a second release. The
    // final wait brings the clock to 1150.
    const std::vector<std::string> expected = {
        "0 down 200",        "100 up 200",     "100 down 57",     "100 up 57",   "150 mousedown 10,20",
        "150 mouseup 10,20", "150 click Quit", "150 answered no", "150 text Ab", "150 mousedown 1,2",
        "150 mouseup 1,2",   "150 double 1,2", "150 mouseup 1,2",
    };
    EXPECT_EQ(sink.log, expected);
    EXPECT_EQ(TickCount(), 1150u);
    // "pad 3 100 200" has no pad number, so mask 3 holds buttons 0 and 1 on the first pad, with X
    // 100 and Y 200.
    ASSERT_TRUE(ReadGamePad(&padSeen));
    EXPECT_EQ(padSeen.Buttons[0], 128);
    EXPECT_EQ(padSeen.Buttons[1], 128);
    EXPECT_EQ(padSeen.Buttons[2], 0);
    EXPECT_EQ(padSeen.X, 100);
    EXPECT_EQ(padSeen.Y, 200);
    EXPECT_FALSE(KeyDown(200));
    EXPECT_FALSE(KeyDown(57));
}

TEST_F(ScriptedRun, PressedKeyIsSeenDownForOnePump) {
    RecordingSink sink;
    std::vector<bool> seen;
    Timer poll; // polls the keyboard once per pump, as the match does each frame
    poll.OnTimer = [&] { seen.push_back(KeyDown(ScanCodeFromName("Insert"))); };
    const int code = Run("wait 1\nkey Insert press\nwait 3\nend\n", &sink, [&] {
        poll.SetInterval(1);
        poll.SetEnabled(true);
    });
    EXPECT_EQ(code, 0);
    ASSERT_GE(seen.size(), 3u);
    // Insert goes down at tick 1 and the interval-1 timer polls once each pump, so of at least
    // three polls exactly one sees it down.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 1);
}

TEST_F(ScriptedRun, UnknownCaptionStopsTheRunWithAnError) {
    RecordingSink sink;
    // Play is taken, then the sink refuses Options, so the run stops with 2 and nothing after it
    // reaches the sink.
    EXPECT_EQ(Run("click \"Play\"\nwait 5\nclick \"Options\"\nend\n", &sink), 2);
    EXPECT_EQ(sink.log, std::vector<std::string>{"0 click Play"});
    EXPECT_EQ(Run("click \"Play\"\n", nullptr), 2); // no window to take it
}

// A script that starts with UTF-8's byte-order mark is read; a folder, or a file far larger than
// any script, ends the run with its reason before anything happens.
TEST_F(ScriptedRun, AByteOrderMarkIsSkippedAndFoldersAndHugeFilesAreRefused) {
    RecordingSink sink;
    EXPECT_EQ(Run("\xEF\xBB\xBF"
                  "click \"Play\"\nwait 5\n",
                  &sink),
              0);
    EXPECT_EQ(sink.log, std::vector<std::string>{"0 click Play"});

    EXPECT_THROW(LoadScriptFile(dir.string()), ScriptError);
    const std::filesystem::path huge = dir / "huge.txt";
    std::ofstream(huge) << "wait 5\n";
    // resize_file pads the short script with zero bytes to one byte over 64 MB, so only the size
    // check is tested, not the content.
    std::filesystem::resize_file(huge, (uintmax_t{64} << 20) + 1);
    try {
        LoadScriptFile(huge.string());
        FAIL() << "a 64 MB script was read";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than 64 MB"), std::string::npos) << e.what();
    }
    // Start itself loads the script, so each bad file ends in EndProcess from Start, and Shutdown
    // clears the back end before the next one.
    for (const std::filesystem::path& bad : {dir, huge}) {
        BackendOptions options{BackendKind::Headless};
        options.ScriptFile = bad.string();
        EXPECT_THROW(Start(options), EndProcess) << bad;
        Shutdown();
    }
}

TEST_F(ScriptedRun, BadLineStopsTheRunBeforeAnythingHappens) {
    RecordingSink sink;
    // The misspelt command is on the third line, and the whole script is parsed before any event,
    // so the key on the first line never reaches the sink.
    EXPECT_EQ(Run("key Up down\nwait 10\nwiat 10\n", &sink), 2);
    EXPECT_TRUE(sink.log.empty());
}

TEST_F(ScriptedRun, AnswerThatIsNotAButtonIsAnError) {
    RecordingSink sink;
    // A Yes/No message has no OK button, so the queued answer fails when Quit's message takes it.
    EXPECT_EQ(Run("answer ok\nclick \"Quit\"\n", &sink), 2);
}

TEST_F(ScriptedRun, MessagesWithoutAnswersTakeTheFirstButton) {
    RecordingSink sink;
    EXPECT_EQ(Run("click \"Quit\"\nend\n", &sink), 0);
    // For a Yes/No message the first button is Yes.
    EXPECT_EQ(sink.log.back(), "0 answered yes");
}

TEST_F(ScriptedRun, ScreenshotSavesTheLastFrameAsPng) {
    const std::filesystem::path shot = dir / "frame.png";
    SurfacePtr frame = Surface::Create(640, 480, 16);
    ASSERT_NE(frame, nullptr);
    frame->Fill(0xF800);
    // Present runs after Start, giving the back end a frame before the 10 wait and the screenshot
    // line.
    EXPECT_EQ(Run("wait 10\nscreenshot \"" + shot.string() + "\"\nend\n", nullptr, [&] { Present(*frame); }),
              0);
    std::ifstream in(shot, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    // Before any frame there is nothing to save: the run stops with an error.
    EXPECT_EQ(Run("screenshot \"" + (dir / "none.png").string() + "\"\n", nullptr), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));
}

// Two scripted pads are read apart; Start going down on either reaches the window once, as
// Return, however long it is held.
TEST_F(ScriptedRun, TwoPadsAreReadApartAndStartReachesTheWindow) {
    RecordingSink sink;
    // 0x41 adds button 0 to the Start bit 0x40; pad 2 keeps Start held while its other values
    // change, and pad 1 is unplugged last.
    EXPECT_EQ(Run("pad 1 0 10 20\n"
                  "pad 2 0x41 30 40\n"
                  "wait 10\n"
                  "pad 2 0x40 31 41\n"
                  "wait 10\n"
                  "pad 1 none\n"
                  "end\n",
                  &sink),
              0);
    // Start is held across two lines but reaches the window only once, at tick 0, as a down and up
    // of code 28.
    EXPECT_EQ(sink.log, (std::vector<std::string>{"0 down 28", "0 up 28"}));
    GamePadState pad;
    EXPECT_FALSE(GamePadPresent(0));
    ASSERT_TRUE(ReadGamePad(&pad, 1));
    EXPECT_EQ(pad.X, 31);
    EXPECT_EQ(pad.Buttons[0], 0);
    // With pad 1 unplugged, ReadGamePad without a number reads pad 2, the only one left.
    ASSERT_TRUE(ReadGamePad(&pad)) << "the one pad left is the first there";
    EXPECT_EQ(pad.Y, 41);
}

TEST_F(ScriptedRun, EndLineEndsTheRunEvenWithTimersRunning) {
    Timer timer;
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    // The end line runs at tick 1000 and the key line after it never does, so Up is never down.
    EXPECT_EQ(Run("wait 1000\nend\nkey Up down\n", nullptr,
                  [&] {
                      timer.SetInterval(100);
                      timer.SetEnabled(true);
                  }),
              0);
    EXPECT_EQ(TickCount(), 1000u);
    // The interval-100 timer fires at 100 through 900, and the firing due at 1000 is cut off by
    // end.
    EXPECT_EQ(fired, 9); // the script's lines run before the timers of the same pump
    EXPECT_FALSE(KeyDown(200));
}

} // namespace
