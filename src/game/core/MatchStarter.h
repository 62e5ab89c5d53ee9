#pragma once
// How "Kick Off" reaches the match window. The match registers its starter; the game setup
// calls it once everything the match needs is in GameInfo(), Teams(1), Teams(2) and the two
// roster handles. StartMatch runs the match (and normally ends the process when it is over).
namespace torq {

class IMatchStarter {
public:
    virtual ~IMatchStarter() = default;
    virtual void StartMatch() = 0;
};

// nullptr: no match window yet ("Kick Off" says so and stays on the game setup).
void SetMatchStarter(IMatchStarter* starter);
IMatchStarter* MatchStarter();

} // namespace torq
