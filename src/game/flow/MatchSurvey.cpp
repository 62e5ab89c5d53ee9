// The survey over many matches: plays them, then reads the figures off their records.
#include "game/flow/MatchSurvey.h"

#include "game/core/JsonString.h"
#include "game/core/clsGameInfo.h"
#include "game/league/LeagueStatements.h"
#include "game/plays/clsPlayBook.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "game/core/PlayerCopy.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <tuple>

namespace torq {

namespace {

// A scramble counts as a carry here and also as a drop-back below, so the carry figures and the
// pass figures both include it.
bool IsCarry(const DownRecord& r) {
    return r.Result == "run" || r.Result == "scramble";
}

// An interception is a throw, so it adds to attempts and lowers the completion share.
bool IsThrow(const DownRecord& r) {
    return r.Result == "pass_complete" || r.Result == "pass_incomplete" || r.Result == "interception";
}

// A down from the line of scrimmage that was played (not a kick, convert or penalty).
// A down on which the passer went back to throw: he threw, was sacked or ran.
bool IsDropBack(const DownRecord& r) {
    return IsThrow(r) || r.Result == "sack" || r.Result == "scramble";
}

// A fumble down counts as a scrimmage play but not as a carry or a throw. Punts, field goals and
// time-outs do not count, so the per-100 rates are per down from the line.
bool IsScrimmagePlay(const DownRecord& r) {
    return IsCarry(r) || IsThrow(r) || r.Result == "sack" || r.Result == "fumble";
}

// Returns 0 rather than dividing by zero when nothing was counted, so a survey with no passes
// reports a 0% completion share.
double Share(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

// Takes the yards by value so that sorting them leaves the caller's lists in their order. An empty
// list gives a count of 0 and every figure 0.
CarryFigures FiguresOf(std::vector<int32_t> yards) {
    CarryFigures f;
    f.Carries = static_cast<int32_t>(yards.size());
    if (yards.empty()) return f;
    // Sorting is needed only for the median. The loop counts gains of 0 or less and gains of 20 or
    // more.
    std::sort(yards.begin(), yards.end());
    double sum = 0;
    int32_t behind = 0, long20 = 0;
    for (int32_t y : yards) {
        sum += y;
        behind += y <= 0 ? 1 : 0;
        long20 += y >= 20 ? 1 : 0;
    }
    const size_t n = yards.size();
    f.Mean = sum / static_cast<double>(n);
    // Odd count: [1, 4, 7] gives 4. Even count: [-2, 3, 5, 9] gives (3 + 5) / 2.0 = 4.0, since the
    // two middle yards are added as integers before the halving.
    f.Median = n % 2 ? yards[n / 2] : (yards[n / 2 - 1] + yards[n / 2]) / 2.0;
    f.AtOrBehindLine = Share(behind, static_cast<double>(n));
    f.TwentyOrMore = Share(long20, static_cast<double>(n));
    return f;
}

// Carries with RunOffsetX of exactly 0 go only into the overall list, so left plus right can be
// fewer than all.
void AddCarries(const std::vector<SurveyMatch>& matches, SurveyFigures* f) {
    std::vector<int32_t> all, left, right;
    for (const SurveyMatch& m : matches) {
        for (const DownRecord& r : m.Records) {
            if (!IsCarry(r)) continue;
            all.push_back(r.Yards);
            // The offence attacks the top of the field: a smaller X is its left.
            if (r.RunOffsetX < 0) left.push_back(r.Yards);
            if (r.RunOffsetX > 0) right.push_back(r.Yards);
        }
    }
    // Each list is summarised on its own, so the mean and median of one side do not depend on the
    // other side's carries.
    f->Carries = FiguresOf(all);
    f->CarriesLeft = FiguresOf(left);
    f->CarriesRight = FiguresOf(right);
}

// A fresh game situation's frame pace: what a person plays at unless he changes it.
const double DefaultFrameMs = clsGameInfo{}.GameFrameSpeed;

// Drops outside 1 to 3 are left out of this median, while the mean in AddPassesAndKicks counts
// every drop-back.
void AddMedianPressure(const std::vector<SurveyMatch>& matches, SurveyFigures* f) {
    // A drop-back that no defender reached is given the largest int32, so it sorts after every
    // real frame count.
    constexpr int32_t NeverReached = INT32_MAX;
    std::vector<int32_t> frames;
    for (const SurveyMatch& m : matches)
        for (const DownRecord& r : m.Records) {
            // Sacks and scrambles count too, because the passer went back on them even without a
            // throw.
            if (!IsDropBack(r) || r.PasserDrop < 1 || r.PasserDrop > 3) continue;
            frames.push_back(r.FramesToPressure >= 0 ? r.FramesToPressure : NeverReached);
        }
    f->DropBacks = static_cast<int32_t>(frames.size());
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    // Takes the lower middle. For [10, 20, NR, NR] the index is 1, giving 20. For [10, NR, NR, NR]
    // the index is also 1, giving NR, and the figure stays at -1.
    const int32_t median = frames[(frames.size() - 1) / 2];
    // Converts frames to seconds at the default pace. At 40 ms a frame, a median of 30 frames
    // gives 1.2 s.
    if (median != NeverReached) f->MedianSecondsToPressure = median * DefaultFrameMs / 1000.0;
}

// Makes a single pass over every record. Counts and sums come first, and the shares are derived
// once everything is counted.
void AddPassesAndKicks(const std::vector<SurveyMatch>& matches, SurveyFigures* f) {
    int64_t throwFrames = 0, pressureFrames = 0;
    int32_t timedThrows = 0, pressured = 0;
    for (const SurveyMatch& m : matches) {
        for (const DownRecord& r : m.Records) {
            // Points are summed over every record, kicks and converts included, and then rated per
            // scrimmage play.
            f->Points += r.Points;
            if (IsScrimmagePlay(r)) ++f->ScrimmagePlays;
            if (r.Result == "punt") ++f->Punts;
            if (r.Result == "field_goal") ++f->FieldGoals;
            if (r.Result == "sack") ++f->Sacks;
            if (r.Result == "scramble") ++f->Scrambles;
            if (r.Result == "interception") ++f->Interceptions;
            if (r.Result == "time_out") ++f->TimeOuts;
            // Only drop-backs on which a defender reached the passer add to the pressure mean.
            // Records with a negative FramesToPressure add nothing to it.
            if (IsDropBack(r) && r.FramesToPressure >= 0) {
                pressureFrames += r.FramesToPressure;
                ++pressured;
            }
            // Everything below concerns throws only. A sack or scramble stops here after adding to
            // its own counts.
            if (!IsThrow(r)) continue;
            ++f->PassAttempts;
            f->PassYards += r.Yards;
            if (r.Result == "pass_complete") ++f->Completions;
            if (r.FramesToThrow >= 0) {
                throwFrames += r.FramesToThrow;
                ++timedThrows;
            }
        }
    }
    f->Completion = Share(f->Completions, f->PassAttempts);
    f->YardsPerAttempt = Share(f->PassYards, f->PassAttempts);
    // The drop-back count is attempts plus sacks plus scrambles. For example, 5 sacks over 40
    // attempts and 5 scrambles gives 5 / 50 = 10%.
    f->SackShare = Share(f->Sacks, f->PassAttempts + f->Sacks + f->Scrambles);
    f->InterceptionShare = Share(f->Interceptions, f->PassAttempts);
    f->FramesToThrow = Share(static_cast<double>(throwFrames), timedThrows);
    f->FramesToPressure = Share(static_cast<double>(pressureFrames), pressured);
    // Uses the same drop-back count as the sack share, so both shares are of the same downs.
    f->PressureShare = Share(pressured, f->PassAttempts + f->Sacks + f->Scrambles);
    // Called after the means are set. It reads the records again for its own median and drop-back
    // count.
    AddMedianPressure(matches, f);
    f->PuntsPer100 = 100 * Share(f->Punts, f->ScrimmagePlays);
    f->FieldGoalsPer100 = 100 * Share(f->FieldGoals, f->ScrimmagePlays);
    f->PointsPer100 = 100 * Share(f->Points, f->ScrimmagePlays);
}

// The offence's calls: every scrimmage down's play file (a kick's record names its kind).
void AddCalls(const std::vector<SurveyMatch>& matches, SurveyFigures* f) {
    // The std::map orders the play files by name, and the stable sort below keeps that order among
    // equal counts.
    std::map<std::string, int32_t> calls;
    for (const SurveyMatch& m : matches) {
        for (const DownRecord& r : m.Records) {
            // Skips records with Down 0, records without a play file, and kick records, whose
            // PlayFile repeats their Result.
            if (r.Down == 0 || r.PlayFile.empty() || r.PlayFile == r.Result) continue;
            ++calls[r.PlayFile];
            ++f->Calls;
        }
    }
    std::vector<std::pair<std::string, int32_t>> sorted(calls.begin(), calls.end());
    // Sorts by count with the most called first. For plays called equally often, name order
    // decides, because the sort is stable.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // Only the ten largest are kept, but Calls still counts every call, so shares are taken of all
    // calls.
    if (sorted.size() > 10) sorted.resize(10);
    f->TopCalls = sorted;
}

// Which formations of each playbook the offence's calls used. Every call counts, a convert
// play's too; a kick's record names no formation.
void AddFormations(const std::vector<SurveyMatch>& matches, const PlaybookFormations& playbooks,
                   SurveyFigures* f) {
    // Calls are counted by the offence that made them. Teams come from the fixtures, so a team
    // that never called a play still gets an entry.
    std::map<std::string, std::map<std::string, int32_t>> calls; // team -> formation -> calls
    std::map<std::string, bool> played;
    for (const SurveyMatch& m : matches) {
        played[m.Home] = played[m.Visitors] = true;
        for (const DownRecord& r : m.Records)
            if (!r.Formation.empty()) ++calls[r.Offence][r.Formation];
    }
    // The map iterates in name order, which puts Formations in the order of team names.
    for (const auto& [team, unused] : played) {
        FormationUse use;
        use.Team = team;
        const auto book = playbooks.find(team);
        use.PlaybookRead = book != playbooks.end();
        // This is a copy, so erasing the playbook's formations from it leaves only the formations
        // called that the playbook does not list.
        std::map<std::string, int32_t> left = calls[team];
        if (use.PlaybookRead) {
            for (const std::string& formation : book->second) {
                // operator[] gives 0 for a formation never called, which is what puts that
                // formation into NeverCalled.
                const int32_t count = left[formation];
                left.erase(formation);
                use.Called.emplace_back(formation, count);
                if (count == 0) use.NeverCalled.push_back(formation);
            }
        }
        // Formations called but missing from the playbook are appended after the playbook's own,
        // in name order. If the playbook could not be read, every call is reported this way.
        for (const auto& [formation, count] : left) use.Called.emplace_back(formation, count);
        f->Formations.push_back(std::move(use));
    }
}

// Formats with the given number of decimals. For example, Fixed(0.12345, 4) gives "0.1235".
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string Percent(double share) {
    return Fixed(100 * share, 1) + "%";
}

// The column widths match the header built in SurveyText, so the rows line up under it.
std::string CarryLine(const char* label, const CarryFigures& c) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "  %-22s %6d %7s %7s %9s %9s\n", label, c.Carries,
                  Fixed(c.Mean, 2).c_str(), Fixed(c.Median, 1).c_str(), Percent(c.AtOrBehindLine).c_str(),
                  Percent(c.TwentyOrMore).c_str());
    return buf;
}

// Produces a JSON object; shares keep four decimals and the median one.
std::string CarryJson(const CarryFigures& c) {
    std::ostringstream o;
    o << "{\"carries\": " << c.Carries << ", \"mean\": " << Fixed(c.Mean, 4)
      << ", \"median\": " << Fixed(c.Median, 1) << ", \"at_or_behind_line\": " << Fixed(c.AtOrBehindLine, 4)
      << ", \"twenty_or_more\": " << Fixed(c.TwentyOrMore, 4) << "}";
    return o.str();
}

} // namespace

