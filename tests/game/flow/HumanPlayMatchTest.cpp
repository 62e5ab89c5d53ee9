// Whole headless matches with people at the controls. A scripted player, run at every yield
// of the match, reads the screen's state and presses keys as a person would: he answers the
// play-type dialog, pages the selection panel to a play, snaps, steers the quarterback,
// switches the target receiver and throws, works the kick meter with presses of button 1, and
// closes the last statistics screen. The match is ended after the planned downs.
#include "game/flow/HumanAids.h"
#include "game/flow/AfterPlayRules.h"
#include "game/flow/MatchRunner.h"
#include "game/flow/frmMainSelectPlay.h"
#include "game/field/clsTorqPlayer.h"
#include "game/plays/modPlay.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "HumanPlayFixtures.h"

#include <map>
#include <set>
#include <vector>

namespace torq {
namespace {

struct Keys {
    int up, down, left, right;
    int buttons[4];
};
constexpr Keys FirstSet{
    scan::Up, scan::Down, scan::Left, scan::Right, {scan::Insert, scan::Home, scan::Delete, scan::End}};
constexpr Keys SecondSet{scan::W, scan::X, scan::A, scan::D, {scan::Q, scan::E, scan::Z, scan::C}};

constexpr int SpaceBar = 57;

// Two people with game pads: a control of a pad is coded above the keyboard's scan codes.
constexpr int PadControls = 1000;
enum PadControl { PadButton1, PadButton2, PadButton3, PadButton4, PadUp, PadDown, PadLeft, PadRight };
constexpr int PadCode(int pad, int control) {
    return PadControls + pad * 16 + control;
}
constexpr Keys PadSet(int pad) {
    return {PadCode(pad, PadUp),
            PadCode(pad, PadDown),
            PadCode(pad, PadLeft),
            PadCode(pad, PadRight),
            {PadCode(pad, PadButton1), PadCode(pad, PadButton2), PadCode(pad, PadButton3),
             PadCode(pad, PadButton4)}};
}

bool Active(int32_t state) {
    return (state >= psSnapped && state <= psCarrierRunning) || state == psPuntPlay ||
           state == psFieldGoalPlay;
}

class ScriptedPlayer {
public:
    // modes: the teams' play modes; choices: the play type (1 scrimmage, 2 punt, 3 field goal)
    // the offence answers for each down in turn.
    // stallFirst: the first play-type question is left unanswered until the play clock has
    // run out on it.
    ScriptedPlayer(std::array<int32_t, 3> modes, std::vector<int> choices, bool twoOnKeys,
                   bool stallFirst = false)
        : modes_(modes), choices_(std::move(choices)), twoOnKeys_(twoOnKeys), stallFirst_(stallFirst) {}

    // Both people play with game pads (both plugged in from the start) instead of keys.
    void PlayWithPads() { withPads_ = true; }

    void Attach(MatchRunOptions& o) {
        o.Prepare = [this](frmMain& form) {
            form_ = &form;
            for (int pad = 0; withPads_ && pad < platform::GamePadCount; ++pad)
                platform::SetScriptedGamePad(&pads_[static_cast<size_t>(pad)], pad);
            for (int t = 1; t <= 2; ++t) {
                Teams(t).PlayMode = modes_[static_cast<size_t>(t)];
                if (modes_[static_cast<size_t>(t)] == 2) continue;
                auto device = std::make_shared<clsDirectInput>();
                device->SetDevice(withPads_ ? clsDirectInput::GamePad : clsDirectInput::Keyboard);
                SetInputDevice(t, device);
            }
            timer_.SetInterval(1);
            timer_.OnTimer = [this] { Act(); };
            timer_.SetEnabled(true);
        };
    }

    // What was seen.
    std::set<std::pair<int16_t, bool>> panels; // (team, on defence) of every panel worked
    std::vector<std::string> chosen;           // files picked on the panels
    int16_t qbStartY = 0, qbSteeredY = 0;
    int16_t targetBefore = 0, targetAfter = 0;
    bool throwStarted = false, meterShown = false, userControlledSeen = false;
    std::vector<std::pair<int16_t, int16_t>> meterReleases; // (power, accuracy) at each release
    int activeDowns = 0;
    std::array<int, 3> keySetsSeen{};
    std::array<int, 3> padNumbersSeen{-2, -2, -2};
    int downsBeforePenalty = -1;    // active downs when the first time count was called
    bool panelAfterPenalty = false; // the offence's panel was worked after it
    int16_t rowBeforePenalty = 0, rowAfterPenalty = 0;

private:
    const Keys& KeysOf(int16_t team) const {
        static constexpr Keys FirstPad = PadSet(0), SecondPad = PadSet(1);
        if (withPads_) return team == 2 ? SecondPad : FirstPad;
        return twoOnKeys_ && team == 2 ? SecondSet : FirstSet;
    }

