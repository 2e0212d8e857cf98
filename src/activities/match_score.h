#pragma once
// The football match's score on the kick controls: goals scored out of those
// the match needs, and the chances left. The play-mode overlay is hidden in
// the pass zone, so the kick controls carry what a player needs to see.
#include "activities/foot_ball.h"
#include "platform/core/registry.h"
#include "platform/ui/label.h"

class MatchScore : public hs::Component {
    HS_COMPONENT(MatchScore)
public:
    hs::Ref<FootBall> match;
    hs::Ref<hs::Label> goals;    // "Goals: 2 of 5"
    hs::Ref<hs::Label> chances;  // "Chances left: 6"

    // After the frame's kicks and contacts.
    void LateUpdate() override;
};
