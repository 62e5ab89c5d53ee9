/*
 * Plays the current week of the league's schedule. OpenGames reads the week's rows and keeps the
 * games that may be played. PlayCurrentWeekTogether starts their work with std::async up to a
 * limit and records each result in schedule order. Finish then lets the league move to its next
 * week and reports whether it did. PlayCurrentWeek is the same run with one game at a time, and
 * GamesLeftInSeason counts what the schedule and the playoffs still hold.
 */
#include "game/league/Season.h"

#include "game/league/LeagueStatements.h"
#include "game/league/Playoffs.h"
#include "platform/Database.h"

#include <algorithm>
#include <chrono>
#include <future>

namespace torq::league {

std::vector<ScheduledGameRow> WeekGames(platform::Database& league, int32_t week) {
    std::vector<ScheduledGameRow> games;
    // Rows come in the order ScheduleWeek returns them.
    for (platform::Recordset rs = ScheduleWeek(league, week); !rs.EndOfFile(); rs.MoveNext()) {
        ScheduledGameRow g;
        g.Week = week;
        g.Home = rs.Field("HomeTeam").AsText();
        g.Visitors = rs.Field("VisitingTeam").AsText();
        g.Played = rs.Field("Played").AsBool();
        games.push_back(std::move(g));
    }
    return games;
}

namespace {

// The week's open games that pass the same checks as "Play Selected"; the others go to the
// run's failures.
std::vector<ScheduledGameRow> OpenGames(platform::Database& league, WeekRun* run) {
    std::vector<ScheduledGameRow> open;
    for (ScheduledGameRow& g : WeekGames(league, run->Week)) {
        // Games already played are skipped without a line; only a failed check adds to Failures.
        if (g.Played) continue;
        const GameCheck check = CheckScheduledGame(league, g.Week, g.Home, g.Visitors);
        if (!check.Ok()) {
            run->Failures.push_back(GameLabel(g) + check.Message);
            continue;
        }
        open.push_back(std::move(g));
    }
    return open;
}

// A result not marked Played goes to Failures as the game's label followed by its Error text.
void Record(const ScheduledGameRow& g, LeagueMatchResult result, WeekRun* run) {
    if (result.Played)
        run->Results.push_back(std::move(result));
    else
        run->Failures.push_back(GameLabel(g) + result.Error);
}

void Finish(platform::Database& league, WeekRun* run) {
    AdvanceWeekIfComplete(league);
    run->CurrentWeek = CurrentWeekOfSchedule(league);
    // Compares the week before and after: a run of week 3 that completes it and finds week 4 next
    // reports Advanced with CurrentWeek 4. Finish runs even when no game was open, which moves on
    // a week already complete.
    run->Advanced = run->CurrentWeek != run->Week;
}

} // namespace

std::string GameLabel(const ScheduledGameRow& g) {
    return "Week " + std::to_string(g.Week) + ", " + g.Visitors + " at " + g.Home + ": ";
}

WeekRun PlayCurrentWeek(platform::Database& league, const PlayGameFn& play) {
    return PlayCurrentWeekTogether(
        league, [&play](const ScheduledGameRow& g) { return [&play, g] { return play(g); }; }, 1);
}

int GamesLeftInSeason(platform::Database& league) {
    // COALESCE counts a row whose Played is NULL as open.
    const int64_t open = league.Query("SELECT count(*) FROM [Schedule] WHERE COALESCE([Played], 0) = 0")
                             .Field(size_t{0})
                             .AsInteger();
    return static_cast<int>(open) + PlayoffGamesToCome(league);
}

WeekRun PlayCurrentWeekTogether(platform::Database& league, const PrepareGameFn& prepare, int together,
                                const WaitingFn& waiting) {
    WeekRun run;
    run.Week = CurrentWeekOfSchedule(league);
    const std::vector<ScheduledGameRow> open = OpenGames(league, &run);
    const int count = static_cast<int>(open.size());
    std::vector<std::future<LeagueMatchResult>> running;
    size_t recorded = 0;
    // Takes the oldest game still running once it is decided.
    auto recordOldest = [&] {
        // running[recorded] is the oldest future not yet recorded, so Results and Failures follow
        // the schedule's order even when a later game finishes first.
        std::future<LeagueMatchResult>& oldest = running[recorded];
        if (waiting) {
            // Without a waiting callback, get() below simply blocks.
            while (oldest.wait_for(std::chrono::milliseconds(WaitingTickMs)) != std::future_status::ready)
                waiting(static_cast<int>(recorded), count, open[recorded]);
        }
        Record(open[recorded], oldest.get(), &run);
        ++recorded;
    };
    for (const ScheduledGameRow& g : open) {
        // Games in flight are running.size() minus recorded, and a together of 0 or less acts as
        // 1. With together 3 and 5 games: games 0 to 2 start, game 0 is recorded before 3 starts,
        // game 1 before 4, and the drain below takes 2, 3 and 4.
        if (static_cast<int>(running.size() - recorded) >= std::max(1, together)) recordOldest();
        // prepare(g) runs here on the calling thread, before its work is handed to a new thread.
        running.push_back(std::async(std::launch::async, prepare(g)));
    }
    while (recorded < running.size()) recordOldest();
    Finish(league, &run);
    return run;
}

} // namespace torq::league
