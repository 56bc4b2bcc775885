#pragma once
// A level loaded and settled as the level loop does it and started with the
// click, the lists and the input fresh: where the benchmarks and the frame
// comparisons begin. Needs the game loaded; false when the level has no world.
#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/ninjas/ninja_update.h"
#include "game/world/level.h"
#include "platform/input.h"

inline bool StartClickedLevel(int level) {
  ObstacleList.Clear();
  ClearNinjas();
  PowerIconList.Clear();
  ParticleList.Clear();
  SparkList.Clear();
  ResetInputState();
  InjectMouseMove(840, 200);  // on nothing: no hover glow, no recall
  StartLevel(level);
  if (!LevelSpace) return false;
  FrameTimer->Reset();
  LevelOver = 0;
  ResultShown = 0;
  GamePaused = 0;
  FrameTimeScale = 1.0;
  SlowMotionTimer->TimeLeft = 0;
  SettleWorld();
  LevelStarted = 1;
  LevelTimer->Reset();
  LastRelease = 0;
  return true;
}
