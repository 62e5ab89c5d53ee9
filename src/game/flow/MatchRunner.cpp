// A whole computer-against-computer match on the headless back end, for torqsim and the tests.
#include "game/flow/MatchRunner.h"
#include "game/core/JsonString.h"

#include "game/field/clsBall.h"
#include "game/field/clsTorqTeam.h"
#include "game/flow/FrameSaver.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMain.h"
#include "game/flow/frmMainRenderState.h"
#include "game/core/modTorqFootball.h"
#include "game/core/modTorqGlobals.h"
#include "game/league/LeagueStatements.h"
#include "game/league/TeamFiles.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "game/core/PlayerCopy.h"

#include <cstdio>
#include <memory>
#include <sstream>

namespace torq {

namespace {

// Strips spaces and tabs only, from both ends; any other whitespace stays.
std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    size_t start = 0;
    while (start < s.size() && (s[start] == ' ' || s[start] == '\t')) ++start;
    return s.substr(start);
}

// A missing column and a null field both read as an empty string rather than an error.
std::string TextOf(const platform::Recordset& row, const char* column) {
    if (!row.HasField(column) || row.Field(column).IsNull()) return "";
    return Trim(row.Field(column).AsText());
}

// Fills a team from its league row and opens its roster; the reason on failure. A team whose
// roster or playbook cannot be used does not play.
std::string PrepareTeam(int n, const std::string& name) {
    // Nothing is written to the team until the league row and its files pass their checks. The
    // roster opens last, so a roster failure comes after the team's texts and pictures are already
    // set.
    clsTorqTeam& team = Teams(n);
    platform::Recordset row = league::TeamRow(*LeagueDatabase, name);
    if (row.EndOfFile()) return "no team \"" + name + "\" in the league";
    const std::string fault = league::TeamFilesFault(*LeagueDatabase, name);
    if (!fault.empty()) return fault;
    team.Name = name;
    team.PlayBookFile = TextOf(row, "PlayBookFile");
    team.SmallName = TextOf(row, "TeamSmallName");
    // An absent column keeps whatever value the team already held.
    if (row.HasField("PlayerBitMap")) team.UniformBitMap = FieldAsInteger(row.Field("PlayerBitMap"));
    if (row.HasField("StadiumType")) team.StadiumType = FieldAsInteger(row.Field("StadiumType"));
    if (row.HasField("SelectionLogo")) {
        // The logo shown on the flashes, dialogs and score panel, and the helmet beside it.
        const int16_t logo = FieldAsInteger(row.Field("SelectionLogo"));
        team.Logo = LoadLogoPicture(1, logo);
        team.Logo_Helmet = LoadLogoPicture(2, logo);
    }
    // Every team prepared here gets PlayMode 2, whatever its league row holds.
    team.PlayMode = 2;
    platform::DatabasePtr roster = league::OpenRoster(TextOf(row, "RosterDataFile"));
    if (!roster) return league::RosterFailure(name);
    team.SetRosterDatabase(roster);
    return "";
}

// Resets the live situation and applies the run's options before the teams and ball are remade.
// Afterwards neither side has an input device. GameType is 1 for a league game, else 0.
void ResetSituation(const MatchRunOptions& options) {
    clsGameInfo& g = GameInfo();
    g.ResetLiveSituation();
    g.GameFrameSpeed = 50;
    g.UsePlayClock = true;
    g.TieGameResolution = options.TieGameResolution;
    g.GameType = options.LeagueGame ? 1 : 0;
    g.WeekOfSched = options.Week;
    ResetMatchVariables();
    CreateTeams();
    CreateBall();
    SetInputDevice(1, nullptr);
    SetInputDevice(2, nullptr);
}

// Runs after ResetSituation, so it fills the fresh situation. A database error becomes the
// returned message, and an empty string means success. A QuarterMinutes option above 0 overrides
// the league's length. A length or play clock still at or below 0 becomes 15 minutes or 20
// seconds.
std::string ReadLeague(const MatchRunOptions& options) {
    try {
        LeagueDatabase = platform::Database::Open(LeagueFilePath(options.League));
        platform::Recordset facts = league::LeagueFacts(*LeagueDatabase);
        if (facts.EndOfFile()) return "the league holds no league record";
        clsGameInfo& g = GameInfo();
        if (facts.HasField("QuarterLength")) g.QuarterLength = FieldAsInteger(facts.Field("QuarterLength"));
        if (facts.HasField("PlayClockSeconds"))
            g.PlayClockSeconds = FieldAsInteger(facts.Field("PlayClockSeconds"));
    } catch (const platform::DatabaseError& e) {
        return std::string("the league cannot be read: ") + e.what();
    }
    if (options.QuarterMinutes > 0) GameInfo().QuarterLength = static_cast<int16_t>(options.QuarterMinutes);
    if (GameInfo().QuarterLength <= 0) GameInfo().QuarterLength = 15;
    if (GameInfo().PlayClockSeconds <= 0) GameInfo().PlayClockSeconds = 20;
    return "";
}

// A team's players as a JSON array, those with a line in this match only.
std::string PlayersJson(int16_t side, const std::vector<league::PlayerGameLine>& players) {
    std::ostringstream o;
    o << "[";
    const char* comma = "";
    for (const league::PlayerGameLine& p : players) {
        if (p.Side != side) continue;
        o << comma << "{\"number\": " << p.Number << ", \"name\": " << JsonString(p.Name)
          << ", \"position\": " << JsonString(p.Position);
        for (const league::PlayerStatField& f : league::PlayerStatFields())
            o << ", \"" << f.JsonKey << "\": " << p.*f.Member;
        o << "}";
        comma = ", ";
    }
    o << "]";
    return o.str();
}

// The side selects the player lines: callers pass 1 for the home team and 2 for the visitors.
std::string TeamJson(const MatchTeamReport& t, int16_t side,
                     const std::vector<league::PlayerGameLine>& players) {
    std::ostringstream o;
    o << "{\"name\": " << JsonString(t.Name) << ", \"score\": " << t.Score
      << ", \"first_downs\": " << t.FirstDowns << ", \"pass_att\": " << t.PassAtt
      << ", \"pass_comp\": " << t.PassComp << ", \"pass_yards\": " << t.PassYards
      << ", \"rush_att\": " << t.RushAtt << ", \"rush_yards\": " << t.RushYards
      << ", \"penalties\": " << t.Penalties << ", \"penalty_yards\": " << t.PenaltyYards
      << ", \"possession_s\": " << t.PossessionSeconds << ", \"touchdowns\": " << t.Touchdowns
      << ", \"converts_kick\": " << t.ConvertsKick << ", \"converts_play\": " << t.ConvertsPlay
      << ", \"field_goals_att\": " << t.FieldGoalsAttempted << ", \"field_goals\": " << t.FieldGoals
      << ", \"singles\": " << t.Singles << ", \"punts\": " << t.Punts
      << ", \"time_outs_used\": " << t.TimeOutsUsed << ", \"sacks\": " << t.Sacks
      << ", \"interceptions\": " << t.Interceptions << ", \"fumbles_lost\": " << t.FumblesLost
      << ", \"longest_run\": " << t.LongestRun << ", \"players\": " << PlayersJson(side, players) << "}";
    return o.str();
}

} // namespace

