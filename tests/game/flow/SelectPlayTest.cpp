// The play-selection panel driven by scripted keys: a human side pages through its playbook
// and picks a play, an empty place is refused, a human defence that does not choose in time
// gets the computer's call, and two people on one keyboard each call their side's play.
#include "game/flow/frmMainSelectPlay.h"
#include "game/plays/clsPlayBook.h"
#include "game/plays/modPlay.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "HumanPlayFixtures.h"

#include <algorithm>

namespace torq {
namespace {

class SelectPlayTest : public testing::HumanPlayFixture {
protected:
    // The n-th play (1-based) of a formation, as the team's playbook lists it.
    static std::string PlayOf(int16_t team, const std::string& formation, size_t n) {
        clsPlayBook book;
        EXPECT_TRUE(book.SetPlayBook(platform::ResolvePath(Teams(team).PlayBookFile)));
        size_t i = 0;
        for (platform::Recordset rs = book.ReturnRecordSetOfPlaysByFormation(formation); !rs.EndOfFile();
             rs.MoveNext()) {
            if (++i == n) return rs.Field("PlayDataFile").AsText();
        }
        return "";
    }
    static PlayRecord Read(const std::string& file) {
        PlayRecord r;
        ReadPlayFile(PlayFilePath(file), &r);
        return r;
    }
};

// The second page of the first formation ("Pro Set", seven plays) shows plays 5 to 7 and an
// empty fourth place: End (button 4) is refused, 2 takes the sixth play. Coach Mode calls its
// plays on the same panel as Arcade Mode.
TEST_F(SelectPlayTest, AHumanOffencePagesToItsPlayAndEmptyPlacesAreRefused) {
    for (int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Start("wait 200\nkey Down press\nwait 200\nkey Right press\nwait 200\nkey End press\n"
              "wait 200\nkey 2 press\nwait 600000\n",
              mode, 2);
        const std::string sixth = PlayOf(1, "Pro Set.bmp", 6);
        ASSERT_FALSE(sixth.empty());
        Form().SelectPlay();
        EXPECT_EQ(Form().SelectPanel().Refusals, 1);
        EXPECT_EQ(Form().SelectPanel().PageMode, 2);
        EXPECT_EQ(OffensePlay, Read(sixth));
        EXPECT_NE(DefensePlay.PlayCategory, 0) << "the computer defence called a defensive play";
        // A person's call costs no game-clock seconds; the computer's would.
        EXPECT_EQ(GameInfo().QuarterSeconds, 30);
        EXPECT_GE(platform::TickCount(), 800u);
        TearDown();
        SetUp();
    }
}

// A button still held as the panel opens (the punt meter's, say) takes nothing: the play is
// taken by the next fresh press, here the first play of the page.
TEST_F(SelectPlayTest, AButtonHeldAsThePanelOpensTakesNoPlay) {
    Start("key 1 down\nwait 200\nkey Down press\nwait 400\nkey 1 up\nwait 200\nkey 1 press\nwait 600000\n", 0,
          2);
    const std::string first = PlayOf(1, "Pro Set.bmp", 1);
    ASSERT_FALSE(first.empty());
    Form().SelectPlay();
    EXPECT_EQ(OffensePlay, Read(first));
    EXPECT_GE(platform::TickCount(), 800u) << "the held button took a play before it was let go";
}

TEST_F(SelectPlayTest, ADefenceThatDoesNotChooseGetsTheComputersCallAtOne) {
    Start("wait 600000\n", 2, 0);
    struct Watch {
        platform::Timer timer;
        int16_t highest = 0, lowest = 99;
    } watch;
    frmMain& form = Form();
    watch.timer.SetInterval(1);
    watch.timer.OnTimer = [&] {
        if (!form.SelectPanel().Running) return;
        watch.highest = std::max(watch.highest, form.PlayClockTime());
        watch.lowest = std::min(watch.lowest, form.PlayClockTime());
    };
    watch.timer.SetEnabled(true);
    form.SetPlayClockTime(7);
    GameInfo().GameClockRunning = true;
    form.SelectPlay();
    EXPECT_FALSE(form.PlaySelected);
    EXPECT_FALSE(form.PlayAborted);
    EXPECT_EQ(watch.highest, 11) << "the defence chooses with the play clock lifted to 11";
    EXPECT_EQ(watch.lowest, 1);
    EXPECT_NE(DefensePlay.PlayCategory, 0);
    EXPECT_FALSE(DefensePlay.PlayName.empty());
    EXPECT_EQ(form.PlayClockTime(), 7) << "the offence's play clock comes back";
    EXPECT_TRUE(GameInfo().GameClockRunning);
    EXPECT_GE(platform::TickCount(), 9000u);
}

TEST_F(SelectPlayTest, TwoPeopleOnOneKeyboardEachCallTheirSidesPlay) {
    // Home: cursor keys and 1 to 4; visitors: W A X D and Q E Z C.
    Start("wait 200\nkey Down press\nwait 200\nkey 1 press\nwait 200\nkey X press\nwait 200\n"
          "key Right press\nwait 200\nkey Q press\nwait 600000\n",
          0, 0);
    InputDevice(2)->SetKeySet(2);
    Form().SelectPlay();
    EXPECT_EQ(OffensePlay, Read(PlayOf(1, "Pro Set.bmp", 1)));
    // The cursor key pressed while the visitors choose is not theirs: still the first page.
    EXPECT_EQ(DefensePlay, Read(PlayOf(2, "4-3 Base.bmp", 1)));
}

TEST_F(SelectPlayTest, UpAndSidewaysWalkTheFormationsWithoutRepeatingWhileHeld) {
    Start("wait 200\nkey Right down\nwait 500\nkey Right up\nwait 100\nkey Right press\nwait 100\n"
          "key Left press\nwait 100\nkey Down press\nwait 100\nkey 3 press\nwait 600000\n",
          0, 2);
    Form().SelectPlay();
    // Held Right moved one formation; the press a second; Left came back to the second.
    EXPECT_EQ(OffensePlay, Read(PlayOf(1, "I Formation.bmp", 3)));
}

} // namespace
} // namespace torq
