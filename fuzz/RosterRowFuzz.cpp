// A roster row built from the fuzzer's bytes: every column null, an integer, a real or a text,
// as a damaged or hand-edited roster may hold. The player filled from it must have every rating
// in its range: nothing wraps round through the 16-bit attributes.
#include "game/core/modTorqGlobals.h"
#include "game/field/clsTorqTeam.h"
#include "platform/Database.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const Columns[] = {"Player LastName", "Player FirstName", "Player Number", "Height",
                               "Weight",          "Import",           "Strength",      "SPEED",
                               "Excel",           "INDURANCE",        "Tackle",        "Catch",
                               "Block",           "Passing",          "Passing Speed", "Kick"};

// Takes one value off the front of the bytes: a kind byte, then its payload.
platform::Value NextValue(const uint8_t*& data, size_t& size) {
    if (size == 0) return platform::Value();
    const uint8_t kind = data[0] % 4;
    ++data, --size;
    if (kind == 0) return platform::Value();
    if (kind == 1 || kind == 2) {
        uint64_t bits = 0;
        const size_t n = size < 8 ? size : 8;
        std::memcpy(&bits, data, n);
        data += n, size -= n;
        if (kind == 1) return platform::Value(static_cast<int64_t>(bits));
        double real;
        std::memcpy(&real, &bits, sizeof real);
        return std::isnan(real) ? platform::Value() : platform::Value(real); // the engine stores NaN as null
    }
    const size_t n = size == 0 ? 0 : data[0] % 24;
    const size_t take = n + 1 <= size ? n : size - (size > 0);
    std::string text(reinterpret_cast<const char*>(data + (size > 0)), take);
    data += take + (size > 0), size -= take + (size > 0);
    return platform::Value(text);
}

bool Within(int v, int low, int high) {
    return v >= low && v <= high;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto db = platform::Database::InMemory();
    std::string columns, marks;
    platform::Params row;
    for (const char* c : Columns) {
        columns += std::string(columns.empty() ? "" : ", ") + "[" + c + "]";
        marks += marks.empty() ? "?" : ", ?";
        row.push_back(NextValue(data, size));
    }
    db->Execute("CREATE TABLE [Roster] (" + columns + ")");
    db->Execute("INSERT INTO [Roster] VALUES (" + marks + ")", row);
    db->Execute("UPDATE [Roster] SET [Player Number] = 12");
    db->Execute("CREATE TABLE [Offense] ([7])");
    db->Execute("INSERT INTO [Offense] VALUES (12)");

    torq::ResetMatchVariables();
    torq::CreateTeams();
    torq::SetUpMatchPlayers();
    torq::Teams(1).SetRosterDatabase(db);
    torq::clsTorqPlayer& p = torq::Teams(1).Player(7);
    p.FillPlayerFromRoster("Offense");
    for (int rating : {int(p.PStrength), int(p.BaseSpeed()), int(p.PExcel), int(p.PIndurance), int(p.PTackle),
                       int(p.PCatch), int(p.PBlock), int(p.PPassing)})
        if (!Within(rating, 0, 25)) std::abort();
    if (!Within(p.PSpeed, 0, 25) || !Within(p.PPassingSpeed, 12, 50) || !Within(p.PKick, 34, 63))
        std::abort();
    if (!Within(p.PNumber, 0, 999) || !Within(p.PWeight, 0, 999) || !Within(p.PHeight, 0, 999)) std::abort();
    return 0;
}
