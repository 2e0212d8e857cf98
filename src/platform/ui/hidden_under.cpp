#include "platform/ui/hidden_under.h"

#include "platform/core/registry.h"
#include "platform/ui/canvas.h"

namespace hs {

HS_REGISTER(HiddenUnder, Component) { c.field("cover", &HiddenUnder::cover); }

void HiddenUnder::LateUpdate() {
    if (auto* canvas = object().GetComponent<Canvas>())
        canvas->SetEnabled(!(cover && cover->activeInHierarchy()));
}

}  // namespace hs
