#pragma once
// The level-zone camera shot: shows the current level's own scene camera
// (the first child of the first child of the level's zone) for six seconds,
// fades, removes that camera and opens the tutorial panel, whose OK button
// gives the main camera back. The short variant opens the tutorial panel
// after one second. Both are started from buttons or animation events.
#include "platform/core/registry.h"

class GameManager;

class CutScenes : public hs::Component {
    HS_COMPONENT(CutScenes)
public:
    hs::Ref<GameManager> GM;  // set in the scene

    void StartCutScene();
    void StartCutScene2();
    hs::Routine StartingScene();
    hs::Routine StartingScene2();

private:
    void OpenTutorial();
};
