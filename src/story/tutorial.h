#pragma once
// The level-0 tutorial panel, left on screen by the opening cut-scene: it
// shows its tutorial camera (if the record has one), offers its OK button
// after two seconds, and on OK gives the main camera back and starts the
// level's instruction panel.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

struct Ttutorial {
    hs::Ref<hs::Object> Camera;  // the tutorial's camera, or none
    static void Describe(hs::RecordBuilder<Ttutorial>& r) { r.field("Camera", &Ttutorial::Camera); }
};

class Tutorial : public hs::Component {
    HS_COMPONENT(Tutorial)
public:
    std::vector<Ttutorial> tt;
    hs::Ref<hs::Object> OkButton;
    int32_t counter = 0;  // the record in use; not advanced
    hs::Ref<GameManager> GM;

    void Start() override;
    hs::Routine Aaa();
    void chaloOk();
};
