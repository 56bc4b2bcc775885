#include "game/world/joint.h"

#include <cstdio>

#include "game/globals.h"
#include "game/world/level.h"
#include "game/world/obstacle.h"
#include "game/world/placement_limits.h"
#include "physics/chipmunk.h"

namespace {

CPVect Vect(int x, int y) { return NewVect(static_cast<float>(x), static_cast<float>(y)); }

void ConnectPair(const Ref<TObstacle>& a, const Ref<TObstacle>& b) {
  a->ConnectedBodies.AddFirst(b);
  b->ConnectedBodies.AddFirst(a);
}

// A groove may name no obstacle at all: it then lies on the static body, in
// world coordinates.
Ref<CPBody> GrooveBody(int obid) {
  Ref<TObstacle> o = FindObstacle(obid);
  return o ? o->Body : StaticBody;
}

Ref<CPJoint> Build(TJoint& j) {
  switch (j.JointType) {
    case TJoint::PivotPoint: {
      Ref<TObstacle> a = FindObstacle(j.OB1);
      if (!a || !a->Body) return nullptr;
      return CPPivotJoint::Create(a->Body, StaticBody, Vect(j.AnchorX, j.AnchorY));
    }
    case TJoint::PinJoint: {
      Ref<TObstacle> a = FindObstacle(j.OB1);
      Ref<TObstacle> b = FindObstacle(j.OB2);
      if (!a || !b || !a->Body || !b->Body) return nullptr;
      ConnectPair(a, b);
      return CPSlideJoint::Create(a->Body, b->Body, Vect(j.JPX1, j.JPY1), Vect(j.JPX2, j.JPY2), 0,
                                  0);
    }
    case TJoint::GrooveJoint: {
      Ref<CPBody> a = GrooveBody(j.OB1);
      Ref<CPBody> b = GrooveBody(j.OB2);
      // Both ends on the static body would hold nothing, and a groove of no
      // length has no direction: the library would turn it into NaN.
      if (!a || !b || a == b) return nullptr;
      if (j.JPX1 == j.JPX2 && j.JPY1 == j.JPY2) return nullptr;
      return CPGrooveJoint::Create(a, b, Vect(j.JPX1, j.JPY1), Vect(j.JPX2, j.JPY2),
                                   Vect(j.AnchorX, j.AnchorY));
    }
    default:
      return nullptr;  // slide records and unknown kinds build nothing
  }
}

}  // namespace

void CreateJoints() {
  for (const Ref<TJoint>& j : JointList) {
    std::string fault = JointPointsFault(*j);
    if (!fault.empty()) {
      std::fprintf(stderr, "Joint of obstacle %d left out of the level: %s\n", j->OB1,
                   fault.c_str());
      continue;
    }
    j->Joint = Build(*j);
    if (j->Joint) LevelSpace->AddJoint(j->Joint);
  }
}
