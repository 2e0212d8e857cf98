/*
 * Rewrites both labels from the match's counters each frame; a count of 3 gives 5 - 3 = 2 goals
 * scored.
 */
#include "activities/match_score.h"

#include <fmt/format.h>

HS_REGISTER(MatchScore, hs::Component) {
    c.field("match", &MatchScore::match);
    c.field("goals", &MatchScore::goals);
    c.field("chances", &MatchScore::chances);
}

void MatchScore::LateUpdate() {
    goals->text = fmt::format("Goals: {} of {}", FootBall::kGoals - match->count, FootBall::kGoals);
    chances->text = fmt::format("Chances left: {}", match->TotalChances);
}
