#pragma once
// A card behind a panel's content: drawn as a rounded, shadowed panel around
// the other widgets of its object's parent (with `padding` reference pixels
// about them), wherever the layout puts them. Pop-up panels carry one on
// their backdrop (templates/ui/backdrop.json). Logic only.
#include "platform/core/component.h"

namespace hs {

class Card : public Component {
    HS_COMPONENT(Card)
public:
    float padding = 36;
};

}  // namespace hs
