// What a person sees and presses when he decides: the scoreboard under the "Call the play"
// question, the board's figures lettered on the selection panel, the clocks and the board
// through the huddle break, no play clock when it is not used, the kick meter beside the kicker
// inside the view, the keys at the line (2 sets, 1 snaps) with their prompt only for a person's
// side, and the visitors' keys under a dialog only when two people share the keyboard. Each
// phase runs on the drawing match window under an input script; the frames are checked where
// the pictures are known and saved as PNG into $TORQ_HUMAN_SHOTS when it is set.
#include "game/flow/HumanAids.h"
#include "game/flow/RenderFixtures.h"
#include "game/flow/frmMainSelectPlay.h"
#include "game/input/clsDirectInput.h"
#include "game/league/LeagueStatements.h"
#include "game/plays/modPlay.h"
#include "platform/Clock.h"
#include "platform/Database.h"

#include <cstdlib>

namespace torq {
namespace {

using testing::Copy;
using testing::DifferingPixels;

constexpr platform::Rect BoardAtRest{50, 360, 609, 449};
constexpr platform::Rect ClockAtRest{15, 20, 144, 94};

class DecisionView : public testing::ScriptedRenderScene {
protected:
    void SetUp() override {
        ScriptedRenderScene::SetUp();
        clsGameInfo& g = GameInfo();
        g.Quarter = 1;
        g.QuarterMinutes = 12;
        g.QuarterSeconds = 34;
        g.Down = 2;
        g.YardsToGo = 7;
        g.PlayClockSeconds = 20;
        g.UsePlayClock = true;
        g.ShowGoalPosts = false;
        Teams(1).SmallName = "Chinooks";
        Teams(2).SmallName = "Whalers";
        Teams(1).Score = 7;
        Teams(2).Score = 3;
        g.BallOn = 35;
        g.SetEndofField(1);
        for (int team = 1; team <= 2; ++team) Render().Board->SetTeamNames(team, Teams(team).SmallName);
        form_->FrameDelay = 50;
    }

    // The sides' modes (0 arcade, 1 coach, 2 computer); people play on the keyboard, the
    // visitors on the second set of keys when both are people (as the match decides it).
    void Sides(int32_t homeMode, int32_t visitorsMode) {
        const int32_t modes[3] = {0, homeMode, visitorsMode};
        for (int16_t team = 1; team <= 2; ++team) {
            Teams(team).PlayMode = modes[team];
            std::shared_ptr<clsDirectInput> device;
            if (modes[team] != 2) {
                device = std::make_shared<clsDirectInput>();
                device->SetDevice(clsDirectInput::Keyboard);
                device->SetEnabled(true);
                device->SetKeySet(team == 2 && homeMode != 2 ? 2 : 1);
            }
            SetInputDevice(team, device);
        }
    }

    // Keeps a copy of every drawn frame (the last ones tell what the person was left looking at).
    void Record(const std::function<bool()>& when = [] { return true; }) {
        frames_.clear();
        form_->FrameDrawn = [this, when](int32_t) {
            if (when()) frames_.push_back(Copy(Back()));
        };
    }

    static void Save(const platform::Surface& frame, const std::string& name) {
        if (const char* folder = std::getenv("TORQ_HUMAN_SHOTS")) {
            std::filesystem::create_directories(folder);
            frame.SavePng((std::filesystem::path(folder) / (name + ".png")).string());
        }
    }

    // The share of a composed face (cell (1, 1) of its sheet, less its key colour) that the frame
    // shows at its resting place: near 1 when the board stands there whole.
    static double FaceShown(const platform::Surface& frame, const platform::Surface& sheet,
                            const platform::Rect& at) {
        int face = 0, same = 0;
        for (int y = 0; y < at.Bottom - at.Top; ++y) {
            for (int x = 0; x < at.Right - at.Left; ++x) {
                const uint32_t pixel = sheet.GetPixel(x + 1, y + 1);
                if (sheet.HasColourKey() && pixel == sheet.ColourKey()) continue;
                ++face;
                same += frame.GetPixel(at.Left + x, at.Top + y) == pixel;
            }
        }
        return face == 0 ? 0.0 : static_cast<double>(same) / face;
    }
    double BoardShown(const platform::Surface& frame) {
        return FaceShown(frame, *Render().Board->Sheet(), BoardAtRest);
    }
    double ClockShown(const platform::Surface& frame) {
        return FaceShown(frame, *Render().PlayClock->Sheet(), ClockAtRest);
    }

