// Filling players from a roster database written by the test itself.
#include "FieldFixtures.h"
#include "game/core/clsLogFile.h"
#include "platform/Database.h"
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace torq::testing {
namespace {

// The fields follow the column order of table Roster, which Add binds them in.
struct RosterPlayer {
    std::string last, first;
    int number;
    std::string height;
    int weight;
    bool import;
    int strength, speed, excel, indurance, tackle, ctch, block, passing, passingSpeed, kick;
};

// A roster file as the content tools write it: table Roster and the depth charts, each a
// single row with columns "1".."12" holding jersey numbers.
class RosterFile {
public:
    explicit RosterFile(const std::string& name) {
        // The process id keeps the names of parallel runs apart, and any file left behind by an
        // earlier run is removed first.
        path_ = (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".ros"))
                    .string();
        std::filesystem::remove(path_);
        db_ = platform::Database::Create(path_);
        db_->Execute(
            "CREATE TABLE Roster ([Player LastName] TEXT, [Player FirstName] TEXT, [Player Number] INTEGER, "
            "[Height] TEXT, [Weight] INTEGER, [Import] INTEGER, [Strength] INTEGER, [SPEED] INTEGER, "
            "[Excel] INTEGER, [INDURANCE] INTEGER, [Tackle] INTEGER, [Catch] INTEGER, [Block] INTEGER, "
            "[Passing] INTEGER, [Passing Speed] INTEGER, [Kick] INTEGER)");
    }
    ~RosterFile() {
        // The connection is released before the file is deleted, so no open handle remains on it.
        db_.reset();
        std::filesystem::remove(path_);
    }
    void Add(const RosterPlayer& p) {
        // Every value is bound as a parameter in column order, and import is written through
        // Value::Bool.
        db_->Execute("INSERT INTO Roster VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     {p.last, p.first, p.number, p.height, p.weight, platform::Value::Bool(p.import),
                      p.strength, p.speed, p.excel, p.indurance, p.tackle, p.ctch, p.block, p.passing,
                      p.passingSpeed, p.kick});
    }
    void Chart(const std::string& name, const std::array<int, 12>& numbers) {
        std::string columns, marks;
        platform::Params values;
        for (int k = 1; k <= 12; ++k) {
            // This builds "[1] INTEGER, [2] INTEGER, ..." and twelve placeholders; numbers[k - 1]
            // goes to column k, and 0 names no player.
            columns += (k > 1 ? ", [" : "[") + std::to_string(k) + "] INTEGER";
            marks += k > 1 ? ",?" : "?";
            values.emplace_back(numbers[static_cast<size_t>(k - 1)]);
        }
        db_->Execute("CREATE TABLE [" + name + "] (" + columns + ")");
        db_->Execute("INSERT INTO [" + name + "] VALUES (" + marks + ")", values);
    }
    // Each call opens a new connection to the same file for a team to read from, while Db keeps
    // the writing connection.
    platform::DatabasePtr Open() const { return platform::Database::Open(path_); }
    platform::Database& Db() { return *db_; }

private:
    std::string path_;
    platform::DatabasePtr db_;
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RosterLoad : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Ratings here are on the roster's scale, which the loader divides down. Height is text in
        // differing formats.
        roster.Add({"Lalonde", "Marc", 12, "6.2", 205, true, 90, 70, 94, 60, 41, 80, 50, 88, 40, 100});
        roster.Add({"Okafor", "Sam", 77, "5'11", 290, false, 99, 96, 18, 0, 0, 0, 0, 0, 90, 160});
        // Slots 3 and 7 both name 12, slot 1 names 77, slot 12 names 55 (not on the roster), and
        // the rest are 0.
        roster.Chart("Offense", {77, 0, 12, 0, 0, 0, 12, 0, 0, 0, 0, 55});
        Teams(1).SetRosterDatabase(roster.Open());
    }
    RosterFile roster{"roster-load"};
};

