#pragma once
// The two data files of an obstacle template: ".OBS" (outline, material,
// kind, handle, mass, circles) and ".TRI" (the outline cut into triangles).
#include <string>

#include "game/world/obstacle.h"
#include "platform/stream.h"

// Each reader fills o from the stream and returns true, or leaves a reason in
// error and returns false when the data is short, a count does not fit the
// data, or a coordinate is not a finite number.
bool ReadObstacleOutline(TStream& stream, TObstacle& o, std::string& error);
bool ReadObstacleTriangles(TStream& stream, TObstacle& o, std::string& error);

// Drift values of a cloud template (names holding "CLOUD"); draws nothing
// from the random generator for any other name.
void ApplyCloudDrift(TObstacle& o);
