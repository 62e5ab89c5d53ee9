#pragma once
// The match window: the loop that plays a whole match down after down, the one-second tick
// that runs the game clock and the play clock, the keys of the match, time-outs, quitting and
// the end of the match with its league write-back; the phases of a scrimmage down; and, in
// their own marked sections, the after-play rules, the kicking plays and the frame rendering.
//
// The window runs blocking loops on the one thread. Every frame yields to window events
// (DoEvents), which is where the tick, the keys and the quit dialog run; the phases check
// PlayState and PlayAborted after each step that yields.
#include "game/core/modTorqGlobals.h"
#include "game/flow/PlayerTally.h"
#include "platform/Events.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace torq {

class clsPlayBook;
class clsLogFile;
class PlayRecorder;

// What the match counts beside the team objects' own figures, per team (1, 2): the scoring
// events and kicks torqsim reports.
struct MatchTeamTally {
    int32_t Touchdowns = 0;
    int32_t ConvertsKick = 0;
    int32_t ConvertsPlay = 0;
    int32_t FieldGoalsAttempted = 0;
    int32_t FieldGoals = 0;
    int32_t Singles = 0;
    int32_t Punts = 0;
    int32_t TimeOutsUsed = 0;
    int32_t PossessionSeconds = 0;
    // What befell the side with the ball: its passer brought down before the throw, its passes
    // caught by the other side and its fumbles recovered by them (the engine has no fumbles
    // yet: a carrier never loses the ball), and its longest run in the yards the rushing
    // figures counted.
    int32_t Sacks = 0;
    int32_t Interceptions = 0;
    int32_t FumblesLost = 0;
    int32_t LongestRun = 0;
    // Points from the events above, kept separately so a check can compare them with Score.
    int32_t PointsScored = 0;
};

struct MatchTally {
    std::array<MatchTeamTally, 3> Team{}; // [1], [2]
    int32_t GameSeconds = 0;              // game-clock seconds that ran
    int32_t Plays = 0;                    // scrimmage downs and kicks
    int32_t Frames = 0;                   // frames run
    int32_t MaxQuarter = 0;
    bool ResultWritten = false;
    // A score decided the match in the middle of a period (sudden death), not the clock.
    bool DecidedByScore = false;
};

// What EndMatch throws: the match is over (its window released, the league written). The
// starter of the match catches it and goes on: the game returns to its front end, torqsim
// reports the match.
struct MatchOver {};

class frmMain : public IMatchWindow, public platform::EventSink {
public:
    frmMain();
    ~frmMain() override;
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    // The frames after which a down, kick or return that nothing has ended is whistled dead.
    // The longest one in 300 seeded computer matches ran 94 frames from its snap or kick (about
    // five seconds); this is over thirty times that, room for a person who runs around with
    // the ball for two minutes, so no real down comes near it.
    static constexpr int32_t MaxDownFrames = 3000;

    // ---- Window events ----------------------------------------------------------------
    void Form_Load();
    // Set-up (views, sprites, sound, input, players), then PlayGame; never returns normally.
    void Form_Activate();
    // Key codes of the window (27 Esc, 71 G, 78 N, 83 S, 84 T).
    void Form_KeyDown(int keyCode);
    void Form_Unload();
    void tmrPlayClock_Timer();

    // ---- The match loop --------------------------------------------------------------
    void PlayGame();
    // 1 scrimmage play, 2 punt, 3 field goal, 0 none.
    int16_t ChoosePlayType();
    void TakeTimeOut();
    void AskQuitGame();
    // Ends the match: releases what it made, writes a league game's result when save is set,
    // and throws MatchOver to whoever started the match.
    [[noreturn]] void EndMatch(bool save);
    // The window's close button was used and the person chose to quit: once the match is
    // released the program ends too.
    bool EndProgramAfterMatch = false;

    // ---- Scrimmage phases ------------------------------------------------------------
    void LoadDepthChart(int16_t playType);
    void GoHuddleUp();
    void GoHuddleBreak();
    void OffenseFormation();
    void DefenseFormation();
    void GoFormation();
    void GoMotion();
    void GoPlay();
    void GoPass();
    void GoPursuit();
    // A defender has caught the pass: he is downed where he stands and the down is over; the
    // after-play rules hand his side the ball.
    void PassIntercepted(clsTorqPlayer& defender);
    bool GoTackle(clsTorqPlayer& tackler) override;
    void Flash_OutOfBounds(clsTorqPlayer& player) override;

