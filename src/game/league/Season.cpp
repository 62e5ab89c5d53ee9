#include "game/league/Season.h"

#include "game/league/LeagueStatements.h"
#include "platform/Database.h"

namespace torq::league {

std::vector<ScheduledGameRow> WeekGames(platform::Database& league, int32_t week) {
    std::vector<ScheduledGameRow> games;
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

WeekRun PlayCurrentWeek(platform::Database& league, const PlayGameFn& play, const GameStartingFn& starting) {
    WeekRun run;
    run.Week = CurrentWeekOfSchedule(league);
    std::vector<ScheduledGameRow> open;
    for (ScheduledGameRow& g : WeekGames(league, run.Week))
        if (!g.Played) open.push_back(std::move(g));
    int index = 0;
    for (const ScheduledGameRow& g : open) {
        ++index;
        const std::string game =
            "Week " + std::to_string(g.Week) + ", " + g.Visitors + " at " + g.Home + ": ";
        const GameCheck check = CheckScheduledGame(league, g.Week, g.Home, g.Visitors);
        if (!check.Ok()) {
            run.Failures.push_back(game + check.Message);
            continue;
        }
        if (starting) starting(index, static_cast<int>(open.size()), g);
        LeagueMatchResult result = play(g);
        if (result.Played)
            run.Results.push_back(std::move(result));
        else
            run.Failures.push_back(game + result.Error);
    }
    AdvanceWeekIfComplete(league);
    run.CurrentWeek = CurrentWeekOfSchedule(league);
    run.Advanced = run.CurrentWeek != run.Week;
    return run;
}

} // namespace torq::league
