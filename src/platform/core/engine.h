#pragma once
// The engine: one frame at a time, in the order below, which every behaviour
// relies on (Engine::Frame is that order, top to bottom):
//   1. Start steps of components enabled and active since the last frame.
//   2. Fixed steps while the accumulated scaled time covers one (0.02 s):
//      FixedUpdate, one physics step, then trigger and contact callbacks.
//      At game speed 0 no fixed step runs.
//   3. Input edges of this frame.
//   4. Update.
//   5. Delayed calls that are due, then timed sequences whose waits ended.
//   6. LateUpdate (the level clock runs here).
//   7. Render (window only).
//   8. End of frame: destroyed objects are removed; a requested scene change
//      happens (a scene being loaded in the background takes one more step).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_loader.h"
#include "platform/core/scheduler.h"
#include "platform/core/services.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/store/prefs_store.h"

namespace hs {

class Audio;

// Work done once per fixed step after FixedUpdate (physics, trigger dispatch).
class FixedStepSystem {
public:
    virtual ~FixedStepSystem() = default;
    virtual void FixedStep(double dt) = 0;
};

// A scene loading in the background; shared with whoever started it, since
// the scene that asked is usually gone when the load completes.
struct SceneLoad {
    std::string name;
    float progress = 0;  // 0 to 0.9 while reading, 1 when the scene is in place
    bool isDone = false;
    bool failed = false;
    std::unique_ptr<SceneJob> job;
};

struct EngineConfig {
    std::filesystem::path assetsDir;  // FindAssetsDir finds the game's
    std::filesystem::path dataDir;    // empty: the store lives in memory
    // Tests only (--test-assets): the folder of the scenes the tests alone
    // use, searched after assetsDir; empty: none. Initialised here so that a
    // configuration written without it needs no change.
    std::filesystem::path testAssetsDir = {};
    // Tests only: failures injected into the saved-key store's file
    // operations (a full disk, a file that cannot be opened); empty: none.
    StoreFileOps prefsFiles = {};
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();

    void Frame(double unscaledDt);

    Time& time() { return time_; }
    World& world() { return world_; }
    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    PrefsStore& prefs() { return *prefs_; }
    Audio& audio();  // a service
    SceneLoader& loader() { return *loader_; }
    const EngineConfig& config() const { return config_; }
    // This engine's service of kind S, made on first use.
    template <class S>
    S& service() {
        return services_.Get<S>(*this);
    }

    // Scene changes by name. LoadScene replaces the scene at the end of this
    // frame. A name with no scene, or a scene file that is refused, is logged
    // and the current scene stays.
    const std::string& sceneName() const { return sceneName_; }
    bool SceneExists(const std::string& name) const;
    void LoadScene(const std::string& name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Loads at once (start-up, tests): true when the scene is in place.
    bool LoadSceneNow(const std::string& name);

    Object* Instantiate(const Template& tmpl, Object* parent = nullptr) {
        return loader_->Instantiate(tmpl, parent);
    }

    // Opening a link: recorded and logged, never handed to a shell here; the
    // window front end may hand it to the desktop through SDL.
    void OpenURL(const std::string& url);
    const std::vector<std::string>& openedLinks() const { return links_; }
    std::function<void(const std::string&)> onOpenURL;
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void AddFixedStepSystem(FixedStepSystem* s) { fixedSystems_.push_back(s); }
    void RemoveFixedStepSystem(FixedStepSystem* s);
    std::function<void()> render;
    // Called after a new scene has been put in place (tests, front ends).
    std::function<void(const std::string&)> onSceneLoaded;

private:
    bool Swap(SceneJob& job, const std::string& name);
    void EndOfFrame();

    EngineConfig config_;
    Services services_;  // before the world: they outlive its objects
    Time time_;
    World world_;
    Scheduler scheduler_;
    Input input_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<SceneLoader> loader_;
    std::vector<FixedStepSystem*> fixedSystems_;
    double fixedAccumulator_ = 0;
    std::string sceneName_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> asyncLoad_;
    std::vector<std::string> links_;
    bool quitRequested_ = false;
};

}  // namespace hs
