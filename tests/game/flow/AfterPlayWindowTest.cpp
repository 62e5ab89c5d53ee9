// The after-play rules as the match window applies them: possession, the spot and the
// no-huddle flag after a turnover on downs, the statistics of the team that ran the down,
// penalties near the three-minute warning, and the restart after a field-goal try.
#include "game/field/clsBall.h"
#include "game/flow/AfterPlayRules.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMain.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "platform/Backend.h"
#include "platform/Events.h"
#include "platform/Files.h"

#include "support/HeadlessProgram.h"
#include <gtest/gtest.h>

namespace torq {
namespace {

class AfterPlayWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        torq::testing::StartHeadlessOnProgramFolder();
        CreateTeams();
        CreateBall();
        ResetMatchVariables();
        SetUpMatchPlayers();
        for (int team = 1; team <= 2; ++team) Teams(team).PlayMode = 2;
        form_ = std::make_unique<frmMain>();
        form_->DrawFrames = false;
        form_->FrameDelay = 0;
        clsGameInfo& g = GameInfo();
        g.QuarterLength = 15;
        g.Quarter = 2;
        g.QuarterMinutes = 10;
        g.ThreeMinuteWarning = false;
        OffenseTeam = 1;
        DefenseTeam = 2;
        NoHuddleNext = false;
    }
    void TearDown() override {
        form_.reset();
        torq::testing::StopHeadlessOnProgramFolder();
    }

    void Situation(int16_t down, int16_t toGo, int16_t scrimmageRow, int16_t ballRow) {
        GameInfo().Down = down;
        GameInfo().YardsToGo = toGo;
        ScrimmageY = scrimmageRow;
        Ball().BallOnPixel = ballRow;
    }

    std::unique_ptr<frmMain> form_;
};

TEST_F(AfterPlayWindowTest, TurnoverOnDownsHandsTheBallOverAtTheMirroredSpot) {
    Situation(3, 2, 1000, 990);
    form_->PassPlay = 0;
    form_->AfterPlay();
    EXPECT_EQ(OffenseTeam, 2);
    EXPECT_EQ(DefenseTeam, 1);
    EXPECT_EQ(Ball().BallOnPixel, 3102 - 990);
    EXPECT_EQ(GameInfo().Down, 1);
    EXPECT_EQ(GameInfo().YardsToGo, 10);
    EXPECT_EQ(GameInfo().EndofField(), 0);
    EXPECT_TRUE(NoHuddleNext) << "the next down starts without a huddle";
    // The failed run counts for the team that ran it, not for the team that now has the ball.
    EXPECT_EQ(Teams(1).RushAtt, 1);
    EXPECT_EQ(Teams(2).RushAtt, 0);
}

TEST_F(AfterPlayWindowTest, FirstDownAndYardsOfAPass) {
    Situation(2, 4, 1500, 1300); // a 10-yard pass
    form_->PassPlay = 1;
    form_->AfterPlay();
    EXPECT_EQ(OffenseTeam, 1);
    EXPECT_EQ(GameInfo().Down, 1);
    EXPECT_EQ(GameInfo().YardsToGo, 10);
    EXPECT_EQ(Teams(1).FirstDowns, 1);
    EXPECT_EQ(Teams(1).PassYards, 10);
    EXPECT_EQ(Teams(1).RushAtt, 0);
    EXPECT_FALSE(NoHuddleNext);
}

TEST_F(AfterPlayWindowTest, SackCostsTheYardsButIsNeitherAPassNorARun) {
    Situation(1, 10, 1500, 1652); // the passer brought down 8 yards behind the line
    form_->PassPlay = rules::PassPlaySacked;
    form_->AfterPlay();
    EXPECT_EQ(GameInfo().Down, 2);
    EXPECT_EQ(GameInfo().YardsToGo, 18);
    EXPECT_EQ(Teams(1).PassYards, 0);
    EXPECT_EQ(Teams(1).RushYards, 0);
    EXPECT_EQ(Teams(1).RushAtt, 0);
}

