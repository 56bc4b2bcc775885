/*
 * Moves or retires single obstacles outside the solver's own stepping. Each function returns at
 * once for an obstacle it does not concern, so a pass can hand it any obstacle.
 */
#include "game/world/obstacle_motion.h"

#include "game/globals.h"
#include "physics/chipmunk.h"
#include "platform/random.h"
#include "platform/system.h"

void DriftCloud(TObstacle& o) {
  if (o.ObType != 4) return;
  o.X += RandomFloat(0.04, 0.06);
  // The wrap happens 100 units outside the 1680 wide field on either side.
  if (o.X > 1780) o.X = -100;
}

void ControlRotation(TObstacle& o) {
  if (o.Mobility != 1 || !o.Body) return;
  if (o.RotSP == 999) {
    // The difference in degrees is used as radians per second on purpose.
    o.Body->SetAngularVelocity(static_cast<float>(o.RotND) - o.Body->GetAngle());
  } else if (o.RotSP != 0) {
    o.Body->SetAngularVelocity(o.RotSP);
  }
}

void MoveTriggered(TObstacle& o) {
  if (o.ObType == TObstacle::TriggerObType || o.Running != 1 || !o.Body) return;
  CPVect p = o.Body->GetPosition();
  CPVect t = NewVect(static_cast<float>(o.TargetX), static_cast<float>(o.TargetY));
  // Standing exactly on the target there is no way to go: stay put.
  CPVect way = t.Sub(p).Normalize();
  if (way == CPVect{}) return;
  // Speed is a distance per call: with Speed 2, a target 100 units away takes 50 calls. The static
  // hash keeps old positions, so without the rehash collisions would still happen where the
  // obstacle stood.
  o.Body->SetPosition(p.Add(way.Mult(o.Speed)));
  LevelSpace->RehashStatic();
}

void RemoveDeadObstacle(const Ref<TObstacle>& o) {
  if (o->Dead != 1) return;
  for (const Ref<CPShape>& shape : o->Shapes) {
    // With its data cleared, a shape no longer leads the collision callbacks to the removed
    // obstacle.
    shape->SetData(nullptr);
    shape->Free();
    for (const auto& weak : o->ConnectedBodies)
      if (Ref<TObstacle> partner = weak.lock()) partner->Dead = 1;
    o->Shapes.Remove(shape);
  }
  if (o->Body) o->Body->SetData(nullptr);
  ObstacleList.Remove(o);
  CollectGarbage();
}
