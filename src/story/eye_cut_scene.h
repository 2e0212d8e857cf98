#pragma once
// The eye blink that marks a jump in the story: two eyelid images close the
// view, a caption (Statement) shows on the closed screen for TextTime
// seconds, and the eyelids open again; then the object deactivates itself.
// GameManager::EyeBlinkCutScene activates the object and hands over the
// caption and its time; each activation plays one blink.
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class EyeCutScene : public hs::Component {
    HS_COMPONENT(EyeCutScene)
public:
    std::vector<hs::Ref<hs::Image>> Fill_Images;  // upper and lower eyelid, fill 0 open to 1 closed
    hs::Ref<hs::Label> SceneText;                 // the caption, on its own object
    float TextTime = 0;
    std::string Statement;
    bool fillUp = false;    // the eyelids are closing
    bool FillDown = false;  // the eyelids are opening

    void Start() override;
    void Update() override;
    hs::Routine EyeBlinkText();  // the closed phase

private:
    void AddToFill(float amount);
};
