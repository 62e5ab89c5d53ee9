// The database wrapper on a real file: bound values, column names in any case, nulls,
// yes/no values and transactions that leave nothing behind when they fail.
#include "platform/Database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

class DatabaseFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("torq-db-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "league.lge").string();
        std::filesystem::remove(path_);
        auto db = Database::Create(path_);
        db->Execute("CREATE TABLE [Teams] ([TeamName] TEXT, [Division] TEXT, [W] INTEGER, [P] INTEGER, "
                    "[IsCanadianTeam] INTEGER, [RosterDataFile] TEXT)");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(DatabaseFile, ApostrophesGoThroughBoundParametersUnchanged) {
    auto db = Database::Open(path_);
    const std::string name = "St. John's O'Brien ' OR 1=1 --";
    EXPECT_EQ(db->Execute("INSERT INTO [Teams] ([TeamName], [W]) VALUES (?, ?)", {name, 3}), 1);
    EXPECT_EQ(db->Execute("INSERT INTO [Teams] ([TeamName], [W]) VALUES (?, ?)", {"Other", 1}), 1);

    Recordset rs = db->Query("select * from [Teams] where [TeamName] = ?", {name});
    ASSERT_EQ(rs.RecordCount(), 1u);
    EXPECT_EQ(rs.Field("TeamName").AsText(), name);
    EXPECT_EQ(db->Execute("UPDATE [Teams] SET [W] = [W] + ? WHERE [TeamName] = ?", {1, name}), 1);
    EXPECT_EQ(db->Query("SELECT [W] FROM [Teams] WHERE [TeamName] = ?", {name}).Field("w").AsInteger(), 4);
}

TEST_F(DatabaseFile, ColumnNamesInAnyCaseNullsAndYesNo) {
    auto db = Database::Open(path_);
    db->Execute("INSERT INTO [Teams] ([TeamName], [IsCanadianTeam], [RosterDataFile]) VALUES (?, ?, ?)",
                {"Regina", true, Value()});
    Recordset rs = db->Query("Select * from [Teams]");
    ASSERT_FALSE(rs.EndOfFile());
    EXPECT_EQ(rs.Field("teamname").AsText(), "Regina");
    EXPECT_EQ(rs.Field("TEAMNAME").AsText(), "Regina");
    EXPECT_EQ(rs.Field("iscanadianteam").AsInteger(), -1); // yes is stored as -1
    EXPECT_TRUE(rs.Field("RosterDataFile").IsNull());
    EXPECT_TRUE(rs.Field("W").IsNull());
    EXPECT_EQ(rs.Field("W").AsInteger(), 0);
    EXPECT_EQ(rs.Field("W").AsText(), "");
    EXPECT_TRUE(rs.HasField("division"));
    EXPECT_FALSE(rs.HasField("NoSuchColumn"));
    EXPECT_THROW(rs.Field("NoSuchColumn"), DatabaseError);
    rs.MoveNext();
    EXPECT_TRUE(rs.EndOfFile());
    EXPECT_THROW(rs.Field("TeamName"), DatabaseError);
}

TEST_F(DatabaseFile, FailedTransactionLeavesNothingBehind) {
    auto db = Database::Open(path_);
    db->Execute("INSERT INTO [Teams] ([TeamName], [W]) VALUES ('Home', 0), ('Away', 0)");
    try {
        Transaction t(*db);
        db->Execute("UPDATE [Teams] SET [W] = 1 WHERE [TeamName] = 'Home'");
        db->Execute("UPDATE [NoSuchTable] SET [W] = 1"); // fails half-way through the result
        t.Commit();
        FAIL() << "the bad statement did not throw";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(db->InTransaction());
    // A second connection (another program) sees the file as it was.
    auto other = Database::Open(path_);
    EXPECT_EQ(other->Query("SELECT [W] FROM [Teams] WHERE [TeamName] = 'Home'").Field("W").AsInteger(), 0);

    {
        Transaction t(*db);
        db->Execute("UPDATE [Teams] SET [W] = 2 WHERE [TeamName] = 'Away'");
        t.Commit();
    }
    EXPECT_EQ(other->Query("SELECT [W] FROM [Teams] WHERE [TeamName] = 'Away'").Field("W").AsInteger(), 2);
}

// A write is proved possible before work that must end in one (a league match): the trial leaves
// the file as it was, and a lock that another program holds a few seconds is waited out.
TEST_F(DatabaseFile, AWriteIsProvedPossibleWithoutChangingTheFile) {
    auto db = Database::Open(path_);
    db->ProveWritable();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(db->Query("SELECT count(*) FROM sqlite_master").Field(size_t{0}).AsInteger(), 1);

    auto other = Database::Open(path_);
    other->Begin(); // another program saving a change for six seconds
    std::thread saver([&] {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        other->Execute("INSERT INTO [Teams] ([TeamName]) VALUES ('Saved')");
        other->Commit();
    });
    EXPECT_NO_THROW(db->ProveWritable());
    saver.join();
    EXPECT_EQ(db->Query("SELECT count(*) FROM [Teams]").Field(size_t{0}).AsInteger(), 1);
}

TEST_F(DatabaseFile, OpenAndCreateRefuseWhatTheyShould) {
    EXPECT_THROW(Database::Open((dir_ / "missing.lge").string()), DatabaseError);
    EXPECT_THROW(Database::Create(path_), DatabaseError); // exists already
    std::string junk = (dir_ / "junk.lge").string();
    std::ofstream(junk) << "This is not a database file at all, just some text long enough for a header.";
    try {
        Database::Open(junk);
        FAIL() << "a text file opened as a database";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("not a database"), std::string::npos) << e.what();
    }
}

// A query asked again is answered by the statement prepared the first time: with its new
// values, after the table changed under it, after it failed, and beyond the number kept.
TEST(Database, QueriesAskedAgainAnswerFromTheirKeptStatement) {
    auto db = Database::InMemory();
    db->Execute("CREATE TABLE [T] ([K] INTEGER, [V] TEXT)");
    db->Execute("INSERT INTO [T] VALUES (1, 'one'), (2, 'two')");
    const std::string ask = "SELECT [V] FROM [T] WHERE [K] = ?";
    EXPECT_EQ(db->Query(ask, {1}).Field(size_t{0}).AsText(), "one");
    EXPECT_EQ(db->Query(ask, {2}).Field(size_t{0}).AsText(), "two");
    EXPECT_TRUE(db->Query(ask, {3}).EndOfFile());
    EXPECT_THROW(db->Query(ask), DatabaseError) << "a value left bound from before must not answer";

    db->Execute("DROP TABLE [T]");
    EXPECT_THROW(db->Query(ask, {1}), DatabaseError);
    db->Execute("CREATE TABLE [T] ([Extra] TEXT, [K] INTEGER, [V] TEXT)");
    db->Execute("INSERT INTO [T] VALUES ('x', 1, 'uno')");
    EXPECT_EQ(db->Query(ask, {1}).Field("V").AsText(), "uno");

    // Writes go on while a kept query sits between uses (it holds no lock).
    {
        Transaction t(*db);
        db->Execute("UPDATE [T] SET [V] = 'eins'");
        t.Commit();
    }
    EXPECT_EQ(db->Query(ask, {1}).Field("V").AsText(), "eins");
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(db->Query("SELECT " + std::to_string(i) + " + [K] FROM [T]").Field(size_t{0}).AsInteger(),
                  i + 1);
    EXPECT_EQ(db->Query(ask, {1}).Field("V").AsText(), "eins");
}

TEST(Database, ErrorsCarryTheEnginesTextAndParameterCountsAreChecked) {
    auto db = Database::InMemory();
    try {
        db->Execute("SELEC 1");
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("syntax error"), std::string::npos) << e.what();
    }
    db->Execute("CREATE TABLE t (a); CREATE TABLE u (b)"); // a script of several statements
    EXPECT_THROW(db->Execute("INSERT INTO t VALUES (?)"), DatabaseError);
    EXPECT_THROW(db->Execute("INSERT INTO t VALUES (?)", {1, 2}), DatabaseError);
    EXPECT_EQ(db->Query("SELECT count(*) AS n FROM t").Field("N").AsInteger(), 0);
}

TEST(DatabaseValue, Conversions) {
    EXPECT_EQ(Value(2.5).AsInteger(), 2); // halves to even
    EXPECT_EQ(Value(3.5).AsInteger(), 4);
    EXPECT_EQ(Value("42").AsInteger(), 42);
    EXPECT_EQ(Value("6.5").AsInteger(), 6);
    EXPECT_EQ(Value("True").AsInteger(), -1);
    EXPECT_EQ(Value("abc").AsInteger(), 0);
    EXPECT_EQ(Value(false).AsInteger(), 0);
    EXPECT_EQ(Value(true).AsInteger(), -1);
    EXPECT_EQ(Value(int64_t{-7}).AsText(), "-7");
    EXPECT_EQ(Value(1.25).AsText(), "1.25");
    EXPECT_TRUE(Value().IsNull());
}

} // namespace
