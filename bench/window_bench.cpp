// The window's cost: one frame of the level scene at 1280 x 720 on Mesa's
// software renderer (the game's frame, the drawing and the swap, finished
// with glFinish), beside an empty frame (a clear and a swap) in the same
// window, as the floor that the machine and the driver set. Memory: the
// process's resident size with the window open and no scene, with the level
// loaded and run, and its peak.
//
// The level's frame is also measured with its models left out (the model
// meshes switched off and the people drawn of primitives, as before there
// were models), beside the frames with them, in the same run.
//
// The busiest places (bench/places/*.scn: the town centre while driving, the
// pitch during the football match) are measured on each quality setting
// (low, medium, high) and on the reference renderer (today), the one
// before culling and batching, in the same run.
//
// Needs a display:  xvfb-run -s "-screen 0 1280x720x24" hearthside_bench --benchmark_filter=Window
// Without one the benchmarks are skipped.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/scenario/runner.h"
#include "reference_renderer.h"

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/model/model_mesh.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/ui/ad_card.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_layout.h"

namespace hs {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kDt = 1.0 / 60;
constexpr int kWarmUpFrames =
    240;  // past the level's opening fades and the instruction panel's typing
constexpr const char* kLevelScene = "Day_Scene";

// A figure from /proc/self/status in megabytes ("VmRSS", "VmHWM").
double StatusMegabytes(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// One window, GL context, renderer and engine for every benchmark here.
struct Rig {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<ReferenceRenderer> reference;
    std::unique_ptr<Engine> engine;
    UiLayout layout;
    EventSystem events;
    AdCards cards;
    std::filesystem::path dataDir;
    std::string error;
    double baseMegabytes = 0, levelMegabytes = 0;

    Rig() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = std::string("needs a display (run under xvfb-run): ") + SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("Hearthside bench", SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) {
            error = std::string("no GL 3.3 context: ") + SDL_GetError();
            return;
        }
        SDL_GL_SetSwapInterval(0);
        Log::Get().SetEcho(false);
        renderer = std::make_unique<Renderer>();
        reference = std::make_unique<ReferenceRenderer>();
        if (!renderer->Init(HEARTHSIDE_ASSETS_DIR, error) || !reference->Init(error)) return;
        baseMegabytes = StatusMegabytes("VmRSS");

        dataDir = std::filesystem::temp_directory_path() / "hearthside-window-bench";
        std::filesystem::remove_all(dataDir);
        engine = std::make_unique<Engine>(EngineConfig{HEARTHSIDE_ASSETS_DIR, dataDir});
        layout.SetMeasure(
            [this](std::string_view t, float px) { return renderer->font().Measure(t, px); });
        engine->render = [this] {
            layout.Build(engine->world(), kWidth, kHeight);
            renderer->Render(*engine, layout, events, &cards);
        };
        if (!engine->LoadSceneNow(kLevelScene)) {
            error = std::string("the scene ") + kLevelScene + " cannot be loaded";
            return;
        }
        for (int i = 0; i < kWarmUpFrames; ++i) LevelFrame();
        levelMegabytes = StatusMegabytes("VmRSS");
    }
    ~Rig() {
        engine.reset();
        reference.reset();
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }
    void LevelFrame() {
        engine->Frame(kDt);
        SDL_GL_SwapWindow(window);
        glFinish();
    }
    // Plays a place's script without drawing, then draws with `quality`, or
    // the reference renderer when there is none. False with `error` set when
    // the script fails.
    bool GoTo(const std::string& place, std::optional<Quality> quality) {
        engine->render = nullptr;
        std::ostringstream out, err;
        const auto script =
            std::filesystem::path(HEARTHSIDE_BENCH_DIR) / "places" / (place + ".scn");
        if (scenario::RunScenarioFrom(*engine, std::nullopt, script, kDt, out, err) != 0) {
            error = place + ": " + err.str();
            return false;
        }
        if (quality) renderer->SetQuality(*quality);
        engine->render = [this, quality] {
            layout.Build(engine->world(), kWidth, kHeight);
            if (quality)
                renderer->Render(*engine, layout, events, &cards);
            else
                reference->Render(*engine, layout, events, &cards, renderer->font());
        };
        return true;
    }
    void EmptyFrame() {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
    }
    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

// The CPU time of the whole process so far (every thread: Mesa's software
// renderer draws on threads of its own), in milliseconds.
double ProcessCpuMilliseconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// Runs one kind of frame in the shared window; false when there is no window.
// The counter cpu_ms is a frame's CPU time over all threads: the work a frame
// costs, which a busy machine stretches less than the wall-clock time.
bool RunFrames(benchmark::State& state, void (Rig::*frame)()) {
    Rig& rig = TheRig();
    if (!rig.error.empty()) {
        state.SkipWithError(rig.error.c_str());
        return false;
    }
    const double cpuStart = ProcessCpuMilliseconds();
    for (auto _ : state) {
        rig.Pump();
        (rig.*frame)();
    }
    state.counters["cpu_ms"] = (ProcessCpuMilliseconds() - cpuStart) / double(state.iterations());
    return true;
}

void BM_WindowLevelFrame(benchmark::State& state) {
    if (!RunFrames(state, &Rig::LevelFrame)) return;
    Rig& rig = TheRig();
    state.counters["base_MB"] = rig.baseMegabytes;
    state.counters["level_MB"] = rig.levelMegabytes;
    state.counters["peak_MB"] = StatusMegabytes("VmHWM");
    state.counters["objects"] = double(rig.engine->world().ObjectCount());
}

// While it lives, the world shows no models: the ModelMeshes are switched
// off and the figures drawn of primitives; all is put back after.
class ModelsLeftOut {
public:
    explicit ModelsLeftOut(World& world) {
        world.ForEachLive<ModelMesh>([&](ModelMesh& m) {
            if (m.enabled()) meshes_.push_back(&m);
        });
        for (ModelMesh* m : meshes_) m->SetEnabled(false);
        world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
            if (f.model) figures_.emplace_back(&f, f.model);
        });
        for (auto& [figure, model] : figures_) figure->model = nullptr;
    }
    ~ModelsLeftOut() {
        for (ModelMesh* m : meshes_) m->SetEnabled(true);
        for (auto& [figure, model] : figures_) figure->model = model;
    }

private:
    std::vector<ModelMesh*> meshes_;
    std::vector<std::pair<CharacterFigure*, const Model*>> figures_;
};

