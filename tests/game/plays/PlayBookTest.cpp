// The playbook: its tables, the maintenance operations, the computer's choice of play and
// the bucketing of a game situation into the playbook's codes.
#include "game/core/modTorqFootball.h"
#include "game/plays/ComputerPlayChoice.h"
#include "game/plays/clsPlayBook.h"
#include "platform/Files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace torq {
namespace {

namespace fs = std::filesystem;

// ------------------------------------------------------------------ bucketing

TEST(PlayBookBuckets, TimeCodeFollowsTheTableLateInAHalf) {
    struct Case {
        int quarter, minutes, code;
    };
    // Quarters 1 and 3 give code 4 whatever the minutes, here 0, 2 and 10. In quarter 2, quarter 4
    // and the higher quarter numbers the code follows an uneven table of minutes. For example, 2,
    // 7, 9, 11 and 15 minutes give 0, while 3 gives 1 and 6 gives 3. A negative minute gives 0.
    const Case cases[] = {{1, 0, 4},  {3, 2, 4},  {1, 10, 4}, {2, 0, 0}, {2, 1, 1}, {2, 2, 0},
                          {4, 3, 1},  {4, 4, 2},  {2, 5, 2},  {4, 6, 3}, {2, 7, 0}, {2, 9, 0},
                          {4, 10, 3}, {2, 11, 0}, {4, 15, 0}, {5, 1, 1}, {6, 6, 3}, {2, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TimeCode(c.quarter, c.minutes), c.code)
            << "quarter " << c.quarter << ", " << c.minutes << " min";
}

TEST(PlayBookBuckets, YardsToGoScoreAndDownCodes) {
    // Both sides of each edge are checked: up to 1 yard, including negative, gives 0; 2 to 5 gives
    // 1; 6 to 10 gives 2; 11 to 15 gives 3; 16 and more gives 4.
    const std::pair<int, int> yards[] = {{-3, 0}, {0, 0},  {1, 0},  {2, 1},  {5, 1}, {6, 2},
                                         {10, 2}, {11, 3}, {15, 3}, {16, 4}, {40, 4}};
    for (auto [y, code] : yards) EXPECT_EQ(YardsToGoCode(y), code) << y << " yards to go";
    // A lead of 10 or more gives 0, 7 to 9 gives 1, 3 to 6 gives 2 and a tie gives 3. A lead of 1
    // or 2 gives 6, the same code as any deficit.
    const std::pair<int, int> leads[] = {{25, 0}, {10, 0}, {9, 1}, {7, 1},  {6, 2},  {3, 2},
                                         {0, 3},  {2, 6},  {1, 6}, {-1, 6}, {-20, 6}};
    for (auto [lead, code] : leads) EXPECT_EQ(ScoreCode(lead), code) << "lead " << lead;
    // For the two downs checked, the code is the down minus one.
    EXPECT_EQ(DownCode(1), 0);
    EXPECT_EQ(DownCode(3), 2);
}

TEST(PlayBookBuckets, FieldCodeRoundsYardsHalvesToEvenAndFoldsTheEndZone) {
    // The comments give each row as yards from row 495. The yards are rounded halves to even
    // before the edges at 5, 20 and 50 are applied, so 4.99 counts as 5 and 49.46 as 49. Rows at
    // and past the offence's own goal line all stay at 8.
    const std::pair<int, int> rows[] = {{495, 0},        {495 + 86, 0}, // 4.47 yards
                                        {495 + 96, 1},                  // 4.99 yards rounds to 5
                                        {495 + 365, 1},                 // 18.98 -> 19
                                        {495 + 385, 2},                 // 20.02
                                        {495 + 951, 2},                 // 49.46 -> 49
                                        {495 + 952, 3},                 // 49.51 -> 50
                                        {495 + 1250, 4}, {495 + 1450, 5}, {495 + 1650, 6},
                                        {495 + 1800, 7}, {495 + 1923, 8}, // 100.01
                                        {2610, 8}, // the offence's own goal line, 110 yards: folded into 8
                                        {2700, 8}};
    for (auto [row, code] : rows) EXPECT_EQ(FieldCode(row), code) << "row " << row;
}

// Each code here is the one the single-function tables above give: third down gives 2, 2 minutes
// of quarter 4 gives 0, 1 yard gives 0, a lead of -4 gives 6, and 4.99 yards gives 1.
TEST(PlayBookBuckets, BucketSituationCombinesTheFive) {
    ChoiceSituation s;
    s.Down = 3;
    s.Quarter = 4;
    s.QuarterMinutes = 2;
    s.YardsToGo = 1;
    s.Lead = -4;
    s.BallRow = 495 + 96;
    const SituationCodes c = BucketSituation(s);
    EXPECT_EQ(c.Down, 2);
    EXPECT_EQ(c.TimeInHalf, 0);
    EXPECT_EQ(c.Y2G, 0);
    EXPECT_EQ(c.Score, 6);
    EXPECT_EQ(c.FieldPosition, 1);
}

// ------------------------------------------------------------------ a playbook made by the test

void Put16(std::ofstream& out, int v) {
    // Little-endian, low byte first: 0x1234 is written as 0x34 then 0x12. Anything above 16 bits
    // is masked away.
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
    // The low half goes first, so the four bytes come out in little-endian order.
    Put16(out, static_cast<int>(v & 0xFFFF));
    Put16(out, static_cast<int>(v >> 16));
}
void PutText(std::ofstream& out, const std::string& s) {
    // The text has a 16-bit length prefix, then its raw bytes with no terminator.
    Put16(out, static_cast<int>(s.size()));
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
}

// A 2 x 2 24-bit bitmap, the gap and a record.
void WritePlayFile(const std::string& path, int type, int category, const std::string& formation) {
    std::ofstream out(path, std::ios::binary);
    // The 54 header bytes are followed by two rows of pixels. Each row holds 2 pixels of 3 bytes,
    // which is 6 bytes, padded to the 4-byte multiple 8.
    const uint32_t size = 54 + 2 * 8;
    out.write("BM", 2);
    Put32(out, size);
    Put32(out, 0);
    // This is the pixel data offset, 54, followed by the info header size, 40, the width 2 and the
    // height 2.
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, 2);
    Put32(out, 2);
    Put16(out, 1);
    Put16(out, 24);
    // Compression, image size, both resolutions and both colour counts are all zero.
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    // These are the 16 pixel bytes, exactly the two padded rows counted in size.
    for (int i = 0; i < 16; ++i) out.put(static_cast<char>(0x40));
    // Nine zero bytes, the gap, come between the bitmap and the record.
    for (int i = 0; i < 9; ++i) out.put('\0');
    PutText(out, "test play");
    Put16(out, type);
    Put16(out, category);
    PutText(out, formation);
    // The record ends with 72 16-bit values cycling 0 to 6.
    for (int i = 0; i < 72; ++i) Put16(out, i % 7);
}

// Each test gets its own folder, named by process id and test name, holding a new playbook. Random
// numbers are seeded so the counts of drawn plays repeat from run to run.
class PlayBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("playbook-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing the folder first keeps files left from an earlier run with the same id and name
        // from leaking in.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Plays");
        // LogFile.txt, which later tests read, ends up in this test folder.
        platform::SetProgramFolder(folder_.string());
        SeedRandomNumbers(1234);
        path_ = (folder_ / "Test.pbk").string();
        book_.CreateNewPlayBook(path_);
        // Later tests query PlayBookDB directly.
        ASSERT_TRUE(book_.PlayBookDB);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes and adds a play; a formation already filed is expected to raise.
    void Add(const std::string& file, int type, int category, const std::string& formation) {
        const std::string path = (folder_ / "Plays" / file).string();
        WritePlayFile(path, type, category, formation);
        try {
            // The play row is written before the formation insert can raise (see the test below).
            // A formation shared by several plays therefore still leaves each play in the book.
            book_.AddPlayToBook(path, file);
        } catch (const platform::DatabaseError&) {
        }
    }

    // Files play n (1-based, of its category) under a situation instead of any time.
    void FileUnder(int category, size_t n, int down, int score, int y2g, int field, int time) {
        // The order matters: GetAllPlays loads the category's list, GetPlay(n) copies the nth
        // entry into the book's fields, and SaveSituation writes those fields back to that play.
        book_.GetAllPlays(category);
        book_.GetPlay(n);
        // Without the any-time flag, the play is drawn only when all five codes match.
        book_.UseAnyTime = false;
        book_.Down = static_cast<int16_t>(down);
        book_.Score = static_cast<int16_t>(score);
        book_.Y2G = static_cast<int16_t>(y2g);
        book_.FieldPosition = static_cast<int16_t>(field);
        book_.TimeInHalf = static_cast<int16_t>(time);
        ASSERT_TRUE(book_.SaveSituation());
    }

    // This counts how often each file name is returned across times draws. A preferredPlayType of
    // -1 means no preference.
    std::map<std::string, int> Draw(int times, int down, int score, int y2g, int field, int time,
                                    int preferredPlayType = -1) {
        std::map<std::string, int> seen;
        for (int i = 0; i < times; ++i)
            ++seen[book_.ComputerSelectedPlay(static_cast<int16_t>(down), static_cast<int16_t>(score),
                                              static_cast<int16_t>(y2g), static_cast<int16_t>(field),
                                              static_cast<int16_t>(time), preferredPlayType)];
        return seen;
    }

    fs::path folder_;
    std::string path_;
    clsPlayBook book_;
};

TEST_F(PlayBookTest, NewPlayBookHasTheThreeTablesAndAddedPlaysAreAnyTime) {
    Add("Dive.ply", 1, 0, "I Form.bmp");
    Add("Slant.ply", 0, 0, "I Form.bmp");
    Add("Blitz.ply", 0, 1, "4-3.bmp");
    // Ordering by PlayID makes the first record the first play added, Dive.
    auto rs = book_.PlayBookDB->Query("Select * from [Main] Order by [PlayID]");
    ASSERT_EQ(rs.RecordCount(), 3u);
    EXPECT_EQ(rs.Field("PlayType").AsInteger(), 1);
    EXPECT_EQ(rs.Field("PlayCategory").AsInteger(), 0);
    EXPECT_EQ(rs.Field("PlayDataFile").AsText(), "Dive.ply");
    EXPECT_EQ(rs.Field("FormationName").AsText(), "I Form.bmp");
    // The any-time flag is stored as -1, not 1.
    EXPECT_EQ(rs.Field("UseAnyTime").AsInteger(), -1);
    EXPECT_EQ(rs.Field("WristBandPlay").AsInteger(), 0);
    EXPECT_TRUE(rs.Field("Down").IsNull()); // no situation until one is saved
    // The formation was filed once, in its own category's table.
    EXPECT_EQ(book_.PlayBookDB->Query("Select * from [O_Formations]").RecordCount(), 1u);
    EXPECT_EQ(book_.PlayBookDB->Query("Select * from [D_Formations]").RecordCount(), 1u);
}

TEST_F(PlayBookTest, AFormationFiledTwiceRaisesAfterThePlayRowIsIn) {
    const std::string a = (folder_ / "Plays" / "A.ply").string(), b = (folder_ / "Plays" / "B.ply").string();
    WritePlayFile(a, 0, 0, "Same.bmp");
    WritePlayFile(b, 0, 0, "Same.bmp");
    book_.AddPlayToBook(a, "A.ply");
    // The title carries spaces on both sides. The row found below under the trimmed name shows the
    // play was stored before the raise.
    EXPECT_THROW(book_.AddPlayToBook(b, "  B.ply "), platform::DatabaseError);
    auto rs = book_.PlayBookDB->Query("Select * from [Main] Where [PlayDataFile] = ?", {"B.ply"});
    EXPECT_EQ(rs.RecordCount(), 1u); // trimmed title, row kept
}

TEST_F(PlayBookTest, GetAllPlaysGetPlaySaveSituationAndRemove) {
    Add("One.ply", 1, 0, "F.bmp");
    Add("Two.ply", 0, 0, "F.bmp");
    Add("D.ply", 0, 1, "D.bmp");
    const auto& offence = book_.GetAllPlays(0);
    ASSERT_EQ(offence.Count(), 2u);
    // Item is 1-based, so Item(2) is the second offence play added.
    EXPECT_EQ(offence.Item(2).PlayDataFile, "Two.ply");
    EXPECT_NE(offence.Find(std::to_string(offence.Item(1).PlayID)), nullptr);

    book_.GetPlay(2);
    EXPECT_EQ(book_.PlayDataFile, "Two.ply");
    EXPECT_EQ(book_.PlayType, 0);
    // The bitmap's width, 2, is read from the front of the file written by WritePlayFile.
    ASSERT_TRUE(book_.PlayImage); // the diagram in front of the record
    EXPECT_EQ(book_.PlayImage->Width, 2);
    book_.Down = 2;
    book_.Y2G = 0;
    book_.UseAnyTime = false;
    book_.WristBandPlay = true;
    ASSERT_TRUE(book_.SaveSituation());
    // The list is reloaded so the saved values are read back from the database.
    const auto& again = book_.GetAllPlays(0);
    EXPECT_EQ(again.Item(2).Down, 2);
    EXPECT_FALSE(again.Item(2).UseAnyTime);
    EXPECT_TRUE(again.Item(2).WristBandPlay);

    // Only that row goes; the defence list is untouched.
    book_.RemovePlay(again.Item(1).PlayID);
    EXPECT_EQ(book_.GetAllPlays(0).Count(), 1u);
    EXPECT_EQ(book_.GetAllPlays(1).Count(), 1u);
}

TEST_F(PlayBookTest, SaveSituationFailureIsLoggedAndReported) {
    Add("One.ply", 1, 0, "F.bmp");
    book_.GetAllPlays(0);
    book_.GetPlay(1);
    // With Main gone, the write in SaveSituation fails.
    book_.PlayBookDB->Execute("Drop Table [Main]");
    EXPECT_FALSE(book_.SaveSituation());
    std::ifstream log(folder_ / "LogFile.txt");
    std::string line;
    std::getline(log, line);
    // rfind at position 0 tests for a prefix: the first log line must begin with the quoted error
    // text.
    EXPECT_EQ(line.rfind("\"Save Situation Error:", 0), 0u) << line;
}

TEST_F(PlayBookTest, ComputerChoiceMatchesAllFiveCodesOrAnyTimeOfTheSameCategory) {
    Add("AnyRun.ply", 1, 0, "F.bmp");
    Add("ThirdAndShort.ply", 1, 0, "F.bmp");
    Add("DefenceSituation.ply", 0, 1, "D.bmp");
    Add("DefenceAny.ply", 0, 1, "D.bmp");
    // ThirdAndShort, the second offence play, is filed under down 2, score 3, yards 0, field 2 and
    // time 4.
    FileUnder(0, 2, 2, 3, 0, 2, 4);
    FileUnder(1, 1, 2, 3, 0, 2, 4); // the same codes, but a defence play

    book_.PlayCategory = 0;
    // Both the situational play and the any-time play qualify. More than 60 of 200 each means
    // neither crowds out the other, and no defence play appears.
    auto exact = Draw(200, 2, 3, 0, 2, 4);
    EXPECT_EQ(exact.size(), 2u);
    EXPECT_GT(exact["ThirdAndShort.ply"], 60);
    EXPECT_GT(exact["AnyRun.ply"], 60);
    EXPECT_EQ(exact.count("DefenceSituation.ply"), 0u);
    // One code off: only the any-time play.
    for (auto off : {Draw(20, 1, 3, 0, 2, 4), Draw(20, 2, 2, 0, 2, 4), Draw(20, 2, 3, 1, 2, 4),
                     Draw(20, 2, 3, 0, 3, 4), Draw(20, 2, 3, 0, 2, 0)})
        EXPECT_EQ(off, (std::map<std::string, int>{{"AnyRun.ply", 20}}));

    book_.PlayCategory = 1;
    // The defence situational play is filed under other codes, so only the any-time one answers
    // all-zero codes.
    auto defence = Draw(100, 0, 0, 0, 0, 0);
    EXPECT_EQ(defence, (std::map<std::string, int>{{"DefenceAny.ply", 100}}));
}

TEST_F(PlayBookTest, APreferredPlayTypeNarrowsTheDrawWhenTheSituationOffersIt) {
    Add("Slant.ply", 0, 0, "F.bmp");
    Add("Dive.ply", 1, 0, "F.bmp");
    Add("Sweep.ply", 2, 0, "F.bmp"); // any type but 0 is a run
    Add("Screen.ply", 0, 0, "F.bmp");
    // The screen is filed under down 1, score 6, yards 2, field 2 and time 0, so it is not
    // any-time.
    FileUnder(0, 4, 1, 6, 2, 2, 0); // the screen only on first and 10, behind, late
    book_.PlayCategory = 0;
    // Preferring passes in an any-time situation leaves only Slant, since Screen is filed
    // elsewhere.
    EXPECT_EQ(Draw(50, 0, 3, 2, 2, 4, 0), (std::map<std::string, int>{{"Slant.ply", 50}}));
    // Preference 1 takes in both Dive (type 1) and Sweep (type 2).
    auto runs = Draw(100, 0, 3, 2, 2, 4, 1);
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs["Dive.ply"] + runs["Sweep.ply"], 100);
    auto passesBehind = Draw(100, 1, 6, 2, 2, 0, 0);
    EXPECT_EQ(passesBehind.size(), 2u);
    EXPECT_EQ(passesBehind["Slant.ply"] + passesBehind["Screen.ply"], 100);
    EXPECT_EQ(Draw(200, 0, 3, 2, 2, 4, -1).size(), 3u) << "no preference: every play of the situation";

