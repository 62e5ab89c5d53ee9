#include "game/frontend/frmLeagueSchedule.h"

#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/frontend/frmGameSetup.h"
#include "game/frontend/frmLeagueFastSim.h"
#include "game/frontend/frmLeagueLook.h"
#include "game/frontend/frmLeagueOptions.h"
#include "game/league/FastSimulation.h"
#include "game/league/GameStatistics.h"
#include "game/league/LeagueChoice.h"
#include "game/league/LeagueStatements.h"
#include "game/league/NewSeason.h"
#include "game/league/Playoffs.h"
#include "game/league/Season.h"
#include "game/league/SeasonNumber.h"

#include "platform/Events.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iterator>
#include <map>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace torq {

using namespace platform::ui;

namespace {

// How long a match in the engine usually takes; the bar fills towards its end over this time
// and completes when the match does.
constexpr double TypicalMatchSeconds = 2.0;

// A simulated match's seed comes from the game's generator, so a game started with a seed
// repeats its simulated matches too.
uint32_t DrawMatchSeed() {
    return static_cast<uint32_t>(RandomNumber(0, 65535)) << 16 |
           static_cast<uint32_t>(RandomNumber(0, 65535));
}

std::string SimulatingCaption(const std::string& visitors, const std::string& home) {
    return "Simulating " + Trimmed(visitors) + " at " + Trimmed(home) + "...";
}

// "Week 3", or "Week 19 (Division Semi-Finals)" for a playoff week.
std::string WeekName(int32_t week) {
    const std::string round = league::PlayoffWeekCaption(*LeagueDatabase, week);
    return "Week " + std::to_string(week) + (round.empty() ? "" : " (" + round + ")");
}

std::string RowText(const frmLeagueSchedule::Row& r, const platform::Recordset& rs) {
    auto cell = [&rs](const char* column) { return rs.HasField(column) ? rs.Field(column).AsText() : ""; };
    return Trimmed(r.Visitors) + "\t" + cell("VScore") + "\t\t" + Trimmed(r.Home) + "\t" + cell("HScore") +
           "\t" + std::to_string(r.Week) + "\t" + (r.Played ? "True" : "False");
}

// The games a week run decided, one line each with both scores ("Edmonton Northstars 17 at
// Quebec Citadelles 24"), so the person sees what happened before the next week is listed.
std::string WeekResultLines(const league::WeekRun& run) {
    std::string text;
    for (const league::LeagueMatchResult& r : run.Results)
        text += Trimmed(r.Visitors.Name) + " " + std::to_string(r.Visitors.Score) + " at " +
                Trimmed(r.Home.Name) + " " + std::to_string(r.Home.Score) + "\n";
    return text;
}

} // namespace

frmLeagueSchedule::frmLeagueSchedule() {
    auto& title = AddLeagueTitle(*this, {20, 62, 620, 98});
    title.Caption = "League Schedule";
    auto addOption = [this](const platform::Rect& r, const char* caption) -> OptionButton& {
        return AddLeagueOption(*this, r, caption);
    };
    auto& current = addOption({24, 102, 184, 124}, "Current Week");
    current.Click = [this] {
        if (!busy_) InitForUse(currentWeek_);
    };
    auto& full = addOption({194, 102, 354, 124}, "Full Schedule");
    full.Click = [this] {
        if (!busy_) InitForUse();
    };
    currentOption_ = &current;
    fullOption_ = &full;
    weekLabel_ = &AddLeagueValue(*this, {480, 102, 616, 124});
    weekLabel_->Alignment = Align::Right;
    games_ = &Add<ListView>(platform::Rect{20, 128, 620, 384});
    games_->Font = LeagueListFont();
    games_->Columns = {{"Visiting", 178},
                       {"", 40, Align::Right},
                       {"", 16},
                       {"Home", 178},
                       {"", 40, Align::Right},
                       {"Week", 54, Align::Right},
                       {"Played", 84, Align::Centre}};
    games_->Change = [this] { RowChosen(); };
    games_->DoubleClick = [this] {
        if (!busy_) ShowBoxScore();
    };
    progress_ = &Add<LeagueProgressBar>(platform::Rect{20, 388, 620, 408});
    progress_->Visible = false;

    // The schedule's buttons click without the click sound.
    // Each button as wide as its caption needs, so six fit in the row.
    const int widths[] = {72, 112, 92, 92, 104, 112};
    const int gap = 3, top = 416;
    int left = 20;
    size_t button = 0;
    auto next = [&] {
        const int width = widths[std::min(button++, std::size(widths) - 1)];
        platform::Rect r{left, top, left + width, top + 36};
        left += width + gap;
        return r;
    };
    auto& done = AddSilentTextButton(*this, next(), "Done", [this] {
        if (busy_) return;
        LeagueOptionsForm().Open();
        Close();
    });
    playSelected_ = &AddSilentTextButton(*this, next(), "Play Selected", [this] {
        if (!busy_) PlaySelected();
    });
    AddSilentTextButton(*this, next(), "Simulate", [this] {
        if (!busy_) Simulate();
    });
    AddSilentTextButton(*this, next(), "Fast Sim.", [this] {
        if (!busy_) FastSim();
    });
    AddSilentTextButton(*this, next(), "Play Week", [this] {
        if (!busy_) PlayWeek();
    });
    // "New Season" takes the place of "Play to End" once the champion is decided.
    const platform::Rect last = next();
    playToEnd_ = &AddSilentTextButton(*this, last, "Play to End", [this] {
        if (!busy_) PlayToEnd();
    });
    newSeason_ = &AddSilentTextButton(*this, last, "New Season", [this] {
        if (!busy_) NewSeason();
    });
    newSeason_->Visible = false;
    // Beside the views of the list, so the row of buttons below keeps its room.
    AddSilentTextButton(*this, {362, 100, 472, 126}, "Box Score", [this] {
        if (!busy_) ShowBoxScore();
    });
    CancelButton = &done;
    CloseRequested = [this] {
        if (!busy_) EndProgram();
    };
}

