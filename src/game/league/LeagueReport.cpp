/*
 * Builds the league report that torqsim prints. ReadLeagueReport gathers the league name,
 * championship, season, week, each division's standings, this season's playoff games, the
 * champions and the leaders from the database into one LeagueReport. LeagueReportText and
 * LeagueReportJson then render that value; each passes a single ostringstream through its section
 * helpers in a fixed order. The leaders arrive already written as text and as JSON and are
 * inserted unchanged.
 */
#include "game/league/LeagueReport.h"
#include "game/core/JsonString.h"
#include "game/league/Leaders.h"

#include "game/league/LeagueStatements.h"
#include "game/league/SeasonNumber.h"
#include "platform/Database.h"

#include <cstdio>
#include <sstream>

namespace torq::league {

namespace {

// Pads with spaces up to width and never cuts: "Ottawa" at width 10 becomes "Ottawa" followed by
// four spaces. A longer name is left whole, which pushes that row's figures to the right.
std::string Padded(const std::string& s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

// ---- Text sections ----

void StandingsText(const LeagueReport& r, std::ostringstream& o) {
    // Each division is printed as its own block with a heading, in the order ReadLeagueReport
    // stored the divisions.
    for (const DivisionStandingsReport& d : r.Standings) {
        o << "\n" << d.Division << " Division\n";
        // The heading's column widths match the format below: four characters each for W, L, T and
        // P, and six each for the points.
        o << Padded("Team", 28) << "   W   L   T   P    PF    PA\n";
        for (const StandingsLine& l : d.Lines) {
            char figures[64];
            // With W 7, L 3, T 0, P 14, PF 250 and PA 198 the figures read "   7   3   0  14   250
            // 198". The 64-byte buffer holds six such fields.
            std::snprintf(figures, sizeof figures, "%4d%4d%4d%4d%6d%6d", l.W, l.L, l.T, l.P, l.PointsFor,
                          l.PointsAgainst);
            o << Padded(l.Team, 28) << figures << "\n";
        }
    }
}

void PlayoffsText(const LeagueReport& r, std::ostringstream& o) {
    if (r.Playoffs.empty()) return;
    o << "\nPlayoffs\n";
    for (const PlayoffGame& g : r.Playoffs) {
        // The championship round is labelled with the league's own championship name; any other
        // round is prefixed with its division.
        const std::string round = g.Round == kChampionship ? r.Championship : g.Division + " " + g.Round;
        o << "week " << g.Week << ", " << round << ": " << g.Visitors << " at " << g.Home;
        // The score is given visitors first, matching the "Visitors at Home" order of the line.
        if (g.Played) o << ", " << g.VisitorsScore << "-" << g.HomeScore;
        o << "\n";
    }
}

void ChampionsText(const LeagueReport& r, std::ostringstream& o) {
    o << "\nChampions\n";
    // "none yet" is printed only for an empty list; otherwise the loop prints one line per
    // champion.
    if (r.Champions.empty()) o << "none yet\n";
    for (const Champion& c : r.Champions) {
        o << "season " << c.Season << ": " << c.Team << " (" << c.Championship;
        // Without a runner-up the line gives only the team and championship, with no score.
        if (!c.RunnerUp.empty())
            o << ", " << c.WinnerScore << "-" << c.RunnerUpScore << " over " << c.RunnerUp;
        o << ")\n";
    }
}

// ---- JSON sections ----

void StandingsJson(const LeagueReport& r, std::ostringstream& o) {
    o << "\"standings\": [";
    for (size_t i = 0; i < r.Standings.size(); ++i) {
        const DivisionStandingsReport& d = r.Standings[i];
        // A separator is written before every element but the first, so the array needs no
        // trailing comma removal.
        o << (i ? ", " : "") << "{\"division\": " << JsonString(d.Division) << ", \"teams\": [";
        for (size_t k = 0; k < d.Lines.size(); ++k) {
            const StandingsLine& l = d.Lines[k];
            o << (k ? ", " : "") << "{\"team\": " << JsonString(l.Team) << ", \"w\": " << l.W
              << ", \"l\": " << l.L << ", \"t\": " << l.T << ", \"p\": " << l.P
              << ", \"points_for\": " << l.PointsFor << ", \"points_against\": " << l.PointsAgainst << "}";
        }
        o << "]}";
    }
    o << "]";
}

void PlayoffsJson(const LeagueReport& r, std::ostringstream& o) {
    o << "\"playoffs\": [";
    for (size_t i = 0; i < r.Playoffs.size(); ++i) {
        const PlayoffGame& g = r.Playoffs[i];
        // Both scores are written even for an unplayed game; "played" is what tells the two cases
        // apart.
        o << (i ? ", " : "") << "{\"week\": " << g.Week << ", \"round\": " << JsonString(g.Round)
          << ", \"division\": " << JsonString(g.Division) << ", \"home\": " << JsonString(g.Home)
          << ", \"visitors\": " << JsonString(g.Visitors) << ", \"played\": " << (g.Played ? "true" : "false")
          << ", \"home_score\": " << g.HomeScore << ", \"visitors_score\": " << g.VisitorsScore << "}";
    }
    o << "]";
}

void ChampionsJson(const LeagueReport& r, std::ostringstream& o) {
    o << "\"champions\": [";
    for (size_t i = 0; i < r.Champions.size(); ++i) {
        const Champion& c = r.Champions[i];
        o << (i ? ", " : "") << "{\"season\": " << c.Season << ", \"team\": " << JsonString(c.Team)
          << ", \"championship\": " << JsonString(c.Championship)
          << ", \"runner_up\": " << JsonString(c.RunnerUp) << ", \"score\": " << c.WinnerScore
          << ", \"runner_up_score\": " << c.RunnerUpScore << "}";
    }
    o << "]";
}

} // namespace

LeagueReport ReadLeagueReport(platform::Database& db) {
    LeagueReport r;
    platform::Recordset facts = LeagueFacts(db);
    // With no League row, or no LeagueName column, the name stays empty and the heading line
    // starts with the comma.
    if (!facts.EndOfFile() && facts.HasField("LeagueName")) r.LeagueName = facts.Field("LeagueName").AsText();
    r.Championship = ChampionshipName(db);
    r.Season = CurrentSeasonNumber(db);
    r.CurrentWeek = CurrentWeekOfSchedule(db);
    // Divisions appear in the order DivisionNames returns them; within each,
    // DivisionStandingsInOrder decides the team order.
    for (const std::string& division : DivisionNames(db))
        r.Standings.push_back({division, DivisionStandingsInOrder(db, division)});
    r.Playoffs = CurrentPlayoffGames(db);
    r.Champions = Champions(db);
    r.LeadersText = LeadersReportText(db);
    r.LeadersJson = LeadersReportJson(db);
    return r;
}

std::string LeagueReportText(const LeagueReport& r) {
    std::ostringstream o;
    o << r.LeagueName << ", season " << r.Season << ", week " << r.CurrentWeek << "\n";
    StandingsText(r, o);
    PlayoffsText(r, o);
    ChampionsText(r, o);
    o << "\n" << r.LeadersText;
    return o.str();
}

std::string LeagueReportJson(const LeagueReport& r) {
    std::ostringstream o;
    o << "{\"league\": " << JsonString(r.LeagueName) << ", \"championship\": " << JsonString(r.Championship)
      << ", \"season\": " << r.Season << ", \"current_week\": " << r.CurrentWeek << ", ";
    StandingsJson(r, o);
    o << ", ";
    PlayoffsJson(r, o);
    o << ", ";
    ChampionsJson(r, o);
    // LeadersJson is inserted as raw JSON. An empty string becomes null so that the object still
    // has a value after the key.
    o << ", \"leaders\": " << (r.LeadersJson.empty() ? "null" : r.LeadersJson);
    o << "}";
    return o.str();
}

} // namespace torq::league