    // A preference the situation cannot meet: the draw is among all its plays.
    book_.PlayBookDB->Execute("Delete from [Main] Where [PlayType] = 0");
    // With no pass left, preference 0 falls back to Dive and Sweep.
    EXPECT_EQ(Draw(100, 0, 3, 2, 2, 4, 0).size(), 2u);
}

TEST_F(PlayBookTest, AFileFiledTwiceIsTwiceAsLikelyButListedOnce) {
    Add("Often.ply", 0, 0, "F.bmp");
    Add("Rare.ply", 0, 0, "F.bmp");
    book_.GetAllPlays(0);
    book_.GetPlay(1);
    // The second row is for Often, the play chosen by GetPlay(1). With two of the three rows,
    // Often should come up about two times in three.
    book_.AddSituation(); // a second any-time row for the same file
    book_.PlayCategory = 0;
    auto seen = Draw(3000, 0, 3, 2, 2, 4);
    EXPECT_NEAR(seen["Often.ply"] / 3000.0, 2.0 / 3.0, 0.05);
    auto listed = book_.ReturnRecordSetOfPlaysByFormation("F.bmp");
    EXPECT_EQ(listed.RecordCount(), 2u);
}

TEST_F(PlayBookTest, NoPlayForTheSituationFallsBackToTheHuddleAndLogs) {
    Add("Situational.ply", 0, 0, "F.bmp");
    FileUnder(0, 1, 0, 3, 2, 2, 4);
    book_.PlayCategory = 0;
    // Down code 1 misses the situational play, and there is no any-time offence play.
    EXPECT_EQ(book_.ComputerSelectedPlay(1, 3, 2, 2, 4), "OHuddle.ply");
    book_.PlayCategory = 1;
    EXPECT_EQ(book_.ComputerSelectedPlay(0, 3, 2, 2, 4), "DHuddle.ply");
    EXPECT_TRUE(fs::exists(folder_ / "LogFile.txt"));
    // A book with no database still answers with the offence huddle play.
    clsPlayBook none; // no playbook could ever be opened
    EXPECT_EQ(none.ComputerSelectedPlay(0, 3, 2, 2, 4), "OHuddle.ply");
}

