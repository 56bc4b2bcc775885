#pragma once
// The heaviest level the world's limits let through, for the limits test and
// the physics benchmark: grounds of the largest outline up to the level's
// static shapes, laid on one another, the level's moving shapes piled inside
// them, and the grounds set running, so the static shapes are rehashed too.
#include <cmath>
#include <string>
#include <vector>

#include "game/world/obstacle.h"
#include "game/world/world_limits.h"
#include "level_bytes.h"
#include "loose_files.h"

namespace worst_level {

// A hand-drawn ground across most of the field: a wavy top of points - 2
// points and two bottom corners, cut into a fan from one corner.
inline TemplateFields Ground(int points) {
  TemplateFields ground;
  int top = points - 2;
  for (int i = 0; i < top; ++i)
    ground.outline.push_back(
        NewVect(-800 + 1600.0f * i / (top - 1), -60 + 40 * std::sin(i * 0.1f)));
  ground.outline.push_back(NewVect(800, 100));
  ground.outline.push_back(NewVect(-800, 100));
  for (int i = 0; i + 1 < top; ++i)
    ground.triangles.push_back({ground.outline[i], ground.outline[i + 1], NewVect(-800, 100)});
  ground.triangles.push_back({ground.outline[top - 1], NewVect(800, 100), NewVect(-800, 100)});
  return ground;
}

// 64 small triangles on one spot.
inline TemplateFields Heap() {
  TemplateFields heap;
  heap.outline = {{0, 0}, {4, 0}, {0, 4}};
  for (int i = 0; i < 64; ++i) heap.triangles.push_back({{{0, 0}, {4, 0}, {0, 4}}});
  return heap;
}

inline TemplateFields Switch() {
  TemplateFields box{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},
                     {{{{-10, -10}, {10, -10}, {10, 10}}}, {{{-10, -10}, {10, 10}, {-10, 10}}}},
                     {}};
  box.obType = TObstacle::TriggerObType;
  return box;
}

// Templates "Fix\Ground", "Fix\Heap" and "Fix\Switch".
inline void WriteTemplates(const LooseFolder& folder) {
  TemplateFields ground = Ground(world_limits::MaxOutlinePoints);
  folder.Template("Ground", ObsBytes(ground), TriBytes(ground));
  folder.Template("Heap", ObsBytes(Heap()), TriBytes(Heap()));
  folder.Template("Switch", ObsBytes(Switch()), TriBytes(Switch()));
}

inline TObstacleRecord Record(const std::string& name, int x, int y, int obid, int mobility) {
  TObstacleRecord r = Placement("Fix\\" + name, x, y);
  r.Stats.OBID = obid;
  r.Stats.Mobility = mobility;
  return r;
}

constexpr int Grounds = world_limits::MaxStaticShapes / (world_limits::MaxOutlinePoints - 2);
constexpr int Heaps = world_limits::MaxMovingShapes / 64;

// Every ground steps to and fro across a target one unit off; the heaps sit
// inside the grounds' fans, where the most triangles overlap. One more ground
// than fits is left out.
inline std::vector<TObstacleRecord> Records(int grounds = Grounds + 1, int heaps = Heaps) {
  std::vector<TObstacleRecord> records;
  for (int i = 0; i < grounds; ++i) {
    TObstacleRecord ground = Record("Ground", 840, 900, i + 1, 0);
    ground.Stats.Trigger = "Go";
    ground.Stats.Speed = 2;
    ground.Stats.TargetX = 841;
    ground.Stats.TargetY = 900;
    records.push_back(ground);
  }
  for (int i = 0; i < heaps; ++i) records.push_back(Record("Heap", 1200, 880, 100 + i, 2));
  TObstacleRecord go = Record("Switch", 100, 100, 200, 0);
  go.Stats.Trigger = "Go";
  records.push_back(go);
  return records;
}

inline TLevelFile Level(int grounds = Grounds + 1, int heaps = Heaps) {
  TLevelFile level = SmallLevel();
  level.Obstacles = Records(grounds, heaps);
  level.Joints.clear();
  level.Music = "";
  level.Background = "";
  return level;
}

}  // namespace worst_level