    // A key, or a control of a scripted pad, down or up.
    void Set(int code, bool down) {
        if (code < PadControls) return platform::SetKeyState(code, down);
        const int pad = (code - PadControls) / 16;
        platform::GamePadState& state = pads_[static_cast<size_t>(pad)];
        switch ((code - PadControls) % 16) {
        case PadUp:
            state.Y = down ? 0 : platform::GamePadCentre;
            break;
        case PadDown:
            state.Y = down ? 65535 : platform::GamePadCentre;
            break;
        case PadLeft:
            state.X = down ? 0 : platform::GamePadCentre;
            break;
        case PadRight:
            state.X = down ? 65535 : platform::GamePadCentre;
            break;
        default:
            state.Buttons[static_cast<size_t>((code - PadControls) % 16)] = down ? 128 : 0;
        }
        platform::SetScriptedGamePad(&state, pad);
    }
    bool Human(int16_t team) const { return modes_[static_cast<size_t>(team)] != 2; }
    clsTorqPlayer& Slot(int16_t team, int slot) {
        return *Teams(team).AllPlayersArray[static_cast<size_t>(slot - 1)];
    }

    // A short press: down for two yields of the match, so that a frame reads it.
    void Tap(int code) {
        Set(code, true);
        release_ = code;
        releaseIn_ = 2;
    }

    bool IsPass(const std::string& file) {
        auto it = passes_.find(file);
        if (it != passes_.end()) return it->second;
        PlayRecord r;
        ReadPlayFile(PlayFilePath(file), &r);
        return passes_[file] = r.PlayType == 0;
    }

    void Act() {
        if (!form_) return;
        if (release_ != 0) {
            if (--releaseIn_ > 0) return;
            Set(release_, false);
            release_ = 0;
            return;
        }
        for (int t = 1; t <= 2; ++t) {
            if (InputDevice(t)) keySetsSeen[static_cast<size_t>(t)] = InputDevice(t)->KeySet();
            if (InputDevice(t)) padNumbersSeen[static_cast<size_t>(t)] = InputDevice(t)->PadNumber();
            if (modes_[static_cast<size_t>(t)] != 0)
                for (auto& p : Teams(t).AllPlayersArray) userControlledSeen |= p && p->PUserControlled;
        }
        // Out of the kick: the kicking key is let go.
        if (kickKey_ != 0 && PlayState != psPuntPlay && PlayState != psFieldGoalPlay) {
            Set(kickKey_, false);
            kickKey_ = 0;
            kickFires_ = 0;
        }
        if (Active(PlayState) && !wasActive_) ++activeDowns;
        wasActive_ = Active(PlayState);
        if (PlayState == psAboutToThrow && qbFires_ >= 4) throwStarted = true;
        if (form_->KickMeterShown) meterShown = true;

        if (GameInfo().GameOver && !Active(PlayState))
            return Tap(SpaceBar); // closes the last statistics screen
        // The last planned down has begun: the match ends once it is over.
        if (activeDowns >= static_cast<int>(choices_.size())) GameInfo().GameOver = true;
        frmMain::SelectPanelState& panel = form_->SelectPanel();
        if (panel.Running) return WorkPanel(panel);
        const int16_t offence = OffenseTeam;
        if (!Human(offence)) return;
        const Keys& k = KeysOf(offence);
        if (PlayState == psOpeningKickOff) return Tap(k.buttons[0]); // deep kick
        if (PlayState == psDeadBall || PlayState == psBetweenDowns) {
            if (stallFirst_ && Teams(offence).Penalties == 0) {
                rowBeforePenalty = frmMain::BallOnPixel();
                return;
            }
            if (stallFirst_ && downsBeforePenalty < 0) {
                downsBeforePenalty = activeDowns;
                rowAfterPenalty = frmMain::BallOnPixel();
            }
            const size_t n = std::min(static_cast<size_t>(activeDowns), choices_.size() - 1);
            return Tap(k.buttons[choices_[n] - 1]);
        }
        if (modes_[static_cast<size_t>(offence)] != 0) return;
        // Button 2 ends the wait at the line, button 1 snaps.
        if (PlayState == psFormation) return Tap(k.buttons[1]);
        if (PlayState == psReadyForSnap) return Tap(k.buttons[0]);
        if (PlayState == psPuntPlay || PlayState == psFieldGoalPlay) return Kick(k);

        clsTorqPlayer& qb = Slot(offence, 7);
        if (PlayState == psSnapped && qb.PHasBall) Quarterback(qb, k);
    }