void BM_WindowLevelFrameWithoutModels(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.error.empty()) {
        state.SkipWithError(rig.error.c_str());
        return;
    }
    ModelsLeftOut without(rig.engine->world());
    RunFrames(state, &Rig::LevelFrame);
}

void BM_WindowEmptyFrame(benchmark::State& state) { RunFrames(state, &Rig::EmptyFrame); }

// One place on one renderer: `quality`, or the reference renderer.
void BM_WindowPlace(benchmark::State& state, const std::string& place,
                    std::optional<Quality> quality) {
    Rig& rig = TheRig();
    if (rig.error.empty() && !rig.GoTo(place, quality)) {
        state.SkipWithError(rig.error.c_str());
        return;
    }
    const Vec3 start = rig.engine->world().FindObjectOfType<Camera>()->object().position();
    RunFrames(state, &Rig::LevelFrame);
    state.counters["camera_moved_m"] =
        glm::distance(start, rig.engine->world().FindObjectOfType<Camera>()->object().position());
}

BENCHMARK(BM_WindowLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_WindowLevelFrameWithoutModels)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_WindowEmptyFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

const bool kPlaces = [] {
    for (const char* place : {"town-drive", "pitch-football"}) {
        const std::pair<const char*, std::optional<Quality>> renderers[] = {
            {"today", std::nullopt},
            {"low", Quality::Low},
            {"medium", Quality::Medium},
            {"high", Quality::High}};
        for (const auto& [name, quality] : renderers)
            benchmark::RegisterBenchmark(
                (std::string("BM_WindowPlace/") + place + "/" + name).c_str(), BM_WindowPlace,
                std::string(place), quality)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(300);
    }
    return true;
}();

}  // namespace
}  // namespace hs