    // ---- Play selection (the computer's call; the human panel comes later) ------------
    void SelectPlay();
    std::string ChooseComputerPlay(int16_t team);
    // Loads the play called for the team's side. A play file that is refused gives way to the
    // first of the team's any-time plays of that side that loads, else to the huddle play;
    // PlayFileName names the play that was loaded.
    void LoadCalledPlay(int16_t team, bool defence);

    // ==== after-play rules (frmMainAfterPlay.cpp) =======================================
    void AfterPlay();
    // An intercepted pass: first and 10 for the intercepting side where its man was downed
    // (its own 25 after a pick in the end zone the passer attacked).
    void AfterInterception();
    // A down's gain in the figures of the team that ran it: pass yards on a pass play, else a
    // carry with its yards (and the longest run).
    void CountGain(int16_t team, double gainPixels);
    void SpotForNewPossession();
    void Flash_Penalty(clsTorqPlayer& offender);
    void Flash_TouchDown(bool pat);
    int16_t AskConvertType(int16_t team);
    int16_t ShowScoreScreen(int16_t scoringTeam, bool afterTouchDown);
    // The touchdown and convert sequence, ending with the kick-off.
    void RunTouchDownSequence();
    // The field-goal outcome after GoFieldGoal(false) returned points.
    void FieldGoalOutcome(int16_t points);
    // The two-point convert: one scrimmage down from 5 yards out.
    void RunConvertPlay();
    // The score panel's top edge on the screen while it is shown (-1000: hidden).
    int16_t scorePanelY_ = -1000;
    // The touchdown about to be run was scored on a kick-off return.
    bool touchDownOnReturn_ = false;
    // A frame with an overlay painted over the field (paced like PacedFrame when asked).
    void OverlayFrame(bool paced, const std::function<void(platform::Surface&)>& paint);
    void PaintPenaltyFlash(platform::Surface& back, clsTorqPlayer& offender, int32_t penaltyCode);
    void PaintScorePanel(platform::Surface& back, int16_t choosingTeam, bool prompt);
    // Shows a dialog picture with the team's logo and waits for button 1 (1) or 2 (2) of the
    // team's device; 0 at once when the team has no device.
    int16_t DialogChoice(int16_t team, const std::string& dialog, int32_t width, int32_t height,
                         int16_t logoX, int16_t logoY);
    // ==== end of after-play rules =========================================================

    // ==== kicking plays (frmMainKicking.cpp) ==============================================
    int16_t ReadKickMeter(int16_t x, int16_t y, int16_t mode);
    int16_t AskKickoffType(int16_t team);
    void GoKickOff(int16_t kickingTeam, int16_t receivingTeam);
    void GoPunt();
    int16_t GoFieldGoal(bool pat);
    void GoKickReturn(int16_t kickingTeam, int16_t receivingTeam, bool swap = false);
    // Where the kick meter stands on the field (its top-left corner), set by each read.
    int16_t kickMeterX_ = 0, kickMeterY_ = 0;
    // The kick-off type dialog is open.
    bool kickoffDialogOpen_ = false;
    // The last place kick went through the goal rectangle.
    bool lastKickGood_ = false;
    // The snap of a punt or place kick: button 1 of an arcade team, else a short wait.
    void WaitForKickSnap(int16_t team, bool followCamera);
    // The human field-goal kicker's distance (pixels) and target X from the meter.
    bool AimWithKickMeter(clsTorqPlayer& kicker, int16_t* distance, int16_t* targetX);
    // ==== end of kicking plays ============================================================

