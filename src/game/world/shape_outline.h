#pragma once
// Outlines of the physics shapes, for the debug view of the level.
#include "physics/chipmunk.h"

// Shape visitor: draws the shape's outline by its class; returns 0.
int DrawShapeOutline(const Ref<CPShape>& shape, void* data);
void DrawPolyOutline(const CPPolyShape& shape);
void DrawCircleOutline(const CPCircleShape& shape);
void DrawSegmentOutline(const CPSegmentShape& shape);
