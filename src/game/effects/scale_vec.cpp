/*
 * Fills a TScaleVec from its arguments, leaving LowY 0 and O null.
 */
#include "game/effects/scale_vec.h"

Ref<TScaleVec> TScaleVec::Create(float x, float y, float t, int hit) {
  auto v = std::make_shared<TScaleVec>();
  v->X = x;
  v->Y = y;
  v->T = t;
  v->Hit = hit;
  return v;
}
