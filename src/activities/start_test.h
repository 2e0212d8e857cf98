#pragma once
// The trigger volume where the test begins: the player walking in fades the
// screen, changes the view to the test scene's camera, hides a list of
// objects and, after a pause, activates the test presentation. The first
// entry switches the volume off, so stepping off and on again does not fade
// the screen over the test a second time.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class StartTest : public hs::Component {
    HS_COMPONENT(StartTest)
public:
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> ProjectorTest;  // the test presentation
    hs::Ref<hs::Object> SceneCamera;
    std::vector<hs::Ref<hs::Object>> Disables;

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine StartingTestScene();
};
