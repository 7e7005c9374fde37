// The real game at 1280 x 720, played by the scripted angler.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "hud/PlayFlow.h"
#include "playing/Script.h"
#include "playing/Sight.h"
#include "render/Renderer.h"
#include "scene/GameLayer.h"
#include "scene/ManyGoldLayer.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

double MsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// Processor time of the whole process, the drawing threads of a software renderer included.
double ProcessMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

/// A game that is past its tutorial, with a record of its frames.
class Bout {
public:
    Bout() {
        Play("shoot 60");
        Player().setGoldNum(900);
    }

    void Play(const std::string& lines) {
        std::istringstream input(lines);
        if (const std::string failure = script_.Run(input); !failure.empty()) {
            std::fprintf(stderr, "The bout went wrong, and its figures would mean nothing: %s\n", failure.c_str());
            std::abort();
        }
    }

    /// From now on, times each frame with the angler's own work included; those under an open screen do not count.
    void Record(bool drawing) {
        Renderer::Get().setDiscarding(!drawing);
        frameStart_ = Stopwatch::now();
        frameStartCpu_ = ProcessMs();
        script_.getStage().afterFrame = [this, drawing] {
            if (drawing) {
                Renderer::Get().Present(script_.getStage().getSize());
                glFinish();
            }
            if (!Player().getInOtherLayer()) {
                frameMs_.push_back(MsSince(frameStart_));
                frameCpuMs_.push_back(ProcessMs() - frameStartCpu_);
                drawCalls_.push_back(Renderer::Get().getDrawCalls());
            }
            if (Player().getGoldNum() < 100) Player().setGoldNum(900);
            frameStart_ = Stopwatch::now();
            frameStartCpu_ = ProcessMs();
        };
    }

    void Report(benchmark::State& state) const {
        state.counters["frames"] = static_cast<double>(frameMs_.size());
        state.counters["median_ms"] = Percentile(frameMs_, 50);
        state.counters["p99_ms"] = Percentile(frameMs_, 99);
        // Summed over the threads: less moved by a busy machine than the two above, and with the drawing threads of a
        // software renderer in the process, the whole cost of a frame.
        state.counters["cpu_median_ms"] = Percentile(frameCpuMs_, 50);
        state.counters["median_calls"] = Percentile(drawCalls_, 50);
        state.counters["most_calls"] = Percentile(drawCalls_, 100);
    }

private:
    playtest::Script script_{{}};
    Stopwatch::time_point frameStart_;
    double frameStartCpu_ = 0;
    std::vector<double> frameMs_;
    std::vector<double> frameCpuMs_;
    std::vector<double> drawCalls_;
};

void GameNormalPlay(benchmark::State& state) {
    Bout bout;
    bout.Record(false);
    for ([[maybe_unused]] auto iteration : state) bout.Play("shoot 600");
    bout.Report(state);
}

void GameNormalPlayDrawn(benchmark::State& state) {
    Bout bout;
    bout.Record(true);
    for ([[maybe_unused]] auto iteration : state) bout.Play("shoot 30");
    bout.Report(state);
}

/// A full tide under the level-up's nets and the celebration of a big catch.
void GameBusiestScene(benchmark::State& state) {
    Bout bout;
    bout.Play("shoot 3600 until fish >= 100\nwait 12\nshoot 30 until top GameLayer");
    GameLayer& sea = *playtest::FishingScene();
    state.counters["fish"] = static_cast<double>(sea.getFishes().size());

    auto* celebration = ManyGoldLayer::New(0);
    celebration->Reset(1234);
    gOpenScreen(&sea, celebration);
    sea.SetCurExp(Player().getTotalExp());
    bout.Record(false);
    for ([[maybe_unused]] auto iteration : state) bout.Play("shoot 4.3");
    bout.Report(state);
}

void GameLaunch(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Stopwatch::now();
        playtest::Script script({});
        script.Launch();
        script.getStage().Screenshot();
        constexpr double kSplashMs = 100;  // the virtual clock skips it
        state.SetIterationTime((MsSince(start) + kSplashMs) / 1000);
    }
}

/// The most memory that `work` takes in a process of its own, in MB; not a number when it fails.
double PeakMegabytes(void (*work)()) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    rusage usage{};
    int status = 0;
    if (wait4(child, &status, 0, &usage) != child || status != 0) return NAN;
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void GameMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const double empty = PeakMegabytes([] {
            const auto window = Window::OpenOffscreen({1280, 720});
            glClear(GL_COLOR_BUFFER_BIT);
            glFinish();
        });
        const double game = PeakMegabytes([] {
            Bout bout;
            bout.Play("shoot 1200");
            TextureCache::Get().RestoreAll();  // as if every screen had been visited
            bout.Record(true);
            bout.Play("shoot 5");
        });
        state.counters["empty_window_MB"] = empty;
        state.counters["above_empty_MB"] = game - empty;
    }
}

// Memory comes first: a child process starts with whatever its parent has grown to.
BENCHMARK(GameMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GameLaunch)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(GameNormalPlay)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GameBusiestScene)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GameNormalPlayDrawn)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
