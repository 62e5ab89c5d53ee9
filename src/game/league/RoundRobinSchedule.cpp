#include "game/league/RoundRobinSchedule.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace torq::league {

using std::size_t;

namespace {

// The pairs of each round of a single round robin by the circle method: one team stays put,
// the others turn one place a round; a "team" past the last real one is the bye.
std::vector<std::vector<std::pair<int, int>>> RoundPairs(int teamCount) {
    const int n = teamCount % 2 == 0 ? teamCount : teamCount + 1;
    std::vector<int> circle(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) circle[static_cast<size_t>(i)] = i;
    std::vector<std::vector<std::pair<int, int>>> rounds;
    for (int round = 0; round < n - 1; ++round) {
        auto& pairs = rounds.emplace_back();
        for (int i = 0; i < n / 2; ++i) {
            const int a = circle[static_cast<size_t>(i)], b = circle[static_cast<size_t>(n - 1 - i)];
            if (a < teamCount && b < teamCount) pairs.push_back({a, b});
        }
        // Keep circle[0], turn the rest one place.
        const int last = circle.back();
        for (size_t k = circle.size() - 1; k > 1; --k) circle[k] = circle[k - 1];
        circle[1] = last;
    }
    return rounds;
}

// Chooses who is at home in each game of the first half so that, with the return games of the
// second half the other way round (in the same order of rounds, or in the reverse order), no
// team is at home or away more than MaxRun games in a row over the season (byes do not break a
// run).
class HomeAwayChooser {
public:
    static constexpr int MaxRun = 2;

    HomeAwayChooser(const std::vector<std::vector<std::pair<int, int>>>& rounds, int teamCount,
                    bool reversedReturn)
        : rounds_(rounds), seq_(static_cast<size_t>(teamCount)), reversedReturn_(reversedReturn) {}

    // home[r][g]: true when the first team of game g of round r is at home.
    bool Choose(std::vector<std::vector<bool>>* home) {
        home_ = home;
        home_->assign(rounds_.size(), {});
        return Place(0, 0);
    }

private:
    bool Place(size_t round, size_t game) {
        if (round == rounds_.size()) return SeasonHolds();
        if (game == rounds_[round].size()) return Place(round + 1, 0);
        const auto [a, b] = rounds_[round][game];
        for (bool aHome : {(round + game) % 2 == 0, (round + game) % 2 != 0}) {
            Push(a, aHome);
            Push(b, !aHome);
            (*home_)[round].push_back(aHome);
            if (EndsWell(a) && EndsWell(b) && Place(round, game + 1)) return true;
            (*home_)[round].pop_back();
            Pop(a);
            Pop(b);
        }
        return false;
    }
    void Push(int team, bool home) { seq_[static_cast<size_t>(team)].push_back(home); }
    void Pop(int team) { seq_[static_cast<size_t>(team)].pop_back(); }
    static bool RunTooLong(const std::vector<bool>& s) {
        if (s.size() <= MaxRun) return false;
        for (size_t k = s.size() - MaxRun - 1; k < s.size() - 1; ++k)
            if (s[k] != s.back()) return false;
        return true;
    }
    bool EndsWell(int team) const { return !RunTooLong(seq_[static_cast<size_t>(team)]); }
    // The whole season: the first half, then the same games the other way round.
    bool SeasonHolds() const {
        for (const auto& first : seq_) {
            std::vector<bool> season;
            for (bool h : first) {
                season.push_back(h);
                if (RunTooLong(season)) return false;
            }
            for (size_t k = 0; k < first.size(); ++k) {
                season.push_back(!first[reversedReturn_ ? first.size() - 1 - k : k]);
                if (RunTooLong(season)) return false;
            }
        }
        return true;
    }

    const std::vector<std::vector<std::pair<int, int>>>& rounds_;
    std::vector<std::vector<bool>> seq_;
    std::vector<std::vector<bool>>* home_ = nullptr;
    bool reversedReturn_ = false;
};

} // namespace

std::vector<ScheduledGame> BalancedSchedule(int teamCount, int* weeks) {
    const auto rounds = RoundPairs(teamCount);
    std::vector<std::vector<bool>> home;
    // The return games come in the same order of rounds when that keeps every run short, else
    // in the reverse order (four teams need it). Without a choice either way the plain
    // alternation below still gives a fair double round robin.
    bool reversedReturn = false;
    bool chosen = HomeAwayChooser(rounds, teamCount, false).Choose(&home);
    if (!chosen) chosen = reversedReturn = HomeAwayChooser(rounds, teamCount, true).Choose(&home);
    if (!chosen) {
        home.assign(rounds.size(), {});
        for (size_t r = 0; r < rounds.size(); ++r)
            for (size_t g = 0; g < rounds[r].size(); ++g) home[r].push_back((r + g) % 2 == 0);
    }
    std::vector<ScheduledGame> games;
    const int count = static_cast<int>(rounds.size());
    for (int half = 0; half < 2; ++half) {
        for (int week = 0; week < count; ++week) {
            const size_t r = static_cast<size_t>(half == 1 && reversedReturn ? count - 1 - week : week);
            for (size_t g = 0; g < rounds[r].size(); ++g) {
                const auto [a, b] = rounds[r][g];
                // The second half is the first with every game the other way round.
                const bool aHome = home[r][g] != (half == 1);
                games.push_back({week + 1 + half * count, aHome ? b : a, aHome ? a : b});
            }
        }
    }
    *weeks = 2 * count;
    return games;
}

} // namespace torq::league
