// The team's players by slot, and the reports it receives from its current player.
#include "game/field/clsTorqTeam.h"
#include "game/core/modTorqGlobals.h"
#include <stdexcept>

namespace torq {

// The number is copied to every player already in a slot. Players added later do not receive it.
void clsTorqTeam::SetTeamNumber(int32_t number) {
    TeamNumber_ = number;
    for (const auto& p : Players_)
        if (p) p->TeamNumber = static_cast<int16_t>(number);
}

// Forgetting the remembered roster rows makes the next match read the roster again and log
// out-of-range rows afresh.
void clsTorqTeam::ResetMatchFigures() {
    Score = 0;
    TimeOutsLeft = 1;
    FirstDowns = PassAtt = PassComp = PassYards = RushAtt = RushYards = Penalties = PenalityYards = 0;
    Possession = 0;
    RosterRows_.clear();
}

// The returned pointer points into the map and stays valid until that key is replaced or the rows
// are cleared.
const platform::Recordset* clsTorqTeam::RememberedRosterRow(const std::string& key) const {
    const auto it = RosterRows_.find(key);
    return it == RosterRows_.end() ? nullptr : &it->second;
}

void clsTorqTeam::RememberRosterRow(const std::string& key, platform::Recordset row) {
    RosterRows_.insert_or_assign(key, std::move(row));
}

// Every slot is emptied and the next AddPlayer fills slot 1. CurrentPlayer_ is cleared because the
// players it pointed to are released.
void clsTorqTeam::RedimPlayers(int16_t TotalPlayers) {
    Players_.assign(TotalPlayers > 0 ? static_cast<size_t>(TotalPlayers) : 0, nullptr);
    NextSlot_ = 1;
    CurrentPlayer_ = nullptr;
}

// Fills the next free slot in order. After RedimPlayers(12), twelve calls fill slots 1..12 and a
// thirteenth throws.
void clsTorqTeam::AddPlayer() {
    if (NextSlot_ < 1 || static_cast<size_t>(NextSlot_) > Players_.size())
        throw std::out_of_range("no free player slot");
    auto player = std::make_shared<clsTorqPlayer>();
    player->Index = NextSlot_;
    player->CurrentTeam = this;
    Players_[static_cast<size_t>(NextSlot_ - 1)] = player;
    ++NextSlot_;
}

clsTorqPlayer& clsTorqTeam::Player(int16_t Index) {
    if (Index < 1 || static_cast<size_t>(Index) > Players_.size() ||
        !Players_[static_cast<size_t>(Index - 1)])
        throw std::out_of_range("player slot " + std::to_string(Index) + " is not on the team");
    // Handing out a player also decides whose touchdown and out-of-bounds reports the team will
    // accept.
    CurrentPlayer_ = Players_[static_cast<size_t>(Index - 1)].get();
    return *CurrentPlayer_;
}

void clsTorqTeam::SetArray() {
    // The players themselves are shared, not copied; only the pointers are duplicated.
    AllPlayersArray = Players_;
}

// The opponent's SetArray must already have run, or the opposing set stays empty.
void clsTorqTeam::InitializeAllPlayers(const clsTorqTeam& OpposingTeam) {
    for (const auto& p : Players_)
        if (p) p->InitializePlayerSet(OpposingTeam.AllPlayersArray);
}

void clsTorqTeam::OnGoneOutOfBounds(clsTorqPlayer& player) {
    if (&player != CurrentPlayer_) return;
    // A carrier going out of bounds flashes the notice. Any other player is given PlayerState 4.
    if (player.PHasBall) {
        if (IMatchWindow* window = MatchWindow()) window->Flash_OutOfBounds(player);
    } else {
        player.PlayerState = 4;
    }
}

void clsTorqTeam::OnScoredTouchDown(clsTorqPlayer& player) {
    if (&player != CurrentPlayer_) return;
    PlayState = psTouchDown;
}

// The order matters. Team numbers are set after the players exist, and both arrays are filled
// before either team is introduced, because InitializePlayerSet filters the opponents by
// TeamNumber.
void SetUpMatchPlayers() {
    for (int n = 1; n <= 2; ++n) {
        clsTorqTeam& team = Teams(n);
        team.RedimPlayers(12);
        for (int i = 0; i < 12; ++i) team.AddPlayer();
        team.SetTeamNumber(n);
    }
    Teams(1).SetArray();
    Teams(2).SetArray();
    Teams(1).InitializeAllPlayers(Teams(2));
    Teams(2).InitializeAllPlayers(Teams(1));
}

void FillLineUpsFromDepthCharts(int16_t playType) {
    static const char* const charts[4][2] = {{"Offense", "Defense"},
                                             {"Punts", "Punt Returns"},
                                             {"Kickoffs", "Kickoff Returns"},
                                             {"Field Goals", "Field Goal Returns"}};
    if (playType < 0 || playType > 3) return;
    // Each slot loads the attacking player and then the defending one. After the loop, slot 12 is
    // each team's CurrentPlayer.
    for (int16_t slot = 1; slot <= 12; ++slot) {
        Teams(OffenseTeam).Player(slot).FillPlayerFromRoster(charts[playType][0]);
        Teams(DefenseTeam).Player(slot).FillPlayerFromRoster(charts[playType][1]);
    }
}

} // namespace torq