// Box figures come from the team object and event counts from the tally, which is indexed by the
// team number itself (1 or 2). Possession is truncated to whole seconds. PointsFromEvents comes
// from the tally, apart from Score.
MatchTeamReport TeamReport(int n, const MatchTally& tally) {
    const clsTorqTeam& t = Teams(n);
    const MatchTeamTally& m = tally.Team[static_cast<size_t>(n)];
    MatchTeamReport r;
    r.Name = t.Name;
    r.Score = t.Score;
    r.FirstDowns = t.FirstDowns;
    r.PassAtt = t.PassAtt;
    r.PassComp = t.PassComp;
    r.PassYards = t.PassYards;
    r.RushAtt = t.RushAtt;
    r.RushYards = t.RushYards;
    r.Penalties = t.Penalties;
    r.PenaltyYards = t.PenalityYards;
    r.PossessionSeconds = static_cast<int32_t>(t.Possession);
    r.Touchdowns = m.Touchdowns;
    r.ConvertsKick = m.ConvertsKick;
    r.ConvertsPlay = m.ConvertsPlay;
    r.FieldGoalsAttempted = m.FieldGoalsAttempted;
    r.FieldGoals = m.FieldGoals;
    r.Singles = m.Singles;
    r.Punts = m.Punts;
    r.TimeOutsUsed = m.TimeOutsUsed;
    r.PointsFromEvents = m.PointsScored;
    r.Sacks = m.Sacks;
    r.Interceptions = m.Interceptions;
    r.FumblesLost = m.FumblesLost;
    r.LongestRun = m.LongestRun;
    return r;
}

