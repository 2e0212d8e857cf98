#include "story/add_cut_scene.h"

#include "level/game_manager.h"
#include "platform/core/world.h"

HS_REGISTER(AddCutScene, hs::Component) {
    c.field("Cameras", &AddCutScene::Cameras);
    c.field("GM", &AddCutScene::GM);
    c.field("CameraCount", &AddCutScene::CameraCount);
    c.field("MainCamera", &AddCutScene::MainCamera);
    c.op("CutSceneFunction", &AddCutScene::CutSceneFunction);
    c.op("abc", &AddCutScene::abc);
    c.op("NextScene", &AddCutScene::NextScene);
}

void AddCutScene::Start() {
    GM = GameManager::Find(object().world());
    CutSceneFunction();
    MainCamera->SetActive(false);
}

void AddCutScene::CutSceneFunction() { Cameras.at(size_t(CameraCount))->SetActive(true); }

void AddCutScene::abc() { StartRoutine(NextScene()); }

hs::Routine AddCutScene::NextScene() {
    bool wasLast = OnLastCamera();  // noted before the fade, acted on after it
    GM->ImageFade();
    co_await hs::Wait(1);
    Cameras.at(size_t(CameraCount))->SetActive(false);
    // A step that overlapped another finds the chain moved on during its wait;
    // if it is now on its last camera, this step hands back to MainCamera as
    // a step from the last does, rather than stepping past the end.
    if (wasLast || OnLastCamera()) {
        MainCamera->SetActive(true);
    } else {
        ++CameraCount;
        Cameras.at(size_t(CameraCount))->SetActive(true);
    }
}
