// Two obstacles (or an obstacle and a border) touching.
#include "game/effects/particle.h"
#include "game/globals.h"
#include "game/ninjas/ninja_particles.h"
#include "game/world/collision.h"
#include "game/world/obstacle.h"

namespace {

void BurstAt(const TObstacle& o) {
  MakeParticle(static_cast<float>(o.X), static_cast<float>(o.Y), VanishFrames, 9,
               {1.0f, 30, -0.02f, 0.5f, 0.07f, 0.0001f, 1500, 100, 255, 70})
      ->SetVelocity(0, -0.2f);
}

}  // namespace

int ObstacleCollision(const Ref<CPShape>& shapeA, const Ref<CPShape>& shapeB,
                      std::span<const CPContact>, float, void*) {
  if (!shapeA || !shapeB) return 0;
  Ref<TObstacle> first = shapeA->GetData<TObstacle>();
  Ref<TObstacle> second = shapeB->GetData<TObstacle>();
  if (!first || !second) return 0;
  // An obstacle with negative elasticity collides with no other obstacle, just as ninjas pass
  // through it.
  if (first->Elasticity < 0 || second->Elasticity < 0) return 0;
  if (first->IsJoinedTo(*second)) return 0;
  // Only a plant with the waiting SubType eats. Once PlantTakes has switched it to
  // ManEatingPlantChomp, it meets other obstacles as an ordinary solid.
  if (first->SubType == TObstacle::ManEatingPlant || second->SubType == TObstacle::ManEatingPlant) {
    // Whichever shape the library hands second is eaten, the plant included.
    if (second->Dead != 1) {
      BurstAt(*second);
      RunScore += 3000;
      // Dead guards against scoring the same victim again on a repeated contact, and
      // RemoveDeadObstacle later takes it out of the world.
      second->Dead = 1;
      if (HutSound) HutSound->Play(nullptr);
    }
    return 0;
  }
  return 1;
}