// Without a seed the report shows 0 and the generator is left unseeded. Each failure returns
// before a form exists, leaving Played false. The field is set only after the home team's
// StadiumType has been read.
MatchReport RunMatch(const MatchRunOptions& options) {
    MatchReport report;
    report.Seed = options.Seed.value_or(0);
    if (options.Seed) SeedRandomNumbers(*options.Seed);
    ResetSituation(options);
    report.Error = ReadLeague(options);
    if (report.Error.empty()) report.Error = PrepareTeam(1, options.Home);
    if (report.Error.empty()) report.Error = PrepareTeam(2, options.Visitors);
    if (!report.Error.empty()) return report;
    GameInfo().SetMatchField(Teams(1).StadiumType);
    report.FieldPicture = FieldPictureName(GameInfo().FieldConditions);

    frmMain form;
    // Frames are drawn when drawing is asked for or when they are to be saved.
    form.DrawFrames = options.Draw || !options.FramesFolder.empty();
    if (!options.FramesFolder.empty()) {
        // Every drawn picture counts, the flashes' and dialogs' too, so none overwrites another.
        auto saver = std::make_shared<FrameSaver>(options.FramesFolder, options.Every);
        form.FrameDrawn = [saver](int32_t) {
            IFieldView* view = FieldView(1);
            if (view && view->BackBuffer()) saver->FrameDrawn(*view->BackBuffer());
        };
    }
    // Captures the report by reference; the form lives only within this call, so the callback
    // cannot outlive it.
    form.MatchEnded = [&report](const frmMain& f) {
        report.Played = true;
        // A match decided on the clock ends when the loop sees the quarter after the last one
        // played; one ended in the middle of a quarter (a quit, a sudden-death score) counts
        // that quarter.
        const clsGameInfo& g = GameInfo();
        // A match that ends on the clock after the fourth quarter has Quarter 5 and GameOver set,
        // giving 4. A sudden-death score in quarter 5 is DecidedByScore, giving 5.
        report.Quarters = g.GameOver && !f.Tally.DecidedByScore ? g.Quarter - 1 : g.Quarter;
        report.GameSeconds = f.Tally.GameSeconds;
        report.Plays = f.Tally.Plays;
        report.Frames = f.Tally.Frames;
        report.ResultWritten = f.Tally.ResultWritten;
        report.Home = TeamReport(1, f.Tally);
        report.Visitors = TeamReport(2, f.Tally);
        report.Players = f.PlayerStats.Lines();
    };
    form.Recorder = options.Recorder;
    // A process-wide flag, set for this match and put back to false afterwards, including when
    // MatchOver ends the match.
    PassersHoldTheBall = options.PassersHold;
    // Prepare sees the form before Form_Load, with its callbacks and recorder already set.
    if (options.Prepare) options.Prepare(form);
    try {
        form.Form_Load();
        form.Form_Activate();
    } catch (const MatchOver&) {
        // Every match ends this way.
    }
    PassersHoldTheBall = false;
    return report;
}

// Both teams' player arrays come from the one list in r.Players, split by side 1 and side 2.
std::string MatchReportJson(const MatchReport& r) {
    std::ostringstream o;
    o << "{\"seed\": " << r.Seed << ", \"quarters\": " << r.Quarters
      << ", \"game_seconds\": " << r.GameSeconds << ", \"plays\": " << r.Plays << ", \"frames\": " << r.Frames
      << ", \"field\": " << JsonString(r.FieldPicture) << ", \"home\": " << TeamJson(r.Home, 1, r.Players)
      << ", \"visitors\": " << TeamJson(r.Visitors, 2, r.Players) << "}";
    return o.str();
}

// Two lines of score and totals, then one line per team, home first.
std::string MatchReportText(const MatchReport& r) {
    std::ostringstream o;
    o << r.Home.Name << " " << r.Home.Score << ", " << r.Visitors.Name << " " << r.Visitors.Score << "\n"
      << "quarters " << r.Quarters << ", game seconds " << r.GameSeconds << ", plays " << r.Plays
      << ", frames " << r.Frames << "\n";
    for (const MatchTeamReport* t : {&r.Home, &r.Visitors}) {
        o << t->Name << ": " << t->Touchdowns << " TD, " << t->FieldGoals << "/" << t->FieldGoalsAttempted
          << " FG, " << t->Singles << " singles, " << t->FirstDowns << " first downs, passing " << t->PassComp
          << "/" << t->PassAtt << " for " << t->PassYards << ", rushing " << t->RushAtt << " for "
          << t->RushYards << ", " << t->Punts << " punts\n";
    }
    return o.str();
}

} // namespace torq
