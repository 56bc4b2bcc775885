#pragma once
// The values level and obstacle files may hand the physics space. The field
// is 1680 x 1050 units, hashed in 64-unit cells; far past these bounds a
// shape covers millions of cells, a body flies off in one step, or a joint
// anchor is so far from its body that the solver has nothing left to invert.
// Plain numbers and rules only, so the level tools can check their content too.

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

// Outline points of one template, and the shapes (triangles plus circles) it
// may hold: as many as a fan of its largest outline makes, so a hand-drawn
// ground outline loads whole.
constexpr int MaxOutlinePoints = 1024;
constexpr int MaxTemplateShapes = MaxOutlinePoints - 2;
// Moving shapes of a level: piled on each other they cost the solver the
// square of their number (64 crates in one heap: over 100 ms a frame until
// they part); the sample levels use under 30. Static shapes never meet each
// other, but every moving shape is tested against those in its cells, and
// every running obstacle rehashes them all.
constexpr int MaxMovingShapes = 128;
constexpr int MaxStaticShapes = 2048;

constexpr bool InFieldX(double x) { return x >= MinX && x <= MaxX; }
constexpr bool InFieldY(double y) { return y >= MinY && y <= MaxY; }
constexpr bool InReach(double v) { return v >= -MaxReach && v <= MaxReach; }

// Which values of a level's records reach the space at all; the rest are
// never checked. Mobility 0 is a static body of infinite mass; only mobility
// 1 has its spin driven, towards RotND when RotSP asks for a turn.
constexpr bool MassReachesSpace(int mobility) { return mobility != 0; }
constexpr bool SpinReachesSpace(int mobility) { return mobility == 1; }
constexpr bool TurnReachesSpace(int mobility, float rotSP) {
  return mobility == 1 && rotSP == TurnToTarget;
}
// A moving obstacle without trigger turns about its target.
constexpr bool PivotsAtTarget(int mobility, bool hasTrigger, int targetX, int targetY) {
  return mobility != 0 && !hasTrigger && targetX != 0 && targetY != 0;
}
// Joint types 0 pivot, 1 pin, 2 slide, 3 groove: a pivot holds its anchor, a
// pin its two points, a groove all three; a slide builds nothing.
constexpr bool JointUsesPoints(int type) { return type == 1 || type == 3; }
constexpr bool JointUsesAnchor(int type) { return type == 0 || type == 3; }

}  // namespace world_limits
