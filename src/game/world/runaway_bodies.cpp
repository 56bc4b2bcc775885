/*
 * Caps the speed and spin of the static body, the obstacles and the ninjas by one shared routine,
 * which tests for bad numbers before it compares anything with a limit.
 */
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
  CPVect v = body.GetVelocity();
  float speed = v.Length();
  float w = body.GetAngularVelocity();
  if (!std::isfinite(speed) || !std::isfinite(w)) {
    body.Halt();  // a static body too: a bad number there spoils its next move
    return;
  }
  if (body.IsStatic()) return;
  // Scaling the whole vector keeps its direction: at twice the limit the factor is 0.5 for both
  // components.
  if (speed > MaxBodySpeed) body.SetVelocity(v.Mult(MaxBodySpeed / speed));
  if (std::fabs(w) > MaxBodySpin) body.SetAngularVelocity(std::copysign(MaxBodySpin, w));
}

}  // namespace

void RestrainRunawayBodies() {
  if (StaticBody) Restrain(*StaticBody);
  for (const Ref<TObstacle>& o : ObstacleList)
    if (o->Body) Restrain(*o->Body);
  for (const Ref<TNinja>& n : NinjaList)
    if (n->Body) Restrain(*n->Body);
}
