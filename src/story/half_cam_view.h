#pragma once
// The split view: when its object is first shown, a second camera's picture
// slides in from the left edge, 0.02 of the screen width a frame, until it
// fills the left half; HalfCamOff (bound in the scene) slides it out again
// and then hides the object.
#include "platform/core/registry.h"

class HalfCamView : public hs::Component {
    HS_COMPONENT(HalfCamView)
public:
    hs::Ref<hs::Object> Cam;  // carries the second camera
    float width = 0;          // its viewport width, a fraction of the screen

    void Start() override;
    void HalfCamOff();
    hs::Routine CameraFill();
    hs::Routine CamOff();

private:
    void ShowWidth();  // sets the viewport to the left `width` of the screen
};
