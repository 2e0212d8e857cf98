#pragma once
// Prompts that hide their own object a fixed number of whole seconds after
// it is first shown (once: shown again later, it stays). The scenes use the
// two names for the same behaviour.
#include "platform/core/registry.h"

class textOff : public hs::Component {
    HS_COMPONENT(textOff)
public:
    int32_t OffTime = 0;

    void Start() override;
    void TextOffNow();  // reached by the delayed call "TextOffNow"
};

class CloseObject : public hs::Component {
    HS_COMPONENT(CloseObject)
public:
    int32_t CloseinGivenTime = 0;

    void Start() override;
    void CloseThisObject();  // reached by the delayed call "CloseThisObject"
};
