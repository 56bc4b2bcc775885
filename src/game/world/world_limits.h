#pragma once
// The values level and obstacle files may hand the physics space. The field
// is 1680 x 1050 units, hashed in 64-unit cells; far past these bounds a
// shape covers millions of cells, a body flies off in one step, or a joint
// anchor is so far from its body that the solver has nothing left to invert.
// Plain numbers only, so the level tools can check their content too.

namespace world_limits {

constexpr int FieldWidth = 1680;
constexpr int FieldHeight = 1050;

// Positions, targets, joint anchors and groove ends: the field with a whole
// field's margin on every side.
constexpr int MinX = -FieldWidth;
constexpr int MaxX = 2 * FieldWidth;
constexpr int MinY = -FieldHeight;
constexpr int MaxY = 2 * FieldHeight;

// Template outline points, triangle corners, circle offsets, radii and the
// handle, and every placed shape after scaling: at most a field's width from
// the obstacle's own point.
constexpr float MaxReach = FieldWidth;

constexpr float MinScale = 1.0f / 64;
constexpr float MaxScale = 16;

// A running obstacle moves at most one hash cell a frame towards its target.
constexpr float MaxSpeed = 64;
// Ten turns a second, in radians per second; 999 asks for a turn to RotND.
constexpr float MaxAngularSpeed = 62.83f;
constexpr float TurnToTarget = 999;
// The angle a turning obstacle seeks, in degrees: ten turns either way.
constexpr int MaxTargetDegrees = 3600;

// What any moving body may reach in the space, in units and radians per
// second: a field's width and about four turns in one frame of physics
// (thirty steps of 1/1200 s).
constexpr float MaxBodySpeed = FieldWidth * 40.0f;
constexpr float MaxBodySpin = 1000;

// Mass; no body turns more easily than a disc of this radius and its mass,
// so a joint anchor a field away still leaves the solver something to invert.
constexpr float MinMass = 0.01f;
constexpr float MaxMass = 100000;
constexpr float MinTurningRadius = 1;

// Shapes: triangles plus circles of one template, and of all obstacles of a
// level together. The sample levels use under 30; shapes piled on each other
// cost the solver the square of their number (64 crates in one heap: over
// 100 ms a frame until they part). And outline points of one template.
constexpr int MaxTemplateShapes = 64;
constexpr int MaxLevelShapes = 128;
constexpr int MaxOutlinePoints = 1024;

constexpr bool InFieldX(double x) { return x >= MinX && x <= MaxX; }
constexpr bool InFieldY(double y) { return y >= MinY && y <= MaxY; }
constexpr bool InReach(double v) { return v >= -MaxReach && v <= MaxReach; }

}  // namespace world_limits
