#pragma once
// The prize ceremony: the player reaching the ceremony area sees the
// eye-blink "Best Performances Prize Distribution", the ceremony's objects
// are switched, and 10 s later the first winner walks to the stage. The
// volume's collider goes off at once, so the ceremony starts once.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class PrizeDistribution : public hs::Component {
    HS_COMPONENT(PrizeDistribution)
public:
    hs::Ref<hs::Object> Person1;       // the first winner: a walker with its agent
    hs::Ref<hs::Object> Destination1;  // where the first winner walks
    std::vector<hs::Ref<hs::Object>> EnableObjects;
    std::vector<hs::Ref<hs::Object>> DisableObjects;  // after EnableObjects
    hs::Ref<GameManager> GM;

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine TakePrize();
    void Enables();
    void Disables();
};
