// The convert by a play as a person calls it: the call gets the whole play clock (the
// touchdown left it stopped wherever it stood), and a time count on the call is not the end
// of the try: it is tried again, five yards back, with a play the person calls.
#include "game/field/clsBall.h"
#include "game/flow/frmMainSelectPlay.h"
#include "game/plays/modPlay.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "HumanPlayFixtures.h"

namespace torq {
namespace {

// Thrown from the watcher once the try is lined up: what follows the snap is not looked at.
struct LinedUp {};

class ConvertPlayTest : public testing::HumanPlayFixture {};

TEST_F(ConvertPlayTest, TheCallGetsAFreshPlayClockAndATimeCountTriesItAgainWithACalledPlay) {
    struct Case {
        const char* script; // the coach calls the first play of his first formation
        int32_t wantPenalties;
        int16_t wantRow; // the line of scrimmage the try is lined up on
        int wantPanels;
    };
    const Case cases[] = {
        // Five seconds into the call: more than the three left on the play clock at the touchdown.
        {"wait 5000\nkey Down press\nwait 200\nkey 1 press\nwait 600000\n", 0, 595, 1},
        // Too long for a whole play clock: one time count, then the try again from the 10.
        {"wait 23000\nkey Down press\nwait 200\nkey 1 press\nwait 600000\n", 1, 690, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Start(c.script, 1, 2);
        SetUpMatchPlayers();
        CreateBall();
        clsGameInfo& g = GameInfo();
        g.PlayClockSeconds = 20;
        g.UsePlayClock = true;
        g.PlayClockRunning = false;
        g.ThreeMinuteWarning = false;
        frmMain& form = Form();
        form.SetPlayClockTime(3);
        ScrimmageX = 860;

        struct Watch {
            platform::Timer timer;
            int panels = 0;
            bool panelUp = false;
            int16_t clockAtFirstPanel = 0, lineOfScrimmage = 0;
        } watch;
        watch.timer.SetInterval(1);
        watch.timer.OnTimer = [&] {
            const bool up = form.SelectPanel().Running;
            if (up && !watch.panelUp && watch.panels++ == 0) watch.clockAtFirstPanel = form.PlayClockTime();
            watch.panelUp = up;
            if (PlayState == psFormation) {
                watch.lineOfScrimmage = ScrimmageY;
                throw LinedUp{};
            }
        };
        watch.timer.SetEnabled(true);
        EXPECT_THROW(form.RunConvertPlay(), LinedUp);

        EXPECT_EQ(watch.clockAtFirstPanel, 20);
        EXPECT_EQ(watch.panels, c.wantPanels);
        EXPECT_EQ(Teams(1).Penalties, c.wantPenalties);
        EXPECT_EQ(watch.lineOfScrimmage, c.wantRow);
        EXPECT_TRUE(form.PlaySelected) << "the try is a play the coach called";
        PlayRecord huddle;
        ReadPlayFile(PlayFilePath("OHuddle.ply"), &huddle);
        EXPECT_NE(OffensePlay, huddle);
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace torq
