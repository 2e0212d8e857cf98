// The engine's own cost: a frame of many objects with a per-frame behaviour,
// the same with a timed sequence on every object, and a durable saved-key
// write. Each is reported beside a bare C++ loop doing the same work in the
// same run, as a ratio, so the figure holds on a noisy or smaller machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/store/prefs_store.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kFrames = 600;
constexpr double kDt = 1.0 / 60;

// Adds the frame time to two counters and resets one every 0.5 s.
class Ticker : public hs::Component {
    HS_COMPONENT(Ticker)
public:
    float total = 0, sinceReset = 0;
    void Update() override {
        float dt = time().deltaTime();
        total += dt;
        sinceReset += dt;
        if (sinceReset >= 0.5f) sinceReset = 0;
    }
};
HS_REGISTER(Ticker, hs::Component) {}

// The same, with the reset done by a timed sequence.
class SequencedTicker : public hs::Component {
    HS_COMPONENT(SequencedTicker)
public:
    float total = 0, sinceReset = 0;
    void Start() override { StartRoutine(Resets()); }
    void Update() override {
        float dt = time().deltaTime();
        total += dt;
        sinceReset += dt;
    }
    hs::Routine Resets() {
        for (;;) {
            co_await hs::Wait(0.5);
            sinceReset = 0;
        }
    }
};
HS_REGISTER(SequencedTicker, hs::Component) {}

struct Bare {
    float total = 0, sinceReset = 0, resetAt = 0.5f;
};

// This thread's CPU time: other work on a busy machine does not count.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double SecondsOf(auto&& fn) {
    double t0 = CpuSeconds();
    fn();
    return CpuSeconds() - t0;
}

// The bare loop: the same additions and resets over the same number of objects.
double BareFrames(bool timedResets) {
    std::vector<Bare> items(kObjects);
    double now = 0;
    double s = SecondsOf([&] {
        for (int f = 0; f < kFrames; ++f) {
            float dt = float(kDt);
            now += kDt;
            for (auto& b : items) {
                b.total += dt;
                b.sinceReset += dt;
                if (timedResets) {
                    if (now >= b.resetAt) {
                        b.sinceReset = 0;
                        b.resetAt += 0.5f;
                    }
                } else if (b.sinceReset >= 0.5f) {
                    b.sinceReset = 0;
                }
            }
        }
    });
    benchmark::DoNotOptimize(items.data());
    return s;
}

template <class T>
void EngineFrames(benchmark::State& state, bool timedResets) {
    hs::Log::Get().SetEcho(false);
    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        hs::Engine engine;
        for (int i = 0; i < kObjects; ++i) engine.world().CreateObject("o")->AddComponent<T>();
        engine.Frame(kDt);  // start steps
        state.ResumeTiming();
        engineSeconds += SecondsOf([&] {
            for (int f = 0; f < kFrames; ++f) engine.Frame(kDt);
        });
        state.PauseTiming();
        bareSeconds += BareFrames(timedResets);
        state.ResumeTiming();
    }
    double perObjectFrame =
        engineSeconds / double(state.iterations()) / (double(kObjects) * kFrames);
    state.counters["ns_per_object_frame"] = perObjectFrame * 1e9;
    state.counters["bare_ns_per_object_frame"] =
        bareSeconds / double(state.iterations()) / (double(kObjects) * kFrames) * 1e9;
    state.counters["ratio_to_bare"] = engineSeconds / bareSeconds;
}

void BM_FramePerObject(benchmark::State& state) { EngineFrames<Ticker>(state, false); }
void BM_FramePerObjectWithSequence(benchmark::State& state) {
    EngineFrames<SequencedTicker>(state, true);
}

void BM_DurableSavedKeyWrite(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "hearthside-bench-store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto store = hs::PrefsStore::Open(dir / "prefs.db", [](const std::string&) {});
    int fd = ::open((dir / "bare.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    double storeSeconds = 0, bareSeconds = 0;
    int32_t v = 0;
    for (auto _ : state) {
        storeSeconds += SecondsOf([&] { store->SetInt("GameScore", ++v); });
        state.PauseTiming();
        // The bare form of a durable write: the same few bytes written and synced.
        bareSeconds += SecondsOf([&] {
            if (::pwrite(fd, &v, sizeof v, 0) != sizeof v) state.SkipWithError("write failed");
            ::fdatasync(fd);
        });
        state.ResumeTiming();
    }
    ::close(fd);
    state.counters["us_per_write"] = storeSeconds / double(state.iterations()) * 1e6;
    state.counters["bare_us_per_write"] = bareSeconds / double(state.iterations()) * 1e6;
    state.counters["ratio_to_bare"] = storeSeconds / bareSeconds;
    store.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_FramePerObject)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FramePerObjectWithSequence)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DurableSavedKeyWrite)->Unit(benchmark::kMicrosecond)->Iterations(200);

BENCHMARK_MAIN();
