/*
 * Generates each team's roster deterministically and writes it to database tables. GenerateRoster
 * seeds a Dice from the team number and rolls a team lean. It then creates players position by
 * position in RosterMake order from the PositionRanges table, keeping full names and jersey
 * numbers unique. Players of each position are ranked by Quality, and the ChartTemplates picks
 * turn ranks into the jersey numbers of the eight depth charts. FillRosterDatabase writes the
 * roster and one table per chart; ReadNameLists must have filled the NameLists first.
 */
#include "content/Rosters.h"

#include "content/DataFolder.h"

#include <algorithm>
#include <random>
#include <set>

namespace assetgen {

namespace {

// A fixed-seed generator whose numbers are the same on every standard library.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    // Reduces the engine's raw output with a plain modulo instead of a std distribution, whose
    // results may differ between libraries. Both ends are inclusive and lo must not exceed hi:
    // Range(-5, 5) takes one of 11 values.
    int Range(int lo, int hi) {
        return lo + static_cast<int>(engine_() % static_cast<uint32_t>(hi - lo + 1));
    }
    // Succeeds for percent of the 100 values Range(0, 99) can return: 0 never succeeds, 100 always
    // does.
    bool Chance(int percent) { return Range(0, 99) < percent; }

private:
    std::mt19937 engine_;
};

// Each pair is an inclusive [low, high] for Dice::Range. Ht is in inches, ImportPercent feeds
// Dice::Chance, and Numbers lists the jersey ranges the position draws from.
struct Ranges {
    int Str[2], Spd[2], Tck[2], Cat[2], Blk[2], Pas[2], PSp[2], Kck[2], Ht[2], Wt[2];
    int ImportPercent;
    std::vector<std::pair<int, int>> Numbers;
};

// What a player of each position is like (ratings out of 100; kicking out of 200, where
// only the kickers reach far enough to matter).
const std::map<std::string, Ranges>& PositionRanges() {
    static const std::map<std::string, Ranges> table = {
        {"QB",
         {{55, 75},
          {80, 90},
          {20, 35},
          {30, 50},
          {20, 35},
          {62, 92},
          {70, 96},
          {40, 80},
          {73, 77},
          {200, 228},
          70,
          {{1, 19}}}},
        {"RB",
         {{65, 85},
          {88, 99},
          {30, 50},
          {55, 78},
          {45, 65},
          {20, 40},
          {40, 56},
          {30, 70},
          {68, 72},
          {195, 222},
          60,
          {{20, 39}}}},
        {"FB",
         {{75, 90},
          {82, 90},
          {40, 60},
          {50, 70},
          {65, 85},
          {15, 30},
          {40, 52},
          {30, 60},
          {71, 74},
          {225, 248},
          30,
          {{30, 39}}}},
        {"WR",
         {{50, 70},
          {90, 100},
          {20, 40},
          {75, 96},
          {30, 50},
          {15, 35},
          {40, 56},
          {30, 60},
          {70, 76},
          {175, 202},
          60,
          {{80, 89}, {10, 19}}}},
        {"SB",
         {{55, 75},
          {88, 97},
          {25, 45},
          {72, 92},
          {40, 60},
          {15, 35},
          {40, 56},
          {30, 60},
          {70, 74},
          {185, 212},
          35,
          {{80, 89}, {10, 19}}}},
        {"C",
         {{82, 98},
          {68, 80},
          {40, 60},
          {15, 35},
          {78, 96},
          {10, 25},
          {40, 50},
          {20, 50},
          {75, 78},
          {285, 310},
          20,
          {{50, 69}}}},
        {"G",
         {{84, 99},
          {68, 80},
          {40, 60},
          {15, 35},
          {75, 95},
          {10, 25},
          {40, 50},
          {20, 50},
          {75, 78},
          {290, 320},
          30,
          {{50, 69}}}},
        {"T",
         {{82, 97},
          {70, 82},
          {40, 60},
          {15, 35},
          {76, 96},
          {10, 25},
          {40, 50},
          {20, 50},
          {76, 80},
          {290, 325},
          40,
          {{60, 79}}}},
        {"DE",
         {{76, 92},
          {82, 93},
          {75, 93},
          {30, 50},
          {55, 75},
          {10, 25},
          {40, 50},
          {20, 50},
          {75, 79},
          {248, 275},
          60,
          {{90, 99}, {40, 49}}}},
        {"DT",
         {{85, 99},
          {72, 84},
          {72, 90},
          {20, 40},
          {60, 80},
          {10, 25},
          {40, 50},
          {20, 50},
          {74, 78},
          {280, 312},
          55,
          {{90, 99}, {60, 79}}}},
        {"LB",
         {{72, 88},
          {84, 94},
          {78, 96},
          {40, 62},
          {50, 70},
          {15, 30},
          {40, 52},
          {30, 60},
          {72, 76},
          {220, 246},
          50,
          {{40, 59}}}},
        {"CB",
         {{55, 72},
          {92, 100},
          {60, 80},
          {60, 82},
          {30, 45},
          {15, 30},
          {40, 52},
          {30, 60},
          {69, 73},
          {178, 200},
          60,
          {{20, 39}}}},
        {"HB",
         {{58, 75},
          {88, 97},
          {65, 84},
          {55, 76},
          {35, 50},
          {15, 30},
          {40, 52},
          {30, 60},
          {70, 74},
          {185, 206},
          50,
          {{20, 49}}}},
        {"S",
         {{60, 78},
          {87, 96},
          {70, 88},
          {55, 76},
          {35, 50},
          {15, 30},
          {40, 52},
          {30, 60},
          {71, 75},
          {190, 210},
          50,
          {{20, 49}}}},
        {"K",
         {{50, 66},
          {70, 82},
          {20, 35},
          {25, 40},
          {15, 30},
          {20, 35},
          {50, 60},
          {150, 186},
          {70, 74},
          {180, 205},
          0,
          {{1, 19}}}},
        {"P",
         {{50, 66},
          {72, 84},
          {20, 35},
          {35, 55},
          {15, 30},
          {40, 62},
          {55, 70},
          {145, 180},
          {71, 75},
          {185, 210},
          0,
          {{1, 19}}}},
    };
    return table;
}

// How many of each position a roster carries (48 players).
const std::vector<std::pair<std::string, int>>& RosterMake() {
    // Players are generated in this order, so reordering or resizing it changes the dice numbers
    // every later player receives. The charts ask for up to the sixth LB and the fourth CB, so
    // counts must stay at least as high as the largest rank ChartTemplates picks.
    static const std::vector<std::pair<std::string, int>> make = {
        {"QB", 3}, {"RB", 3}, {"FB", 1}, {"WR", 5}, {"SB", 4}, {"C", 2}, {"G", 3}, {"T", 3},
        {"DE", 3}, {"DT", 4}, {"LB", 6}, {"CB", 4}, {"HB", 3}, {"S", 2}, {"K", 1}, {"P", 1}};
    return make;
}

// Depth charts by position and rank ("LB", 4 is the fourth-best linebacker).
struct Pick {
    const char* Position;
    int Rank;
};
using ChartPicks = std::array<Pick, 12>;

// Each entry fills slots 1 to 12 in order. Its order is also the order of DepthChartNames and of
// the tables FillRosterDatabase makes.
const std::vector<std::pair<std::string, ChartPicks>>& ChartTemplates() {
    static const std::vector<std::pair<std::string, ChartPicks>> charts = {
        {"Offense",
         {{{"T", 1},
           {"G", 1},
           {"C", 1},
           {"G", 2},
           {"T", 2},
           {"RB", 1},
           {"QB", 1},
           {"WR", 1},
           {"FB", 1},
           {"SB", 1},
           {"WR", 2},
           {"SB", 2}}}},
        {"Defense",
         {{{"DE", 1},
           {"DT", 1},
           {"DT", 2},
           {"DE", 2},
           {"LB", 2},
           {"LB", 3},
           {"LB", 1},
           {"CB", 1},
           {"HB", 1},
           {"HB", 2},
           {"CB", 2},
           {"S", 1}}}},
        {"Punts",
         {{{"G", 3},
           {"T", 3},
           {"C", 1},
           {"DE", 3},
           {"DT", 3},
           {"CB", 3},
           {"P", 1},
           {"CB", 4},
           {"LB", 4},
           {"LB", 5},
           {"HB", 3},
           {"S", 2}}}},
        {"Punt Returns",
         {{{"DE", 1},
           {"DT", 1},
           {"DT", 2},
           {"DE", 2},
           {"LB", 2},
           {"LB", 3},
           {"LB", 4},
           {"CB", 1},
           {"HB", 1},
           {"CB", 2},
           {"RB", 2},
           {"WR", 3}}}},
        {"Kickoffs",
         {{{"LB", 4},
           {"LB", 5},
           {"LB", 6},
           {"CB", 3},
           {"CB", 4},
           {"HB", 3},
           {"K", 1},
           {"S", 2},
           {"RB", 3},
           {"SB", 3},
           {"WR", 4},
           {"DE", 3}}}},
        {"Kickoff Returns",
         {{{"FB", 1},
           {"SB", 3},
           {"LB", 4},
           {"DE", 3},
           {"LB", 5},
           {"SB", 4},
           {"LB", 6},
           {"RB", 3},
           {"WR", 4},
           {"CB", 3},
           {"RB", 2},
           {"WR", 3}}}},
        {"Field Goals",
         {{{"T", 1},
           {"G", 1},
           {"C", 1},
           {"G", 2},
           {"T", 2},
           {"T", 3},
           {"K", 1},
           {"G", 3},
           {"DE", 3},
           {"FB", 1},
           {"LB", 4},
           {"P", 1}}}},
        {"Field Goal Returns",
         {{{"DE", 1},
           {"DT", 1},
           {"DT", 2},
           {"DE", 2},
           {"LB", 2},
           {"LB", 3},
           {"LB", 1},
           {"CB", 1},
           {"HB", 1},
           {"HB", 2},
           {"CB", 2},
           {"WR", 3}}}},
    };
    return charts;
}

// Scores a player only against others of the same position, for ranking depth charts: a QB with
// Passing 80 and PassingSpeed 90 scores 170. K, P and any unlisted position rank by Kick.
int Quality(const RosterPlayer& p) {
    const std::string& pos = p.Position;
    if (pos == "QB") return p.Passing + p.PassingSpeed;
    if (pos == "RB" || pos == "FB") return p.Speed + p.Strength + p.Catch / 2;
    if (pos == "WR" || pos == "SB") return p.Catch + p.Speed;
    if (pos == "C" || pos == "G" || pos == "T") return p.Block + p.Strength;
    if (pos == "DE" || pos == "DT") return p.Tackle + p.Strength + p.Speed / 2;
    if (pos == "LB") return p.Tackle + p.Speed;
    if (pos == "CB" || pos == "HB" || pos == "S") return p.Speed + p.Tackle + p.Catch;
    return p.Kick;
}

// Bounds v to the inclusive range lo..hi; lo must not exceed hi.
int Clamp(int v, int lo, int hi) {
    return std::max(lo, std::min(hi, v));
}

} // namespace

