/*
 * Records and reads back the statistics of decided games in two tables. Two field lists drive each
 * table's CREATE, INSERT and read, so each column, match-report key and struct member stays in
 * step. WriteGameStatistics makes the tables if needed and takes the current season. It deletes
 * both teams' rows for that season and week, then inserts the two box-score rows and every player
 * line that holds a figure. The readers treat a failing query (for instance, no tables yet) as
 * "nothing stored" rather than passing the error on.
 */
#include "game/league/GameStatistics.h"

#include "game/league/SeasonNumber.h"

namespace torq::league {

using platform::Database;
using platform::Recordset;
using platform::Value;

// Built once on first call. The order of the entries is the order of the columns in CREATE TABLE
// and INSERT. CREATE TABLE IF NOT EXISTS leaves an existing [BoxScores] table unchanged, so an
// entry added here gets no column in a league whose table is already there.
const std::vector<BoxScoreField>& BoxScoreFields() {
    using B = TeamBoxScore;
    static const std::vector<BoxScoreField> fields = {
        {"Score", "score", &B::Score},
        {"FirstDowns", "first_downs", &B::FirstDowns},
        {"PassAtt", "pass_att", &B::PassAtt},
        {"PassComp", "pass_comp", &B::PassComp},
        {"PassYards", "pass_yards", &B::PassYards},
        {"RushAtt", "rush_att", &B::RushAtt},
        {"RushYards", "rush_yards", &B::RushYards},
        {"Penalties", "penalties", &B::Penalties},
        {"PenaltyYards", "penalty_yards", &B::PenaltyYards},
        {"PossessionSeconds", "possession_s", &B::PossessionSeconds},
        {"Touchdowns", "touchdowns", &B::Touchdowns},
        {"ConvertsKick", "converts_kick", &B::ConvertsKick},
        {"ConvertsPlay", "converts_play", &B::ConvertsPlay},
        {"FieldGoalsAtt", "field_goals_att", &B::FieldGoalsAttempted},
        {"FieldGoals", "field_goals", &B::FieldGoals},
        {"Singles", "singles", &B::Singles},
        {"Punts", "punts", &B::Punts},
        {"TimeOutsUsed", "time_outs_used", &B::TimeOutsUsed},
        {"Sacks", "sacks", &B::Sacks},
        {"Interceptions", "interceptions", &B::Interceptions},
        {"FumblesLost", "fumbles_lost", &B::FumblesLost},
        {"LongestRun", "longest_run", &B::LongestRun},
    };
    return fields;
}

// Also drives Empty, the season sums in Leaders.cpp and the JSON leaders report, so an entry added
// here shows up in all of them.
const std::vector<PlayerStatField>& PlayerStatFields() {
    using P = PlayerGameLine;
    static const std::vector<PlayerStatField> fields = {
        {"PassAtt", "pass_att", &P::PassAtt},
        {"PassComp", "pass_comp", &P::PassComp},
        {"PassYards", "pass_yards", &P::PassYards},
        {"PassTD", "pass_td", &P::PassTD},
        {"PassInt", "pass_int", &P::PassInt},
        {"RushAtt", "rush_att", &P::RushAtt},
        {"RushYards", "rush_yards", &P::RushYards},
        {"RushTD", "rush_td", &P::RushTD},
        {"Receptions", "receptions", &P::Receptions},
        {"RecYards", "rec_yards", &P::RecYards},
        {"RecTD", "rec_td", &P::RecTD},
        {"Tackles", "tackles", &P::Tackles},
        {"Sacks", "sacks", &P::Sacks},
        {"Interceptions", "interceptions", &P::Interceptions},
    };
    return fields;
}

// Only the figures count: name, number, position and side are not looked at. WriteGameStatistics
// skips a line for which this returns true.
bool PlayerGameLine::Empty() const {
    for (const PlayerStatField& f : PlayerStatFields())
        if (this->*f.Member != 0) return false;
    return true;
}

namespace {

// The six fixed columns, then one nullable INTEGER per box-score field. The key (Season,
// WeekNumber, TeamName) allows one row per team per week of a season. HomeTeam is not part of the
// key, which is why WriteGameStatistics deletes by team before inserting.
std::string BoxScoresTableSql() {
    std::string sql = "CREATE TABLE IF NOT EXISTS [BoxScores] ([Season] INTEGER NOT NULL, [WeekNumber] "
                      "INTEGER NOT NULL, [HomeTeam] TEXT NOT NULL, [TeamName] TEXT NOT NULL, [IsHome] "
                      "INTEGER NOT NULL, [FastSim] INTEGER NOT NULL";
    for (const BoxScoreField& f : BoxScoreFields()) sql += std::string(", [") + f.Column + "] INTEGER";
    return sql + ", PRIMARY KEY ([Season], [WeekNumber], [TeamName]))";
}

// Here the key also takes PlayerNumber and PlayerName, so one team can have many lines in a week.
// Position is the only fixed column that may be NULL.
std::string PlayerStatsTableSql() {
    std::string sql = "CREATE TABLE IF NOT EXISTS [PlayerGameStats] ([Season] INTEGER NOT NULL, [WeekNumber] "
                      "INTEGER NOT NULL, [TeamName] TEXT NOT NULL, [PlayerNumber] INTEGER NOT NULL, "
                      "[PlayerName] TEXT NOT NULL, [Position] TEXT";
    for (const PlayerStatField& f : PlayerStatFields()) sql += std::string(", [") + f.Column + "] INTEGER";
    return sql + ", PRIMARY KEY ([Season], [WeekNumber], [TeamName], [PlayerNumber], [PlayerName]))";
}

// A set figure is bound as its number and an empty one as a default Value. On the way back,
// OptionalField turns a NULL column into an empty figure again.
Value Optional(const std::optional<int32_t>& v) {
    return v ? Value(*v) : Value();
}

// Columns, placeholders and values grow in one pass, so the i-th placeholder binds the i-th value:
// 6 fixed plus 22 fields gives 28. Both rows of a game carry the home team's name, and
// ReadBoxScore finds the pair by that name.
void InsertBoxScore(Database& db, int32_t season, int32_t week, const std::string& homeTeam,
                    const TeamBoxScore& team, bool isHome, bool fastSimulated) {
    std::string columns = "[Season], [WeekNumber], [HomeTeam], [TeamName], [IsHome], [FastSim]";
    std::string marks = "?, ?, ?, ?, ?, ?";
    // The two flags are stored as 1 or 0 and read back by comparing with 0.
    platform::Params values = {season, week, homeTeam, team.TeamName, isHome ? 1 : 0, fastSimulated ? 1 : 0};
    for (const BoxScoreField& f : BoxScoreFields()) {
        columns += std::string(", [") + f.Column + "]";
        marks += ", ?";
        values.push_back(Optional(team.*f.Member));
    }
    db.Execute("INSERT INTO [BoxScores] (" + columns + ") VALUES (" + marks + ")", values);
}

// Built the same way as InsertBoxScore: 6 fixed plus 14 fields gives 20 placeholders. Side is not
// stored.
void InsertPlayerLine(Database& db, int32_t season, int32_t week, const PlayerGameLine& p) {
    std::string columns = "[Season], [WeekNumber], [TeamName], [PlayerNumber], [PlayerName], [Position]";
    std::string marks = "?, ?, ?, ?, ?, ?";
    platform::Params values = {season, week, p.TeamName, p.Number, p.Name, p.Position};
    for (const PlayerStatField& f : PlayerStatFields()) {
        columns += std::string(", [") + f.Column + "]";
        marks += ", ?";
        values.push_back(p.*f.Member);
    }
    // Two men of one team under the same number and name are one line.
    db.Execute("INSERT OR REPLACE INTO [PlayerGameStats] (" + columns + ") VALUES (" + marks + ")", values);
}

// Checking HasField first lets a row without the column read as empty instead of failing. The
// integer is narrowed to 32 bits.
std::optional<int32_t> OptionalField(const Recordset& rs, const char* column) {
    if (!rs.HasField(column) || rs.Field(column).IsNull()) return std::nullopt;
    return static_cast<int32_t>(rs.Field(column).AsInteger());
}

TeamBoxScore ReadTeamBox(const Recordset& rs) {
    TeamBoxScore t;
    t.TeamName = rs.Field("TeamName").AsText();
    for (const BoxScoreField& f : BoxScoreFields()) t.*f.Member = OptionalField(rs, f.Column);
    return t;
}

} // namespace

// When the caller holds a transaction, the tables are made inside it, so they are committed or
// rolled back with the caller's writes. Otherwise, both statements share a transaction of their
// own that commits only after both have run.
void EnsureStatisticsTables(Database& db) {
    auto create = [&db] {
        db.Execute(BoxScoresTableSql());
        db.Execute(PlayerStatsTableSql());
    };
    if (db.InTransaction()) {
        create();
        return;
    }
    platform::Transaction transaction(db);
    create();
    transaction.Commit();
}

// The order matters. The deletes clear any earlier rows these two teams have in this season and
// week, and only then do the plain INSERTs in InsertBoxScore run, so they never meet an existing
// key.
void WriteGameStatistics(Database& db, int32_t week, const GameStatistics& stats) {
    EnsureStatisticsTables(db);
    const int32_t season = CurrentSeasonNumber(db);
    for (const std::string* team : {&stats.Home.TeamName, &stats.Visitors.TeamName}) {
        db.Execute("DELETE FROM [BoxScores] WHERE [Season] = ? AND [WeekNumber] = ? AND [TeamName] = ?",
                   {season, week, *team});
        db.Execute("DELETE FROM [PlayerGameStats] WHERE [Season] = ? AND [WeekNumber] = ? AND [TeamName] = ?",
                   {season, week, *team});
    }
    const std::string& home = stats.Home.TeamName;
    InsertBoxScore(db, season, week, home, stats.Home, true, stats.FastSimulated);
    InsertBoxScore(db, season, week, home, stats.Visitors, false, stats.FastSimulated);
    // A line in which every figure is zero is not stored, so a bench player leaves no row behind.
    for (const PlayerGameLine& p : stats.Players)
        if (!p.Empty()) InsertPlayerLine(db, season, week, p);
}

// Collects the rows written under this home team and places each one by its IsHome flag. It
// returns a value only when both a home row and a visitors row were found. A failing query counts
// as no box score.
std::optional<StoredBoxScore> ReadBoxScore(Database& db, int32_t season, int32_t week,
                                           const std::string& homeTeam) {
    Recordset rs;
    try {
        rs = db.Query("SELECT * FROM [BoxScores] WHERE [Season] = ? AND [WeekNumber] = ? AND [HomeTeam] = ?",
                      {season, week, homeTeam});
    } catch (const platform::DatabaseError&) {
        return std::nullopt; // no statistics kept in this league yet
    }
    StoredBoxScore box;
    box.Season = season;
    box.Week = week;
    bool home = false, visitors = false;
    for (; !rs.EndOfFile(); rs.MoveNext()) {
        const bool isHome = rs.Field("IsHome").AsInteger() != 0;
        (isHome ? box.Home : box.Visitors) = ReadTeamBox(rs);
        (isHome ? home : visitors) = true;
        // Taken from the last row read; WriteGameStatistics writes both rows of a game with the
        // same flag.
        box.FastSimulated = rs.Field("FastSim").AsInteger() != 0;
    }
    // A game with only one of its two rows counts as having no box score.
    if (!home || !visitors) return std::nullopt;
    return box;
}

// Rows of either team for this season and week. "[TeamName] <> ?" is 0 for the home team and 1 for
// the visitors, so the home team's players come first, then each team's by number and name. A
// failing query yields an empty list.
std::vector<PlayerGameLine> ReadGamePlayers(Database& db, int32_t season, int32_t week,
                                            const std::string& homeTeam, const std::string& visitingTeam) {
    std::vector<PlayerGameLine> lines;
    Recordset rs;
    try {
        rs =
            db.Query("SELECT * FROM [PlayerGameStats] WHERE [Season] = ? AND [WeekNumber] = ? AND [TeamName] "
                     "IN (?, ?) ORDER BY [TeamName] <> ?, [PlayerNumber], [PlayerName]",
                     {season, week, homeTeam, visitingTeam, homeTeam});
    } catch (const platform::DatabaseError&) {
        return lines;
    }
    for (; !rs.EndOfFile(); rs.MoveNext()) {
        PlayerGameLine p;
        p.TeamName = rs.Field("TeamName").AsText();
        p.Number = static_cast<int32_t>(rs.Field("PlayerNumber").AsInteger());
        p.Name = rs.Field("PlayerName").AsText();
        p.Position = rs.Field("Position").AsText();
        for (const PlayerStatField& f : PlayerStatFields())
            p.*f.Member = static_cast<int32_t>(rs.Field(f.Column).AsInteger());
        lines.push_back(std::move(p));
    }
    return lines;
}

} // namespace torq::league
