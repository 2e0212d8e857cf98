#pragma once
// The dance of five moves: one dance button shows at a time; each press
// plays the next move on the dancing character and hides its button, and
// the next button shows 4 s later. Four seconds after the fifth move the
// level is won. Starts when its object is first activated.
#include <string>
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class DoTheDance : public hs::Component {
    HS_COMPONENT(DoTheDance)
public:
    hs::Ref<GameManager> GM;
    std::vector<std::string> Anims;                 // the moves' states, in order
    std::vector<hs::Ref<hs::Object>> DanceButtons;  // one per move, bound to Dance
    hs::Ref<hs::Object> Player;                     // the dancing character

    static constexpr int32_t kLastMove = 4;

    void Start() override;
    hs::Routine StartDance();
    void Dance();
    hs::Routine NextDance();

private:
    int32_t count = 0;  // the current move
};
