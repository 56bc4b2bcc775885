/*
 * Builds obstacles and their outline parts, and answers whether two obstacles are joined. The Add
 * methods keep a count beside each vector, and placement relies on VectCount to decide whether an
 * outline exists.
 */
#include "game/world/obstacle.h"

#include "platform/strings.h"

Ref<TPoint> TPoint::Create(float x, float y) {
  auto p = std::make_shared<TPoint>();
  p->X = x;
  p->Y = y;
  return p;
}

Ref<TTriangle> TTriangle::Create(CPVect a, CPVect b, CPVect c) {
  auto t = std::make_shared<TTriangle>();
  t->Shell = {a, b, c};
  return t;
}

Ref<TCircle> TCircle::Create(int xoff, int yoff, float radius) {
  auto c = std::make_shared<TCircle>();
  c->Xoff = xoff;
  c->Yoff = yoff;
  c->Radius = radius;
  return c;
}

// Both coordinates are ignored here; PlaceObstacle sets X and Y at the end of placing.
Ref<TObstacle> TObstacle::Create(const std::string& name, float, float) {
  auto o = std::make_shared<TObstacle>();
  o->Name = StringToUpper(name);
  return o;
}

void TObstacle::AddPoint(float x, float y) {
  ++VectCount;
  Shell.push_back(NewVect(x, y));
}

void TObstacle::AddTriangle(const Ref<TTriangle>& t) {
  ++TriCount;
  TriShell.push_back(t);
}

// Partners are compared by OBID, and those already destroyed are skipped. An empty list on this
// side answers false at once; otherwise a link held by either side is enough.
bool TObstacle::IsJoinedTo(const TObstacle& other) const {
  if (ConnectedBodies.IsEmpty()) return false;
  for (const auto& weak : ConnectedBodies) {
    Ref<TObstacle> partner = weak.lock();
    if (partner && partner->OBID == other.OBID) return true;
  }
  for (const auto& weak : other.ConnectedBodies) {
    Ref<TObstacle> partner = weak.lock();
    if (partner && partner->OBID == OBID) return true;
  }
  return false;
}