void frmLeagueSchedule::Open() {
    SetBackground(LibraryPicture("BACKGROUND_SCHEDULE"));
    InitForUse(league::CurrentWeekOfSchedule(*LeagueDatabase));
    Show();
}

void frmLeagueSchedule::InitForUse(std::optional<int32_t> ShowWeekNumber) {
    currentWeek_ = league::CurrentWeekOfSchedule(*LeagueDatabase);
    weekLabel_->Caption = "Current Week: " + std::to_string(currentWeek_);
    static_cast<OptionButton*>(currentOption_)->Value = ShowWeekNumber.has_value();
    static_cast<OptionButton*>(fullOption_)->Value = !ShowWeekNumber.has_value();
    rows_.clear();
    games_->Items.clear();
    games_->ListIndex = -1;
    // The playoff weeks are headed by their round's name.
    std::map<int32_t, std::string> rounds;
    for (int32_t week : league::PlayoffWeeks(*LeagueDatabase))
        rounds[week] = league::PlayoffWeekCaption(*LeagueDatabase, week);
    platform::Recordset rs = ShowWeekNumber ? league::ScheduleWeek(*LeagueDatabase, *ShowWeekNumber)
                                            : league::ScheduleAllWeeks(*LeagueDatabase);
    std::optional<int32_t> lastWeek;
    for (; !rs.EndOfFile(); rs.MoveNext()) {
        Row r;
        r.Week = static_cast<int32_t>(rs.Field("WeekNumber").AsInteger());
        r.Home = rs.Field("HomeTeam").AsText();
        r.Visitors = rs.Field("VisitingTeam").AsText();
        r.Played = rs.Field("Played").AsBool();
        const auto round = rounds.find(r.Week);
        if (lastWeek != r.Week && round != rounds.end() && !round->second.empty())
            AddHeading(round->second);
        else if (lastWeek && *lastWeek != r.Week)
            AddHeading("");
        lastWeek = r.Week;
        games_->Items.push_back(RowText(r, rs));
        rows_.push_back(std::move(r));
    }
    const std::optional<league::Champion> champion = league::SeasonChampion(*LeagueDatabase);
    if (champion && lastWeek && rounds.count(*lastWeek))
        AddHeading("Champion\t\t\t" + Trimmed(champion->Team));
    playToEnd_->Visible = !champion;
    newSeason_->Visible = champion.has_value();
    playSelected_->Enabled = true;
    Redraw();
}

void frmLeagueSchedule::AddHeading(const std::string& text) {
    Row heading;
    heading.Separator = true;
    rows_.push_back(heading);
    games_->Items.push_back(text);
}

const frmLeagueSchedule::Row* frmLeagueSchedule::Selected() const {
    const int i = games_->ListIndex;
    return i >= 0 && static_cast<size_t>(i) < rows_.size() ? &rows_[static_cast<size_t>(i)] : nullptr;
}

void frmLeagueSchedule::RowChosen() {
    const Row* row = Selected();
    if (!row) return;
    if (row->Played) {
        playSelected_->Enabled = false;
    } else {
        // The empty row between weeks names no teams.
        Teams(1).Name = row->Home;
        Teams(2).Name = row->Visitors;
        playSelected_->Enabled = true;
    }
    Redraw();
}

