/*
 * Turns one player entry into a timed change of view, with the trigger closing the volume and
 * StartingTestScene doing the rest.
 */
#include "activities/start_test.h"

#include "activities/activity_steps.h"
#include "level/game_manager.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"

using namespace hs;

HS_REGISTER(StartTest, Component) {
    c.field("GM", &StartTest::GM);
    c.field("ProjectorTest", &StartTest::ProjectorTest);
    c.field("SceneCamera", &StartTest::SceneCamera);
    c.field("Disables", &StartTest::Disables);
    c.op("StartingTestScene", &StartTest::StartingTestScene);
}

void StartTest::Start() { GM = GameManager::Find(object().world()); }

void StartTest::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kPlayer) return;
    OwnVolumeOff(*this);
    StartRoutine(StartingTestScene());
}

// Counted from its start, the fade begins at 1 s, the view changes at 2 s and the presentation
// appears at 6 s.
Routine StartTest::StartingTestScene() {
    co_await Wait(1);
    GM->ImageFade();
    co_await Wait(1);
    GM->MainCamera->SetActive(false);
    SceneCamera->SetActive(true);
    // Hidden together with the camera change, 1 s into the fade.
    SetEachActive(Disables, false);
    co_await Wait(4);
    ProjectorTest->SetActive(true);
}
