/*
 * Copies the source label's text to the label on this object in LateUpdate; without a source the
 * text stays as it is.
 */
#include "platform/ui/label_mirror.h"

#include "platform/core/registry.h"
#include "platform/core/require.h"

namespace hs {

HS_REGISTER(LabelMirror, Component) {
    c.field("source", &LabelMirror::source);
    c.field("untilShown", &LabelMirror::untilShown);
}

void LabelMirror::LateUpdate() {
    const Label* from = source.get();
    if (!from) return;
    Label& to = Require<Label>(object());
    // Asked every frame, so the text returns if the source is hidden again.
    const bool standIn = untilShown && from->object().activeInHierarchy();
    const std::string& text = standIn ? std::string() : from->text;
    if (to.text != text) to.text = text;
}

}  // namespace hs