    void WorkPanel(frmMain::SelectPanelState& panel) {
        const Keys& k = KeysOf(panel.Team);
        panels.insert({panel.Team, panel.Team != OffenseTeam});
        if (panel.Team == OffenseTeam && downsBeforePenalty >= 0) panelAfterPenalty = true;
        if (panel.PageMode == 1) return Tap(k.down);
        const bool offence = panel.Team == OffenseTeam;
        for (size_t place = 0; place < 4; ++place) {
            const std::string& file = panel.PageFiles[place];
            if (file.empty() || (offence && !IsPass(file))) continue;
            chosen.push_back(file);
            return Tap(k.buttons[place]);
        }
        Tap(k.right);
    }

    // Hold button 1 for a few frames, let go, and again: the snap of a punt, both halves of
    // the meter, the snap of a place kick.
    void Kick(const Keys& k) {
        ++kickFires_;
        const int phase = kickFires_ % 12;
        kickKey_ = k.buttons[0];
        if (phase == 1) Set(k.buttons[0], true);
        if (phase == 9) {
            Set(k.buttons[0], false);
            if (form_->KickMeterShown)
                meterReleases.push_back({ProcessKickMeter().Power, ProcessKickMeter().Accuracy});
        }
    }

    // He drops back two steps with the down key, switches to the next receiver and throws.
    void Quarterback(clsTorqPlayer& qb, const Keys& k) {
        ++qbFires_;
        if (qbFires_ == 1) {
            qbStartY = qb.PCurrentY();
            Set(k.down, true);
        } else if (qbFires_ == 3) {
            Set(k.down, false);
            qbSteeredY = qb.PCurrentY();
            targetBefore = TargetReceiver;
            Tap(k.buttons[1]);
        } else if (qbFires_ == 4) {
            targetAfter = TargetReceiver;
            Tap(k.buttons[0]);
        }
    }

    frmMain* form_ = nullptr;
    platform::Timer timer_;
    std::array<int32_t, 3> modes_;
    std::vector<int> choices_;
    bool twoOnKeys_;
    bool stallFirst_;
    bool withPads_ = false;
    std::array<platform::GamePadState, platform::GamePadCount> pads_{};
    int release_ = 0, releaseIn_ = 0;
    bool wasActive_ = false;
    int kickFires_ = 0, qbFires_ = 0, kickKey_ = 0;
    std::map<std::string, bool> passes_;
};

class HumanPlayMatch : public testing::HumanPlayFixture {
protected:
    MatchReport Play(ScriptedPlayer& player) { return PlayWatched(player, 3, 15, 900000); }

