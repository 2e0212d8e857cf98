#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(Slider, Component) {
    c.field("value", &Slider::value);
    c.field("minValue", &Slider::minValue);
    c.field("maxValue", &Slider::maxValue);
    c.field("wholeNumbers", &Slider::wholeNumbers);
    c.field("onValueChanged", &Slider::onValueChanged);
    c.field("onRelease", &Slider::onRelease);
    c.op("SetValue", &Slider::SetValue);
    c.op("Released", &Slider::Released);  // a script's "let go"
}

float Slider::Constrain(float v) const {
    if (wholeNumbers) v = std::round(v);
    // Rounded first so the result stays in range even with fractional bounds;
    // bounds given the wrong way round still make a range.
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::SetValue(float v) {
    v = Constrain(v);
    if (v == value) return;
    value = v;
    // A copy: a binding may rewrite this slider's list while it runs.
    const std::vector<Binding> bindings = onValueChanged;
    const std::string number = Codec<float>::Name();
    for (const Binding& b : bindings) {
        if (b.op && b.op->argType == number) {
            Binding withValue = b;
            withValue.arg = Value(v);
            withValue.hasArg = true;
            withValue.Invoke();
        } else {
            b.Invoke();
        }
    }
}

void Slider::Released() {
    const std::vector<Binding> bindings = onRelease;  // a binding may rewrite the list
    for (const Binding& b : bindings) b.Invoke();
}

void Slider::Step(int direction) {
    float step = (maxValue - minValue) / 10;
    if (wholeNumbers)
        step = step < 0 ? std::min(-1.0f, std::round(step)) : std::max(1.0f, std::round(step));
    SetValue(value + float(direction) * step);
}

void Slider::OnEnable() { value = Constrain(value); }

}  // namespace hs
