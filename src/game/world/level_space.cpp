/*
 * Replaces the physics space with an empty one that holds four walls round a 1680 by 1050 field
 * and knows the two collision callbacks. The walls carry BorderObstacle as their data, so
 * BorderObstacle must be set before the call; without it the callbacks would return 0 for a wall
 * and bodies would pass through.
 */
#include "game/world/level_space.h"

#include <limits>

#include "game/globals.h"
#include "game/world/collision.h"
#include "game/world/obstacle.h"
#include "physics/chipmunk.h"

void BuildLevelSpace() {
  constexpr float Infinity = std::numeric_limits<float>::infinity();
  // Drop the old space first, so two levels never live side by side.
  LevelSpace.reset();
  StaticBody = CPBody::Create(Infinity, Infinity);
  StaticBody->SetData(BorderObstacle);
  ResetShapeIdCounter();

  LevelSpace = CPSpace::Create();
  LevelSpace->ResizeStaticHash(64.0f, 1000);
  LevelSpace->SetGravity(NewVect(0, 300));
  LevelSpace->SetIterations(11);
  LevelSpace->ResizeActiveHash(64.0f, 1000);

  const CPVect borders[4][2] = {
      {{0, 0}, {0, 1050}},        // left
      {{0, 1050}, {1680, 1050}},  // bottom
      {{1680, 1050}, {1680, 0}},  // right
      {{0, 0}, {1680, 0}},        // top
  };
  for (const auto& border : borders) {
    Ref<CPSegmentShape> wall = CPSegmentShape::Create(StaticBody, border[0], border[1], 0);
    wall->SetElasticity(0);
    wall->SetFriction(0);
    wall->SetData(BorderObstacle);
    LevelSpace->AddStaticShape(wall);
  }
  // The type named first arrives as shapeA, so NinjaCollision finds the ninja or particle there
  // and the obstacle in shapeB.
  LevelSpace->AddCollisionPairFunc(1, 0, NinjaCollision, nullptr);
  LevelSpace->AddCollisionPairFunc(0, 0, ObstacleCollision, nullptr);
}
