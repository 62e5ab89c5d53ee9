/*
 * Runs a league's playoffs on top of its Schedule table: AddRound writes each round both as
 * Schedule rows of a new week and as PlayoffGames rows carrying season, round and division, and
 * CurrentPlayoffGames reads them back by joining the two tables on week and home team. NextRound
 * steps the playoffs on: from the rounds the current season already has it adds semi-finals, then
 * finals, then the championship, or crowns a winner into Champions. A season counts as decided
 * once Champions holds a row for the current season number, which SeasonChampion and
 * PlayoffGamesToCome rely on.
 */
#include "game/league/Playoffs.h"

#include "game/league/LeagueStatements.h"
#include "game/league/SeasonNumber.h"
#include "game/league/SeasonTables.h"
#include "game/league/Standings.h"
#include "platform/Database.h"

#include <algorithm>

namespace torq::league {

namespace {

bool HasPlayoffTable(platform::Database& db) {
    return TableExists(db, "PlayoffGames");
}

// A round's games of this season, by division.
std::vector<PlayoffGame> RoundGames(const std::vector<PlayoffGame>& games, const std::string& round) {
    std::vector<PlayoffGame> of;
    for (const PlayoffGame& g : games)
        if (g.Round == round) of.push_back(g);
    return of;
}

// Returns a pointer into round, so that vector must outlive its use; only the first game of the
// division counts.
const PlayoffGame* DivisionGame(const std::vector<PlayoffGame>& round, const std::string& division) {
    for (const PlayoffGame& g : round)
        if (g.Division == division) return &g;
    return nullptr;
}

bool InStandings(const std::vector<StandingsLine>& lines, const std::string& team) {
    return std::any_of(lines.begin(), lines.end(), [&](const StandingsLine& l) { return l.Team == team; });
}

// Playoff rounds go after the last week already scheduled, regular or playoff; a schedule of weeks
// 1 to 10 gives week 11.
int32_t WeekAfterSchedule(platform::Database& db) {
    platform::Recordset rs = db.Query("SELECT max([WeekNumber]) FROM [Schedule]");
    return rs.EndOfFile() ? 1 : static_cast<int32_t>(rs.Field(size_t{0}).AsInteger()) + 1;
}

struct Pairing {
    std::string Home, Visitors, Division;
};

// Puts a round on the schedule as a week of its own; returns the week.
int16_t AddRound(platform::Database& db, const std::string& round, const std::vector<Pairing>& games) {
    // The week is taken once before any insert, so every pairing of the round shares it; the
    // PlayoffGames row repeats week and home team because CurrentPlayoffGames and IsPlayoffGame
    // find games by that pair.
    const int32_t week = WeekAfterSchedule(db), season = CurrentSeasonNumber(db);
    EnsureSeasonTables(db);
    for (const Pairing& p : games) {
        db.Execute("INSERT INTO [Schedule] ([WeekNumber], [VisitingTeam], [VScore], [HomeTeam], [HScore], "
                   "[Played]) VALUES (?, ?, 0, ?, 0, ?)",
                   {week, p.Visitors, p.Home, platform::Value::Bool(false)});
        db.Execute("INSERT INTO [PlayoffGames] ([SeasonNumber], [WeekNumber], [HomeTeam], [VisitingTeam], "
                   "[Round], [Division]) VALUES (?, ?, ?, ?, ?, ?)",
                   {season, week, p.Home, p.Visitors, round, p.Division});
    }
    return static_cast<int16_t>(week);
}

// Without a decider (one division with a single team, so no final) the winner is stored with an
// empty runner-up and scores of 0.
void Crown(platform::Database& db, const std::string& winner, const PlayoffGame* decider) {
    EnsureSeasonTables(db);
    // With a decider the winner's side picks the scores: home A 21, visitors B 24 gives winner B,
    // runner-up A, and 24 to 21.
    const bool winnerAtHome = !decider || decider->Home == winner;
    db.Execute(
        "INSERT INTO [Champions] ([SeasonNumber], [TeamName], [Championship], [RunnerUp], [WinnerScore], "
        "[RunnerUpScore]) VALUES (?, ?, ?, ?, ?, ?)",
        {CurrentSeasonNumber(db), winner, ChampionshipName(db),
         decider ? (winnerAtHome ? decider->Visitors : decider->Home) : std::string(),
         decider ? (winnerAtHome ? decider->HomeScore : decider->VisitorsScore) : 0,
         decider ? (winnerAtHome ? decider->VisitorsScore : decider->HomeScore) : 0});
}

struct Division {
    std::string Name;
    std::vector<StandingsLine> Lines;
};

std::vector<Division> AllStandings(platform::Database& db) {
    std::vector<Division> all;
    for (const std::string& name : DivisionNames(db)) {
        std::vector<StandingsLine> lines = DivisionStandingsInOrder(db, name);
        // Divisions without teams are dropped, so every Division here has at least one line, which
        // DivisionWinners relies on when it reads Lines[0].
        if (!lines.empty()) all.push_back({name, std::move(lines)});
    }
    return all;
}

// Second hosts third in every division of three or more teams.
std::vector<Pairing> SemiFinals(const std::vector<Division>& divisions) {
    std::vector<Pairing> games;
    for (const Division& d : divisions)
        if (d.Lines.size() >= 3) games.push_back({d.Lines[1].Team, d.Lines[2].Team, d.Name});
    return games;
}

// First hosts the semi-final's winner (the second team when there was none).
std::vector<Pairing> Finals(const std::vector<Division>& divisions, const std::vector<PlayoffGame>& semis) {
    std::vector<Pairing> games;
    for (const Division& d : divisions) {
        // A division of one team plays no final; DivisionWinners then takes its only team as the
        // division's winner.
        if (d.Lines.size() < 2) continue;
        const PlayoffGame* semi = DivisionGame(semis, d.Name);
        std::string visitors = d.Lines[1].Team;
        // A semi-final winner who is no longer one of the division's teams cannot play on.
        if (semi && InStandings(d.Lines, semi->Winner())) visitors = semi->Winner();
        games.push_back({d.Lines[0].Team, visitors, d.Name});
    }
    return games;
}

// Each division's winner, the best record first.
std::vector<StandingsLine> DivisionWinners(const std::vector<Division>& divisions,
                                           const std::vector<PlayoffGame>& finals) {
    std::vector<StandingsLine> winners;
    for (const Division& d : divisions) {
        const PlayoffGame* final = DivisionGame(finals, d.Name);
        std::string team = d.Lines[0].Team;
        if (final && InStandings(d.Lines, final->Winner())) team = final->Winner();
        // team is either the first line or a winner checked against the standings, so find_if
        // always finds it and the dereference holds.
        winners.push_back(*std::find_if(d.Lines.begin(), d.Lines.end(),
                                        [&](const StandingsLine& l) { return l.Team == team; }));
    }
    // Points, then wins, then point difference, higher first; stable_sort leaves divisions level
    // on all three in DivisionNames order.
    std::stable_sort(winners.begin(), winners.end(), [](const StandingsLine& a, const StandingsLine& b) {
        if (a.P != b.P) return a.P > b.P;
        if (a.W != b.W) return a.W > b.W;
        return a.Difference() > b.Difference();
    });
    return winners;
}

std::optional<int16_t> NextRound(platform::Database& db) {
    // Nothing is added or crowned while any scheduled game, regular or playoff, is unplayed, which
    // also means a championship game found below has been played.
    if (db.Query("SELECT 1 FROM [Schedule] WHERE COALESCE([Played], 0) = 0 LIMIT 1").RecordCount() > 0)
        return std::nullopt;
    if (SeasonChampion(db)) return std::nullopt;
    const std::vector<PlayoffGame> games = CurrentPlayoffGames(db);
    const std::vector<Division> divisions = AllStandings(db);
    if (divisions.empty()) return std::nullopt;
    const std::vector<PlayoffGame> semis = RoundGames(games, kSemiFinal), finals = RoundGames(games, kFinal),
                                   cup = RoundGames(games, kChampionship);
    // The championship game is on the schedule and played by now, so its winner is crowned and no
    // round follows.
    if (!cup.empty()) {
        Crown(db, cup.front().Winner(), &cup.front());
        return std::nullopt;
    }
    // When no division has three teams no semi-finals are made, and the finals are added in the
    // same call.
    if (games.empty()) {
        const std::vector<Pairing> round = SemiFinals(divisions);
        if (!round.empty()) return AddRound(db, kSemiFinal, round);
    }
    if (finals.empty()) {
        const std::vector<Pairing> round = Finals(divisions, semis);
        if (!round.empty()) return AddRound(db, kFinal, round);
    }
    const std::vector<StandingsLine> winners = DivisionWinners(divisions, finals);
    // One winner means one division, so its final, when there was one, is the decider.
    if (winners.size() == 1) {
        Crown(db, winners.front().Team, finals.empty() ? nullptr : &finals.front());
        return std::nullopt;
    }
    // More than two divisions: the two best division winners meet.
    return AddRound(db, kChampionship, {{winners[0].Team, winners[1].Team, ""}});
}

} // namespace

std::set<int32_t> PlayoffWeeks(platform::Database& db) {
    std::set<int32_t> weeks;
    if (!HasPlayoffTable(db)) return weeks;
    // Only the current season's rows count, so weeks of older seasons left in the table are not
    // returned.
    for (platform::Recordset rs = db.Query("SELECT DISTINCT [WeekNumber] FROM [PlayoffGames] WHERE "
                                           "[SeasonNumber] = ?",
                                           {CurrentSeasonNumber(db)});
         !rs.EndOfFile(); rs.MoveNext())
        weeks.insert(static_cast<int32_t>(rs.Field(size_t{0}).AsInteger()));
    return weeks;
}

// A game is found by season, week and home team, the same key AddRound writes.
bool IsPlayoffGame(platform::Database& db, int32_t week, const std::string& homeTeam) {
    if (!HasPlayoffTable(db)) return false;
    return db.Query("SELECT 1 FROM [PlayoffGames] WHERE [SeasonNumber] = ? AND [WeekNumber] = ? AND "
                    "[HomeTeam] = ?",
                    {CurrentSeasonNumber(db), week, homeTeam})
               .RecordCount() > 0;
}

std::vector<PlayoffGame> CurrentPlayoffGames(platform::Database& db) {
    std::vector<PlayoffGame> games;
    if (!HasPlayoffTable(db)) return games;
    // Only rows that are games on the schedule count; a row the schedule lost is ignored.
    platform::Recordset rs = db.Query(
        "SELECT DISTINCT s.[WeekNumber], s.[HomeTeam], s.[VisitingTeam], p.[Round], p.[Division], "
        "s.[Played], "
        "s.[HScore], s.[VScore] FROM [PlayoffGames] p JOIN [Schedule] s ON s.[WeekNumber] = p.[WeekNumber] "
        "AND s.[HomeTeam] = p.[HomeTeam] WHERE p.[SeasonNumber] = ? ORDER BY s.[WeekNumber], p.[Division]",
        {CurrentSeasonNumber(db)});
    // Rows come by week, then division, so RoundGames and DivisionGame see each round's games in
    // that order; scores and Played come from the Schedule row.
    for (; !rs.EndOfFile(); rs.MoveNext()) {
        PlayoffGame g;
        g.Week = static_cast<int32_t>(rs.Field(size_t{0}).AsInteger());
        g.Home = rs.Field(size_t{1}).AsText();
        g.Visitors = rs.Field(size_t{2}).AsText();
        g.Round = rs.Field(size_t{3}).AsText();
        g.Division = rs.Field(size_t{4}).AsText();
        g.Played = rs.Field(size_t{5}).AsBool();
        g.HomeScore = static_cast<int32_t>(rs.Field(size_t{6}).AsInteger());
        g.VisitorsScore = static_cast<int32_t>(rs.Field(size_t{7}).AsInteger());
        games.push_back(std::move(g));
    }
    return games;
}

std::string ChampionshipName(platform::Database& db) {
    platform::Recordset rs = LeagueFacts(db);
    // Trailing spaces are cut, and a name of spaces alone falls back to kChampionship, as does a
    // missing row or field.
    if (!rs.EndOfFile() && rs.HasField("LeagueChampionship")) {
        std::string name = rs.Field("LeagueChampionship").AsText();
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (!name.empty()) return name;
    }
    return kChampionship;
}

std::string PlayoffWeekCaption(platform::Database& db, int32_t week) {
    // The first game of the week decides the caption; a round that is neither semi-final nor final
    // is taken as the championship.
    for (const PlayoffGame& g : CurrentPlayoffGames(db)) {
        if (g.Week != week) continue;
        if (g.Round == kSemiFinal) return "Division Semi-Finals";
        if (g.Round == kFinal) return "Division Finals";
        return ChampionshipName(db);
    }
    return "";
}

std::vector<Champion> Champions(platform::Database& db) {
    std::vector<Champion> all;
    if (!TableExists(db, "Champions")) return all;
    for (platform::Recordset rs = db.Query("SELECT * FROM [Champions] ORDER BY [SeasonNumber]");
         !rs.EndOfFile(); rs.MoveNext()) {
        Champion c;
        c.Season = static_cast<int32_t>(rs.Field("SeasonNumber").AsInteger());
        c.Team = rs.Field("TeamName").AsText();
        c.Championship = rs.Field("Championship").AsText();
        c.RunnerUp = rs.Field("RunnerUp").AsText();
        c.WinnerScore = static_cast<int32_t>(rs.Field("WinnerScore").AsInteger());
        c.RunnerUpScore = static_cast<int32_t>(rs.Field("RunnerUpScore").AsInteger());
        all.push_back(std::move(c));
    }
    return all;
}

// Champions is read whole, oldest first, and the first row with the current season number is
// returned.
std::optional<Champion> SeasonChampion(platform::Database& db) {
    const int32_t season = CurrentSeasonNumber(db);
    for (const Champion& c : Champions(db))
        if (c.Season == season) return c;
    return std::nullopt;
}

int PlayoffGamesToCome(platform::Database& db) {
    if (SeasonChampion(db)) return 0;
    const std::vector<Division> divisions = AllStandings(db);
    const std::vector<PlayoffGame> games = CurrentPlayoffGames(db);
    auto made = [&games](const char* round) { return !RoundGames(games, round).empty(); };
    int count = 0;
    // Semi-finals count only before any round is made, finals only before finals or the
    // championship. With divisions of 3, 2 and 1 teams and nothing made: 1 semi-final, 2 finals
    // and 1 championship give 4; once the semi-final is made, 3.
    if (!made(kSemiFinal) && !made(kFinal) && !made(kChampionship))
        count += static_cast<int>(SemiFinals(divisions).size());
    if (!made(kFinal) && !made(kChampionship))
        count += static_cast<int>(std::count_if(divisions.begin(), divisions.end(),
                                                [](const Division& d) { return d.Lines.size() >= 2; }));
    // A league of one division has no championship game; its final decides the champion.
    if (!made(kChampionship) && divisions.size() >= 2) ++count;
    return count;
}

std::optional<int16_t> NextPlayoffRound(platform::Database& db) {
    std::optional<int16_t> week;
    // The round's inserts, or the crowning, happen inside one InOneTransaction call, so they are
    // written together.
    InOneTransaction(db, [&] { week = NextRound(db); });
    return week;
}

} // namespace torq::league
