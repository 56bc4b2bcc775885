#pragma once
// The world's global state as the world tests and the fuzz targets set it up
// and clear it between runs.
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/startup_resources.h"
#include "game/world/joint.h"
#include "game/world/level.h"
#include "game/world/obstacle.h"
#include "physics/chipmunk.h"

// The game objects a level needs, with a fresh border obstacle and frame timer.
inline void MakeWorldObjects() {
  CreateGameObjects();
  BorderObstacle = std::make_shared<TObstacle>();
  FrameTimer = TFrameTime::Create();
  ImageScale = 1.0;
}

// Every obstacle, ninja, joint, particle and spark gone, with the space.
inline void ClearWorldState() {
  ObstacleList.Clear();
  ClearNinjas();
  JointList.Clear();
  ParticleList.Clear();
  SparkList.Clear();
  LevelSpace.reset();
  StaticBody.reset();
}
