// One play frame of level 5 and of the busiest level on a 1680 x 1050 offscreen
// window (software renderer), a few seconds after the click, with ninjas on
// the field; reported in milliseconds per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/ninjas/ninja_shape.h"
#include "game/ninjas/ninja_update.h"
#include "game/ninjas/power_bar.h"
#include "game/play_frame.h"
#include "game/play_frame_steps.h"
#include "game/screens/hud.h"
#include "game/world/level.h"
#include "game/world/obstacle_motion.h"
#include "game/world/scene.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "support/clicked_level.h"
#include "support/game_offscreen.h"

namespace {

// Level 5, as the benchmark has always measured, and level 10, the busiest:
// twenty-four ninjas from two gates, a stack of crates, a five-plank bridge.
constexpr int BenchLevels[] = {5, 10};
constexpr int FrameMilliseconds = 16;
constexpr int WarmUpFrames = 5000 / FrameMilliseconds;  // several release waves out
constexpr int MeasuredFrames = 240;                     // about four seconds of play

int clockNow = 1000000;  // moved by hand, one frame at a time

// The game as start-up leaves it, once per run.
bool LoadGame() {
  static const bool loaded = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    SetMillisecondClockSource([] { return clockNow; });
    if (!LoadGameOffscreen(1680, 1050)) return false;
    MusicEnabled = 0;
    InitChipmunk();
    BuildNinjaShape();
    FrameTimer = TFrameTime::Create();
    return true;
  }();
  return loaded;
}

void PlayOneFrame(bool present) {
  clockNow += FrameMilliseconds;
  GameTime += FrameMilliseconds;  // as the pacing moves the game's time
  ClearLetterboxScreen();
  FrameTimer->Tick();
  LevelFrame();
  if (present) PresentFrame(-1);
}

// The level loaded and settled as the level loop does it, clicked, and
// played until several waves of ninjas are out.
bool StartBenchLevel(int level) {
  if (!LoadGame()) return false;
  if (!StartClickedLevel(level)) return false;
  for (int i = 0; i < WarmUpFrames; ++i) PlayOneFrame(true);
  return true;
}

void ReportWorld(benchmark::State& state) {
  state.counters["ninjas"] = NinjaList.Count();
  state.counters["particles"] = ParticleList.Count();
  state.counters["sparks"] = SparkList.Count();
  state.counters["over"] = LevelOver;
}

void PlayFrame(benchmark::State& state, bool present) {
  if (!StartBenchLevel(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no offscreen window or no sample level in Data.pak");
    return;
  }
  for (auto _ : state) PlayOneFrame(present);
  ReportWorld(state);
}

void BM_PlayFrame(benchmark::State& state) { PlayFrame(state, true); }
void BM_PlayFrameNotPresented(benchmark::State& state) { PlayFrame(state, false); }

// The physics part alone, with the same ninjas on the field.
void BM_PlayFramePhysics(benchmark::State& state) {
  if (!StartBenchLevel(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no offscreen window or no sample level in Data.pak");
    return;
  }
  for (auto _ : state) {
    for (const Ref<TObstacle>& o : ObstacleList) ControlRotation(*o);
    UpdatePhysics();
  }
  ReportWorld(state);
}

// The frame's steps one by one, in the play frame's order, each timed on its
// own: where the time goes. Counters are microseconds per frame. The level-over
// test, the pause test and the dragged icon cost nothing here and are left out.
void BM_PlayFrameSections(benchmark::State& state) {
  if (!StartBenchLevel(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no offscreen window or no sample level in Data.pak");
    return;
  }
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"clear", [] { ClearLetterboxScreen(); }},
      {"physics", [] { UpdatePhysics(); }},
      {"scene", [] { DrawScene(); }},
      {"bar", [] { UpdatePowerBar(); }},
      {"ninjas", [] { UpdateNinjas(); }},
      {"particles", [] { UpdateParticles(GameTime); }},
      {"release", [] { RunReleaseWave(); }},
      {"foreground", [] { DrawForeground(); }},
      {"icons", [] { DrawPowerIcons(); }},
      {"counter", [] { RunScoreCounter(); }},
      {"hud", [] { DrawHud(); }},
      {"sparks", [] { spark::DrawSparks(0); }},
      {"present", [] { PresentFrame(-1); }},
  };
  std::vector<double> seconds(steps.size());
  for (auto _ : state) {
    clockNow += FrameMilliseconds;
    FrameTimer->Tick();
    for (size_t i = 0; i < steps.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      steps[i].second();
      seconds[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    LevelTimer->CountDown();
  }
  for (size_t i = 0; i < steps.size(); ++i)
    state.counters[steps[i].first] = 1e6 * seconds[i] / static_cast<double>(state.iterations());
}

void BenchLevelArgs(benchmark::internal::Benchmark* b) {
  for (int level : BenchLevels) b->Arg(level);
  b->ArgName("level")->Unit(benchmark::kMillisecond)->Iterations(MeasuredFrames);
}

BENCHMARK(BM_PlayFrame)->Apply(BenchLevelArgs);
BENCHMARK(BM_PlayFrameNotPresented)->Apply(BenchLevelArgs);
BENCHMARK(BM_PlayFramePhysics)->Apply(BenchLevelArgs);
BENCHMARK(BM_PlayFrameSections)->Apply(BenchLevelArgs);

}  // namespace
