#pragma once
// What the game moves itself, once per scene pass: drifting clouds, the
// rotation control of turning obstacles, triggered obstacles on their way to
// a target, and the removal of dead obstacles.
#include "game/world/obstacle.h"

void DriftCloud(TObstacle& o);
void ControlRotation(TObstacle& o);
void MoveTriggered(TObstacle& o);
// Takes a dead obstacle's shapes out of the space, marks the obstacles
// joined to it dead and drops it from ObstacleList.
void RemoveDeadObstacle(const Ref<TObstacle>& o);
