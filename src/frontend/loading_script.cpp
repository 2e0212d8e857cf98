#include "frontend/loading_script.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

HS_REGISTER(LoadingScript, hs::Component) {
    c.field("loadingObj", &LoadingScript::loadingObj);
    c.field("loadingFiller", &LoadingScript::loadingFiller);
    c.field("sceneToLoad", &LoadingScript::sceneToLoad);
}

float LoadingScript::BarFill(float progress) { return progress >= 0.9f ? 1.0f : progress; }

void LoadingScript::Start() { StartRoutine(Load()); }

hs::Routine LoadingScript::Load() {
    engine().time().SetTimeScale(1);
    std::shared_ptr<hs::SceneLoad> load = engine().LoadSceneAsync(sceneToLoad);
    hs::Ref<hs::Image> bar = loadingFiller->GetComponent<hs::Image>();
    while (!load->isDone) {
        bar->fill = BarFill(load->progress);
        co_await hs::NextFrame{};
    }
    // A load that failed (the engine has logged why) is not reported as
    // complete, and the screen keeps its content rather than going blank.
    if (load->failed) co_return;
    hs::LogLine("loading is complete");
    engine().world().Destroy(loadingObj.get());
}
