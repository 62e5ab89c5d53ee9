/*
 * Holds one starter pointer that MatchStarter returns; registering again replaces it, and nothing
 * here deletes it.
 */
#include "game/core/MatchStarter.h"

namespace torq {

namespace {
IMatchStarter*& Registered() {
    static IMatchStarter* starter = nullptr;
    return starter;
}
} // namespace

void SetMatchStarter(IMatchStarter* starter) {
    Registered() = starter;
}

IMatchStarter* MatchStarter() {
    return Registered();
}

} // namespace torq