// Every kind of damage is found before a match; one found during it gives the huddle play.
TEST_F(PlayBookTest, DamageIsFoundBeforeTheMatchAndSurvivedDuringIt) {
    Add("Offence.ply", 0, 0, "F.bmp");
    Add("Defence.ply", 0, 1, "D.bmp");
    // An empty string means no fault was found.
    EXPECT_EQ(PlayBookFault(path_), "");
    EXPECT_EQ(PlayBookFault((folder_ / "Gone.pbk").string()), "the file is missing");
    book_.PlayCategory = 0;
    ASSERT_EQ(book_.ComputerSelectedPlay(0, 3, 2, 2, 4), "Offence.ply");

    // A second connection changes the file while book_ still has it open.
    auto other = platform::Database::Open(path_); // another program at work on the file
    other->Execute("DELETE FROM [Main] WHERE [PlayCategory] = 1");
    EXPECT_EQ(PlayBookFault(path_), "it holds no defence play");
    other->Execute("DROP TABLE [Main]");
    // The fault text carries the database's own message.
    EXPECT_NE(PlayBookFault(path_).find("no such table: Main"), std::string::npos) << PlayBookFault(path_);
    EXPECT_EQ(book_.ComputerSelectedPlay(0, 3, 2, 2, 4), "OHuddle.ply");
    // Only a non-empty fault is expected here; its wording is not checked.
    std::ofstream(path_, std::ios::trunc) << "no longer a database";
    EXPECT_NE(PlayBookFault(path_), "");
}

