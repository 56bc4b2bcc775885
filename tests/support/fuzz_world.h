#pragma once
// The game objects a level needs, with the generated Data.pak open, for the
// fuzz targets that build worlds.
#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/startup_resources.h"
#include "game/world/joint.h"
#include "game/world/level.h"
#include "game/world/level_space.h"
#include "game/world/obstacle.h"
#include "physics/chipmunk.h"
#include "support/fuzz_target.h"
#include "support/world_state.h"

inline void OpenFuzzWorld() {
  UseHeadlessDrivers();
  PakStreamFactory = std::make_shared<PakStream>();
  OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
  InitChipmunk();
  MakeWorldObjects();
}

// A few frames of the world as it stands, then everything cleared again.
inline void RunAndClearFuzzWorld(int frames) {
  for (int i = 0; i < frames && LevelSpace; ++i) UpdatePhysics();
  ClearWorldState();
  CurrentLevel = 0;
}
