#include "platform/ui/label_mirror.h"

#include "platform/core/registry.h"
#include "platform/core/require.h"

namespace hs {

HS_REGISTER(LabelMirror, Component) { c.field("source", &LabelMirror::source); }

void LabelMirror::LateUpdate() {
    const Label* from = source.get();
    if (!from) return;
    Label& to = Require<Label>(object());
    if (to.text != from->text) to.text = from->text;
}

}  // namespace hs
