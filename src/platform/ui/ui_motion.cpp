/*
 * Keeps animation progress between frames in maps keyed by object address. Update walks the
 * layout's nodes, moves each widget's press, fade or count on by dt, then drops the entries of
 * objects no longer laid out; Press, Appear and Shown only read that state. A widget without an
 * entry reads as at rest: not pressed, fully in, showing its own text.
 */
#include "platform/ui/ui_motion.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"
#include "platform/ui/skin.h"

namespace hs {

namespace {

// The whole text has to be a number: "250" and "-5" give a value, while empty text, "1,200", " 7"
// or an overflow gives none.
std::optional<double> WholeNumber(const std::string& text) {
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return double(v);
}

// Keeps only the entries whose widget is still on screen, so that nothing
// stale is found again under a reused address.
template <class Map, class Keep>
void Prune(Map& map, Keep&& keep) {
    for (auto it = map.begin(); it != map.end();)
        it = keep(it->first) ? std::next(it) : map.erase(it);
}

}  // namespace

bool UiMotion::IsPanel(const Object& o) {
    if (o.GetComponent<Canvas>()) return true;
    return o.parent() && o.parent()->GetComponent<Canvas>();
}

bool UiMotion::IsCounter(const Label& label) {
    return label.countsUp && WholeNumber(label.text).has_value();
}

void UiMotion::Update(const UiLayout& layout, const EventSystem& events, float dt, bool newScene) {
    if (newScene) {
        press_.clear();
        appear_.clear();
        counts_.clear();
    }
    seen_.clear();
    for (const UiNode& node : layout.nodes()) {
        const Object& o = *node.object;
        seen_.insert(&o);
        if (o.GetComponent<Button>()) {
            float& p = press_[&o];
            // A full press takes kPressSeconds. Both directions move the same value, so a button
            // let go midway comes back from the point it reached.
            const float step = dt / skin::kPressSeconds;
            p = events.IsHeld(o) ? std::min(1.0f, p + step) : std::max(0.0f, p - step);
        }
        if (IsPanel(o)) {
            // A panel that appears later is inserted at 0 and first advances on the next Update.
            auto [it, added] = appear_.try_emplace(&o, newScene ? 1.0f : 0.0f);
            if (!added) it->second = std::min(1.0f, it->second + dt / skin::kPanelSeconds);
        }
        if (auto* label = o.GetComponent<Label>(); label && IsCounter(*label)) {
            const double target = *WholeNumber(label->text);
            // A counter seen for the first time starts finished, so it does not count up from
            // zero.
            auto [it, added] = counts_.try_emplace(&o, Count{target, target, 1});
            Count& c = it->second;
            if (!added && target != c.to) {
                // Up from what is shown now; a smaller sum (a purchase) shows at once.
                const double shown = c.from + (c.to - c.from) * double(c.t);
                c = target > shown ? Count{shown, target, 0} : Count{target, target, 1};
            } else {
                c.t = std::min(1.0f, c.t + dt / skin::kCountSeconds);
            }
        }
    }
    auto onScreen = [&](const Object* o) { return seen_.count(o) > 0; };
    Prune(press_, onScreen);
    Prune(appear_, onScreen);
    Prune(counts_, onScreen);
}

float UiMotion::Press(const Object& button) const {
    auto it = press_.find(&button);
    return it == press_.end() ? 0 : it->second;
}

// Takes the lowest value on the way up to the root, so a settled panel still fades with its
// canvas; with no entry on that path the result is 1.
float UiMotion::Appear(const Object& o) const {
    float least = 1;
    for (const Object* p = &o; p; p = p->parent())
        if (auto it = appear_.find(p); it != appear_.end()) least = std::min(least, it->second);
    return least;
}

std::string UiMotion::Shown(const Label& counter) const {
    auto it = counts_.find(&counter.object());
    if (it == counts_.end() || it->second.t >= 1) return counter.text;
    const Count& c = it->second;
    // Eased out: fast at first, settling on the sum.
    const double eased = 1 - std::pow(1 - double(c.t), 3);
    // Halfway from 100 to 200, t = 0.5 gives eased 0.875, and 187.5 is rounded to 188.
    return std::to_string(static_cast<long long>(std::llround(c.from + (c.to - c.from) * eased)));
}

}  // namespace hs