    // Calgary at home against St. John's, the person's side watched and steered by the given
    // object, with a script that keeps input alive for scriptMs.
    template <class Watcher>
    MatchReport PlayWatched(Watcher& watcher, uint32_t seed, int quarterMinutes, uint32_t scriptMs,
                            int32_t tieGameResolution = 0) {
        std::ofstream(ScriptPath()) << "wait " << scriptMs << "\n";
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Headless;
        options.ScriptFile = ScriptPath();
        platform::Start(options);
        MatchRunOptions o;
        o.Home = "Calgary Chinooks";
        o.Visitors = "St. John's Whalers";
        o.Seed = seed;
        o.QuarterMinutes = quarterMinutes;
        o.TieGameResolution = tieGameResolution;
        watcher.Attach(o);
        return RunMatch(o);
    }
};

TEST_F(HumanPlayMatch, AnArcadeOffenceCallsSnapsSteersSwitchesTargetAndThrows) {
    ScriptedPlayer player({0, 0, 2}, {1}, false);
    const MatchReport r = Play(player);
    ASSERT_TRUE(r.Played) << r.Error;
    EXPECT_TRUE(player.panels.count({1, false}));
    ASSERT_FALSE(player.chosen.empty());
    EXPECT_GT(player.qbSteeredY, player.qbStartY) << "the quarterback dropped back with the down key";
    EXPECT_EQ(player.targetBefore, 11);
    EXPECT_EQ(player.targetAfter, 12);
    EXPECT_TRUE(player.throwStarted) << "button 1 started the throw";
}

TEST_F(HumanPlayMatch, AnArcadeKickerPuntsAndKicksAFieldGoalWithTheMeter) {
    for (int choice : {2, 3}) {
        SCOPED_TRACE(choice);
        ScriptedPlayer player({0, 0, 2}, {choice}, false);
        const MatchReport r = Play(player);
        ASSERT_TRUE(r.Played) << r.Error;
        EXPECT_TRUE(player.meterShown);
        // Power, then direction, each set by letting go of button 1.
        ASSERT_GE(player.meterReleases.size(), 2u);
        EXPECT_GT(player.meterReleases[0].first, 0);
        EXPECT_GT(player.meterReleases[1].second, 0);
        if (choice == 2) {
            EXPECT_EQ(r.Home.Punts, 1);
        } else {
            EXPECT_EQ(r.Home.FieldGoalsAttempted, 1);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(HumanPlayMatch, ACoachCallsThePlayAndWatchesItRun) {
    ScriptedPlayer player({0, 1, 2}, {1}, false);
    const MatchReport r = Play(player);
    ASSERT_TRUE(r.Played) << r.Error;
    EXPECT_TRUE(player.panels.count({1, false}));
    EXPECT_FALSE(player.userControlledSeen) << "nobody of a coach's team is steered";
    EXPECT_GE(player.activeDowns, 1) << "the coach's play was snapped and run";
}

TEST_F(HumanPlayMatch, TwoPeopleOnOneKeyboardPlayADownEach) {
    // The home side punts; the visitors, on the second set of keys, run a scrimmage down
    // against the home side's defensive call.
    ScriptedPlayer player({0, 0, 0}, {2, 1}, true);
    const MatchReport r = Play(player);
    ASSERT_TRUE(r.Played) << r.Error;
    EXPECT_EQ(player.keySetsSeen[1], 1);
    EXPECT_EQ(player.keySetsSeen[2], 2);
    EXPECT_EQ(r.Home.Punts, 1);
    EXPECT_TRUE(player.panels.count({2, false})) << "the visitors called their play";
    EXPECT_TRUE(player.panels.count({1, true})) << "the home side called its defence";
    EXPECT_GE(player.activeDowns, 2);
    // His button started the throw (whether the ball got away before the rush arrived is
    // the football's business).
    EXPECT_TRUE(player.throwStarted) << "the visitors' quarterback threw";
}

TEST_F(HumanPlayMatch, TwoPeopleWithGamePadsPlayADownEachWithTheirOwnPad) {
    // As on one keyboard, but the home side steers with the first pad and the visitors with
    // the second: the visitors' calls, steps and throw all come from their pad alone.
    ScriptedPlayer player({0, 0, 0}, {2, 1}, false);
    player.PlayWithPads();
    const MatchReport r = Play(player);
    ASSERT_TRUE(r.Played) << r.Error;
    EXPECT_EQ(player.padNumbersSeen[1], 0);
    EXPECT_EQ(player.padNumbersSeen[2], 1);
    EXPECT_EQ(r.Home.Punts, 1) << "the home side called its punt and kicked with the first pad";
    EXPECT_TRUE(player.panels.count({2, false})) << "the visitors called their play";
    EXPECT_TRUE(player.panels.count({1, true})) << "the home side called its defence";
    EXPECT_GE(player.activeDowns, 2);
    EXPECT_NE(player.qbSteeredY, player.qbStartY) << "the visitors' quarterback stepped with the second pad";
    EXPECT_TRUE(player.throwStarted) << "the visitors' quarterback threw";
}

// A person who lets the play clock run out on the "Call the play" question: one time count,
// the down is not played, and the next down is called as usual, on the panel, from the spot
// five yards back.
TEST_F(HumanPlayMatch, ATimeCountOnThePlayTypeQuestionIsCalledOnceAndTheDownIsCalledAgain) {
    ScriptedPlayer player({0, 1, 2}, {1}, false, true);
    const MatchReport r = Play(player);
    ASSERT_TRUE(r.Played) << r.Error;
    EXPECT_EQ(r.Home.Penalties, 1);
    EXPECT_EQ(r.Home.PenaltyYards, 5);
    EXPECT_EQ(player.downsBeforePenalty, 0) << "no play was run from the huddle";
    EXPECT_EQ(player.rowAfterPenalty, player.rowBeforePenalty + 95);
    EXPECT_TRUE(player.panelAfterPenalty) << "the next down started from the selection panel";
    ASSERT_FALSE(player.chosen.empty());
    EXPECT_GE(player.activeDowns, 1) << "the called play was run";
}

// A coach who never answers the "Call the play" question while his input stays alive. He
// only answers the kick-off question, the score screen and the statistics screens.
class Staller {
public:
    void Attach(MatchRunOptions& o) {
        o.Prepare = [this](frmMain& form) {
            form_ = &form;
            Teams(1).PlayMode = 1;
            auto device = std::make_shared<clsDirectInput>();
            device->SetDevice(clsDirectInput::Keyboard);
            SetInputDevice(1, device);
            timer_.SetInterval(1);
            timer_.OnTimer = [this] { Act(); };
            timer_.SetEnabled(true);
        };
    }

    struct TimeCount {
        uint32_t tick = 0;
        int16_t row = 0;
        bool boardsAgree = false;
    };
    std::vector<TimeCount> timeCounts;
    int extraPenalties = 0;   // more than one penalty between two looks
    int homeDownsLinedUp = 0; // looks at a home down past the huddle

private:
    void Act() {
        if (!form_) return;
        Watch();
        if (release_ != 0) {
            if (--releaseIn_ > 0) return;
            platform::SetKeyState(release_, false);
            release_ = 0;
            return;
        }
        // The kick-off question, and the score screen's choice after the visitors score.
        if (form_->kickoffDialogOpen_ || (form_->scorePanelY_ == 0 && OffenseTeam == 2))
            return Tap(scan::Insert);
        // The statistics screens go on with any key; the space bar answers nothing else.
        if (++calls_ % 40 == 0) Tap(SpaceBar);
    }

    void Watch() {
        const int32_t penalties = Teams(1).Penalties;
        if (penalties > seenPenalties_) {
            extraPenalties += penalties - seenPenalties_ - 1;
            const int16_t row = frmMain::BallOnPixel();
            const rules::YardLine shown = rules::YardLineFromRow(row);
            const clsGameInfo& g = GameInfo();
            timeCounts.push_back(
                {platform::TickCount(), row, shown.BallOn == g.BallOn && shown.EndofField == g.EndofField()});
            seenPenalties_ = penalties;
        }
        const bool pastHuddle = PlayState >= psFormation && PlayState <= psPassInAir;
        if (pastHuddle && OffenseTeam == 1) ++homeDownsLinedUp;
    }

    void Tap(int code) {
        platform::SetKeyState(code, true);
        release_ = code;
        releaseIn_ = 2;
    }

    frmMain* form_ = nullptr;
    platform::Timer timer_;
    int32_t seenPenalties_ = 0;
    int release_ = 0, releaseIn_ = 0;
    int calls_ = 0;
};

TEST_F(HumanPlayMatch, ACoachWhoNeverCallsAPlayGetsOneTimeCountPerStallAndTheMatchEndsOnTheClock) {
    Staller coach;
    // A coach who never plays may never break a tie.
    const MatchReport r = PlayWatched(coach, 5, 2, 86400000, TieEndsInTie);
    ASSERT_TRUE(r.Played) << r.Error;
    EXPECT_TRUE(GameInfo().GameOver) << "the match ended on the clock";
    EXPECT_EQ(r.Quarters, 4);
    EXPECT_EQ(r.GameSeconds, 4 * 2 * 60);
    EXPECT_EQ(coach.homeDownsLinedUp, 0) << "no home down went past the huddle";
    EXPECT_EQ(coach.extraPenalties, 0);
    ASSERT_GE(coach.timeCounts.size(), 5u);
    EXPECT_EQ(r.Home.Penalties, static_cast<int32_t>(coach.timeCounts.size()));
    const uint32_t playClockMs = static_cast<uint32_t>(GameInfo().PlayClockSeconds) * 1000;
    for (size_t i = 0; i < coach.timeCounts.size(); ++i) {
        SCOPED_TRACE("time count " + std::to_string(i + 1));
        const Staller::TimeCount& t = coach.timeCounts[i];
        EXPECT_GT(t.row, rules::AttackedGoalLineRow) << "on the field of play";
        EXPECT_LE(t.row, rules::PenaltyDeepLimit) << "short of the own goal line";
        EXPECT_TRUE(t.boardsAgree) << "the boards show the new spot";
        // One count per stall: the whole play clock ran again before the next one.
        if (i > 0) EXPECT_GE(t.tick - coach.timeCounts[i - 1].tick, playClockMs - 1000);
    }
}

} // namespace
} // namespace torq
