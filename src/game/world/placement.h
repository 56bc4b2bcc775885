#pragma once
// Turning one obstacle record of a level into a placed obstacle with its
// body and shapes in the level space.
#include <string>

#include "game/world/obstacle.h"

// (v.x * sx * scale, v.y * sy * scale), sx and sy -1 for a mirrored axis.
CPVect FlipScaleVect(CPVect v, float scale, int flipX, int flipY);

// Appends the obstacle to ObstacleList; a template that cannot be loaded, or
// a value past the world's limits, is reported and left out. Alone, an
// obstacle is taken to be one a trigger may set running, unless it is one.
void PlaceObstacle(const std::string& name, float x, float y, int rotation, float scale,
                   int flipX, int flipY, int zIndex, const TObstacleStats& stats);

// The same with the template already loaded (null when it could not be), and
// whether a trigger of the level can set the obstacle running.
void PlaceLoadedObstacle(const Ref<TObstacle>& o, const std::string& name, float x, float y,
                         int rotation, float scale, int flipX, int flipY, int zIndex,
                         const TObstacleStats& stats, bool mayRun);
