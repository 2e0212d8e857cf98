#pragma once
// Shows another label's text: a copy of a readout on a second canvas (the
// level clock on the driving controls, while the play-mode overlay is
// hidden). The text follows after every frame's updates.
//
// With `untilShown` the copy stands in for a label that is shown late: it
// holds the text while the source's object is hidden and is empty once the
// source shows (a panel's description that its screen reveals after a delay
// is read at once).
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/label.h"

namespace hs {

class LabelMirror : public Component {
    HS_COMPONENT(LabelMirror)
public:
    Ref<Label> source;
    bool untilShown = false;

    void LateUpdate() override;
};

}  // namespace hs
