// Filling a player from his team's roster database for one depth chart, and the labels.
#include "game/field/clsTorqPlayer.h"
#include "game/field/clsTorqTeam.h"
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

// The leading number of a text, as a numeric reading of "6.2" or "5'11" gives it.
double LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
    }
    if (!digits) return 0;
    return std::stod(text.substr(start, i - start));
}

// A column that can be read: present and not null.
std::optional<platform::Value> Column(const platform::Recordset& rs, const char* name) {
    if (!rs.HasField(name)) return std::nullopt;
    const platform::Value& v = rs.Field(name);
    if (v.IsNull()) return std::nullopt;
    return v;
}

int16_t Scaled(const platform::Value& v, double divisor) {
    return platform::CInt(v.AsReal() / divisor);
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
    if (auto v = Column(*rs, "Player Number")) PNumber = platform::CInt(v->AsReal());
    PPosition = Column(*rs, "Position") ? Column(*rs, "Position")->AsText() : "";
    if (auto v = Column(*rs, "Height")) PHeight = platform::CInt(LeadingNumber(v->AsText()));
    if (auto v = Column(*rs, "Weight")) PWeight = platform::CInt(v->AsReal());
    if (auto v = Column(*rs, "Import")) PImport = v->AsBool();
    if (auto v = Column(*rs, "Strength")) PStrength = Scaled(*v, 4);
    if (auto v = Column(*rs, "SPEED")) {
        BaseSpeed_ = Scaled(*v, 4);
        PSpeed = std::max<int16_t>(BaseSpeed_, 20);
    }
    if (auto v = Column(*rs, "Excel")) PExcel = Scaled(*v, 4);
    if (auto v = Column(*rs, "INDURANCE")) PIndurance = Scaled(*v, 4);
    if (auto v = Column(*rs, "Tackle")) PTackle = Scaled(*v, 4);
    if (auto v = Column(*rs, "Catch")) PCatch = Scaled(*v, 4);
    if (auto v = Column(*rs, "Block")) PBlock = Scaled(*v, 4);
    if (auto v = Column(*rs, "Passing")) PPassing = platform::CLng(v->AsReal() / 4);
    if (auto v = Column(*rs, "Passing Speed")) PPassingSpeed = std::max<int16_t>(Scaled(*v, 2), 25);
    if (auto v = Column(*rs, "Kick")) PKick = std::max<int16_t>(Scaled(*v, 4), 34);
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