bool frmLeagueSchedule::Refused(const Row* row) {
    const int32_t week = row && !row->Separator ? row->Week : 0;
    const league::GameCheck check =
        league::CheckScheduledGame(*LeagueDatabase, week, row ? row->Home : "", row ? row->Visitors : "");
    if (check.Ok()) return false;
    if (check.Refusal == league::FastSimRefusal::NoGameSelected)
        InterfaceSound(13);
    else
        LeagueMessage(check.Message, check.Icon);
    return true;
}

void frmLeagueSchedule::PlaySelected() {
    const Row* row = Selected();
    if (Refused(row)) return;
    Teams(1).Name = row->Home;
    Teams(2).Name = row->Visitors;
    GameInfo().GameType = 1;
    GameInfo().WeekOfSched = currentWeek_;
    GameSetupForm().ReadyForUse(*this);
}

void frmLeagueSchedule::FastSim() {
    const Row* row = Selected();
    // The game's own week: the fast simulation refuses any week but the current one.
    GameInfo().WeekOfSched = static_cast<int16_t>(row && !row->Separator ? row->Week : 0);
    if (row && !row->Separator) {
        Teams(1).Name = row->Home;
        Teams(2).Name = row->Visitors;
    }
    LeagueFastSimForm().FastSimGame(row ? row->Home : "", row ? row->Visitors : "");
}

void frmLeagueSchedule::Simulate() {
    const Row* row = Selected();
    if (Refused(row)) return;
    const Row game = *row;
    league::LeagueMatchResult result = RunMatch(game);
    if (!result.Played) {
        InitForUse(currentWeek_);
        LeagueMessage("The game could not be simulated. " + result.Error, platform::MessageIcon::Warning);
        return;
    }
    LeagueFastSimForm().ShowMatch(result);
}

void frmLeagueSchedule::PlayWeek() {
    const int16_t week = league::CurrentWeekOfSchedule(*LeagueDatabase);
    const league::WeekRun run = PlayWeekTogether(WeekName(week), 0, 0);
    InitForUse(league::CurrentWeekOfSchedule(*LeagueDatabase));
    std::string text = WeekResultLines(run);
    for (const std::string& failure : run.Failures) text += failure + "\n";
    if (run.Advanced)
        text += "Week " + std::to_string(week) + " is complete. Week " + std::to_string(run.CurrentWeek) +
                " is the current week now.";
    else if (run.Failures.empty())
        text += run.Results.empty() ? "Every game of week " + std::to_string(week) + " has been played."
                                    : "Week " + std::to_string(week) + " is complete.";
    if (const std::optional<league::Champion> champion = league::SeasonChampion(*LeagueDatabase);
        champion && !run.Results.empty())
        text += "\n" + Trimmed(champion->Team) + " wins " + champion->Championship + "!";
    LeagueMessage(text,
                  run.Failures.empty() ? platform::MessageIcon::Information : platform::MessageIcon::Warning);
}

void frmLeagueSchedule::PlayToEnd() {
    std::string failures;
    int done = 0, weeksPlayed = 0;
    for (;;) {
        const int16_t week = league::CurrentWeekOfSchedule(*LeagueDatabase);
        // The bar runs over every game still to come, the playoff rounds not yet made included.
        const int total = done + league::GamesLeftInSeason(*LeagueDatabase);
        const league::WeekRun run = PlayWeekTogether(WeekName(week), done, total);
        done += static_cast<int>(run.Results.size());
        if (!run.Results.empty()) ++weeksPlayed;
        for (const std::string& failure : run.Failures) failures += failure + "\n";
        InitForUse(league::CurrentWeekOfSchedule(*LeagueDatabase));
        if (!run.Failures.empty() || !run.Advanced) break;
    }
    std::string text = std::to_string(done) + (done == 1 ? " game" : " games") + " played in " +
                       std::to_string(weeksPlayed) + (weeksPlayed == 1 ? " week.\n" : " weeks.\n") + failures;
    if (const std::optional<league::Champion> champion = league::SeasonChampion(*LeagueDatabase))
        text += Trimmed(champion->Team) + " wins " + champion->Championship + "!";
    LeagueMessage(text,
                  failures.empty() ? platform::MessageIcon::Information : platform::MessageIcon::Warning);
}

void frmLeagueSchedule::NewSeason() {
    try {
        const int32_t season = league::StartNewSeason(*LeagueDatabase);
        InitForUse(league::CurrentWeekOfSchedule(*LeagueDatabase));
        LeagueMessage("Season " + std::to_string(season) +
                          " begins: the records are cleared and week 1 is the "
                          "current week.",
                      platform::MessageIcon::Information);
    } catch (const platform::DatabaseError& e) {
        InitForUse(league::CurrentWeekOfSchedule(*LeagueDatabase));
        LeagueMessage(std::string("The new season could not be started. ") + e.what(),
                      platform::MessageIcon::Warning);
    }
}