    // The board's figures are the game's.
    void ExpectBoardFigures() {
        const clsScoreBoard& board = *Render().Board;
        EXPECT_EQ(board.pcDown(), 2);
        EXPECT_EQ(board.ToGo(), 7);
        EXPECT_EQ(board.BallOn(), GameInfo().BallOn);
        EXPECT_EQ(board.Score(1), 7);
        EXPECT_EQ(board.Score(2), 3);
        EXPECT_EQ(board.PlayClockTime(), form_->PlayClockTime());
        EXPECT_EQ(board.ClockTime(), FormatTwoDigits(GameInfo().QuarterMinutes) + ":" +
                                         FormatTwoDigits(GameInfo().QuarterSeconds));
    }

    frmMain::RenderState& Render() { return *form_->render_; }
    std::vector<std::shared_ptr<platform::Surface>> frames_;
};

// The question waits for button 1 (key 1, 1.5 s in); the board has slid up under it by then.
// The visitors' keys are lettered along the dialog's bottom edge only when two people share
// the keyboard: the two pictures differ there and nowhere else on the dialog.
TEST_F(DecisionView, TheBoardStandsUnderThePlayTypeQuestionAndTheSharedKeysOnlyForTwoPeople) {
    std::shared_ptr<platform::Surface> lastFrame[2];
    for (int32_t visitorsMode : {2, 0}) {
        SCOPED_TRACE(visitorsMode);
        RestartWithScript("wait 1500\nkey 1 press\nwait 600000\n");
        Sides(0, visitorsMode);
        PlayState = psDeadBall; // the down before: no board on view
        ASSERT_TRUE(form_->ComposeFrame());
        form_->UpdateBoards();
        Record();
        EXPECT_EQ(form_->ChoosePlayType(), 1);
        ASSERT_GT(frames_.size(), 10u);
        const platform::Surface& last = *frames_.back();
        EXPECT_GT(BoardShown(last), 0.97);
        EXPECT_LT(BoardShown(*frames_.front()), 0.5) << "the board slides in";
        ExpectBoardFigures();
        lastFrame[visitorsMode == 0 ? 1 : 0] = frames_.back();
        Save(last, visitorsMode == 0 ? "call-the-play-two-people" : "call-the-play");
    }
    // The dialog (224 x 159) stands centred at (208, 160).
    const platform::Rect hintStrip{218, 300, 422, 318}, aboveIt{218, 165, 422, 298};
    EXPECT_GT(DifferingPixels(*lastFrame[1], *lastFrame[0], hintStrip), 100);
    EXPECT_EQ(DifferingPixels(*lastFrame[1], *lastFrame[0], aboveIt), 0);
}

// Two people with pads: Start on the offence's own pad calls the question's first choice; the
// defence's Start, pressed first, answers nothing.
TEST_F(DecisionView, StartOnTheOffencesPadTakesThePlayTypeQuestionsFirstChoice) {
    RestartWithScript("pad 1 0 32768 32768\npad 2 0 32768 32768\n"
                      "wait 300\npad " +
                      std::to_string(DefenseTeam) +
                      " 0x40 32768 32768\n"
                      "wait 300\npad " +
                      std::to_string(OffenseTeam) +
                      " 0x40 32768 32768\n"
                      "wait 600000\n");
    const uint32_t start = platform::TickCount();
    for (int16_t team = 1; team <= 2; ++team) {
        Teams(team).PlayMode = 0;
        auto device = std::make_shared<clsDirectInput>();
        device->SetDevice(clsDirectInput::GamePad);
        device->SetPadNumber(team - 1);
        device->SetEnabled(true);
        SetInputDevice(team, device);
    }
    PlayState = psDeadBall;
    ASSERT_TRUE(form_->ComposeFrame());
    EXPECT_EQ(form_->ChoosePlayType(), 1);
    EXPECT_GE(platform::TickCount() - start, 600u) << "answered before the offence pressed Start";
    EXPECT_LT(platform::TickCount() - start, 2000u) << "Start was not taken";
}

// The huddle and its break show the clock panel and the board; they stay up into the line-up.
TEST_F(DecisionView, TheHuddleBreakShowsTheClocksAndTheBoard) {
    RestartWithScript("wait 600000\n");
    Sides(0, 2);
    Ball().BallOnPixel = 1500;
    ScrimmageX = 862;
    PlayState = psBetweenDowns;
    form_->UpdateBoards();
    form_->SetPlayClockTime(17);
    form_->GoHuddleUp();
    Record();
    form_->GoHuddleBreak();
    ASSERT_EQ(frames_.size(), 25u);
    EXPECT_GT(BoardShown(*frames_.back()), 0.97);
    EXPECT_GT(ClockShown(*frames_.back()), 0.97);
    EXPECT_EQ(Render().PlayClock->PlayClockTime(), 17);
    ExpectBoardFigures();
    Save(*frames_.back(), "huddle-break");
    // A time count during the selection ends the down: no boards over the flash that follows.
    PlayState = psDeadBall;
    ASSERT_TRUE(form_->ComposeFrame());
    EXPECT_LT(BoardShown(Back()), 0.5);
}

// The panel covers the field and its board, so the board's figures are lettered on it: one line
// under the plays and both scores in the top-right corner. Without the play clock the line has
// no play clock, and neither have the boards at the line: their play-clock windows stay dark.
TEST_F(DecisionView, ThePanelLettersTheSituationAndAnUnusedPlayClockIsShownNowhere) {
    LeagueDatabase = platform::Database::Open(platform::ResolvePath("99 Torq.lge"));
    Teams(1).PlayBookFile =
        league::TeamRow(*LeagueDatabase, "Calgary Chinooks").Field("PlayBookFile").AsText();
    Teams(2).PlayBookFile =
        league::TeamRow(*LeagueDatabase, "St. John's Whalers").Field("PlayBookFile").AsText();
    // Unused first: a board face keeps the digits last drawn on it.
    for (bool used : {false, true}) {
        SCOPED_TRACE(used);
        GameInfo().UsePlayClock = used;
        RestartWithScript("wait 1500\nkey Down press\nwait 400\nkey 1 press\nwait 600000\n");
        Sides(0, 2);
        form_->UpdateBoards();
        form_->SetPlayClockTime(used ? 15 : -8);
        Record([this] { return form_->SelectPanel().PanelInPlace; });
        form_->SelectPlay();
        ASSERT_FALSE(frames_.empty());
        const platform::Surface& panel = *frames_.back();
        const std::string line = SituationLine(Render(), form_->PlayClockTime());
        EXPECT_NE(line.find("2nd & 7"), std::string::npos) << line;
        EXPECT_NE(line.find("Ball on Whalers 35"), std::string::npos) << line;
        EXPECT_NE(line.find("Q1 12:34"), std::string::npos) << line;
        EXPECT_EQ(line.find("Play clock"), used ? line.find("Play clock 15") : std::string::npos) << line;
        EXPECT_EQ(TeamScoreText(Render(), 1), "Chinooks 7 ");
        auto yellow = [&](const platform::Rect& r) {
            const uint32_t raw = panel.MatchColour(0x0000FFFF);
            int n = 0;
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x) n += panel.GetPixel(x, y) == raw;
            return n;
        };
        EXPECT_GT(yellow({130, 350, 630, 372}), 200) << "the situation under the plays";
        EXPECT_GT(yellow({500, 0, 640, 40}), 100) << "the scores beside the title";
        EXPECT_LT(BoardShown(panel), 0.5) << "nothing covers the diagrams";
        Save(panel, used ? "selection-panel" : "selection-panel-no-play-clock");

        // At the line both boards stand. With the play clock, its black window shows its
        // digits; without, its place (window and label) is plain shading, one colour a row.
        PlayState = psFormation;
        for (int i = 0; i < 14; ++i) ASSERT_TRUE(form_->ComposeFrame()); // both at rest
        auto count = [&](const platform::Rect& r, bool black) {
            int n = 0;
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x)
                    n += (Back().GetPixel(x, y) == Back().MatchColour(0)) == black;
            return n;
        };
        auto plainRows = [&](const platform::Rect& r) {
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x)
                    if (Back().GetPixel(x, y) != Back().GetPixel(r.Left, y)) return false;
            return true;
        };
        // The windows and their labels on the screen (faces at (50, 360) and (15, 20)).
        const platform::Rect boardClock{50 + 26, 360 + 43, 50 + 72, 360 + 70},
            panelClock{15 + 70, 20 + 24, 15 + 116, 20 + 51};
        const platform::Rect boardPlace{50 + 20, 360 + 41, 50 + 80, 360 + 86},
            panelPlace{15 + 65, 20 + 26, 15 + 120, 20 + 68};
        if (used) {
            EXPECT_GT(count(boardClock, true), 200);
            EXPECT_GT(count(boardClock, false), 50);
            EXPECT_GT(count(panelClock, true), 200);
            EXPECT_GT(count(panelClock, false), 50);
        } else {
            EXPECT_TRUE(plainRows(boardPlace));
            EXPECT_TRUE(plainRows(panelPlace));
            Save(Back(), "line-up-no-play-clock");
        }
        PlayState = 0;
    }
    LeagueDatabase.reset();
}

