// One physics frame (30 sub-steps) of the busiest sample level, settled as
// the level loop settles it, and of the heaviest level the world's limits
// let through, reported in milliseconds per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/startup_resources.h"
#include "game/world/level.h"
#include "game/world/obstacle_motion.h"
#include "physics/chipmunk.h"
#include "world/worst_level.h"

namespace {

constexpr int BusiestLevel = 10;  // the most bodies, shapes and joints

void OpenGame() {
  static bool opened = false;
  if (!opened) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    PakStreamFactory = std::make_shared<PakStream>();
    OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
    CreateGameObjects();
    BorderObstacle = std::make_shared<TObstacle>();
    ImageScale = 1.0;
    InitChipmunk();
    opened = true;
  }
}

void LoadBusiestLevel() {
  OpenGame();
  StartLevel(BusiestLevel);
  SettleWorld();
}

void BM_PhysicsFrame(benchmark::State& state) {
  LoadBusiestLevel();
  if (!LevelSpace) {
    state.SkipWithError("no sample level in Data.pak");
    return;
  }
  for (auto _ : state) {
    // The turning obstacles are driven every frame, as the scene pass does.
    for (const Ref<TObstacle>& o : ObstacleList) ControlRotation(*o);
    UpdatePhysics();
  }
  state.counters["obstacles"] = ObstacleList.Count();
  state.counters["bodies"] = LevelSpace->CountBodies();
  state.counters["shapes"] = LevelSpace->CountShapes();
  state.counters["joints"] = LevelSpace->CountJoints();
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMillisecond);

// Settled as the level loop settles it, or timed from the first frame.
void BM_WorstLevelFrame(benchmark::State& state) {
  OpenGame();
  LooseFolder folder;
  worst_level::WriteTemplates(folder);
  folder.Write("Levels/LV970.LEV", LevelBytes(worst_level::Level(static_cast<int>(state.range(0)))));
  StartLevel(970);
  if (state.range(1)) SettleWorld();
  for (const Ref<TObstacle>& o : ObstacleList) o->Running = o->Trigger == "Go";
  for (auto _ : state) {
    for (const Ref<TObstacle>& o : ObstacleList) {
      ControlRotation(*o);
      MoveTriggered(*o);
    }
    UpdatePhysics();
  }
  state.counters["obstacles"] = ObstacleList.Count();
  state.counters["bodies"] = LevelSpace->CountBodies();
  state.counters["shapes"] = LevelSpace->CountShapes();
}
// The level's records ask for one ground more than fits; one ground and none
// show what each costs.
BENCHMARK(BM_WorstLevelFrame)
    ->ArgNames({"grounds", "settled"})
    ->ArgsProduct({{0, 1, worst_level::Grounds + 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
