// The match window's own events and the helpers its files share: loading, activation, the
// keys, and the small pieces (pacing, the ball's spot, playbooks, input polling) every phase
// uses.
#include "game/flow/frmMain.h"

#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/field/DefenseTasks.h"
#include "game/field/OffenseTasks.h"
#include "game/flow/PlayRecorder.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMainRenderState.h"
#include "game/core/modTorqFootball.h"
#include "game/core/MatchStarter.h"
#include "game/input/clsDirectInput.h"
#include "game/plays/clsPlayBook.h"
#include "game/plays/modPlay.h"
#include "game/presentation/clsClockManagement.h"
#include "game/core/clsLogFile.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "game/core/PlayerCopy.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace torq {

namespace {
frmMain*& Current() {
    static frmMain* form = nullptr;
    return form;
}

// Scan codes of the keyboard table to the window's key codes.
int KeyCodeOfScan(int scanCode) {
    switch (scanCode) {
    case 1:
        return 27; // Esc
    case 34:
        return 71; // G
    case 49:
        return 78; // N
    case 31:
        return 83; // S
    case 20:
        return 84; // T
    case 21:
        return 89; // Y
    default:
        return 0;
    }
}
} // namespace

frmMain* MatchForm() {
    return Current();
}

namespace {
// "Kick Off": the match window loads, activates and plays until the match is over, then goes
// away with everything it made, so the next match of the run starts from the same place.
class MatchWindowStarter : public IMatchStarter {
public:
    void StartMatch() override {
        ResetForNewMatch();
        bool endProgram = false;
        {
            frmMain form;
            // A headless run says how the match ended, so a script's runner can tell a finished
            // match from one that stopped.
            if (platform::IsHeadless()) form.MatchEnded = [](const frmMain&) { PrintFinalScore(); };
            try {
                form.Form_Load();
                form.Form_Activate();
            } catch (const MatchOver&) {
                endProgram = form.EndProgramAfterMatch;
            }
        }
        if (endProgram) throw platform::EndProcess{0};
    }

    static void PrintFinalScore() {
        const clsGameInfo& g = GameInfo();
        std::printf("torqfootball: final score %s %d, %s %d (%s, quarter %d) at %u ms\n",
                    Teams(1).Name.c_str(), Teams(1).Score, Teams(2).Name.c_str(), Teams(2).Score,
                    g.GameOver ? "over" : "quit", g.Quarter, platform::TickCount());
        std::fflush(stdout);
    }
};
} // namespace

void InstallMatchWindow() {
    static MatchWindowStarter starter;
    SetMatchStarter(&starter);
}

frmMain::frmMain() {
    Current() = this;
}

frmMain::~frmMain() {
    if (Current() == this) Current() = nullptr;
    tmrPlayClock.SetEnabled(false);
    // A match left by any way but EndMatch still gives back its views, sprites and sounds.
    if (render_) ReleasePresentation();
    if (active_) {
        RegisterMatchWindow(nullptr);
        clsDirectInput::SetMatchKeyHandler(nullptr);
        if (platform::ActiveSink() == this) platform::SetActiveSink(nullptr);
    }
}

void frmMain::Form_Load() {
    FrameDelay = GameInfo().GameFrameSpeed;
    log_ = std::make_shared<clsLogFile>();
    ForgetRefusedPlayFiles();
    tmrPlayClock.SetInterval(1000);
    tmrPlayClock.OnTimer = [this] { tmrPlayClock_Timer(); };
    tmrPlayClock.SetEnabled(true);
}

void frmMain::Form_Activate() {
    active_ = true;
    RegisterMatchWindow(this);
    platform::SetActiveSink(this);
    RegisterKeys();
    ResetAllOffenseMemory();
    ClearAllDefenseMemory();
    SetUpMatchPlayers();
    SetUpPresentation();
    for (int team = 1; team <= 2; ++team) {
        if (InputDevice(team)) InputDevice(team)->SetEnabled(true);
    }
    LastFrameTick = static_cast<int32_t>(platform::TickCount());
    PlayGame();
}

void frmMain::Form_Unload() {
    // The mouse cursor comes back with the window's end; nothing else to undo here.
}

