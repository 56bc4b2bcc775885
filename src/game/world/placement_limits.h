#pragma once
// Whether an obstacle record of a level stays within the world's limits
// (world_limits.h). Each check gives the reason it fails, or "" when it holds.
#include <string>

#include "game/world/joint.h"
#include "game/world/obstacle.h"

// The record's own numbers that reach the space: position and scale always;
// mass, spin, turn and the target's pivot as its mobility uses them; speed and
// target only when a trigger of the level can set the obstacle running. A
// scale or mass that is not a finite number passes, as does a mass not above
// 0: placing stands in 1 for them.
std::string PlacementValuesFault(float x, float y, float scale, const TObstacleStats& stats,
                                 bool mayRun);

// The template's shapes once scaled, and whether the level has room for them
// among its moving or its static shapes.
std::string PlacementShapesFault(const TObstacle& o, float scale, int mobility);

// The points the record's joint type uses: anchors and the groove's ends.
std::string JointPointsFault(const TJoint& j);
