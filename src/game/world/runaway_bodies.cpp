#include "game/world/runaway_bodies.h"

#include <cmath>

#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/world/obstacle.h"
#include "game/world/world_limits.h"
#include "physics/chipmunk.h"

namespace {

using world_limits::MaxBodySpeed;
using world_limits::MaxBodySpin;

void Restrain(CPBody& body) {
  if (body.IsStatic()) return;
  CPVect v = body.GetVelocity();
  float speed = v.Length();
  if (!std::isfinite(speed)) body.SetVelocity(NewVect(0, 0));
  else if (speed > MaxBodySpeed) body.SetVelocity(v.Mult(MaxBodySpeed / speed));
  float w = body.GetAngularVelocity();
  if (!std::isfinite(w)) body.SetAngularVelocity(0);
  else if (std::fabs(w) > MaxBodySpin) body.SetAngularVelocity(std::copysign(MaxBodySpin, w));
}

}  // namespace

void RestrainRunawayBodies() {
  for (const Ref<TObstacle>& o : ObstacleList)
    if (o->Body) Restrain(*o->Body);
  for (const Ref<TNinja>& n : NinjaList)
    if (n->Body) Restrain(*n->Body);
}