    // ==== a person at the controls (frmMainSelectPlay*.cpp, frmMainPeriodStats.cpp,
    // frmMainHumanAids.cpp): the play-selection panel, the kick meter, the passing aids and
    // the statistics screens ==================================================================
    std::string PlayFileName; // the play chosen on the panel (a file in "Plays")
    bool PlaySelected = false;
    struct SelectPanelState;
    std::shared_ptr<SelectPanelState> selectPanel_;
    SelectPanelState& SelectPanel();
    // Runs the panel for one team until it has chosen, the down is aborted, or (defence) the
    // play clock shows 1 or less.
    void RunSelectionPanel(int16_t team, bool defence);
    void ShowFormationPage(const std::string& name);
    void ShowPlayPage(int16_t direction); // 1 next, 0 first or previous
    void ShowPlayThumbnail(int16_t place, const std::string& file);
    void PreviousNextFormation(int16_t direction); // 1 next, 0 previous
    void ReadPlayChoiceInput(int16_t team);
    void PaintSelectTab();
    void lstFormations_Click();
    // Saves the shown plays picture as a BMP in the player's own folder.
    void Form_DblClick();
    void OnDoubleClick(int x, int y) override;
    // The statistics screen between periods and at the end of the match.
    void ShowPeriodStats();
    // The kick meter shown beside a human kicker while he aims.
    bool KickMeterShown = false;
    struct HumanAids;
    std::shared_ptr<HumanAids> aids_;
    HumanAids& Aids();
    void PaintKickMeter();
    void PaintReceiverWindow();
    // The keys that act now for a person's side in Arcade Mode, from the line to the throw
    // ("2 set · 1 snap"); empty while no such side has a key to press.
    std::string KeysPrompt() const;
    // The prompt in one line at the bottom of the view.
    void PaintKeysPrompt();
    // ==== end of a person at the controls =====================================================

    // ==== frame rendering (frmMainRender.cpp) =============================================
    void PleaseWait(bool fullScreen);
    void InitializeSound();
    void LoadTeamSprites(const std::string& sheet1, const std::string& sheet2);
    void BuildPlayerSprites(int16_t team, const std::shared_ptr<platform::Surface>& sheet);
    // Draws one frame (unless drawing is off) and yields to window events.
    void RenderPlayFrame();
    void PaintPlayers();
    void CrowdSound(bool on);
    void Flash_KickGood(bool convertPicture);
    void Flash_FirstDown();
    void Flash_Incomplete();
    // The turnover banner with the intercepting team's logo.
    void Flash_Interception(int16_t interceptingTeam);
    // Set-up of views, sprites, sound and input before the first kick-off (Form_Activate).
    void SetUpPresentation();
    // Logs and tells of a field picture that cannot be drawn; the match goes on on plain grass.
    void RefuseFieldPicture(const std::string& fieldName, const std::string& fault);
    // Releases the presentation objects (EndMatch).
    void ReleasePresentation();
    // Composes a frame on view 1's back buffer without showing it (false: nothing to draw on).
    bool ComposeFrame();
    // Shows a banner of the flash sheet (its top row) over a frame with the team's logo.
    void ShowFlash(int16_t row, int16_t team);
    // Paints a team's logo (145 x 110) with its top-left corner at (x, y) of the frame.
    void PaintTeamLogo(int16_t team, int16_t y, int16_t x);
    // Over a dialog that waits for a side's choice (width x height, centred): the scoreboard,
    // which slides in when it was not on view in the frame before, and, when two people share
    // the keyboard, the visitors' keys for the dialog's first buttons along its bottom edge.
    void PaintOverDialog(int32_t width, int32_t height, int buttons);
    // From the huddle until the teams line up, the clocks and the scoreboard stand over the field.
    void ShowBoardsInHuddle(bool on);
    struct RenderState;
    std::shared_ptr<RenderState> render_;
    // ==== end of frame rendering ==========================================================

    // ---- IMatchWindow ------------------------------------------------------------------
    void BallReachedTarget(clsTorqPlayer* catcher) override;
    void MoveFocus(int team, int16_t x, int16_t y) override;
    void PaintTargetArrow(int team, int16_t x, int16_t y) override;
    void CameraFollowPlayer(clsTorqPlayer& player) override;
    void CameraFollowBall() override;

    // ---- EventSink ---------------------------------------------------------------------
    void OnKeyDown(int scanCode) override;
    void OnCloseRequest() override;
    void OnStartButton() override;

    // ---- Members of the window ----------------------------------------------------------
    int32_t LastFrameTick = 0;
    int32_t FrameDelay = 50;
    bool PlayAborted = false;
    int16_t PassPlay = 0;
    std::string LastKey;
    platform::Timer tmrPlayClock;