// Built once, on the first call, from ChartTemplates in its order.
const std::vector<std::string>& DepthChartNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, picks] : ChartTemplates()) n.push_back(name);
        return n;
    }();
    return names;
}

// Slots are counted from 1. Checks run in order, so slot 3's centre is tested before the slot <= 5
// rule. An unknown chart gets the empty list.
const std::vector<std::string>& FittingPositions(const std::string& chart, int slot) {
    // Which kinds of player the game's units want in each slot. Linemen snap and block,
    // slot 7 kicks, punts or throws, 12 holds a field goal, the deep men return kicks.
    static const std::vector<std::string> line{"C", "G", "T"}, centre{"C"}, qb{"QB"}, kicker{"K"},
        punter{"P"}, holder{"P", "QB"}, back{"RB", "FB"}, receiver{"WR", "SB", "RB", "FB"}, dline{"DE", "DT"},
        backer{"LB"}, db{"CB", "HB", "S"}, returner{"RB", "WR", "SB", "CB", "HB", "S"},
        cover{"LB", "CB", "HB", "S", "RB", "WR", "SB", "DE", "FB"},
        blocker{"C", "G", "T", "DE", "DT", "LB", "FB"}, rusher{"DE", "DT", "LB"}, none{};
    if (chart == "Offense") {
        if (slot == 3) return centre;
        if (slot <= 5) return line;
        if (slot == 7) return qb;
        if (slot == 6 || slot == 9) return back;
        return receiver;
    }
    // These three charts share a defensive front: slots 1 to 4 take linemen, 5 to 7 backers and
    // the rest backs. The exceptions are the returner slots, which are 12 on field goal returns
    // and 11 and 12 on punt returns.
    if (chart == "Defense" || chart == "Field Goal Returns" || chart == "Punt Returns") {
        if (slot <= 4) return dline;
        if (chart == "Field Goal Returns" && slot == 12) return returner;
        if (chart == "Punt Returns" && slot >= 11) return returner;
        if (slot <= 7) return backer;
        return db;
    }
    if (chart == "Punts") {
        if (slot == 3) return centre;
        if (slot == 7) return punter;
        if (slot <= 5) return blocker;
        return cover;
    }
    if (chart == "Kickoffs") return slot == 7 ? kicker : cover;
    if (chart == "Kickoff Returns") return slot >= 8 ? returner : cover;
    if (chart == "Field Goals") {
        if (slot == 3) return centre;
        if (slot == 7) return kicker;
        if (slot == 12) return holder;
        return blocker;
    }
    return none;
}

