#pragma once
// An obstacle template made of one fuzzed file and the generated Boulder's
// other files, placed in a fresh level space and run for a few frames.
#include <cstdio>

#include "game/world/placement.h"
#include "support/fuzz_world.h"

inline void CopyBoulder() {
  for (const char* ending : {".OBS", ".TRI", ".PNG"})
    WriteFuzzFile(std::string("Fuzz/Fuzz") + ending, ReadWhole(OpenPakEntry(std::string("Obstacles\\Boulder") + ending)));
}

inline int PlaceFuzzedTemplate(const char* ending, const uint8_t* data, size_t size) {
  InFuzzFolder here;
  WriteFuzzFile(std::string("Fuzz/Fuzz") + ending, data, size);
  BuildLevelSpace();
  TObstacleStats stats;
  stats.Mobility = 1;
  stats.Mass = 10;
  stats.Friction = 0.5f;
  PlaceObstacle("Fuzz\\Fuzz", 840, 400, 0, 1.0f, 0, 0, 0, stats);
  RunAndClearFuzzWorld(3);
  return 0;
}