TEST_F(RosterLoad, ColumnsAreConvertedWithTheirMinimums) {
    clsTorqPlayer& qb = P(1, 7);
    qb.FillPlayerFromRoster("Offense");
    EXPECT_EQ(qb.PLastName, "Lalonde");
    EXPECT_EQ(qb.PFirstName, "Marc");
    EXPECT_EQ(qb.PNumber, 12);
    EXPECT_EQ(qb.PHeight, 6);
    EXPECT_EQ(qb.PWeight, 205);
    EXPECT_TRUE(qb.PImport);
    // Ratings are divided by 4 and halves round to even, so 90 gives 22 and 94 gives 24. Height
    // keeps the leading whole number of "6.2" or "5'11".
    EXPECT_EQ(qb.PStrength, 22);   // 90 / 4 = 22.5, halves to even
    EXPECT_EQ(qb.BaseSpeed(), 18); // 70 / 4 = 17.5
    EXPECT_EQ(qb.PSpeed, 20);      // but at least 20 to start with
    EXPECT_EQ(qb.PExcel, 24);      // 94 / 4 = 23.5
    EXPECT_EQ(qb.PTackle, 10);     // 41 / 4 = 10.25
    EXPECT_EQ(qb.PPassing, 22);
    EXPECT_EQ(qb.PPassingSpeed, 25); // 40 / 2 = 20, raised to 25
    EXPECT_EQ(qb.PKick, 34);         // 100 / 4 = 25, raised to 34

    clsTorqPlayer& tackle = P(1, 1);
    tackle.FillPlayerFromRoster("Offense");
    EXPECT_EQ(tackle.PLastName, "Okafor");
    EXPECT_EQ(tackle.PHeight, 5);
    // 96 / 4 = 24 is already above the starting minimum of 20. 90 / 2 = 45 and 160 / 4 = 40 are
    // above their minimums of 25 and 34.
    EXPECT_EQ(tackle.BaseSpeed(), 24);
    EXPECT_EQ(tackle.PSpeed, 24);
    EXPECT_EQ(tackle.PPassingSpeed, 45);
    EXPECT_EQ(tackle.PKick, 40);
    EXPECT_FALSE(tackle.PImport);
}

TEST_F(RosterLoad, AnUnknownNumberGivesTheGenericPlayer) {
    for (int slot : {12, 2}) { // 55 is not on the roster; 0 is nobody
        clsTorqPlayer& p = P(1, slot);
        p.FillPlayerFromRoster("Offense");
        EXPECT_EQ(p.PLastName, "NPC");
        EXPECT_EQ(p.PFirstName, "");
        EXPECT_EQ(p.PNumber, 0);
        for (int rating :
             {static_cast<int>(p.BaseSpeed()), static_cast<int>(p.PSpeed), static_cast<int>(p.PStrength),
              static_cast<int>(p.PExcel), static_cast<int>(p.PIndurance), static_cast<int>(p.PTackle),
              static_cast<int>(p.PCatch), static_cast<int>(p.PBlock), static_cast<int>(p.PPassing),
              static_cast<int>(p.PPassingSpeed)}) {
            // Each generic rating falls between 12 and 25, inclusive.
            EXPECT_GE(rating, 12);
            EXPECT_LE(rating, 25);
        }
        EXPECT_EQ(p.PSpeed, p.BaseSpeed()) << "no minimum of 20 for the generic player";
        EXPECT_EQ(p.PKick, 34);
    }
}

TEST_F(RosterLoad, ASlotEmptiedSinceTheLastLoadIsNotKeptByTheOldPlayer) {
    clsTorqPlayer& p = P(1, 7);
    p.FillPlayerFromRoster("Offense");
    ASSERT_EQ(p.PLastName, "Lalonde");
    // Index selects the chart slot read, so the same object is filled from slot 12 this time.
    p.Index = 12; // the same object now stands in a slot that names nobody on the roster
    p.FillPlayerFromRoster("Offense");
    EXPECT_EQ(p.PLastName, "NPC");
}

// A match reads each slot of a chart once: a roster changed during the match (nothing in
// the game does that) is only seen from the next match, or a roster database opened again.
TEST_F(RosterLoad, AMatchReadsEachSlotOnceUntilTheNextMatch) {
    clsTorqPlayer& p = P(1, 7);
    p.FillPlayerFromRoster("Offense");
    ASSERT_EQ(p.PLastName, "Lalonde");
    roster.Db().Execute("UPDATE Roster SET [Player LastName] = 'Tremblay' WHERE [Player Number] = 12");
    p.FillPlayerFromRoster("Offense");
    EXPECT_EQ(p.PLastName, "Lalonde") << "the match's own reading";
    // An empty slot is remembered as empty and still draws its generic player each time.
    p.Index = 12;
    p.FillPlayerFromRoster("Offense");
    EXPECT_EQ(p.PLastName, "NPC");
    p.Index = 7;
    // ResetMatchFigures clears the match's reading, so the roster is queried again.
    Teams(1).ResetMatchFigures();
    p.FillPlayerFromRoster("Offense");
    EXPECT_EQ(p.PLastName, "Tremblay") << "a new match reads the roster again";
    roster.Db().Execute("UPDATE Roster SET [Player LastName] = 'Roy' WHERE [Player Number] = 12");
    Teams(1).SetRosterDatabase(roster.Open());
    p.FillPlayerFromRoster("Offense");
    EXPECT_EQ(p.PLastName, "Roy") << "a roster database opened again is read again";
}

TEST_F(RosterLoad, UnknownChartsAndMissingTablesGiveTheGenericPlayer) {
    // "Punts" is no table in this roster. The second name closes the bracket and appends another
    // statement, and the count afterwards shows Roster still holds its two rows.
    for (const char* chart : {"Punts", "Offense]; DROP TABLE Roster; --"}) {
        clsTorqPlayer& p = P(1, 7);
        p.FillPlayerFromRoster(chart);
        EXPECT_EQ(p.PLastName, "NPC") << chart;
    }
    EXPECT_EQ(roster.Db().Query("SELECT COUNT(*) AS n FROM Roster").Field("n").AsInteger(), 2);
}

