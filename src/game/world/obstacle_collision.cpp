// Two obstacles (or an obstacle and a border) touching.
#include "game/effects/particle.h"
#include "game/globals.h"
#include "game/world/collision.h"
#include "game/world/obstacle.h"

namespace {

void BurstAt(const TObstacle& o) {
  Ref<TParticle> burst = TParticle::Create(static_cast<float>(o.X), static_cast<float>(o.Y));
  burst->ParticleType = 0;
  burst->SetAnim(0, 9, VanishFrames);
  burst->PingPong = 1;
  burst->CurrentAlpha = 1.0f;
  burst->MoveDelay = 30;
  burst->AlphaDelta = -0.02f;
  burst->RotationDelta = 0.5f;
  burst->SetVelocity(0, -0.2f);
  burst->CurrentScale = 1.0f;
  burst->ScaleDelta = 0.07f;
  burst->Gravity = 0.0001f;
  burst->Duration = 1500;
  burst->SetRGB(100, 255, 70);
}

}  // namespace

int ObstacleCollision(const Ref<CPShape>& shapeA, const Ref<CPShape>& shapeB,
                      std::span<const CPContact>, float, void*) {
  if (!shapeA || !shapeB) return 0;
  Ref<TObstacle> first = shapeA->GetData<TObstacle>();
  Ref<TObstacle> second = shapeB->GetData<TObstacle>();
  if (!first || !second) return 0;
  if (first->Elasticity < 0 || second->Elasticity < 0) return 0;
  if (first->IsJoinedTo(*second)) return 0;
  if (first->SubType == TObstacle::ManEatingPlant || second->SubType == TObstacle::ManEatingPlant) {
    // Whichever shape the library hands second is eaten, the plant included.
    if (second->Dead != 1) {
      BurstAt(*second);
      RunScore += 3000;
      second->Dead = 1;
      if (HutSound) HutSound->Play(nullptr);
    }
    return 0;
  }
  return 1;
}