// Fails if either file cannot be read or is empty, since GenerateRoster indexes both lists with
// Range(0, size - 1).
bool ReadNameLists(const std::string& dataDir, NameLists* names, std::string* error) {
    if (!ReadSourceLines(dataDir + "/names/first.txt", &names->First) ||
        !ReadSourceLines(dataDir + "/names/last.txt", &names->Last) || names->First.empty() ||
        names->Last.empty()) {
        *error = "cannot read names/first.txt and names/last.txt";
        return false;
    }
    return true;
}

// The seed depends only on team.Number, so a team's roster is the same on every build. The dice
// calls run in a fixed order, and any call added or moved changes every number drawn after it.
Roster GenerateRoster(const TeamInfo& team, const NameLists& names) {
    Dice dice(0x70C9u * static_cast<uint32_t>(team.Number) + 1999u);
    // The team's own lean: some groups a little better, some a little worse.
    const int passing = dice.Range(-5, 5) + (team.Style == "pass" ? 4 : 0);
    const int rushing = dice.Range(-5, 5) + (team.Style == "run" ? 4 : 0);
    const int defence = dice.Range(-5, 5);
    const int kicking = dice.Range(-10, 10);

    Roster roster;
    std::set<int> numbersTaken;
    std::set<std::string> namesTaken;
    for (const auto& [position, count] : RosterMake()) {
        const Ranges& r = PositionRanges().at(position);
        // QB, WR and SB take the passing lean, backs and offensive linemen the rushing lean. Every
        // other position, K and P included, takes the defence lean.
        int lean = defence;
        if (position == "QB" || position == "WR" || position == "SB") lean = passing;
        if (position == "RB" || position == "FB" || position == "C" || position == "G" || position == "T")
            lean = rushing;
        for (int i = 0; i < count; ++i) {
            RosterPlayer p;
            p.Position = position;
            // Redraws until the full name is new to this roster, so the name lists must allow at
            // least as many distinct pairs as the roster has players.
            do {
                p.FirstName =
                    names.First[static_cast<size_t>(dice.Range(0, static_cast<int>(names.First.size()) - 1))];
                p.LastName =
                    names.Last[static_cast<size_t>(dice.Range(0, static_cast<int>(names.Last.size()) - 1))];
            } while (!namesTaken.insert(p.FirstName + " " + p.LastName).second);
            // A number from the position's usual range, else any free one.
            for (int tries = 0; tries < 40 && p.Number == 0; ++tries) {
                // Picks one of the position's ranges, then a number in it: a WR draws from 80-89
                // or 10-19.
                const auto& range =
                    r.Numbers[static_cast<size_t>(dice.Range(0, static_cast<int>(r.Numbers.size()) - 1))];
                const int n = dice.Range(range.first, range.second);
                if (!numbersTaken.count(n)) p.Number = n;
            }
            // If all 40 draws hit taken numbers, falls back to the lowest free number counting up
            // from 1.
            for (int n = 1; p.Number == 0; ++n)
                if (!numbersTaken.count(n)) p.Number = n;
            numbersTaken.insert(p.Number);
            // Every rating is rolled in its range, shifted by the bonus and clamped to 1..100.
            auto rate = [&](const int range[2], int bonus) {
                return Clamp(dice.Range(range[0], range[1]) + bonus, 1, 100);
            };
            // Starters (the first of each position) a little better than the reserves.
            const int depth = i == 0 ? 3 : 0;
            // The depth bonus goes to whichever player of a position is generated first, not to
            // the one later ranked best. Height, weight and Import take no bonus.
            p.Height = dice.Range(r.Ht[0], r.Ht[1]);
            p.Weight = dice.Range(r.Wt[0], r.Wt[1]);
            p.Import = dice.Chance(r.ImportPercent);
            // lean / 2 truncates toward zero, so a lean of -5 adds -2.
            p.Strength = rate(r.Str, lean / 2 + depth);
            p.Speed = rate(r.Spd, lean / 2 + depth);
            // Excel and Indurance use the same range for every position, and Indurance gets no
            // bonus at all.
            static const int excel[2] = {60, 95}, indurance[2] = {62, 96};
            p.Excel = rate(excel, depth);
            p.Indurance = rate(indurance, 0);
            p.Tackle = rate(r.Tck, lean + depth);
            p.Catch = rate(r.Cat, lean + depth);
            p.Block = rate(r.Blk, lean + depth);
            p.Passing = rate(r.Pas, lean + depth);
            p.PassingSpeed = rate(r.PSp, lean / 2 + depth);
            // Only ranges starting at 140 or more (K and P) take the kicking lean, and Kick is
            // clamped to 1..199: a kicker rolling 180 with lean 10 gets 190.
            p.Kick = Clamp(dice.Range(r.Kck[0], r.Kck[1]) + (r.Kck[0] >= 140 ? kicking : 0), 1, 199);
            roster.Players.push_back(p);
        }
    }

    // Depth charts: the players of each position ranked best first.
    std::map<std::string, std::vector<const RosterPlayer*>> ranked;
    // The pointers refer into roster.Players, which is not changed again before return.
    // stable_sort keeps generation order among equal Quality, so ties resolve the same way on
    // every build.
    for (const auto& p : roster.Players) ranked[p.Position].push_back(&p);
    for (auto& [position, players] : ranked)
        std::stable_sort(players.begin(), players.end(), [](const RosterPlayer* a, const RosterPlayer* b) {
            return Quality(*a) > Quality(*b);
        });
    for (const auto& [chart, picks] : ChartTemplates()) {
        // numbers[0] holds slot 1. A rank beyond a position's player count makes at() throw.
        std::array<int, 12> numbers{};
        for (size_t slot = 0; slot < 12; ++slot)
            numbers[slot] =
                ranked.at(picks[slot].Position).at(static_cast<size_t>(picks[slot].Rank - 1))->Number;
        roster.DepthCharts[chart] = numbers;
    }
    return roster;
}

