#include "story/tutorial.h"

#include "level/game_manager.h"
#include "platform/core/world.h"

HS_REGISTER(Tutorial, hs::Component) {
    c.field("tt", &Tutorial::tt);
    c.field("OkButton", &Tutorial::OkButton);
    c.field("counter", &Tutorial::counter);
    c.field("GM", &Tutorial::GM);
    c.op("Aaa", &Tutorial::Aaa);
    c.op("chaloOk", &Tutorial::chaloOk);
}

void Tutorial::Start() {
    counter = 0;
    GM = GameManager::Find(object().world());
    StartRoutine(Aaa());
}

hs::Routine Tutorial::Aaa() {
    if (hs::Object* camera = tt.at(size_t(counter)).Camera.get()) {
        GM->MainCamera->SetActive(false);
        camera->SetActive(true);
    } else {
        GM->MainCamera->SetActive(true);  // it may be off after a cut-scene
    }
    co_await hs::Wait(2);
    OkButton->SetActive(true);
}

// The record's camera is left as it is: one inside the panel goes off with it.
void Tutorial::chaloOk() {
    OkButton->SetActive(false);
    GM->MainCamera->SetActive(true);
    GM->LevelInstructions();
    GM->TutorialPanel->SetActive(false);
}
