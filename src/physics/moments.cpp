/*
 * Computes moments of inertia through Chipmunk, with 0 standing for input or results that cannot
 * be used. One non-finite vertex discards the whole polygon.
 */
#include <vector>

#include "physics/layer_impl.h"

void InitChipmunk() {}

void ResetShapeIdCounter() {}

static float PositiveOrZero(cpFloat m) {
  // A polygon without area makes Chipmunk divide by zero; the non-finite result becomes 0 here.
  return std::isfinite(m) && m > 0 ? static_cast<float>(m) : 0.0f;
}

float MomentForPoly(float mass, std::span<const CPVect> verts, CPVect offset) {
  if (verts.size() < 3 || !Finite(mass) || !Finite(offset)) return 0;
  std::vector<cpVect> cv;
  cv.reserve(verts.size());
  for (const CPVect& v : verts) {
    if (!Finite(v)) return 0;
    cv.push_back(ToCp(v));
  }
  return PositiveOrZero(cpMomentForPoly(mass, static_cast<int>(cv.size()), cv.data(), ToCp(offset), 0));
}

float MomentForCircle(float mass, float r1, float r2, CPVect offset) {
  if (!Finite(mass) || !Finite(r1) || !Finite(r2) || !Finite(offset)) return 0;
  return PositiveOrZero(cpMomentForCircle(mass, r1, r2, ToCp(offset)));
}