// Column order in the Create and Insert statements must match value for value. Height is written
// as its decimal text.
void FillRosterDatabase(platform::Database& db, const Roster& roster) {
    db.Execute(
        "Create Table [Roster] ([Player LastName] TEXT, [Player FirstName] TEXT, [Player Number] INTEGER, "
        "[Position] TEXT, [Height] TEXT, [Weight] INTEGER, [Import] BOOLEAN, [Strength] INTEGER, "
        "[SPEED] INTEGER, [Excel] INTEGER, [INDURANCE] INTEGER, [Tackle] INTEGER, [Catch] INTEGER, "
        "[Block] INTEGER, [Passing] INTEGER, [Passing Speed] INTEGER, [Kick] INTEGER)");
    for (const auto& p : roster.Players)
        db.Execute("Insert into [Roster] Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {p.LastName, p.FirstName, p.Number, p.Position, std::to_string(p.Height), p.Weight,
                    platform::Value::Bool(p.Import), p.Strength, p.Speed, p.Excel, p.Indurance, p.Tackle,
                    p.Catch, p.Block, p.Passing, p.PassingSpeed, p.Kick});
    for (const auto& chart : DepthChartNames()) {
        std::string columns, marks;
        // Builds the column list "[1] INTEGER, [2] INTEGER, ..." up to [12], with twelve matching
        // placeholders.
        for (int k = 1; k <= 12; ++k) {
            columns += std::string(k > 1 ? ", " : "") + "[" + std::to_string(k) + "] INTEGER";
            marks += k > 1 ? ", ?" : "?";
        }
        db.Execute("Create Table [" + chart + "] (" + columns + ")");
        platform::Params values;
        // The chart's twelve numbers bind in slot order; a chart missing from the roster makes
        // at() throw.
        for (int n : roster.DepthCharts.at(chart)) values.emplace_back(n);
        db.Execute("Insert into [" + chart + "] Values (" + marks + ")", values);
    }
}

} // namespace assetgen
