#pragma once
// A slider: a value between minValue and maxValue (whole numbers only when
// wholeNumbers is set). Changing it through SetValue runs onValueChanged;
// bindings whose operation takes a number get the new value as argument, the
// others keep their own argument.
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/component.h"

namespace hs {

class Slider : public Component {
    HS_COMPONENT(Slider)
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    std::vector<Binding> onValueChanged;
    // Run when the pointer that held the slider lets go of it (a turning
    // control re-centres itself here).
    std::vector<Binding> onRelease;

    // Clamps (and rounds), then runs the bindings if the value changed.
    void SetValue(float v);
    // The pointer let go: runs onRelease. Called by the event system.
    void Released();

    // Brings a value written straight from data into range, without bindings.
    void OnEnable() override;

private:
    float Constrain(float v) const;
};

}  // namespace hs
