#pragma once
// The interface's motion between frames, in unscaled time so that it runs
// while the game is paused: buttons going down and coming up as they are
// held and let go, panels fading and sliding in as they appear, and coin
// counters counting up to a new sum. Looks only: the layout, presses and
// the labels' texts are never touched.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/ui/ui_layout.h"

namespace hs {

class EventSystem;
class Label;

class UiMotion {
public:
    // Moves every motion on by `dt` unscaled seconds for the widgets on
    // screen now. What is there on the first frame of a scene (`newScene`)
    // shows at once; panels that appear later fade in.
    void Update(const UiLayout& layout, const EventSystem& events, float dt, bool newScene);

    // 0 (up) to 1 (fully down).
    float Press(const Object& button) const;
    // How far in a widget's panel is: 0 (just appeared) to 1 (settled).
    float Appear(const Object& o) const;
    // The text a counter label shows this frame: its own, or the sum it is counting through.
    std::string Shown(const Label& counter) const;

    // Panels that fade in: canvases and the objects right under them.
    static bool IsPanel(const Object& o);
    // Counter labels (`countsUp`) whose whole text is a sum of coins.
    static bool IsCounter(const Label& label);

private:
    struct Count {
        double from = 0, to = 0;
        float t = 1;  // 0 to 1 through the count
    };
    std::unordered_map<const Object*, float> press_;
    std::unordered_map<const Object*, float> appear_;
    std::unordered_map<const Object*, Count> counts_;  // by the counter label's object
    std::unordered_set<const Object*>
        seen_;  // this frame's widgets, kept to spare an allocation per frame
};

}  // namespace hs
