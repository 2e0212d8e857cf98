/*
 * Works as a small state machine: fillUp and FillDown tell Update which way to move the lids, and
 * EyeBlinkText covers the closed phase between them. While it waits both flags are false and
 * Update leaves the lids alone. The first lid's fill decides for the whole list, since the lids
 * start equal and move by equal steps.
 */
#include "story/eye_cut_scene.h"

#include "platform/core/time.h"

HS_REGISTER(EyeCutScene, hs::Component) {
    c.field("Fill_Images", &EyeCutScene::Fill_Images);
    c.field("SceneText", &EyeCutScene::SceneText);
    c.field("TextTime", &EyeCutScene::TextTime);
    c.field("Statement", &EyeCutScene::Statement);
    c.field("fillUp", &EyeCutScene::fillUp);
    c.field("FillDown", &EyeCutScene::FillDown);
    c.op("EyeBlinkText", &EyeCutScene::EyeBlinkText);
}

// Closing and opening each take 1 / 0.6 s, about 1.7 s.
static constexpr float kLidSpeed = 0.6f;

void EyeCutScene::AddToFill(float amount) {
    for (auto& lid : Fill_Images) lid->fill += amount;
}

void EyeCutScene::Start() {
    SceneText->object().SetActive(false);
    fillUp = true;
    for (auto& lid : Fill_Images) lid->fill = 0;
}

void EyeCutScene::Update() {
    float step = kLidSpeed * time().deltaTime();
    if (fillUp) {
        if (Fill_Images.at(0)->fill < 1)
            AddToFill(step);
        else
            StartRoutine(EyeBlinkText());  // clears fillUp at once: starts once per blink
    }
    if (FillDown) {
        if (Fill_Images.at(0)->fill > 0) {
            AddToFill(-step);
        } else {
            // Ready for the next activation, which blinks again without a new Start.
            fillUp = true;
            FillDown = false;
            object().SetActive(false);
        }
    }
}

// With a TextTime of 3 the lids stay closed for 1 + 3 + 1 = 5 seconds, the caption showing during
// the middle 3.
hs::Routine EyeCutScene::EyeBlinkText() {
    fillUp = false;
    co_await hs::Wait(1);
    SceneText->object().SetActive(true);
    SceneText->text = Statement;
    co_await hs::Wait(TextTime);
    SceneText->object().SetActive(false);
    co_await hs::Wait(1);
    FillDown = true;
}
