#pragma once
// The pass zone of the football match: a trigger volume around the rest
// place of ball and player. While both stay inside it the pass controls show
// and the match's line reads the pass prompt for the goals still needed; the
// player standing in it also keeps the walking camera and the play controls
// off and the level zone's first child on.
#include "activities/foot_ball.h"
#include "platform/core/registry.h"

class GameManager;

class PlayGame : public hs::Component {
    HS_COMPONENT(PlayGame)
public:
    hs::Ref<hs::Object> Controls;  // the pass controls
    hs::Ref<GameManager> GM;
    hs::Ref<FootBall> ft;
    bool playerIn = false;
    bool ballIn = false;

    // The prompt for the goals still needed: the passes alternate, starting
    // with the daughter.
    static const char* PassPrompt(int32_t goalsNeeded);

    void Start() override;
    void OnTriggerStay(hs::Object& other) override;
    void OnTriggerExit(hs::Object& other) override;
    void Update() override;
};
