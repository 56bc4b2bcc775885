#pragma once
// Glitter: bursts of glowing dots flying apart in a small perspective space,
// drawn additively, one layer at a time. They live on SparkList.
#include <limits>

#include "platform/object.h"

class spark {
 public:
  float x = 0, y = 0, z = 0;  // relative to the burst's origin; z is the depth
  float vy = 0;               // extra vertical speed, grown by gravity
  float xd = 0, yd = 0, zd = 0;
  float r = 0, g = 0, b = 0;
  float Alpha = 0;
  int Fore = 0;  // layer
  float grav = 0;
  int OriginX = 0, OriginY = 0;
  int OriginZ = 0;  // size term: drawn at (OriginZ + 30) / z

  // An origin coordinate that asks for a random one; every other value,
  // 0 included, is a place on the screen.
  static constexpr int RandomOrigin = std::numeric_limits<int>::min();

  // Moves and draws the sparks of one layer; spent sparks of any layer leave,
  // and a spark at or behind the eye (depth 0 or less) flies on unseen.
  static void DrawSparks(int layer);
  // A RandomOrigin x picks a random origin x, then a RandomOrigin y a random y.
  static void AddSparks(int count, int x, int y, int z, int layer, float grav);
  static void AddMadSparks(int count, int x, int y, int z, float alpha, float speed, int layer,
                           float grav);
  static void AddRGBSparks(int count, int r, int g, int b, int x, int y, int z, float alpha,
                           float speed, int layer, float grav);
};
