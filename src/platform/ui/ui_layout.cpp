#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hidden_under.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace hs {

namespace {

constexpr float kGap = 14;           // reference pixels between stacked widgets
constexpr float kColumnWidth = 640;  // widest a stacked column grows
constexpr float kLineHeight = 1.3f;  // of the font size

template <class T>
bool Has(const Object& o) {
    return o.GetComponent<T>() != nullptr;
}

bool HasPointerTarget(const Object& o) {
    for (auto& c : o.components())
        if (dynamic_cast<const PointerTarget*>(c.get())) return true;
    return false;
}

// Widgets that take a row of the automatic column. Images without a
// rectangle are backgrounds and covers more often than not: they fill.
bool Flows(const Object& o) {
    if (Has<UiRect>(o)) return false;
    if (Has<Button>(o) || Has<Slider>(o)) return true;
    return o.children().empty() && (Has<Label>(o) || HasPointerTarget(o));
}

}  // namespace

void UiLayout::Build(const World& world, float width, float height, float interfaceScale) {
    nodes_.clear();
    canvases_.clear();
    builtFor_ = &world;
    builtAt_ = world.changes();
    width_ = width;
    height_ = height;
    interfaceScale_ = interfaceScale;
    scale_ = std::min(width / kReferenceWidth, height / kReferenceHeight) * interfaceScale;
    CollectCanvases(world);
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    const Rect screen{0, 0, width, height};
    // A canvas fills the screen, or takes the rectangle its UiRect places on
    // it (a lone button or prompt with a canvas of its own).
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Object& o = canvases_[i]->object();
        const auto* r = o.GetComponent<UiRect>();
        if (r)
            PlaceByRect(o, *r, screen, 1, true, int(i));
        else
            Place(o, screen, 1, true, int(i));
    }
}

void UiLayout::Refresh(const World& world, float width, float height, float interfaceScale) {
    if (builtFor_ == &world && builtAt_ == world.changes() && width == width_ &&
        height == height_ && interfaceScale == interfaceScale_)
        return;
    Build(world, width, height, interfaceScale);
}

void UiLayout::CollectCanvases(const World& world) {
    world.ForEachComponent<Canvas>(/*includeInactive=*/false, [&](Canvas& canvas) {
        const Object& o = canvas.object();
        if (!canvas.enabled() || o.GetComponent<Canvas>() != &canvas) return;
        // A canvas owns its subtree; a canvas inside it is part of the outer one.
        for (const Object* p = o.parent(); p; p = p->parent())
            if (p->GetComponent<Canvas>()) return;
        canvases_.push_back(&canvas);
    });
    world.SortInSceneOrder(canvases_);
}

const UiNode* UiLayout::Find(const Object* o) const {
    for (const UiNode& n : nodes_)
        if (n.object == o) return &n;
    return nullptr;
}

void UiLayout::Place(Object& o, const Rect& rect, float alpha, bool raycast, int canvas,
                     bool guessed) {
    // A switched-off canvas hides its widgets, nested or not.
    if (auto* c = o.GetComponent<Canvas>(); c && !c->enabled()) return;
    if (auto* h = o.GetComponent<HiddenUnder>(); h && h->enabled() && h->Covered()) return;
    if (auto* group = o.GetComponent<PanelGroup>(); group && group->enabled()) {
        alpha *= group->alpha;
        raycast = raycast && group->blocksRaycasts;
    }
    nodes_.push_back({&o, rect, alpha, raycast, canvas, guessed, scale_});
    PlaceChildren(o, rect, alpha, raycast, canvas);
}

void UiLayout::PlaceByRect(Object& o, const UiRect& r, const Rect& parent, float alpha,
                           bool raycast, int canvas) {
    const float outer = scale_;
    Rect rect = r.Place(parent, scale_);
    if (r.fit && rect.w > 0 && rect.h > 0) {
        const float shrink = std::min({1.0f, parent.w / rect.w, parent.h / rect.h});
        if (shrink < 1) {
            scale_ *= shrink;
            rect = r.Place(parent, scale_);
        }
    }
    Place(o, rect, alpha, raycast, canvas);
    scale_ = outer;
}

float UiLayout::FlowHeight(const Object& o, float width) const {
    const float s = scale_;
    if (Has<Button>(o)) return 60 * s;
    if (Has<Slider>(o)) return 36 * s;
    if (auto* label = o.GetComponent<Label>()) {
        float px = label->fontSize * s;
        return float(WrapText(label->text, width, px, measure_).size()) * px * kLineHeight;
    }
    return 120 * s;  // touch controls
}

void UiLayout::PlaceChildren(Object& parent, const Rect& rect, float alpha, bool raycast,
                             int canvas) {
    const float s = scale_, gap = kGap * s;
    const float columnWidth = std::min(rect.w - 40 * s, kColumnWidth * s);
    float column = 0, tallest = 0;
    int rows = 0;
    for (Object* child : parent.children()) {
        if (child->activeInHierarchy() && Flows(*child)) {
            float h = FlowHeight(*child, columnWidth);
            column += h;
            tallest = std::max(tallest, h);
            ++rows;
        }
    }
    if (rows > 1) column += gap * float(rows - 1);
    // Too many rows for one column (a grid of level buttons): cells of the
    // tallest row's height, as many across as fit, row by row.
    const bool grid = rows > 1 && column > rect.h * 0.9f;
    const float cellWidth = std::min(columnWidth, 150 * s);
    const int across = grid ? std::max(1, int((rect.w * 0.9f + gap) / (cellWidth + gap))) : 1;
    const int down = (rows + across - 1) / across;
    const float gridWidth = float(across) * (cellWidth + gap) - gap;
    const float gridTop = rect.y + (rect.h + float(down) * (tallest + gap) - gap) / 2;
    // A single column goes top to bottom from the top of the centred column.
    float top = rect.y + (rect.h + column) / 2;
    int index = 0;
    for (Object* child : parent.children()) {
        if (!child->activeInHierarchy()) continue;
        if (auto* r = child->GetComponent<UiRect>()) {
            PlaceByRect(*child, *r, rect, alpha, raycast, canvas);
        } else if (Flows(*child) && grid) {
            int col = index % across, row = index / across;
            ++index;
            Rect cell{rect.x + (rect.w - gridWidth) / 2 + float(col) * (cellWidth + gap),
                      gridTop - float(row + 1) * tallest - float(row) * gap, cellWidth, tallest};
            Place(*child, cell, alpha, raycast, canvas);
        } else if (Flows(*child)) {
            float h = FlowHeight(*child, columnWidth);
            top -= h;
            Place(*child, {rect.x + (rect.w - columnWidth) / 2, top, columnWidth, h}, alpha,
                  raycast, canvas);
            top -= gap;
        } else {
            Place(*child, rect, alpha, raycast, canvas, /*guessed=*/true);
        }
    }
}

}  // namespace hs