// The kicker aims with the meter (hold 1, let go; hold 1, let go) and snaps with a third press.
// On every frame the meter is up, it and the kicker stand wholly inside the view: for a convert
// and for field goals from between the hash marks, near and far from the posts.
TEST_F(DecisionView, TheKickMeterStandsBesideTheKickerInsideTheView) {
    struct Kick {
        const char* name;
        bool pat;
        int16_t x, row;
    };
    const Kick kicks[] = {{"convert-meter", true, 0, 0},
                          {"field-goal-meter", false, 690, 1100},
                          {"field-goal-meter-own-end", false, 1035, 2560}};
    // The meter lives for the process: the needles are put back for the tests that follow.
    const clsKickMeter before = ProcessKickMeter();
    for (const Kick& kick : kicks) {
        SCOPED_TRACE(kick.name);
        RestartWithScript("wait 300\nkey 1 down\nwait 400\nkey 1 up\nwait 300\nkey 1 down\nwait 400\n"
                          "key 1 up\nwait 600\nkey 1 press\nwait 600000\n");
        Sides(0, 2);
        OffenseTeam = 1;
        DefenseTeam = 2;
        ScrimmageX = kick.x;
        Ball().BallOnPixel = kick.row;
        int meterFrames = 0, outside = 0;
        bool saved = false;
        form_->FrameDrawn = [&](int32_t) {
            if (!form_->KickMeterShown) return;
            ++meterFrames;
            const int x = form_->kickMeterX_ - Render().View1.ViewX(),
                      y = form_->kickMeterY_ - Render().View1.ViewY();
            const clsTorqPlayer& kicker = *Teams(1).AllPlayersArray[6];
            const int kx = kicker.PCurrentX() - Render().View1.ViewX(),
                      ky = kicker.PCurrentY() - Render().View1.ViewY();
            // The meter is 137 x 184; the kicker's figure 75 x 90 above his feet.
            const bool inView = x >= 0 && y >= 0 && x + 137 <= 640 && y + 184 <= 480 && kx - 38 >= 0 &&
                                kx + 38 <= 640 && ky - 90 >= 0 && ky <= 480;
            outside += !inView;
            if (!saved && ProcessKickMeter().Power > 0 && ProcessKickMeter().Accuracy > 0) {
                Save(Back(), kick.name);
                saved = true;
            }
        };
        form_->GoFieldGoal(kick.pat);
        EXPECT_GT(meterFrames, 20);
        EXPECT_EQ(outside, 0);
        EXPECT_TRUE(saved) << "both needles moved";
    }
    ProcessKickMeter() = before;
}

