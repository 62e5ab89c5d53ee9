#include "content/Versioning.h"

#include "game/core/PlayerCopy.h"

#include <filesystem>

namespace assetgen {

namespace fs = std::filesystem;

ShippedFileResult WriteShippedDatabase(const std::string& path, int version, const std::string& date,
                                       const std::function<void(platform::Database&)>& fill) {
    ShippedFileResult result;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    // A season may live in it. A file that is no database reads as -1, older than any version.
    if (exists && torq::StoredContentVersion(path) >= version) return result;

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
        torq::MoveToDatedBackup(path, date, &result.BackupPath);
        result.Action = ShippedFileAction::Replaced;
    } else {
        result.Action = ShippedFileAction::Created;
    }
    fs::rename(fresh, path);
    return result;
}

} // namespace assetgen