    // Frames are composed only when drawing is on (the game; torqsim --frames).
    bool DrawFrames = true;
    // Called after each drawn frame (torqsim saves frames through it).
    std::function<void(int32_t frame)> FrameDrawn;
    // Called by EndMatch just before the process ends (torqsim prints its report).
    std::function<void(const frmMain&)> MatchEnded;

    MatchTally Tally;
    // Every player's figures of the match (frmMainPlayerStats.cpp).
    PlayerTally PlayerStats;

    // ==== the record of the downs (frmMainRecord.cpp) =======================================
    // Told of every down and kick when torqsim asks for a record (--plays); nullptr: nothing is
    // recorded. Recording only reads the match: it draws no random number and moves nothing.
    PlayRecorder* Recorder = nullptr;
    // Opens the record of a scrimmage down, a convert play or a kick (kind "" for a down).
    void RecordOpen(const std::string& kind);
    // The offence's call has been loaded (after its selection).
    void RecordCall(const std::string& playFile);
    // The snap (the passer now has the ball), the carrier crossing the line and the throw.
    void RecordSnap(const clsTorqPlayer& passer);
    void RecordCrossing();
    // Each frame before the throw: has a defender come within tackling reach of the passer?
    void RecordPressure();
    void RecordThrow(const clsTorqPlayer& receiver);
    // The down's result is known: measured by the after-play rules or a touchdown.
    void RecordScrimmageEnd();
    // A kick is over: a punt's or kick-off's net distance, the ball carrier at the end.
    void RecordKickEnd();
    // A penalty has been enforced (code 1 time count, 2 offside).
    void RecordPenalty(const clsTorqPlayer& offender, int32_t code, int32_t yards, bool firstDown);
    // A line of its own for a time-out called between downs.
    void RecordTimeOut(int16_t team);
    // The gain of the last down measured by the after-play rules, in pixels.
    int32_t LastGainPixels = 0;
    // ==== end of the record of the downs ======================================================

    // ---- Small helpers shared by the match's files ---------------------------------------
    // A paced frame: waits until the frame delay has run since the last frame, draws and
    // yields, and notes the tick.
    void PacedFrame();
    // A frame drawn at once (the loops that are not paced).
    void UnpacedFrame();
    // Waits ms on the platform clock, yielding to window events.
    void Pause(uint32_t ms);
    // The ball's spot row (the ball's BallOnPixel).
    static int16_t& BallOnPixel();
    // Sets BallOn and EndofField from BallOnPixel.
    static void SetYardLineFromRow();
    // ScrimmageX limited to the hash marks.
    static int16_t SpotX();
    // Adds points to a team and to the tally (the sum of events must equal the score).
    void AddPoints(int16_t team, int16_t points);
    // The playbook of a team, opened on first use.
    clsPlayBook& PlayBookOf(int16_t team);
    // Team is in "Computer Mode".
    static bool IsComputer(int16_t team);
    // Team is steered by a person: "Arcade Mode" with a device to press.
    static bool SteeredByPerson(int16_t team);
    // Polls a team's input device; false when it has none.
    static bool PollButtons(int16_t team, bool* b1, bool* b2, bool* b3);
    // The same for a dialog's choices: Start on the side's pad is its first choice too.
    static bool PollDialogButtons(int16_t team, bool* b1, bool* b2, bool* b3);
    void WriteToLog(const std::string& message);

    // The play clock as shown on the boards (its own value until the boards' clock takes it).
    int16_t PlayClockTime() const { return playClock_; }
    void SetPlayClockTime(int16_t seconds);
    // The boards: show the game clock, update down and distance.
    void ShowGameClock(int16_t minutes, int16_t seconds);
    void UpdateBoards();
    // Camera and focus markers.
    void CameraFollowCentre();
    void SetCameraScrolling(bool scrolling);

