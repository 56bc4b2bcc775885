#include "game/ninjas/ninja_release.h"

#include "game/effects/animation.h"
#include "game/effects/countdown.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "physics/chipmunk.h"

void SpawnNinja(int x, int y) {
  if (NinjasToRelease < 1 || !LevelSpace) return;
  // Every ninja shares one outline; without it there is no shape to build.
  if (NinjaOutline.empty()) return;
  NinjasToRelease -= 1;

  // The moment is the one of mass 1: the lighter mass must not make the
  // ninja spin more readily.
  Ref<CPBody> body = CPBody::Create(1.0f, MomentForPoly(1.0f, NinjaOutline, NewVect(0, 0)));
  body->SetPosition(NewVect(static_cast<float>(x), static_cast<float>(y)));
  body->SetMass(0.2f);

  Ref<CPShape> shape = CPPolyShape::Create(body, NinjaOutline, NewVect(0, 0));
  shape->SetElasticity(1.0f);
  shape->SetFriction(1.0f);
  shape->SetCollisionType(1);
  shape->SetGroup(1);  // ninjas pass through each other
  LevelSpace->AddShape(shape);

  Ref<TNinja> ninja = TNinja::Create();
  ninja->Body = body;
  ninja->shape = shape;
  ninja->Anim = RunAnim->Clone();
  // A new record's Dash and Water Run hold a second; a released ninja starts without.
  ninja->Dashing->Time = 0;
  ninja->Dashing->Reset();
  ninja->WaterRunning->Time = 0;
  ninja->WaterRunning->Reset();
  // The trail starts where the ninja does, so an early dash leaves its ghosts
  // behind the ninja and not in the field's corner.
  ninja->LastX.fill(x);
  ninja->LastY.fill(y);
  ninja->LastF.fill(static_cast<int>(ninja->Anim->CFrame));

  NinjaList.AddLast(ninja);
  body->SetData(ninja);
  LevelSpace->AddBody(body);
}

void FreeNinjaPhysics(TNinja& ninja) {
  if (ninja.Body) {
    ninja.Body->SetData(nullptr);
    ninja.Body->Free();
  }
  if (ninja.shape) {
    ninja.shape->SetData(nullptr);
    ninja.shape->Free();
  }
}

void DestroyNinja(const Ref<TNinja>& ninja) {
  if (!ninja) return;
  const bool bodyGone = !ninja->Body || ninja->Body->IsFreed();
  const bool shapeGone = !ninja->shape || ninja->shape->IsFreed();
  if (bodyGone && shapeGone) return;
  FreeNinjaPhysics(*ninja);
  NinjaList.Remove(ninja);
}
