// Level 10, the busiest (BENCH_LEVEL=n plays another), with its ninjas on the
// field, in a real window: the graphics mode is opened as the game opens it
// (full screen at the desktop's size, else a window), so it measures the
// renderer the game picks there.
// Needs an X server, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench_window_bench
// BM_WindowPaced plays frames as the level loop does, each ended by the
// game's pacing: frames per second, late frames (a frame the pacing found
// longer than 16 ms), CPU cores in use (the pacing's wait included) and
// resident memory. BM_WindowUnpaced presents frames back to back: the CPU
// time of every thread per presented frame, and the present call alone.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/ninjas/ninja_shape.h"
#include "game/ninjas/ninja_update.h"
#include "game/play_frame.h"
#include "game/startup_graphics.h"
#include "game/startup_resources.h"
#include "game/world/level.h"
#include "physics/chipmunk.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "support/clicked_level.h"
#if __has_include("platform/renderer_choice.h")
#include "platform/renderer_choice.h"
#define KAGEROU_DESCRIBES_RENDERER 1
#endif

namespace {

// Another level for a tree whose levels stand in another order.
const int BenchLevel = std::getenv("BENCH_LEVEL") ? std::atoi(std::getenv("BENCH_LEVEL")) : 10;
constexpr int WarmUpFrames = 300;     // about five seconds: several release waves out
constexpr int PacedFrames = 1200;     // about twenty seconds
constexpr int UnpacedFrames = 300;

double LoadMilliseconds = 0;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Resident memory now, in MB, from the kernel's own count.
double ResidentMegabytes() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atof(line + 6);
  std::fclose(f);
  return kb / 1024.0;
}

// The game as start-up leaves it, once per run.
bool LoadGame() {
  static const bool loaded = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ProgramTitle = "Kagerou";
    InitAudio();
    InitLetterbox();
    if (!HasDisplay()) return false;
    const double start = WallSeconds();
    OpenGameGraphics();
    ScreenScaleX = ScreenWidth / 1680.0;
    ScreenScaleY = ScreenHeight / 1050.0;
    ImageScale = std::min(ScreenScaleX, ScreenScaleY);
    SetupLetterbox(1680, 1050, 3);
    SetBlendMode(ALPHABLEND);
    PakStreamFactory = std::make_shared<PakStream>();
    PakArchive = std::make_shared<TPakGlobal>();
    OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
    MusicEnabled = 0;
    CreateGameObjects();
    LoadGameResources();
    LoadMilliseconds = 1000.0 * (WallSeconds() - start);
    InitChipmunk();
    BuildNinjaShape();
    FrameTimer = TFrameTime::Create();
    return true;
  }();
  return loaded;
}

void DrawOneFrame() {
  ClearLetterboxScreen();
  FrameTimer->Tick();
  LevelFrame();
}

// The level loaded and settled as the level loop does it, clicked, and
// played with the game's pacing until several waves of ninjas are out.
bool StartBenchLevel() {
  if (!LoadGame()) return false;
  if (!StartClickedLevel(BenchLevel)) return false;
  LastFrameStamp = MillisecondClock() - 17;
  for (int i = 0; i < WarmUpFrames; ++i) {
    DrawOneFrame();
    PaceFrame();
  }
  return true;
}

void Describe(benchmark::State& state) {
  std::string label = std::to_string(GetGraphicsWidth()) + "x" + std::to_string(GetGraphicsHeight());
#ifdef KAGEROU_DESCRIBES_RENDERER
  label += " " + RendererDescription();
#else
  label += " (this build does not say its renderer)";
#endif
  state.SetLabel(label);
  state.counters["ninjas"] = NinjaList.Count();
  state.counters["over"] = LevelOver;
  state.counters["rss_MB"] = ResidentMegabytes();
  state.counters["load_ms"] = LoadMilliseconds;
}

void BM_WindowPaced(benchmark::State& state) {
  if (!StartBenchLevel()) {
    state.SkipWithError("no window (run under an X server) or no such level in Data.pak");
    return;
  }
  int late = 0;
  const double wall0 = WallSeconds(), cpu0 = ProcessCpuSeconds();
  for (auto _ : state) {
    DrawOneFrame();
    PaceFrame();
    if (FrameTimeScale < 1.0) ++late;
  }
  const double wall = WallSeconds() - wall0, cpu = ProcessCpuSeconds() - cpu0;
  const double frames = static_cast<double>(state.iterations());
  state.counters["fps"] = frames / wall;
  state.counters["late"] = late;
  state.counters["cores"] = cpu / wall;
  state.counters["cpu_ms"] = 1000.0 * cpu / frames;
  Describe(state);
}

void BM_WindowUnpaced(benchmark::State& state) {
  if (!StartBenchLevel()) {
    state.SkipWithError("no window (run under an X server) or no such level in Data.pak");
    return;
  }
  double present = 0;
  const double wall0 = WallSeconds(), cpu0 = ProcessCpuSeconds();
  for (auto _ : state) {
    DrawOneFrame();
    const double p0 = WallSeconds();
    PresentFrame(-1);
    present += WallSeconds() - p0;
  }
  const double wall = WallSeconds() - wall0, cpu = ProcessCpuSeconds() - cpu0;
  const double frames = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = 1000.0 * cpu / frames;
  state.counters["wall_ms"] = 1000.0 * wall / frames;
  state.counters["present_ms"] = 1000.0 * present / frames;
  Describe(state);
}

BENCHMARK(BM_WindowPaced)->Iterations(PacedFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_WindowUnpaced)->Iterations(UnpacedFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
