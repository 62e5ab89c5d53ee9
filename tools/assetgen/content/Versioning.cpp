#include "content/Versioning.h"

#include <filesystem>

namespace assetgen {

namespace fs = std::filesystem;

int StoredContentVersion(const std::string& path) {
    try {
        auto db = platform::Database::Open(path);
        auto rs = db->Query("PRAGMA user_version");
        return rs.EndOfFile() ? 0 : static_cast<int>(rs.Field(size_t{0}).AsInteger());
    } catch (const platform::DatabaseError&) {
        return 0;
    }
}

ShippedFileResult WriteShippedDatabase(const std::string& path, int version, const std::string& date,
                                       const std::function<void(platform::Database&)>& fill) {
    ShippedFileResult result;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (exists && StoredContentVersion(path) >= version) return result; // a season may live in it

    // Build the new file beside the old one first, so a failure leaves the old one alone.
    const std::string fresh = path + ".new";
    fs::remove(fresh, ec);
    {
        auto db = platform::Database::Create(fresh);
        platform::Transaction transaction(*db);
        fill(*db);
        transaction.Commit();
        db->Execute("PRAGMA user_version = " + std::to_string(version)); // a constant, not input
    }
    if (exists) {
        std::string backup = path + "." + date + ".bak";
        for (int n = 2; fs::exists(backup, ec); ++n)
            backup = path + "." + date + "-" + std::to_string(n) + ".bak";
        fs::rename(path, backup);
        result.BackupPath = backup;
        result.Action = ShippedFileAction::Replaced;
    } else {
        result.Action = ShippedFileAction::Created;
    }
    fs::rename(fresh, path);
    return result;
}

} // namespace assetgen
