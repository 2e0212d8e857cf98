/*
 * Keeps one focused object and moves it with navigation keys. The candidates are collected afresh
 * from the layout on each call, so the focus is held as an object reference and matched against
 * them again, never as an index or a pointer into an old list. Handle refreshes the focus before
 * it uses it, so a key acts on something that can be reached now. The order of the candidates
 * matters: back to front, which is why searches for the top-most one run in reverse.
 */
#include "platform/ui/ui_focus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/slider.h"

namespace hs {

namespace {

// A widget that takes focus: a button, or a slider that the arrows move.
struct Target {
    // Exactly one of button and slider is set; object() relies on it.
    Button* button;
    Slider* slider;
    Rect rect;
    Object& object() const { return button ? button->object() : slider->object(); }
};

// The buttons and sliders a press could reach, in drawing order (back to front).
std::vector<Target> Reachable(const UiLayout& layout) {
    std::vector<Target> out;
    for (const UiNode& n : layout.nodes()) {
        // Only the centre is tested, so a widget covered there is left out even if its edges show.
        const Component* reached = EventSystem::HandlerAt(layout, n.rect.Centre());
        auto* b = n.object->GetComponent<Button>();
        auto* slider = n.object->GetComponent<Slider>();
        if (b && b->CanBePressed() && reached == b)
            out.push_back({b, nullptr, n.rect});
        else if (slider && slider->isActiveAndEnabled() && reached == slider &&
                 PanelGroup::AcceptsInput(slider->object()))
            out.push_back({nullptr, slider, n.rect});
    }
    return out;
}

// Reading order: top to bottom (y is up), then left to right.
bool ReadsBefore(const Target& a, const Target& b) {
    const Vec2 pa = a.rect.Centre(), pb = b.rect.Centre();
    if (std::abs(pa.y - pb.y) > 1) return pa.y > pb.y;
    return pa.x < pb.x;
}

// The nearest target from `from` in direction `dir`, favouring those in line.
const Target* Nearest(const std::vector<Target>& targets, const Rect& from, Vec2 dir) {
    const Vec2 c = from.Centre();
    const Target* best = nullptr;
    float bestCost = 0;
    for (const Target& t : targets) {
        const Vec2 d = t.rect.Centre() - c;
        const float along = d.x * dir.x + d.y * dir.y;
        // Drops what lies behind or level with the start, and the focused widget itself, whose
        // distance along is 0.
        if (along <= 1) continue;
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        // Sideways distance counts double: a target 100 ahead and in line costs 100 and beats one
        // 60 ahead but 30 aside, which costs 120.
        const float cost = along + 2 * across;
        if (!best || cost < bestCost) best = &t, bestCost = cost;
    }
    return best;
}

// Where the focus starts: the top-most button marked to take it first, else
// the one nearest the middle of the screen.
const Target* FirstFocus(const std::vector<Target>& targets, const UiLayout& layout) {
    // Searched from the end, so that of several marked buttons the one drawn last wins. The result
    // points into targets and is good only as long as that vector.
    const auto marked = std::ranges::find_if(targets.rbegin(), targets.rend(), [](const Target& t) {
        return t.button && t.button->focusFirst;
    });
    if (marked != targets.rend()) return &*marked;
    const Vec2 middle{layout.width() / 2, layout.height() / 2};
    const Target* best = nullptr;
    float bestDistance = 0;
    for (const Target& t : targets) {
        const Vec2 d = t.rect.Centre() - middle;
        const float distance = d.x * d.x + d.y * d.y;
        if (!best || distance < bestDistance) best = &t, bestDistance = distance;
    }
    return best;
}

}  // namespace

bool UiFocus::Offered(const UiLayout& layout, bool gameStopped) {
    // A stopped game offers focus even with touch controls in the layout.
    if (gameStopped) return true;
    for (const UiNode& n : layout.nodes())
        for (auto& c : n.object->components())
            if (dynamic_cast<const PointerTarget*>(c.get())) return false;
    return true;
}

void UiFocus::Refresh(const UiLayout& layout, bool gameStopped) {
    if (!Offered(layout, gameStopped)) {
        // The old focus is forgotten, so when focus is offered again it starts from FirstFocus.
        focused_ = Ref<Object>();
        return;
    }
    const std::vector<Target> targets = Reachable(layout);
    const Object* now = focused_.get();
    // A focus that is still reachable stays put, even if a button marked focusFirst has appeared
    // since.
    if (now && std::ranges::any_of(targets, [&](const Target& t) { return &t.object() == now; }))
        return;
    const Target* best = FirstFocus(targets, layout);
    focused_ = best ? Ref<Object>(&best->object()) : Ref<Object>();
}

bool UiFocus::Handle(Nav nav, const UiLayout& layout, bool gameStopped) {
    std::vector<Target> targets = Reachable(layout);
    // Handled before the Offered test, so the back key also works in play, when nothing has focus.
    if (nav == Nav::kBack) {
        // The top-most close button, focus or not.
        for (auto it = targets.rbegin(); it != targets.rend(); ++it)
            if (it->button && it->button->back) {
                LogLine("Click {}", it->button->object().Path());
                it->button->Click();
                return true;
            }
        return false;
    }
    if (!Offered(layout, gameStopped)) return false;
    // If the focused widget has gone, this picks a new one first and the same key then acts from
    // there.
    Refresh(layout, gameStopped);
    auto current = std::ranges::find_if(
        targets, [&](const Target& t) { return &t.object() == focused_.get(); });
    if (current == targets.end()) return false;  // nothing on screen to focus
    // Returns true even when there is no target in that direction: the focus stays and the key
    // still counts as used.
    auto focus = [&](const Target* t) {
        if (t) focused_ = Ref<Object>(&t->object());
        return true;
    };
    // A focused slider takes the left and right arrows as steps of its value.
    if (current->slider && (nav == Nav::kLeft || nav == Nav::kRight)) {
        current->slider->Step(nav == Nav::kRight ? 1 : -1);
        return true;
    }
    switch (nav) {
        case Nav::kPress:
            if (!current->button) return false;  // Return means nothing to a slider
            LogLine("Click {}", current->button->object().Path());
            current->button->Click();
            return true;
        case Nav::kNext:
        case Nav::kPrevious: {
            // Sorted in a copy, because targets has to keep its drawing order.
            std::vector<Target> order = targets;
            std::ranges::stable_sort(order, ReadsBefore);
            auto at = std::ranges::find_if(
                order, [&](const Target& t) { return &t.object() == &current->object(); });
            const auto n = std::ptrdiff_t(order.size());
            // Wraps round at both ends; adding n - 1 steps back without going negative: with 3
            // targets, previous from index 0 gives (0 + 2) % 3 = 2.
            const std::ptrdiff_t i = ((at - order.begin()) + (nav == Nav::kNext ? 1 : n - 1)) % n;
            return focus(&order[size_t(i)]);
        }
        case Nav::kUp:
            return focus(Nearest(targets, current->rect, {0, 1}));
        case Nav::kDown:
            return focus(Nearest(targets, current->rect, {0, -1}));
        case Nav::kLeft:
            return focus(Nearest(targets, current->rect, {-1, 0}));
        case Nav::kRight:
            return focus(Nearest(targets, current->rect, {1, 0}));
        case Nav::kBack:
            break;
    }
    return false;
}

}  // namespace hs