void frmMain::RegisterKeys() {
    // Esc, G and N reach the window as key presses (Form_KeyDown), and the keyboard the input
    // devices read is built from those same presses. Handling them again from the devices' poll
    // acted on one press twice (G showed and hid the posts at once) and again on every frame the
    // key stayed down, so the window's presses are the only source.
    clsDirectInput::SetMatchKeyHandler(nullptr);
    // Two people on one keyboard: the visitors take the second set of keys so that each has
    // keys of his own; otherwise every side reads the usual keys.
    clsDirectInput* home = InputDevice(1);
    clsDirectInput* visitors = InputDevice(2);
    const bool shared = home && visitors && !IsComputer(1) && !IsComputer(2) &&
                        home->Device() == clsDirectInput::Keyboard &&
                        visitors->Device() == clsDirectInput::Keyboard;
    if (home) home->SetKeySet(1);
    if (visitors) visitors->SetKeySet(shared ? 2 : 1);
    // Two people with pads: the first pad plugged in steers the home side, the second the
    // visitors. One pad serves whichever side chose it.
    const bool twoPads = home && visitors && !IsComputer(1) && !IsComputer(2) &&
                         home->Device() == clsDirectInput::GamePad &&
                         visitors->Device() == clsDirectInput::GamePad;
    if (home) home->SetPadNumber(twoPads ? 0 : platform::AnyGamePad);
    if (visitors) visitors->SetPadNumber(twoPads ? 1 : platform::AnyGamePad);
}

void frmMain::OnKeyDown(int scanCode) {
    const int code = KeyCodeOfScan(scanCode);
    if (code != 0) Form_KeyDown(code);
}

void frmMain::OnStartButton() {
    // The quit question's first choice is Yes. Elsewhere in the match Start means nothing:
    // the match's own dialogs read it from the side's pad with the buttons.
    if (quitOpen_) LastKey = "Y";
}

void frmMain::OnCloseRequest() {
    // The window's close button closes the program, after the same question as Esc so that a
    // league game is not thrown away by a slip.
    EndProgramAfterMatch = true;
    AskQuitGame();
    EndProgramAfterMatch = false;
}

void frmMain::Form_KeyDown(int keyCode) {
    // While the quit question waits, a key only answers it: its N must not also change the
    // player labels.
    if (quitOpen_) {
        LastKey = std::string(1, static_cast<char>(keyCode));
        return;
    }
    // While the time-out dialog is up, Esc and T close it without a time-out (a stray T costs
    // nothing); neither asks to quit nor opens a second dialog.
    if (timeOutOpen_ && (keyCode == 27 || keyCode == 84)) {
        timeOutDismissed_ = true;
        LastKey = std::string(1, static_cast<char>(keyCode));
        return;
    }
    // The character goes in first: the quit dialog, opened by Esc, reads the next key.
    switch (keyCode) {
    case 27:
        LastKey = std::string(1, static_cast<char>(keyCode));
        AskQuitGame();
        return;
    case 71:
        GameInfo().ShowGoalPosts = !GameInfo().ShowGoalPosts;
        break;
    case 78:
        idCounterKeys_ = (idCounterKeys_ + 1) % 3;
        GameInfo().PlayerIDType = idCounterKeys_;
        break;
    case 83:
        GameInfo().UseSounds = !GameInfo().UseSounds;
        break;
    case 84:
        TakeTimeOut();
        break;
    default:
        break;
    }
    LastKey = std::string(1, static_cast<char>(keyCode));
}

// ---- IMatchWindow: the camera and the focus markers. They only steer the picture: nothing
// of the play reads them back, so a match is the same with and without drawing.
void frmMain::BallReachedTarget(clsTorqPlayer*) {}

void frmMain::MoveFocus(int team, int16_t x, int16_t y) {
    if (!render_ || team < 1 || team > 2) return;
    if (clsFocus* marker = render_->Focus[static_cast<size_t>(team)].get()) {
        marker->SetX = x;
        marker->setY = y;
    }
}

void frmMain::CameraFollowPlayer(clsTorqPlayer& player) {
    if (!render_) return;
    render_->Camera.SetFocus(player);
    render_->CameraAimed = true;
}

void frmMain::CameraFollowBall() {
    if (!render_) return;
    render_->Camera.SetFocus(Ball());
    render_->CameraAimed = true;
}

void frmMain::CameraFollowCentre() {
    // The offence's centre, read from the team's array: Player() would change the team's
    // current player, and the picture must change nothing of the play.
    const auto& players = Teams(OffenseTeam).AllPlayersArray;
    if (players.size() >= 3 && players[2]) CameraFollowPlayer(*players[2]);
}

