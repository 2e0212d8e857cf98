#pragma once
// A chain of cameras stepped through one call at a time (from buttons or
// animation events): each step fades the screen and, one second later,
// switches from the active camera to the next, or after the last back to
// MainCamera.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class AddCutScene : public hs::Component {
    HS_COMPONENT(AddCutScene)
public:
    std::vector<hs::Ref<hs::Object>> Cameras;  // in playing order
    hs::Ref<GameManager> GM;
    int32_t CameraCount = 0;         // the active camera in Cameras
    hs::Ref<hs::Object> MainCamera;  // replaced by the chain, given back at its end

    void Start() override;
    void CutSceneFunction();
    void abc();
    hs::Routine NextScene();

private:
    bool OnLastCamera() const { return CameraCount >= int32_t(Cameras.size()) - 1; }
};
