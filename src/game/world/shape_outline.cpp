/*
 * Draws physics shapes as lines and ovals in world coordinates, picking the routine by the shape's
 * class and taking body-local corners and end points through the body's rotation and position
 * first.
 */
#include "game/world/shape_outline.h"

#include "platform/draw.h"

int DrawShapeOutline(const Ref<CPShape>& shape, void*) {
  if (auto poly = std::dynamic_pointer_cast<CPPolyShape>(shape)) DrawPolyOutline(*poly);
  else if (auto segment = std::dynamic_pointer_cast<CPSegmentShape>(shape)) DrawSegmentOutline(*segment);
  else if (auto circle = std::dynamic_pointer_cast<CPCircleShape>(shape)) DrawCircleOutline(*circle);
  return 0;
}

void DrawPolyOutline(const CPPolyShape& shape) {
  Ref<CPBody> body = shape.GetBody();
  std::vector<CPVect> verts = shape.GetVerts();
  if (!body || verts.empty()) return;
  for (CPVect& v : verts) v = body->Local2World(v);
  for (size_t i = 0; i < verts.size(); ++i) {
    const CPVect& a = verts[i];
    // The modulo joins the last corner back to the first and so closes the outline.
    const CPVect& b = verts[(i + 1) % verts.size()];
    DrawLine(a.x, a.y, b.x, b.y, 1);
  }
}

void DrawCircleOutline(const CPCircleShape& shape) {
  CPVect c = shape.GetTransformedCenter();
  float r = shape.GetRadius();
  DrawOval(c.x - r, c.y - r, 2 * r, 2 * r);
}

void DrawSegmentOutline(const CPSegmentShape& shape) {
  Ref<CPBody> body = shape.GetBody();
  if (!body) return;
  SetRotation(0);
  CPVect rot = body->GetRot();
  CPVect p = body->GetPosition();
  // GetRot gives (cos, sin): at 90 degrees, (0, 1), the point (10, 0) turns to (0, 10) before the
  // body's position is added.
  auto turn = [&](CPVect v) {
    return NewVect(v.x * rot.x - v.y * rot.y + p.x, v.x * rot.y + v.y * rot.x + p.y);
  };
  CPVect a = turn(shape.GetEndPointA());
  CPVect b = turn(shape.GetEndPointB());
  DrawLine(a.x, a.y, b.x, b.y, 1);
}