void frmMain::SetCameraScrolling(bool scrolling) {
    if (render_) render_->Camera.UseScroll = scrolling;
}

// ---- Helpers --------------------------------------------------------------------------
void frmMain::PacedFrame() {
    const uint32_t due =
        static_cast<uint32_t>(LastFrameTick) + static_cast<uint32_t>(std::max<int32_t>(0, FrameDelay));
    platform::WaitUntil(due);
    RenderPlayFrame();
    LastFrameTick = static_cast<int32_t>(platform::TickCount());
    ++Tally.Frames;
}

void frmMain::UnpacedFrame() {
    RenderPlayFrame();
    LastFrameTick = static_cast<int32_t>(platform::TickCount());
    ++Tally.Frames;
}

void frmMain::Pause(uint32_t ms) {
    // A plain sleep: the tick fires at most once at the next yield.
    platform::Sleep(ms);
}

int16_t& frmMain::BallOnPixel() {
    return Ball().BallOnPixel;
}

void frmMain::SetYardLineFromRow() {
    int16_t ballOn = 0;
    int32_t end = 0;
    YardLineForDisplay(PixelToYardLine(BallOnPixel()), &ballOn, &end);
    GameInfo().BallOn = ballOn;
    GameInfo().SetEndofField(end);
}

int16_t frmMain::SpotX() {
    return static_cast<int16_t>(std::clamp<int>(ScrimmageX, 690, 1035));
}

void frmMain::AddPoints(int16_t team, int16_t points) {
    Teams(team).Score = static_cast<int16_t>(Teams(team).Score + points);
    Tally.Team[static_cast<size_t>(team)].PointsScored += points;
    if (Recorder) Recorder->PointsScored(Teams(team).Name, points);
    // Every score of the match passes here, so this is where sudden death is decided.
    if (points > 0 && SuddenDeathPeriod()) {
        GameInfo().GameOver = true;
        Tally.DecidedByScore = true;
    }
}

clsPlayBook& frmMain::PlayBookOf(int16_t team) {
    auto& book = playBooks_.at(static_cast<size_t>(team));
    if (!book) {
        book = std::make_shared<clsPlayBook>();
        const std::string file = Teams(team).PlayBookFile;
        if (file.empty() || !platform::FileExists(TeamFilePath(file)) ||
            !book->SetPlayBook(TeamFilePath(file))) {
            WriteToLog("The playbook of " + Teams(team).Name + " could not be opened: " + file);
        }
    }
    return *book;
}

bool frmMain::IsComputer(int16_t team) {
    return Teams(team).PlayMode == 2;
}

bool frmMain::SteeredByPerson(int16_t team) {
    return team >= 1 && team <= 2 && Teams(team).PlayMode == 0 && InputDevice(team) != nullptr;
}

bool frmMain::PollButtons(int16_t team, bool* b1, bool* b2, bool* b3) {
    clsDirectInput* device = InputDevice(team);
    if (!device) return false;
    device->PollDevice();
    if (b1) *b1 = device->Button1Down();
    if (b2) *b2 = device->Button2Down();
    if (b3) *b3 = device->Button3Down();
    return true;
}

bool frmMain::PollDialogButtons(int16_t team, bool* b1, bool* b2, bool* b3) {
    if (!PollButtons(team, b1, b2, b3)) return false;
    if (b1 && InputDevice(team)->StartDown()) *b1 = true;
    return true;
}

void frmMain::WriteToLog(const std::string& message) {
    try {
        if (!log_) log_ = std::make_shared<clsLogFile>();
        log_->WriteToLog(message);
    } catch (const std::exception&) {
        // A log that cannot be written must not stop the match.
    }
}

void frmMain::SetPlayClockTime(int16_t seconds) {
    playClock_ = seconds;
}

// The boards keep what they were last given: the clock from the tick (00:00 from the end of a
// quarter until the clock runs again), the rest between plays.
void frmMain::ShowGameClock(int16_t minutes, int16_t seconds) {
    if (render_) render_->BoardClock = GameClockText(minutes, seconds);
}

void frmMain::UpdateBoards() {
    if (render_) render_->Shown = CurrentFigures();
}

} // namespace torq
