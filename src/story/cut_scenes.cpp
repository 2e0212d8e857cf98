/*
 * Plays two timed sequences as routines, both ending in OpenTutorial. The longer one switches GM's
 * main camera off for the zone's camera and leaves it off when it finishes.
 */
#include "story/cut_scenes.h"

#include "level/game_manager.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

HS_REGISTER(CutScenes, hs::Component) {
    c.field("GM", &CutScenes::GM);
    c.op("StartCutScene", &CutScenes::StartCutScene);
    c.op("StartCutScene2", &CutScenes::StartCutScene2);
    c.op("StartingScene", &CutScenes::StartingScene);
    c.op("StartingScene2", &CutScenes::StartingScene2);
}

// Throws instead of returning null, so a zone without the expected nesting is reported with the
// path of the object that lacks a child.
static hs::Object& FirstChild(const hs::Object& o) {
    hs::Object* child = o.Child(0);
    if (!child) throw hs::MissingReference(o.Path() + " has no child");
    return *child;
}

void CutScenes::StartCutScene() { StartRoutine(StartingScene()); }
void CutScenes::StartCutScene2() { StartRoutine(StartingScene2()); }

void CutScenes::OpenTutorial() {
    GM->PopupCanvas->object().SetActive(true);
    GM->TutorialPanel->SetActive(true);
}

hs::Routine CutScenes::StartingScene() {
    GM->MainCamera->SetActive(false);
    hs::Ref<hs::Object> sceneCamera =
        &FirstChild(FirstChild(*GM->LevelZones.at(size_t(GM->Level))));
    sceneCamera->SetActive(true);
    co_await hs::Wait(6);
    // Not awaited: the fade runs on GM while this routine waits, so the scene camera is removed
    // one second after the fade starts.
    GM->StartRoutine(GM->fading());
    co_await hs::Wait(1);
    object().world().Destroy(&*sceneCamera);
    OpenTutorial();
}

hs::Routine CutScenes::StartingScene2() {
    co_await hs::Wait(1);
    OpenTutorial();
}