// At the line a person's offence sets with 2 and snaps with 1: the snap waits for him (five
// seconds here) past the three seconds of play clock that snap any other offence, and 1 at the
// line snaps at once. The prompt names the keys that act, on the person's side only; a computer
// offence snaps by itself.
TEST_F(DecisionView, AtTheLine2SetsAnd1SnapsWithAPromptOnlyForAPerson) {
    struct Case {
        const char* script;
        int32_t offenceMode;
        int32_t atLine, inMotion;         // ms from the line-up to the set and from the set to the snap
        std::vector<std::string> prompts; // the prompts seen, in order
    };
    const std::string setOrSnap = "2 set \u00b7 1 snap";
    // The script's clock starts with the line-up (the phases before draw no frame).
    const Case cases[] = {
        {"wait 1500\nkey 2 press\nwait 5000\nkey 1 press\nwait 600000\n",
         0,
         1500,
         5000,
         {setOrSnap, "1 snap"}},
        {"wait 1500\nkey 1 press\nwait 600000\n", 0, 1500, 0, {setOrSnap}},
        {"wait 600000\n", 2, -1, -1, {}},
    };
    LoadOffensePlay(PlayFilePath("Gun Four Verticals.ply"));
    LoadDefensePlay(PlayFilePath("Base Cover Three.ply"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        RestartWithScript(c.script);
        form_->Form_Load(); // the one-second tick runs the play clock
        Sides(c.offenceMode, 2);
        OffenseTeam = 1;
        DefenseTeam = 2;
        Ball().BallOnPixel = 1500;
        ScrimmageX = 862;
        GameInfo().PlayClockRunning = true;
        form_->SetPlayClockTime(20);
        std::vector<std::string> prompts;
        std::shared_ptr<platform::Surface> atTheLine;
        uint32_t lineTick = 0, motionTick = 0;
        form_->FrameDrawn = [&](int32_t) {
            if (PlayState == psFormation && !lineTick) lineTick = platform::TickCount();
            if (PlayState == psReadyForSnap && !motionTick) motionTick = platform::TickCount();
            const std::string p = form_->KeysPrompt();
            if (!p.empty() && (prompts.empty() || prompts.back() != p)) prompts.push_back(p);
            if (!p.empty() && PlayState == psFormation) atTheLine = Copy(Back());
        };
        form_->GoFormation();
        form_->GoMotion();
        const uint32_t snapped = platform::TickCount();
        EXPECT_EQ(PlayState, psSnapped);
        if (c.atLine < 0) {
            EXPECT_LT(snapped - lineTick, 4000u) << "the computer snaps by itself";
        } else {
            const uint32_t set = motionTick ? motionTick : snapped;
            EXPECT_NEAR(set - lineTick, c.atLine, 100);
            EXPECT_NEAR(snapped - set, c.inMotion, 100);
        }
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(atTheLine != nullptr, c.offenceMode == 0);
        if (atTheLine) {
            // One line at the bottom of the view, under the board's place, gone once the snap
            // leaves no key to press.
            ASSERT_TRUE(form_->ComposeFrame());
            EXPECT_GT(DifferingPixels(*atTheLine, Back(), {240, 458, 400, 472}), 300);
            Save(*atTheLine, "at-the-line");
        }
        // After the snap of a pass play, while the quarterback holds the ball.
        Teams(1).AllPlayersArray[6]->PHasBall = true;
        EXPECT_EQ(form_->KeysPrompt(), c.offenceMode == 0 ? "1 throw \u00b7 2 next receiver" : "");
        Teams(1).AllPlayersArray[6]->PHasBall = false;
    }
}

} // namespace
} // namespace torq