void frmLeagueSchedule::ShowBoxScore() {
    const Row* row = Selected();
    if (!row || row->Separator) {
        InterfaceSound(13);
        return;
    }
    if (!row->Played) {
        LeagueMessage("This game has not been played yet.", platform::MessageIcon::Information);
        return;
    }
    const std::optional<league::StoredBoxScore> box = league::ReadBoxScore(
        *LeagueDatabase, league::CurrentSeasonNumber(*LeagueDatabase), row->Week, row->Home);
    if (!box) {
        LeagueMessage("No box score was kept for this game.", platform::MessageIcon::Information);
        return;
    }
    LeagueFastSimForm().ShowBoxScore(*box);
}

league::WeekRun frmLeagueSchedule::PlayWeekTogether(const std::string& weekName, int doneBefore, int total) {
    busy_ = true;
    league::ShareProgramFolderWithChildren();
    const std::string leagueName = league::LeagueNameOfPath(LeagueDatabase->Path());
    progress_->Visible = true;
    progress_->Max = 1000;
    // Seeds are drawn in the schedule's order before the games run, so the same seed gives the
    // same week however the games overlap.
    auto prepare = [&](const league::ScheduledGameRow& g) -> std::function<league::LeagueMatchResult()> {
        const uint32_t seed = DrawMatchSeed();
        return [leagueName, g, seed] {
            return league::RunLeagueMatchProcess(leagueName, g.Week, g.Home, g.Visitors, seed);
        };
    };
    // The window stays alive while the children play: it repaints and takes events (the buttons
    // ignore them while busy), and the bar moves on towards the typical match length.
    int lastDecided = -1;
    auto since = std::chrono::steady_clock::now();
    auto waiting = [&](int decided, int count, const league::ScheduledGameRow& g) {
        if (decided != lastDecided) since = std::chrono::steady_clock::now(), lastDecided = decided;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
        const double part = 0.95 * (1.0 - std::exp(-seconds / TypicalMatchSeconds));
        const int all = std::max(total, doneBefore + count);
        progress_->Caption = weekName + ", game " + std::to_string(decided + 1) + " of " +
                             std::to_string(count) + ": " + SimulatingCaption(g.Visitors, g.Home);
        progress_->Value = static_cast<int>(1000.0 * (doneBefore + decided + part) / std::max(1, all));
        Redraw();
        platform::DoEvents();
    };
    // A week's games are played on all cores at once, each by its own child.
    const int together = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    league::WeekRun run;
    try {
        run = league::PlayCurrentWeekTogether(*LeagueDatabase, prepare, together, waiting);
    } catch (...) {
        // The process is ending: the children still playing finish their games first (their
        // futures wait), so the league is left whole.
        busy_ = false;
        throw;
    }
    progress_->Visible = false;
    busy_ = false;
    return run;
}

league::LeagueMatchResult frmLeagueSchedule::RunMatch(const Row& game) {
    busy_ = true;
    league::ShareProgramFolderWithChildren();
    const std::string leagueName = league::LeagueNameOfPath(LeagueDatabase->Path());
    progress_->Visible = true;
    progress_->Max = 1000;
    progress_->Caption = SimulatingCaption(game.Visitors, game.Home);

    const uint32_t seed = DrawMatchSeed();
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    league::LeagueMatchResult result;
    std::thread child([&] {
        league::LeagueMatchResult r =
            league::RunLeagueMatchProcess(leagueName, game.Week, game.Home, game.Visitors, seed);
        std::lock_guard<std::mutex> g(lock);
        result = std::move(r);
        done = true;
        finished.notify_one();
    });
    // The window stays alive while the child plays: it repaints and takes events (the
    // buttons ignore them while busy), and the bar moves on towards the typical match length.
    const auto start = std::chrono::steady_clock::now();
    try {
        for (;;) {
            {
                std::unique_lock<std::mutex> g(lock);
                if (finished.wait_for(g, std::chrono::milliseconds(40), [&] { return done; })) break;
            }
            platform::DoEvents();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double part = 0.95 * (1.0 - std::exp(-seconds / TypicalMatchSeconds));
            progress_->Value = static_cast<int>(1000.0 * part);
            Redraw();
        }
    } catch (...) {
        // The process is ending (nothing here asks for it while busy, but the back end may):
        // let the child finish its game so the league is left whole.
        child.join();
        busy_ = false;
        throw;
    }
    child.join();
    progress_->Value = 1000;
    Redraw();
    progress_->Visible = false;
    busy_ = false;
    return result;
}

frmLeagueSchedule& LeagueScheduleForm() {
    static frmLeagueSchedule form;
    return form;
}

} // namespace torq
