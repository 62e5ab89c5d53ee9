#include "game/league/SeasonTables.h"

namespace torq::league {

bool TableExists(platform::Database& db, const std::string& table) {
    return db.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table})
               .RecordCount() > 0;
}

bool ColumnExists(platform::Database& db, const std::string& table, const std::string& column) {
    // A missing table gives no rows here, so the answer is false.
    return db.Query("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column})
               .RecordCount() > 0;
}

void InOneTransaction(platform::Database& db, const std::function<void()>& work) {
    if (db.InTransaction()) {
        work();
        return;
    }
    platform::Transaction transaction(db);
    // Commit below is reached only when work returns; if work throws, the transaction object is
    // left uncommitted.
    work();
    transaction.Commit();
}

void EnsureSeasonTables(platform::Database& db) {
    InOneTransaction(db, [&db] {
        // IF NOT EXISTS makes each statement a no-op for a table already there, so calling this
        // again changes nothing.
        db.Execute("CREATE TABLE IF NOT EXISTS [LeagueSeason] ([SeasonNumber] INTEGER)");
        // One row per playoff game: the schedule row it is (week and home team) and its round.
        db.Execute("CREATE TABLE IF NOT EXISTS [PlayoffGames] ([SeasonNumber] INTEGER, [WeekNumber] INTEGER, "
                   "[HomeTeam] TEXT, [VisitingTeam] TEXT, [Round] TEXT, [Division] TEXT)");
        db.Execute("CREATE TABLE IF NOT EXISTS [Champions] ([SeasonNumber] INTEGER, [TeamName] TEXT, "
                   "[Championship] TEXT, [RunnerUp] TEXT, [WinnerScore] INTEGER, [RunnerUpScore] INTEGER)");
    });
}

} // namespace torq::league