// A league of n teams gives n(n-1) ordered pairs, so 4 teams give 12. One team or none gives no
// pairs. Database errors propagate to the caller.
std::vector<std::pair<std::string, std::string>> LeaguePairs(const std::string& league) {
    std::vector<std::string> names;
    platform::DatabasePtr db = platform::Database::Open(LeagueFilePath(league));
    for (platform::Recordset rs = league::TeamsByName(*db); !rs.EndOfFile(); rs.MoveNext()) {
        // Names are trimmed of trailing spaces so that they match the names used elsewhere without
        // padding.
        std::string name = rs.Field("TeamName").AsText();
        while (!name.empty() && name.back() == ' ') name.pop_back();
        names.push_back(name);
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    // Each team meets every other both at home and away. Two teams with the same name are never
    // paired with each other.
    for (const std::string& home : names)
        for (const std::string& visitors : names)
            if (home != visitors) pairs.emplace_back(home, visitors);
    return pairs;
}

std::string RunSurvey(const SurveyOptions& options,
                      const std::function<MatchReport(const MatchRunOptions&)>& playOne,
                      std::vector<SurveyMatch>* matches) {
    // Only a database error is turned into a message. Any other exception propagates.
    std::vector<std::pair<std::string, std::string>> pairs;
    try {
        pairs = LeaguePairs(options.League);
    } catch (const platform::DatabaseError& e) {
        return std::string("the league cannot be read: ") + e.what();
    }
    // An empty list covers both an empty league and a one-team league.
    if (pairs.empty()) return "the league has fewer than two teams";
    for (int i = 0; i < options.Matches; ++i) {
        SurveyMatch m;
        // The pairs cycle: with 12 pairs, match 12 is pair 0 again, now with seed Seed + 12.
        std::tie(m.Home, m.Visitors) = pairs[static_cast<size_t>(i) % pairs.size()];
        // Unsigned addition wraps, so a starting seed near the top of uint32 continues from 0.
        m.Seed = options.Seed + static_cast<uint32_t>(i);
        // Each match gets a fresh recorder, which lives only for this iteration. Its records are
        // copied out before the recorder goes out of scope.
        PlayRecorder recorder;
        MatchRunOptions o;
        o.Home = m.Home;
        o.Visitors = m.Visitors;
        o.Seed = m.Seed;
        o.QuarterMinutes = options.QuarterMinutes;
        o.League = options.League;
        o.Recorder = &recorder;
        o.PassersHold = options.PassersHold;
        m.Report = playOne(o);
        // Stops at the first match not played. The matches already played stay appended to
        // *matches, and the vector is never cleared.
        if (!m.Report.Played) return m.Home + " against " + m.Visitors + ": " + m.Report.Error;
        // Copies the records only after playOne returns, when the match has ended.
        m.Records = recorder.Records();
        matches->push_back(std::move(m));
    }
    return "";
}

// A team whose playbook file is missing or unreadable gets no entry. AddFormations then reports it
// as unknown.
PlaybookFormations LeaguePlaybookFormations(const std::string& league) {
    PlaybookFormations formations;
    platform::DatabasePtr db = platform::Database::Open(LeagueFilePath(league));
    for (platform::Recordset rs = league::TeamsByName(*db); !rs.EndOfFile(); rs.MoveNext()) {
        std::string name = rs.Field("TeamName").AsText();
        while (!name.empty() && name.back() == ' ') name.pop_back();
        const std::string file = TeamFilePath(rs.Field("PlayBookFile").AsText());
        // A missing file is skipped before any open is attempted, so it never reaches the catch
        // below.
        if (!platform::FileExists(file)) continue;
        try {
            clsPlayBook book;
            book.PlayBookDB = platform::Database::Open(file);
            // The category is set to 0 before the formations are read from the book.
            book.PlayCategory = 0;
            std::vector<std::string>& list = formations[name];
            for (platform::Recordset f = book.GetFormationsRecordset(); !f.EndOfFile(); f.MoveNext())
                list.push_back(f.Field("FormationName").AsText());
        } catch (const platform::DatabaseError&) {
            // Removes any part-filled list, so a team either has its playbook's full list or no
            // entry at all.
            formations.erase(name); // not a playbook that can be read
        }
    }
    return formations;
}

// The order matters only within the helpers; each helper writes its own fields of f.
SurveyFigures Summarise(const std::vector<SurveyMatch>& matches, const PlaybookFormations& playbooks) {
    SurveyFigures f;
    f.Matches = static_cast<int32_t>(matches.size());
    AddCarries(matches, &f);
    AddPassesAndKicks(matches, &f);
    AddCalls(matches, &f);
    // Without playbooks there is no formation section, and both the text and JSON leave it empty.
    if (!playbooks.empty()) AddFormations(matches, playbooks, &f);
    for (const SurveyMatch& m : matches) {
        const int32_t home = m.Report.Home.Score, visitors = m.Report.Visitors.Score;
        f.HomeWins += home > visitors ? 1 : 0;
        f.VisitorsWins += visitors > home ? 1 : 0;
        f.Ties += home == visitors ? 1 : 0;
    }
    return f;
}

// Builds the report one section at a time. The formations section appears only when there are
// figures for it.
std::string SurveyText(const SurveyFigures& f) {
    std::ostringstream o;
    o << "Matches: " << f.Matches << "\n\n";
    o << "Carries (left and right: where the carrier crossed the line, or went down behind it,\n"
      << "against the ball's spot at the snap)\n";
    char head[160];
    std::snprintf(head, sizeof head, "  %-22s %6s %7s %7s %9s %9s\n", "", "carries", "mean", "median",
                  "<= 0 yd", ">= 20 yd");
    o << head << CarryLine("all", f.Carries) << CarryLine("left of the centre", f.CarriesLeft)
      << CarryLine("right of the centre", f.CarriesRight) << "\n";
    o << "Passes\n"
      << "  attempts " << f.PassAttempts << ", completions " << f.Completions << ", completion "
      << Percent(f.Completion) << ", yards per attempt " << Fixed(f.YardsPerAttempt, 2) << "\n"
      << "  sacks " << f.Sacks << ", sack share of drop-backs " << Percent(f.SackShare) << ", interceptions "
      << f.Interceptions << ", interception share " << Percent(f.InterceptionShare) << "\n"
      << "  frames from the snap to the throw (mean) " << Fixed(f.FramesToThrow, 1) << "\n"
      << "  frames from the snap to a defender within reach of the passer (mean) "
      << Fixed(f.FramesToPressure, 1) << ", on " << Percent(f.PressureShare) << " of drop-backs\n"
      << "  drop-backs behind the line (" << f.DropBacks
      << "): median time from the snap to the first defender within reach "
      << (f.MedianSecondsToPressure < 0 ? std::string("(most never reached)")
                                        : Fixed(f.MedianSecondsToPressure, 2) + " s")
      << "\n\n";
    // The rates are per 100 scrimmage plays. For example, 8 punts in 200 plays gives 4.0.
    o << "Per 100 scrimmage plays (" << f.ScrimmagePlays << " plays)\n"
      << "  punts " << Fixed(f.PuntsPer100, 1) << ", field goals " << Fixed(f.FieldGoalsPer100, 1)
      << ", points " << Fixed(f.PointsPer100, 1) << "\n\n";
    o << "The computer's calls (" << f.Calls << "), top 10\n";
    for (const auto& [file, count] : f.TopCalls)
        o << "  " << Percent(Share(count, f.Calls)) << "  " << file << " (" << count << ")\n";
    // The largest share is the first of the top calls, taken of all calls. With no calls it shows
    // 0.0%.
    o << "  largest share "
      << (f.TopCalls.empty() ? Percent(0) : Percent(Share(f.TopCalls[0].second, f.Calls))) << "\n\n";
    // A team whose playbook could not be read still lists its calls, but its never-called
    // formations are given as unknown.
    if (!f.Formations.empty()) {
        o << "Formations of each team's playbook, with the calls made from them\n";
        for (const FormationUse& use : f.Formations) {
            o << "  " << use.Team << ":";
            for (size_t i = 0; i < use.Called.size(); ++i)
                o << (i ? ", " : " ") << use.Called[i].first << " " << use.Called[i].second;
            o << "\n    formations never called: ";
            if (!use.PlaybookRead) {
                o << "unknown (the playbook cannot be read)";
            } else if (use.NeverCalled.empty()) {
                o << "none";
            } else {
                for (size_t i = 0; i < use.NeverCalled.size(); ++i)
                    o << (i ? ", " : "") << use.NeverCalled[i];
            }
            o << "\n";
        }
        o << "\n";
    }
    o << "Results\n"
      << "  home wins " << f.HomeWins << ", visitors' wins " << f.VisitorsWins << ", ties " << f.Ties << "\n"
      << "  time-outs called " << f.TimeOuts << "\n";
    return o.str();
}

// Writes the JSON by hand. Strings go through JsonString, and numbers are printed with fixed
// decimals, so a median of -1 appears as -1.00.
std::string SurveyJson(const SurveyFigures& f, const std::vector<SurveyMatch>& matches) {
    std::ostringstream o;
    o << "{\"matches\": " << f.Matches << ", \"carries\": " << CarryJson(f.Carries)
      << ", \"carries_left\": " << CarryJson(f.CarriesLeft)
      << ", \"carries_right\": " << CarryJson(f.CarriesRight)
      << ", \"passes\": {\"attempts\": " << f.PassAttempts << ", \"completions\": " << f.Completions
      << ", \"yards\": " << f.PassYards << ", \"completion\": " << Fixed(f.Completion, 4)
      << ", \"yards_per_attempt\": " << Fixed(f.YardsPerAttempt, 4) << ", \"sacks\": " << f.Sacks
      << ", \"scrambles\": " << f.Scrambles << ", \"sack_share\": " << Fixed(f.SackShare, 4)
      << ", \"interceptions\": " << f.Interceptions
      << ", \"interception_share\": " << Fixed(f.InterceptionShare, 4)
      << ", \"frames_to_throw\": " << Fixed(f.FramesToThrow, 2)
      << ", \"frames_to_pressure\": " << Fixed(f.FramesToPressure, 2)
      << ", \"pressure_share\": " << Fixed(f.PressureShare, 4) << ", \"drop_backs\": " << f.DropBacks
      << ", \"median_seconds_to_pressure\": " << Fixed(f.MedianSecondsToPressure, 2) << "}"
      << ", \"scrimmage_plays\": " << f.ScrimmagePlays << ", \"punts\": " << f.Punts
      << ", \"field_goals\": " << f.FieldGoals << ", \"points\": " << f.Points
      << ", \"punts_per_100\": " << Fixed(f.PuntsPer100, 4)
      << ", \"field_goals_per_100\": " << Fixed(f.FieldGoalsPer100, 4)
      << ", \"points_per_100\": " << Fixed(f.PointsPer100, 4) << ", \"calls\": " << f.Calls
      << ", \"top_calls\": [";
    for (size_t i = 0; i < f.TopCalls.size(); ++i)
        o << (i ? ", " : "") << "{\"play_file\": " << JsonString(f.TopCalls[i].first)
          << ", \"count\": " << f.TopCalls[i].second << "}";
    // Computes the largest share the same way as the text report, with 0 when there are no calls.
    o << "], \"largest_share\": " << Fixed(f.TopCalls.empty() ? 0 : Share(f.TopCalls[0].second, f.Calls), 4)
      << ", \"home_wins\": " << f.HomeWins << ", \"visitors_wins\": " << f.VisitorsWins
      << ", \"ties\": " << f.Ties << ", \"time_outs\": " << f.TimeOuts << ", \"formations\": [";
    for (size_t i = 0; i < f.Formations.size(); ++i) {
        const FormationUse& use = f.Formations[i];
        o << (i ? ", " : "") << "{\"team\": " << JsonString(use.Team)
          << ", \"playbook_read\": " << (use.PlaybookRead ? "true" : "false") << ", \"called\": [";
        for (size_t k = 0; k < use.Called.size(); ++k)
            o << (k ? ", " : "") << "{\"formation\": " << JsonString(use.Called[k].first)
              << ", \"count\": " << use.Called[k].second << "}";
        o << "], \"never_called\": [";
        for (size_t k = 0; k < use.NeverCalled.size(); ++k)
            o << (k ? ", " : "") << JsonString(use.NeverCalled[k]);
        // True only when the playbook was read and every one of its formations was called at least
        // once.
        o << "], \"every_formation_called\": "
          << (use.PlaybookRead && use.NeverCalled.empty() ? "true" : "false") << "}";
    }
    o << "], \"played\": [";
    // Each match is listed with its seed, so any single match can be played again on its own.
    for (size_t i = 0; i < matches.size(); ++i)
        o << (i ? ", " : "") << "{\"home\": " << JsonString(matches[i].Home)
          << ", \"visitors\": " << JsonString(matches[i].Visitors) << ", \"seed\": " << matches[i].Seed
          << ", \"home_score\": " << matches[i].Report.Home.Score
          << ", \"visitors_score\": " << matches[i].Report.Visitors.Score << "}";
    o << "]}";
    return o.str();
}

} // namespace torq
