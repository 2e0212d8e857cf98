/*
 * Describes in JSON what a pointer can reach on screen and replaces the map file only when that
 * description changes. Update walks the layout's nodes, keeps the buttons and sliders to which the
 * event system would hand a press on their middle, and compares the resulting text with that of
 * its last write. An ad card that is showing replaces the whole walk with a single entry.
 */
#include "app/window_ui_map.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/ui/ad_card.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_layout.h"

namespace hs {

namespace {

// What a button says: the first label on it or under it.
std::string Caption(const Object& o) {
    // A label on the object itself ends the search, even with empty text; otherwise the children
    // are searched depth first and the first text that is not empty wins.
    if (auto* label = o.GetComponent<Label>()) return label->text;
    for (const Object* child : o.children())
        if (std::string text = Caption(*child); !text.empty()) return text;
    return "";
}

}  // namespace

void UiMapWriter::Update(const std::string& scene, long frame, const UiLayout& layout,
                         const AdCards& cards, const Object* focused, bool stopped) {
    nlohmann::json buttons = nlohmann::json::array();
    // The layout's y grows upwards and the file's downwards, so the top edge is measured from the
    // height: at height 720, a rectangle at y 260 that is 60 high is written with y 400. The
    // sliders below use the same flip.
    auto add = [&](const std::string& path, const Rect& r, const std::string& text) {
        buttons.push_back({{"path", path},
                           {"text", text},
                           {"x", int(r.x)},
                           {"y", int(layout.height() - r.y - r.h)},
                           {"w", int(r.w)},
                           {"h", int(r.h)}});
    };
    nlohmann::json sliders = nlohmann::json::array();
    if (cards.showing()) {
        add("/AdCard/Close", AdCards::Place(layout.width(), layout.height(), layout.scale()).close,
            "Close");
    } else {
        for (const UiNode& n : layout.nodes()) {
            auto* b = n.object->GetComponent<Button>();
            // Only what a press on its middle would reach: not covered, not refused.
            if (b && b->CanBePressed() && EventSystem::HandlerAt(layout, n.rect.Centre()) == b)
                add(n.object->Path(), n.rect, Caption(*n.object));
            auto* s = n.object->GetComponent<Slider>();
            if (s && s->isActiveAndEnabled() &&
                EventSystem::HandlerAt(layout, n.rect.Centre()) == s)
                sliders.push_back({{"path", n.object->Path()},
                                   {"value", s->value},
                                   {"x", int(n.rect.x)},
                                   {"y", int(layout.height() - n.rect.y - n.rect.h)},
                                   {"w", int(n.rect.w)},
                                   {"h", int(n.rect.h)}});
        }
    }
    nlohmann::json doc = {{"scene", scene},
                          {"buttons", buttons},
                          {"sliders", sliders},
                          {"focused", focused ? focused->Path() : ""},
                          {"stopped", stopped}};
    std::string text = doc.dump();
    // The frame number is not yet in the compared text; with it, each new frame would look like a
    // change and rewrite the file.
    if (text == last_) return;
    last_ = text;
    doc["frame"] = frame;
    // Written beside the target and then renamed over it, so that a reader polling the file does
    // not meet half a document.
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    {
        // The inner scope closes and flushes the stream before the rename.
        std::ofstream out(tmp);
        out << doc.dump(1) << "\n";
    }
    // With an error code the rename reports failure without throwing, so a map that cannot be
    // replaced does not stop the game.
    std::error_code ec;
    std::filesystem::rename(tmp, file_, ec);
}

}  // namespace hs
