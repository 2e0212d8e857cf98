#pragma once
// A slider: a value between minValue and maxValue (whole numbers only when
// wholeNumbers is set). Changing it through SetValue runs onValueChanged;
// bindings whose operation takes a number get the new value as argument, the
// others keep their own argument.
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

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
    // One arrow key's step towards maxValue (direction 1) or minValue (-1):
    // a tenth of the range, at least one for whole numbers.
    void Step(int direction);

    // The knob: a disc 0.9 of the track's height across, centred on the
    // value, so at either end half of it lies beyond the track.
    static float KnobSize(const Rect& track) { return track.h * 0.9f; }
    // Where the pointer reaches the slider: the track and the knob at
    // either end of it.
    static Rect Reach(const Rect& track) {
        const float k = KnobSize(track);
        return {track.x - k / 2, track.y, track.w + k, track.h};
    }

    // Brings a value written straight from data into range, without bindings.
    void OnEnable() override;

private:
    float Constrain(float v) const;
};

}  // namespace hs
