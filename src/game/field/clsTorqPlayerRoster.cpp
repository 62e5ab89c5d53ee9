// Filling a player from his team's roster database for one depth chart, and the labels.
#include "game/field/clsTorqPlayer.h"
#include "game/field/RosterValues.h"
#include "game/field/clsTorqTeam.h"
#include "game/core/clsLogFile.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "platform/Database.h"
#include "platform/Rounding.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace torq {

namespace {

// The depth charts a roster holds; the chart name goes into the statement as a table name,
// so only these are accepted.
constexpr std::array<const char*, 8> DepthCharts = {"Offense",      "Defense",           "Punts",
                                                    "Punt Returns", "Kickoffs",          "Kickoff Returns",
                                                    "Field Goals",  "Field Goal Returns"};

// The chart's own spelling for a name given in any letter case; "" when it is none of them.
std::string DepthChartName(const std::string& name) {
    for (const char* chart : DepthCharts) {
        const std::string c = chart;
        if (c.size() == name.size() && std::equal(c.begin(), c.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return c;
    }
    return "";
}

// A column that can be read: present and not null.
std::optional<platform::Value> Column(const platform::Recordset& rs, const char* name) {
    const platform::Value* v = rs.Find(name);
    if (!v || v->IsNull()) return std::nullopt;
    return *v;
}

// Logs a row whose values were read into their ranges, once a match: the team's memory of the
// rows it has read (cleared with each new reading of the roster) also remembers the rows told.
void LogRowOnce(clsTorqTeam& team, const platform::Recordset& rs, const std::string& notes) {
    const std::string number = rs.HasField("Player Number") ? rs.Field("Player Number").AsText() : "";
    const std::string name = rs.HasField("Player LastName") ? rs.Field("Player LastName").AsText() : "";
    const std::string key = "logged#" + number;
    if (team.RememberedRosterRow(key)) return;
    team.RememberRosterRow(key, platform::Recordset{});
    try {
        clsLogFile().WriteToLog("The roster of " + team.Name + " holds values out of range for player " +
                                number + " (" + name + "): " + notes + ".");
    } catch (const std::exception&) {
        // A log that cannot be written must not stop the match.
    }
}

int16_t Scaled(double v, double divisor) {
    return platform::CInt(v / divisor);
}

} // namespace

void clsTorqPlayer::FillPlayerFromRoster(const std::string& DepthChartArea) {
    ReadRosterRow(DepthChartArea);
    if (BaseSpeed_ == 0) BecomeGenericPlayer();
    BuildLabel();
}

void clsTorqPlayer::ReadRosterRow(const std::string& chartName) {
    platform::Database* db = CurrentTeam ? CurrentTeam->RosterDatabase().get() : nullptr;
    const std::string chart = DepthChartName(chartName);
    std::optional<platform::Recordset> rs;
    if (db && !chart.empty() && Index >= 1 && Index <= 12) {
        const std::string slot = std::to_string(Index);
        const std::string key = chart + "#" + slot;
        if (const platform::Recordset* known = CurrentTeam->RememberedRosterRow(key)) {
            rs = *known;
        } else {
            const std::string sql = "SELECT Roster.* From Roster, [" + chart +
                                    "] WHERE ((Roster.[Player Number])= ([" + chart + "].[" + slot + "]));";
            try {
                rs = db->Query(sql);
            } catch (const platform::DatabaseError&) {
                rs.reset(); // a roster without this chart or column: nobody in the slot
            }
            CurrentTeam->RememberRosterRow(key, rs ? *rs : platform::Recordset{});
        }
    }
    if (!rs || rs->EndOfFile()) {
        // Nobody stands in this slot: the generic player takes it.
        BaseSpeed_ = 0;
        return;
    }
    rs->MoveFirst();
    if (auto v = Column(*rs, "Player LastName")) PLastName = v->AsText();
    if (auto v = Column(*rs, "Player FirstName")) PFirstName = v->AsText();
    std::string notes;
    auto number = [&](const char* column, RosterRange range) {
        return RosterNumber(*rs, column, range, &notes);
    };
    if (auto v = number("Player Number", FigureRange)) PNumber = platform::CInt(*v);
    PPosition = Column(*rs, "Position") ? Column(*rs, "Position")->AsText() : "";
    if (auto v = Column(*rs, "Height")) {
        const std::optional<double> inches = LeadingNumber(v->AsText());
        PHeight = platform::CInt(std::clamp(inches.value_or(0.0), FigureRange.Low, FigureRange.High));
    }
    if (auto v = number("Weight", FigureRange)) PWeight = platform::CInt(*v);
    if (auto v = Column(*rs, "Import")) PImport = v->AsBool();
    if (auto v = number("Strength", RatingRange)) PStrength = Scaled(*v, 4);
    if (auto v = number("SPEED", RatingRange)) {
        BaseSpeed_ = Scaled(*v, 4);
        PSpeed = std::max<int16_t>(BaseSpeed_, 20);
    }
    if (auto v = number("Excel", RatingRange)) PExcel = Scaled(*v, 4);
    if (auto v = number("INDURANCE", RatingRange)) PIndurance = Scaled(*v, 4);
    if (auto v = number("Tackle", RatingRange)) PTackle = Scaled(*v, 4);
    if (auto v = number("Catch", RatingRange)) PCatch = Scaled(*v, 4);
    if (auto v = number("Block", RatingRange)) PBlock = Scaled(*v, 4);
    if (auto v = number("Passing", RatingRange)) PPassing = platform::CLng(*v / 4);
    if (auto v = number("Passing Speed", RatingRange)) PPassingSpeed = std::max<int16_t>(Scaled(*v, 2), 25);
    if (auto v = number("Kick", KickRange)) PKick = std::max<int16_t>(Scaled(*v, 4), 34);
    if (!notes.empty() && CurrentTeam) LogRowOnce(*CurrentTeam, *rs, notes);
}

void clsTorqPlayer::BecomeGenericPlayer() {
    auto rating = [] { return platform::CInt(RandomNumber(50, 100) / 4.0); };
    PLastName = "NPC";
    PFirstName.clear();
    PPosition.clear();
    PNumber = 0;
    BaseSpeed_ = rating();
    PSpeed = BaseSpeed_;
    PStrength = rating();
    PExcel = rating();
    PIndurance = rating();
    PTackle = rating();
    PCatch = rating();
    PBlock = rating();
    PPassing = rating();
    PPassingSpeed = rating();
    PKick = std::max<int16_t>(rating(), 34);
}

void clsTorqPlayer::BuildLabel() {
    const int32_t kind = GameInfo().PlayerIDType;
    const std::string number = std::to_string(PNumber);
    if (kind == 1)
        CreateIDSprite("# " + std::string(PNumber >= 0 ? " " : "") + number);
    else if (kind == 2)
        CreateIDNameSprite("# " + number + "-" + PLastName);
}

} // namespace torq
