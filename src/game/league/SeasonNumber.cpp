#include "game/league/SeasonNumber.h"

#include "game/league/SeasonTables.h"
#include "platform/Database.h"

namespace torq::league {

int32_t CurrentSeasonNumber(platform::Database& db) {
    if (!TableExists(db, "LeagueSeason")) return 1;
    platform::Recordset rs = db.Query("SELECT max([SeasonNumber]) FROM [LeagueSeason]");
    if (rs.EndOfFile() || rs.Field(size_t{0}).IsNull()) return 1;
    const int64_t season = rs.Field(size_t{0}).AsInteger();
    return season < 1 ? 1 : static_cast<int32_t>(season);
}

void SetCurrentSeasonNumber(platform::Database& db, int32_t season) {
    InOneTransaction(db, [&] {
        EnsureSeasonTables(db);
        db.Execute("DELETE FROM [LeagueSeason]");
        db.Execute("INSERT INTO [LeagueSeason] ([SeasonNumber]) VALUES (?)", {season});
    });
}

} // namespace torq::league
