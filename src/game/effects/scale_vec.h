#pragma once
#include "platform/object.h"

class TObstacle;

// A plain record kept with the game's types; nothing creates one.
class TScaleVec {
 public:
  float X = 0, Y = 0, T = 0;
  int Hit = 0;
  float LowY = 0;
  Ref<TObstacle> O;

  static Ref<TScaleVec> Create(float x, float y, float t, int hit);
};
