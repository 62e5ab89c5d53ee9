#pragma once
// The league's report for torqsim ("league --report"): the season, every division's standings
// in order, the playoffs so far and the champions of the finished seasons, as text or JSON.
#include "game/league/Playoffs.h"
#include "game/league/Standings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Database;
}

namespace torq::league {

struct DivisionStandingsReport {
    std::string Division;
    std::vector<StandingsLine> Lines;
};

struct LeagueReport {
    std::string LeagueName, Championship;
    int32_t Season = 1;
    int32_t CurrentWeek = 1;
    std::vector<DivisionStandingsReport> Standings;
    std::vector<PlayoffGame> Playoffs;    // this season's, played or not
    std::vector<Champion> Champions;      // oldest first; the last may be this season's
    std::string LeadersText, LeadersJson; // the season's leaders, as Leaders.h writes them
};

LeagueReport ReadLeagueReport(platform::Database& db);
std::string LeagueReportText(const LeagueReport& report);
std::string LeagueReportJson(const LeagueReport& report);

} // namespace torq::league
