#pragma once
// The behaviour of the demo scene (assets/scenes/Demo.json) that the smoke
// script drives: it counts its frames, counts clicks from the scene's button,
// and a second after it starts it shows "Ready" on its label. Its rows give
// the script nested records, arrays and references to follow.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/codec.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/label.h"

namespace hs {

struct DemoRow {
    std::string name;
    std::vector<int32_t> cells;
    Ref<Object> marker;
    static void Describe(RecordBuilder<DemoRow>& r);
};

class DemoCounter : public Component {
    HS_COMPONENT(DemoCounter)
public:
    int32_t frames = 0;  // Update calls so far
    int32_t clicks = 0;
    int32_t step = 1;  // what one Increment adds
    Ref<Label> message;
    const SoundClip* clickSound = nullptr;
    std::vector<DemoRow> rows;

    void Start() override;
    void Update() override;
    void Increment();  // the button's binding
    void Add(int32_t n);
    Routine ShowReady();
};

}  // namespace hs
