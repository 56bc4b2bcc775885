#pragma once
// A 2D vector of the physics layer, in virtual units.
#include <cmath>

struct CPVect {
  float x = 0;
  float y = 0;
  CPVect Add(const CPVect& o) const { return {x + o.x, y + o.y}; }
  CPVect Sub(const CPVect& o) const { return {x - o.x, y - o.y}; }
  CPVect Mult(float s) const { return {x * s, y * s}; }
  float Dot(const CPVect& o) const { return x * o.x + y * o.y; }
  float Cross(const CPVect& o) const { return x * o.y - y * o.x; }
  // Complex multiplication: turns this vector by the unit rotation r (cos, sin).
  CPVect Rotate(const CPVect& r) const { return {x * r.x - y * r.y, x * r.y + y * r.x}; }
  float Length() const { return std::sqrt(x * x + y * y); }
  // A zero vector stays zero instead of becoming NaN.
  CPVect Normalize() const {
    float l = Length();
    return l > 0 ? CPVect{x / l, y / l} : CPVect{};
  }
  bool operator==(const CPVect& o) const { return x == o.x && y == o.y; }
};

inline CPVect NewVect(float x, float y) { return {x, y}; }
