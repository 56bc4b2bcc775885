/*
 * Puts a small circular physics body into the level's space and ties a new particle to it. The
 * particle holds both body and shape, so its Update can follow the body and free the two when its
 * time is up.
 */
#include "game/effects/particle.h"
#include "game/globals.h"
#include "physics/chipmunk.h"

void SpawnBodyParticle(int x, int y, int vx, int vy, const Ref<TNinja>& ninja) {
  Ref<CPBody> body = CPBody::Create(0.1f, 10.5f);
  body->SetPosition(NewVect(x, y));
  body->SetVelocity(NewVect(vx, vy));
  Ref<CPShape> shape = CPCircleShape::Create(body, 3.0f, NewVect(0, 0));
  shape->SetElasticity(0);
  shape->SetFriction(0);
  shape->SetCollisionType(1);
  shape->SetGroup(1);  // the ninjas' group: never touches a ninja
  if (LevelSpace) LevelSpace->AddShape(shape);
  CPVect at = body->GetPosition();
  Ref<TParticle> p = TParticle::Create(at.x, at.y);
  p->Duration = 2000;
  p->Body = body;
  p->Shape = shape;
  p->uNinja = ninja;
  body->SetData(p);
  if (LevelSpace) LevelSpace->AddBody(body);
}