TEST_F(RosterLoad, LabelsFollowTheKindOfLabel) {
    GameInfo().PlayerIDType = 1;
    clsTorqPlayer& qb = P(1, 7);
    qb.FillPlayerFromRoster("Offense");
    // The number is padded to fill three characters after "# ", as in "#  12".
    EXPECT_EQ(qb.IDNumberText(), "#  12");
    GameInfo().PlayerIDType = 2;
    qb.FillPlayerFromRoster("Offense");
    EXPECT_EQ(qb.IDNameText(), "# 12-Lalonde");
}

TEST_F(RosterLoad, BothLineUpsFollowThePlayType) {
    RosterFile visitors("roster-visitors");
    visitors.Add({"Tremblay", "Luc", 44, "6", 230, false, 80, 88, 60, 60, 70, 40, 60, 0, 0, 0});
    visitors.Add({"Kowalski", "Ben", 3, "5.9", 180, false, 40, 60, 60, 60, 20, 40, 20, 0, 0, 180});
    visitors.Chart("Punt Returns", {44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    visitors.Chart("Punts", {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0});
    roster.Chart("Punts", {0, 0, 77, 0, 0, 0, 12, 0, 0, 0, 0, 0});
    roster.Chart("Punt Returns", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77, 0});
    Teams(2).SetRosterDatabase(visitors.Open());
    OffenseTeam = 2;
    DefenseTeam = 1;
    // For play type 1 the offence, team 2, fills from its "Punts" chart and the defence, team 1,
    // from "Punt Returns".
    FillLineUpsFromDepthCharts(1);
    EXPECT_EQ(P(2, 7).PLastName, "Kowalski");
    // 180 / 4 = 45, above the minimum of 34.
    EXPECT_EQ(P(2, 7).PKick, 45);
    // Slot 11 of the home punt returners names 77.
    EXPECT_EQ(P(1, 11).PLastName, "Okafor");
    EXPECT_EQ(P(1, 7).PLastName, "NPC") << "slot 7 of the punt returners is nobody";
    EXPECT_EQ(P(2, 1).PLastName, "NPC");
    FillLineUpsFromDepthCharts(9); // not a play type: nothing changes
    EXPECT_EQ(P(2, 7).PLastName, "Kowalski");
}

// A rating out of its range, or not a number at all, is read into the range; it must never wrap
// round through the 16-bit attribute (131072 would play as 0).
TEST_F(RosterLoad, RatingsAreReadIntoTheirRangeAndTheRowIsLoggedOnce) {
    struct Case {
        const char* what;
        platform::Value strength, kick;
        int16_t PStrength, PKick;
    };
    const Case cases[] = {
        {"2 to the 17th", int64_t{131072}, int64_t{131072}, 25, 62}, // 100 / 4 and 250 / 4 = 62.5
        {"400", 400, 400, 25, 62},
        {"negative", -40, -1, 0, 34},
        {"1e300", 1e300, 1e300, 25, 62},
        {"null", platform::Value(), platform::Value(), 12, 34}, // the middle: 50 / 4 = 12.5, 125 / 4
        {"a word", "strong", "far", 12, 34},
        {"a number as text", "85", "180", 21, 45},
        {"a number too long for a double", std::string(400, '9') + " lb", std::string(400, '9') + " yd", 25,
         62},
    };
    const std::string log = clsLogFile::Path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roster.Db().Execute("UPDATE Roster SET [Strength] = ?, [Kick] = ? WHERE [Player Number] = 12",
                            {c.strength, c.kick});
        // Opening the database again discards the cached reading, so every case reads the updated
        // row.
        Teams(1).SetRosterDatabase(roster.Open()); // a new reading of the roster
        // The log is deleted before each case, so its text holds only this case's lines.
        std::filesystem::remove(log);
        clsTorqPlayer& qb = P(1, 7);
        qb.FillPlayerFromRoster("Offense");
        EXPECT_EQ(qb.PStrength, c.PStrength);
        EXPECT_EQ(qb.PKick, c.PKick);
        // Slot 3 also names 12, so the same row is read a second time while its message must not
        // be repeated.
        P(1, 3).FillPlayerFromRoster("Offense"); // the same row in another slot
        const std::string text = ReadText(log);
        // Only the case whose text values are in range logs nothing; every other case must name
        // the row.
        const bool changed = std::string(c.what) != "a number as text";
        EXPECT_EQ(text.find("holds values out of range for player 12 (Lalonde): Strength") !=
                      std::string::npos,
                  changed)
            << text;
        // A second occurrence of the name after the first means the row was logged twice.
        EXPECT_EQ(text.find("Lalonde", text.find("Lalonde") + 1), std::string::npos)
            << "logged once: " << text;
    }
}

} // namespace
} // namespace torq::testing