// A defender who catches the pass is downed where he stands; the after-play rules give his
// side first and 10 there. The pass counts as thrown (at the release, not here) and gains
// nothing; the pick is the defender's and the passing side's.
TEST_F(AfterPlayWindowTest, InterceptionHandsTheBallToTheDefenceWhereItsManWasDowned) {
    struct Case {
        const char* where;
        int16_t defenderRow;
        int16_t row;
        int16_t ballOn;
        int32_t endofField;
    };
    const Case cases[] = {
        {"12 yards past the line", 1269, 1833, 40, 0}, // at the attacked 40: its own 40
        {"in the end zone the passer attacked", 450, 2129, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        OffenseTeam = 1;
        DefenseTeam = 2;
        NoHuddleNext = false;
        Situation(2, 6, 1500, 1500);
        form_->PassPlay = rules::PassPlayThrown;
        clsTorqPlayer& picker = Teams(2).Player(9);
        picker.SetPlayer(1, 900, c.defenderRow);
        const int16_t pickerInterceptions = picker.PStatTotalInterceptions;
        const int32_t thrownBefore = form_->Tally.Team[1].Interceptions;
        form_->PassIntercepted(picker);
        EXPECT_EQ(PlayState, psDeadBall);
        EXPECT_EQ(BallCarrier, &picker);
        EXPECT_TRUE(picker.PHasBall);
        EXPECT_FALSE(Ball().BallVisible);
        EXPECT_EQ(ScrimmageX, 900);
        EXPECT_EQ(picker.PStatTotalInterceptions, pickerInterceptions + 1);
        EXPECT_EQ(form_->Tally.Team[1].Interceptions, thrownBefore + 1) << "thrown by the passing side";
        EXPECT_EQ(form_->Tally.Team[2].Interceptions, 0);

        form_->AfterPlay();
        EXPECT_EQ(OffenseTeam, 2);
        EXPECT_EQ(DefenseTeam, 1);
        EXPECT_EQ(GameInfo().Down, 1);
        EXPECT_EQ(GameInfo().YardsToGo, 10);
        EXPECT_EQ(Ball().BallOnPixel, c.row);
        EXPECT_EQ(GameInfo().BallOn, c.ballOn);
        EXPECT_EQ(GameInfo().EndofField(), c.endofField);
        EXPECT_TRUE(NoHuddleNext) << "the new offence goes straight to its call";
        for (int team = 1; team <= 2; ++team) {
            EXPECT_EQ(Teams(team).PassYards, 0);
            EXPECT_EQ(Teams(team).RushAtt, 0);
            EXPECT_EQ(Teams(team).FirstDowns, 0);
        }
    }
}

// Whatever the convert play before the kick-off left in the pass mark (a pass, a sack, a
// pick), the return's series is the receiving team's, where its returner went down.
TEST_F(AfterPlayWindowTest, KickOffReturnStartsTheSeriesWithoutARushingAttempt) {
    for (int16_t mark :
         {rules::PassPlayNone, rules::PassPlayThrown, rules::PassPlaySacked, rules::PassPlayIntercepted}) {
        SCOPED_TRACE(mark);
        OffenseTeam = 1;
        DefenseTeam = 2;
        Situation(0, 10, 1800, 1800);
        form_->PassPlay = mark;
        form_->AfterPlay();
        EXPECT_EQ(OffenseTeam, 1);
        EXPECT_EQ(GameInfo().Down, 1);
        EXPECT_EQ(GameInfo().YardsToGo, 10);
        EXPECT_EQ(Ball().BallOnPixel, 1800);
        EXPECT_EQ(Teams(1).RushAtt, 0);
        EXPECT_EQ(Teams(1).FirstDowns, 0);
    }
}

TEST_F(AfterPlayWindowTest, TimeCountOnThirdDownInTheLastThreeMinutesCostsTenYards) {
    GameInfo().ThreeMinuteWarning = true;
    GameInfo().PenaltyCode = 1;
    Situation(3, 4, 1500, 1500);
    form_->Flash_Penalty(Teams(1).Player(7));
    EXPECT_EQ(Ball().BallOnPixel, 1690);
    EXPECT_EQ(GameInfo().Down, 3);
    EXPECT_EQ(GameInfo().YardsToGo, 14);
    EXPECT_EQ(PlayState, psPenaltyShown);
    EXPECT_EQ(Teams(1).Penalties, 1);
    EXPECT_EQ(Teams(1).PenalityYards, 10);
    EXPECT_EQ(Teams(2).Penalties, 0);

    // On second down it costs the down and no yards.
    Situation(2, 7, 1500, 1500);
    form_->Flash_Penalty(Teams(1).Player(7));
    EXPECT_EQ(Ball().BallOnPixel, 1500);
    EXPECT_EQ(GameInfo().Down, 3);
    EXPECT_EQ(GameInfo().YardsToGo, 7);
    EXPECT_EQ(Teams(1).Penalties, 2);
    EXPECT_EQ(Teams(1).PenalityYards, 10);
}

TEST_F(AfterPlayWindowTest, OffsideCountsAgainstTheDefence) {
    GameInfo().PenaltyCode = 2;
    Situation(2, 8, 1500, 1500);
    form_->Flash_Penalty(Teams(2).Player(1));
    EXPECT_EQ(Ball().BallOnPixel, 1405);
    EXPECT_EQ(GameInfo().YardsToGo, 3);
    EXPECT_EQ(Teams(2).Penalties, 1);
    EXPECT_EQ(Teams(2).PenalityYards, 5);
    EXPECT_EQ(Teams(1).Penalties, 0);
}

// Offside before the snap: short of the line to gain the same down is played again from
// five yards on; reaching or passing it is first and 10, counted as a first down.
TEST_F(AfterPlayWindowTest, OffsideGivesAFirstDownOnlyWhenItReachesTheLineToGain) {
    struct Case {
        int16_t down, toGo, row;
        int16_t wantDown, wantToGo, wantRow;
        int32_t wantFirstDowns;
    };
    const Case cases[] = {
        {2, 8, 1500, 2, 3, 1405, 0},  // short: second down again, 3 to go
        {1, 10, 1500, 1, 5, 1405, 0}, // first and 5
        {3, 6, 1500, 3, 1, 1405, 0},  // one yard short still keeps third down
        {3, 5, 1500, 1, 10, 1405, 1}, // exactly to the line
        {2, 2, 1500, 1, 10, 1405, 1}, // past it
        {3, 3, 600, 1, 10, 550, 1},   // near the goal the spot stops at the 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("down " + std::to_string(c.down) + " and " + std::to_string(c.toGo));
        Teams(1).FirstDowns = 0;
        Teams(2).Penalties = 0;
        Teams(2).PenalityYards = 0;
        form_->PlayAborted = false;
        GameInfo().PenaltyCode = 2;
        Situation(c.down, c.toGo, c.row, c.row);
        form_->CallOffside(Teams(2).Player(1));
        EXPECT_EQ(GameInfo().Down, c.wantDown);
        EXPECT_EQ(GameInfo().YardsToGo, c.wantToGo);
        EXPECT_EQ(Ball().BallOnPixel, c.wantRow);
        EXPECT_EQ(Teams(1).FirstDowns, c.wantFirstDowns);
        EXPECT_EQ(Teams(2).Penalties, 1);
        EXPECT_EQ(Teams(2).PenalityYards, 5);
        EXPECT_EQ(PlayState, psDeadBall);
        EXPECT_TRUE(form_->PlayAborted) << "the down is not measured by the after-play rules";
    }
}

TEST_F(AfterPlayWindowTest, MissedFieldGoalGivesTheOtherTeamItsOwn35) {
    // The kick was tried from the attacked half or from the own half: either way the other
    // team starts from its own 35.
    for (int32_t end : {1, 0}) {
        SCOPED_TRACE("kicked from EndofField " + std::to_string(end));
        OffenseTeam = 1;
        DefenseTeam = 2;
        GameInfo().SetEndofField(end);
        GameInfo().BallOn = 40;
        form_->FieldGoalOutcome(0);
        EXPECT_EQ(OffenseTeam, 2);
        EXPECT_EQ(Ball().BallOnPixel, 1936);
        EXPECT_EQ(GameInfo().BallOn, 35);
        EXPECT_EQ(GameInfo().EndofField(), 0);
        EXPECT_EQ(GameInfo().Down, 1);
        EXPECT_EQ(GameInfo().YardsToGo, 10);
        EXPECT_TRUE(NoHuddleNext);
        EXPECT_EQ(Teams(1).Score + Teams(2).Score, 0);
    }
}

TEST_F(AfterPlayWindowTest, ComputerBehindInTheFourthTakesTheBallAtItsOwn35AfterAFieldGoal) {
    GameInfo().Quarter = 4;
    Teams(1).Score = 10;
    Teams(2).Score = 3;
    form_->FieldGoalOutcome(3);
    EXPECT_EQ(Teams(1).Score, 13);
    EXPECT_EQ(form_->Tally.Team[1].PointsScored, 3);
    EXPECT_EQ(OffenseTeam, 2) << "team 2, behind, scrimmages instead of receiving a kick-off";
    EXPECT_EQ(Ball().BallOnPixel, 1936);
}

// A score on a down during which the clock ran out. The convert is still tried; a kick-off
// follows only while the half goes on. Under "Sudden Death" an overtime score ends the match
// at once, without a convert. (Each kick-off counts as a play; the convert kick shows as the
// field-goal play state.)
TEST_F(AfterPlayWindowTest, NoKickOffAfterAScoreOnTheLastPlayOfAHalf) {
    struct Case {
        const char* what;
        int16_t quarter, seen;
        int32_t resolution;
        int16_t points; // 0: a touchdown, else a field goal (3) or single (1)
        bool wantConvert, wantKickOff, wantOver;
    };
    const Case cases[] = {
        {"touchdown as the half runs out", 3, 2, TieFiveMinutePeriods, 0, true, false, false},
        {"touchdown as regulation runs out", 5, 4, TieFiveMinutePeriods, 0, true, false, false},
        {"touchdown as the first quarter runs out", 2, 1, TieFiveMinutePeriods, 0, true, true, false},
        {"touchdown with time left", 2, 2, TieFiveMinutePeriods, 0, true, true, false},
        {"field goal as the half runs out", 3, 2, TieFiveMinutePeriods, 3, false, false, false},
        {"single as regulation runs out", 5, 4, TieFiveMinutePeriods, 1, false, false, false},
        {"field goal as the first quarter runs out", 2, 1, TieFiveMinutePeriods, 3, false, true, false},
        {"overtime touchdown, periods", 5, 5, TieFiveMinutePeriods, 0, true, true, false},
        {"overtime touchdown, sudden death", 5, 5, TieSuddenDeath, 0, false, false, true},
        {"overtime field goal, sudden death", 5, 5, TieSuddenDeath, 3, false, false, true},
        {"regulation touchdown, sudden death", 4, 4, TieSuddenDeath, 0, true, true, false},
    };
    bool kickSeen = false;
    platform::Timer watch;
    watch.SetInterval(1);
    watch.OnTimer = [&] { kickSeen |= PlayState == psFieldGoalPlay; };
    watch.SetEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsGameInfo& g = GameInfo();
        g.Quarter = c.quarter;
        g.QuarterMinutes = c.seen == c.quarter ? 4 : g.QuarterLength;
        g.QuarterSeconds = 0;
        g.TieGameResolution = c.resolution;
        g.GameOver = false;
        form_->QuarterSeen = c.seen;
        OffenseTeam = 1;
        DefenseTeam = 2;
        Teams(1).Score = Teams(2).Score = 0;
        kickSeen = false;
        const int32_t plays = form_->Tally.Plays;
        if (c.points == 0) {
            Situation(1, 10, 1200, 480);
            BallCarrier = &Teams(1).Player(7);
            PlayState = psTouchDown;
            form_->RunTouchDownSequence();
            EXPECT_GE(Teams(1).Score, 6);
        } else {
            form_->FieldGoalOutcome(c.points);
            EXPECT_EQ(Teams(1).Score, c.points);
        }
        EXPECT_EQ(kickSeen, c.wantConvert);
        EXPECT_EQ(form_->Tally.Plays - plays, c.wantKickOff ? 1 : 0);
        EXPECT_EQ(g.GameOver, c.wantOver);
    }
    GameInfo().GameOver = false;
}

TEST_F(AfterPlayWindowTest, ComputerConvertChoiceThroughTheWindow) {
    GameInfo().Quarter = 4;
    GameInfo().QuarterMinutes = 0;
    Teams(1).Score = 13;
    Teams(2).Score = 15;
    EXPECT_EQ(form_->AskConvertType(1), 2);
    GameInfo().Quarter = 3;
    EXPECT_EQ(form_->AskConvertType(1), 1);
    GameInfo().Quarter = 5;
    Teams(1).Score = 20;
    Teams(2).Score = 21;
    EXPECT_EQ(form_->AskConvertType(1), 2) << "in overtime two points win where one only ties";
}

} // namespace
} // namespace torq
