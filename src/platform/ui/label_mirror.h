#pragma once
// Shows another label's text: a copy of a readout on a second canvas (the
// level clock on the driving controls, while the play-mode overlay is
// hidden). The text follows after every frame's updates.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/label.h"

namespace hs {

class LabelMirror : public Component {
    HS_COMPONENT(LabelMirror)
public:
    Ref<Label> source;

    void LateUpdate() override;
};

}  // namespace hs
