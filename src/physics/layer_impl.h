#pragma once
// Private state of the physics layer's handles; only the layer includes this.
#include <chipmunk/chipmunk.h>

#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "physics/chipmunk.h"

inline cpVect ToCp(CPVect v) { return cpv(v.x, v.y); }
inline CPVect FromCp(cpVect v) { return NewVect(static_cast<float>(v.x), static_cast<float>(v.y)); }
inline bool Finite(float f) { return std::isfinite(f); }
inline bool Finite(CPVect v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The handle a library object's user data points back to.
template <class T>
Ref<T> HandleOf(void* userData) {
  return userData ? static_cast<T*>(userData)->shared_from_this() : nullptr;
}

struct CPBodyImpl {
  cpBody* body = nullptr;
  CPSpace* space = nullptr;
  bool freed = false;
};

struct CPShapeImpl {
  cpShape* shape = nullptr;
  CPSpace* space = nullptr;
  bool freed = false;
};

struct CPJointImpl {
  cpConstraint* joint = nullptr;
  CPSpace* space = nullptr;
  bool freed = false;
};

struct CPPairHandler {
  int typeA = 0;
  int typeB = 0;
  CPCollisionFunc func;
  void* data = nullptr;
  CPSpaceImpl* owner = nullptr;
};

struct CPSpaceImpl {
  cpSpace* space = nullptr;
  CPSpace* self = nullptr;
  // The space keeps alive what is in it.
  std::unordered_map<const CPBody*, Ref<CPBody>> bodies;
  std::unordered_map<const CPShape*, Ref<CPShape>> shapes;
  std::unordered_map<const CPJoint*, Ref<CPJoint>> joints;
  std::map<std::pair<int, int>, std::unique_ptr<CPPairHandler>> handlers;
  // Changes asked for while the library is stepping, run after the step.
  std::vector<std::function<void()>> afterStep;
  std::exception_ptr callbackError;

  bool Locked() const { return cpSpaceIsLocked(space); }
  // Runs now, or after the step when the space is locked.
  void Change(std::function<void()> change);

  void RemoveBody(CPBody& body);
  void RemoveShape(CPShape& shape);
  void RemoveJoint(CPJoint& joint);
};