TEST_F(PlayBookTest, FormationsStepWithWrapAroundAndApostrophesPassThrough) {
    Add("A.ply", 0, 0, "Alpha.bmp");
    Add("B.ply", 0, 0, "Bravo.bmp");
    Add("C.ply", 0, 0, "St. John's Set.bmp");
    Add("D.ply", 0, 1, "Nickel.bmp");
    // No order of formations is assumed: the first one reached is recorded and the steps are
    // compared against it.
    book_.SetupForSelect(0);
    const std::string first = book_.FormationName;
    std::vector<std::string> forward{first};
    for (int i = 0; i < 3; ++i) {
        book_.GetNextFormation(0);
        forward.push_back(book_.FormationName);
    }
    EXPECT_EQ(forward[3], first); // three formations: the fourth step is the first again
    book_.GetPreviousFormation(0);
    EXPECT_EQ(book_.FormationName, forward[2]);
    book_.SetupForSelect(0);
    book_.GetPreviousFormation(0);
    EXPECT_EQ(book_.FormationName, forward[2]); // back from the first wraps to the last

    // The apostrophe goes through as part of the value and matches C.ply.
    auto plays = book_.ReturnRecordSetOfPlaysByFormation("St. John's Set.bmp");
    ASSERT_EQ(plays.RecordCount(), 1u);
    EXPECT_EQ(plays.Field("PlayDataFile").AsText(), "C.ply");
    book_.PlayCategory = 1;
    // Category 1 holds only Nickel.bmp.
    EXPECT_EQ(book_.GetFormationsRecordset().RecordCount(), 1u);
}

TEST_F(PlayBookTest, SetPlayBookKeepsThePreviousBookWhenTheFileCannotBeOpened) {
    Add("A.ply", 0, 0, "Alpha.bmp");
    clsPlayBook match;
    ASSERT_TRUE(match.SetPlayBook(path_));
    // A file that cannot be opened returns false.
    EXPECT_FALSE(match.SetPlayBook((folder_ / "missing.pbk").string()));
    ASSERT_TRUE(match.PlayBookDB);
    // The earlier connection remains, with the same path.
    EXPECT_EQ(match.PlayBookDB->Path(), path_);
}

} // namespace
} // namespace torq
