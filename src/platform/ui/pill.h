#pragma once
// A prompt's look: the Label on its object drawn on a dark rounded pill sized
// to its text, with the Label's icon (the key, tap or lock the prompt is
// about) in a gold disc at the pill's left end. Logic only.
#include "platform/core/component.h"

namespace hs {

class Pill : public Component {
    HS_COMPONENT(Pill)
};

}  // namespace hs
