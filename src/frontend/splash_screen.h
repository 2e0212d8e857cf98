#pragma once
// The entry scene's script: after a short pause it opens the next scene (the
// main menu). The ad manager and the music object of the entry scene stay
// alive across that change.
#include <string>

#include "platform/core/registry.h"

class SplashScreen : public hs::Component {
    HS_COMPONENT(SplashScreen)
public:
    std::string nextScene = "MainMenu";
    float delay = 1.0f;

    void Start() override;
    void OpenNext();
};
