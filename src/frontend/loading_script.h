#pragma once
// The loading screen: loads the level scene in the background while its bar
// fills, and the level scene takes its place when the load is done. The level
// to play is already saved under "Level".
#include <string>

#include "platform/core/registry.h"

class LoadingScript : public hs::Component {
    HS_COMPONENT(LoadingScript)
public:
    hs::Ref<hs::Object> loadingObj;     // the screen's content, removed when the load is done
    hs::Ref<hs::Object> loadingFiller;  // carries the Image whose fill shows the progress
    std::string sceneToLoad;            // the level scene, set in the scene

    void Start() override;
    // Game speed 1 (a level left paused had set 0), then the load, read once a frame.
    hs::Routine Load();

    // The bar's fill for a load progress: the progress, shown full from 0.9 on.
    static float BarFill(float progress);
};
