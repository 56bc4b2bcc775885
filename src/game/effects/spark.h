#pragma once
// Glitter: bursts of glowing dots flying apart in a small perspective space,
// drawn additively, one layer at a time. They live on SparkList.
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

  // Moves and draws the sparks of one layer; spent sparks of any layer leave.
  static void DrawSparks(int layer);
  // x 0 picks a random origin x, then y 0 a random origin y.
  static void AddSparks(int count, int x, int y, int z, int layer, float grav);
  static void AddMadSparks(int count, int x, int y, int z, float alpha, float speed, int layer,
                           float grav);
  static void AddRGBSparks(int count, int r, int g, int b, int x, int y, int z, float alpha,
                           float speed, int layer, float grav);
};
