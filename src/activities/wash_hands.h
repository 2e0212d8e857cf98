#pragma once
// Washing hands: the player walking in fades the screen, and for 4 s a
// stand-in figure in the player's outfit washes its hands (its Animator's
// "Wash") under the chore's camera while the player,
// the walking camera and the play controls are away; then all comes back and
// the next goal shows. The volume fires once.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class WashHands : public hs::Component {
    HS_COMPONENT(WashHands)
public:
    std::vector<hs::Ref<hs::Object>> HandwashPlayer;  // one figure per shop selection
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> CutCamera;
    hs::Ref<hs::Object> Next;

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine WashingHands();
};