    // The quit dialog is open.
    bool QuitDialogOpen() const { return quitOpen_; }
    // The time-out dialog is open.
    bool TimeOutDialogOpen() const { return timeOutOpen_; }
    // What the loop does when it sees a new quarter: half time, the end of regulation or of
    // an overtime period.
    void ActOnQuarterChange();
    // The quarter as the loop last saw it.
    int16_t QuarterSeen = 1;
    // A league playoff game: level after regulation it plays further periods, whatever "Tie
    // Games" says, until one side leads.
    bool PlayoffGame = false;
    // The clock ran out on a half (the second or fourth quarter) or on an overtime period
    // during the down now finishing, and the loop has not acted on it yet: no kick-off of the
    // old half follows a score, and the new period's clock does not run.
    bool HalfEnded() const;
    // An overtime period under "Sudden Death": the first score ends the match.
    bool SuddenDeathPeriod() const;
    // Offside: the flash and its enforcement; the same down again from the new spot, or a
    // first down when the five yards reach the line to gain.
    void CallOffside(clsTorqPlayer& offender);

private:
    void RunScrimmageDown();
    void PrepareDown();
    bool PreSnapWait();
    // The computer coach (frmMainCoach.cpp): a computer team behind late in a half calls its
    // time-out after a down that ended in bounds with the clock running; the clock then stays
    // stopped through the next down, as a person's time-out in the huddle keeps it.
    void ComputerTimeOuts();
    void TakeComputerTimeOut(int16_t team);
    // Seconds a computer offence holds the snap after lining up (0 unless it runs the clock).
    int ComputerSnapHold() const;
    // The play type a computer team prefers among its playbook's choices (-1: none).
    int ComputerPreferredPlayType(int16_t team) const;
    // The convert by a play, one try from the spot: false when a penalty stopped it before
    // the snap.
    bool TryConvertPlay();
    bool RunTimeOutDialog();
    void MovePursuitOffence(clsTorqPlayer& p, int32_t remembered);
    // Every phase loop of a down, kick or return counts its frames here, from the start of the
    // down. Past MaxDownFrames the ball is whistled dead where the carrier is (without one, at
    // the line of scrimmage) and the log says so: damaged play files can leave a down that
    // nothing would end, and the match must still go on. True once the down has been stopped.
    void StartDownFrames();
    bool DownTooLong();
    void RegisterKeys();

    int16_t playClock_ = 0;
    // A person's offence pressed its snap key at the line: the motion phase snaps at once.
    bool snapAtLine_ = false;
    bool quitOpen_ = false;
    bool timeOutOpen_ = false;
    bool timeOutHoldsClock_ = false; // a computer time-out keeps the clock stopped next down
    bool downOutOfPlay_ = false;     // the down ended with an incompletion or out of bounds
    bool timeOutDismissed_ = false;  // Esc or T closed the time-out dialog without a time-out
    bool penaltyFirstDown_ = false;  // the last enforced penalty gave the offence a first down
    bool convertTry_ = false;        // a convert by a play is being run (it is not a down)
    int32_t downFrames_ = 0;         // frames of the running down, kick or return
    bool downStopped_ = false;       // the running down went past MaxDownFrames
    int idCounterKeys_ = 0;
    // What the record compares at the end of a down: the offence's figures at its start, the
    // snap's frame, the passer and the intended receiver.
    // The player figures: a down or kick opens (the team figures as they stood), the passer,
    // the man thrown to and the last tackler are noted, and its end hands the team figures'
    // growth to the men who made it.
    void StatsOpen();
    void StatsClose();
    void StatsTackle(const clsTorqPlayer& tackler);
    struct StatMarks {
        bool Open = false;
        int16_t Offence = 0;
        int32_t PassAtt = 0, PassComp = 0, PassYards = 0, RushAtt = 0, RushYards = 0;
        int32_t Touchdowns = 0, Sacks = 0, Interceptions = 0;
        const clsTorqPlayer *Passer = nullptr, *Target = nullptr, *Tackler = nullptr;
    } statMarks_;
    struct RecordMarks {
        int32_t RushYards = 0, PassYards = 0, FirstDowns = 0, PassComp = 0;
        const clsTorqPlayer* Passer = nullptr;
        std::string Target;
        int32_t SpotX = 0;
        bool Crossed = false;
    } recordMarks_;
    std::array<std::shared_ptr<clsPlayBook>, 3> playBooks_{};
    std::shared_ptr<clsLogFile> log_;
    bool active_ = false;
};

// The match window being played; nullptr between matches.
frmMain* MatchForm();

// Registers the match window as the front end's match starter ("Kick Off" opens it).
void InstallMatchWindow();

} // namespace torq
