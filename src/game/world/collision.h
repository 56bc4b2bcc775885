#pragma once
// The collision rules: what a ninja touching an obstacle does, and what two
// touching obstacles do. Both run inside the physics step and only set flags,
// make particles and sparks, play sounds and raise scores.
#include <span>

#include "physics/chipmunk.h"

// Ninjas and body particles (type 1) against obstacles and borders (type 0).
int NinjaCollision(const Ref<CPShape>& shapeA, const Ref<CPShape>& shapeB,
                   std::span<const CPContact> contacts, float normalCoef, void* data);
// Obstacles and borders against each other.
int ObstacleCollision(const Ref<CPShape>& shapeA, const Ref<CPShape>& shapeB,
                      std::span<const CPContact> contacts, float normalCoef, void* data);
