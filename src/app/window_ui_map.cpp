#include "app/window_ui_map.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/ui/ad_card.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_layout.h"

namespace hs {

void UiMapWriter::Update(const std::string& scene, long frame, const UiLayout& layout, const AdCards& cards) {
    nlohmann::json buttons = nlohmann::json::array();
    auto add = [&](const std::string& path, const Rect& r) {
        buttons.push_back({{"path", path},
                           {"x", int(r.x)},
                           {"y", int(layout.height() - r.y - r.h)},
                           {"w", int(r.w)},
                           {"h", int(r.h)}});
    };
    if (cards.showing()) {
        add("/AdCard/Close", AdCards::Place(layout.width(), layout.height(), layout.scale()).close);
    } else {
        for (const UiNode& n : layout.nodes()) {
            auto* b = n.object->GetComponent<Button>();
            // Only what a press on its middle would reach: not covered, not refused.
            if (b && b->CanBePressed() && EventSystem::HandlerAt(layout, n.rect.Centre()) == b)
                add(n.object->Path(), n.rect);
        }
    }
    nlohmann::json doc = {{"scene", scene}, {"buttons", buttons}};
    std::string text = doc.dump();
    if (text == last_) return;
    last_ = text;
    doc["frame"] = frame;
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    {
        std::ofstream out(tmp);
        out << doc.dump(1) << "\n";
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file_, ec);
}

}  // namespace hs
