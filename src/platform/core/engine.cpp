/*
 * Drives the frame and carries out scene changes. LoadScene and LoadSceneAsync only record a
 * request, which EndOfFrame acts on after rendering, whereas LoadSceneNow loads within the call.
 * All three end in Swap, which looks for a load error before it touches the running scene.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/store/prefs_store.h"

namespace hs {

Engine::Engine(EngineConfig config) : config_(std::move(config)), world_(*this), scheduler_(time_) {
    AssetCache::Get().SetRoot(config_.assetsDir);
    prefs_ = config_.dataDir.empty()
                 ? PrefsStore::OpenInMemory()
                 : PrefsStore::Open(
                       config_.dataDir / "prefs.db",
                       [](const std::string& l) { Log::Get().Write(l); }, config_.prefsFiles);
    loader_ = std::make_unique<SceneLoader>(world_,
                                            AssetFolders(config_.assetsDir, config_.testAssetsDir));
}

Engine::~Engine() = default;

Audio& Engine::audio() { return service<Audio>(); }

void Engine::Frame(double unscaledDt) {
    time_.BeginFrame(unscaledDt);

    world_.RunStarts();

    fixedAccumulator_ += time_.scaledDeltaExact();
    time_.SetInFixedStep(true);
    // Time left over is carried to the next frame: a scaled delta of 0.05 runs two steps of 0.02
    // and keeps 0.01. The 1e-9 lets a sum that rounding left just short of a step still count as
    // one.
    while (fixedAccumulator_ + 1e-9 >= Time::kFixedStep) {
        fixedAccumulator_ -= Time::kFixedStep;
        world_.RunStep(kListFixedUpdate);
        // Indexing and rereading the size keep the loop valid if a system adds another while it
        // runs.
        for (size_t i = 0; i < fixedSystems_.size(); ++i)
            fixedSystems_[i]->FixedStep(Time::kFixedStep);
    }
    time_.SetInFixedStep(false);

    input_.BeginFrame();
    world_.RunStep(kListUpdate);
    scheduler_.RunDue();
    world_.RunStep(kListLateUpdate);
    if (render) render();
    EndOfFrame();
}

void Engine::EndOfFrame() {
    world_.FlushDestroyed();
    if (!pendingScene_.empty()) {
        // The request is cleared before the load, so a LoadScene made from onSceneLoaded survives
        // until the next end of frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        auto job = loader_->Begin(name);
        while (!job->Step()) {
        }
        Swap(*job, name);
    }
    if (asyncLoad_) {
        auto load = asyncLoad_;
        if (!load->job->Step()) {
            load->progress = 0.9f * load->job->Progress();
        } else {
            // Cleared before Swap, so a background load started from onSceneLoaded is neither
            // dropped nor taken for a replacement of this one. The local pointer keeps this load
            // alive meanwhile.
            asyncLoad_.reset();
            load->failed = !Swap(*load->job, load->name);
            // A refused scene also ends with progress 1 and isDone set, so callers must look at
            // failed.
            load->progress = 1;
            load->isDone = true;
            load->job.reset();
        }
    }
}

bool Engine::Swap(SceneJob& job, const std::string& name) {
    if (const SceneError* e = job.Error()) {
        LogLine("Scene \"{}\" refused: {}", name, e->ToString());
        return false;
    }
    auto roots = job.TakeRoots();
    world_.UnloadScene();
    for (Object* r : roots) world_.AttachRoot(r);
    // Set before the callback, which can then read the new name from sceneName().
    sceneName_ = name;
    input_.IgnoreHeld();
    if (onSceneLoaded) onSceneLoaded(name);
    return true;
}

bool Engine::SceneExists(const std::string& name) const { return loader_->Exists(name); }

void Engine::LoadScene(const std::string& name) {
    if (!SceneExists(name)) {
        LogLine("Scene \"{}\" does not exist", name);
        return;
    }
    // A second request in the same frame overwrites the first.
    pendingScene_ = name;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    if (!SceneExists(name)) {
        LogLine("Scene \"{}\" does not exist", name);
        // An unknown name still yields a load object, already finished and failed, never null.
        load->failed = true;
        load->isDone = true;
        return load;
    }
    if (asyncLoad_) {
        // One background load at a time: a newer request replaces the older one.
        asyncLoad_->failed = true;
        asyncLoad_->isDone = true;
    }
    load->job = loader_->Begin(name);
    asyncLoad_ = load;
    return load;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!SceneExists(name)) {
        LogLine("Scene \"{}\" does not exist", name);
        return false;
    }
    // A change asked for earlier would otherwise replace this scene at the end of the frame.
    pendingScene_.clear();
    if (asyncLoad_) {
        asyncLoad_->failed = true;
        asyncLoad_->isDone = true;
        asyncLoad_.reset();
    }
    auto job = loader_->Begin(name);
    while (!job->Step()) {
    }
    return Swap(*job, name);
}

void Engine::OpenURL(const std::string& url) {
    links_.push_back(url);
    LogLine("Open link: {}", url);
    if (onOpenURL) onOpenURL(url);
}

// The list holds bare pointers, so a system must be removed before it is destroyed.
void Engine::RemoveFixedStepSystem(FixedStepSystem* s) { std::erase(fixedSystems_, s); }

}  // namespace hs
