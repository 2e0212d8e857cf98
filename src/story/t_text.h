#pragma once
// A typewriter label: when its object is first active it appends its
// Statement to MyText one character every 0.02 s, with a click for each.
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/registry.h"
#include "platform/ui/label.h"

class T_Text : public hs::Component {
    HS_COMPONENT(T_Text)
public:
    std::string Statement;
    hs::Ref<hs::Label> MyText;
    const hs::SoundClip* clip = nullptr;

    void Start() override;
    void ButtonClick();
    hs::Routine StartText();
};
