/*
 * Reads the highest season number stored in [LeagueSeason], falling back to 1 when there is none.
 */
#include "game/league/SeasonNumber.h"

namespace torq::league {

int32_t CurrentSeasonNumber(platform::Database& db) {
    try {
        platform::Recordset rs = db.Query("SELECT max([SeasonNumber]) FROM [LeagueSeason]");
        if (rs.EndOfFile() || rs.Field(size_t{0}).IsNull()) return 1;
        const int64_t n = rs.Field(size_t{0}).AsInteger();
        // A stored 0, a negative number or one above INT32_MAX also gives 1.
        return n >= 1 && n <= INT32_MAX ? static_cast<int32_t>(n) : 1;
    } catch (const platform::DatabaseError&) {
        return 1; // a league from before seasons were counted
    }
}

} // namespace torq::league
