/*
 * Turns the limits of world_limits.h into readable refusals: a check returns the reason for the
 * first limit it finds broken, or an empty string. The order of the tests therefore decides which
 * fault gets reported. Values and joint points are judged from the record alone, while the shape
 * check also reads ObstacleList, so its answer depends on what has been placed before. Nothing
 * here changes the obstacle or the level.
 */
#include "game/world/placement_limits.h"

#include <cmath>
#include <cstdio>

#include "game/globals.h"
#include "game/world/world_limits.h"

namespace {

using namespace world_limits;

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

bool InField(double x, double y) { return InFieldX(x) && InFieldY(y); }

std::string PointFault(const char* what, int x, int y) {
  if (InField(x, y)) return "";
  return std::string(what) + " (" + std::to_string(x) + ", " + std::to_string(y) +
         ") is outside the field";
}

int ShapesOf(const TObstacle& o) {
  if (o.VectCount == 0 && o.Circs.IsEmpty()) return 0;  // placing makes no body
  return static_cast<int>(o.TriShell.size()) + o.Circs.Count();
}

int LevelShapes() {
  int n = 0;
  for (const Ref<TObstacle>& o : ObstacleList) n += o->Shapes.Count();
  return n;
}

}  // namespace

std::string PlacementValuesFault(float x, float y, float scale, const TObstacleStats& stats) {
  if (!InField(x, y)) return "position (" + Number(x) + ", " + Number(y) + ") is outside the field";
  if (std::isfinite(scale) && !(scale >= MinScale && scale <= MaxScale))
    return "scale " + Number(scale) + " is out of range";
  // Masses that are no number at all, or not above 0, get a stand-in when placed.
  bool standIn = !std::isfinite(stats.Mass) || stats.Mass <= 0;
  if (!standIn && !(stats.Mass >= MinMass && stats.Mass <= MaxMass))
    return "mass " + Number(stats.Mass) + " is out of range";
  // Written as a negated range so that a NaN speed, for which both comparisons are false, is
  // refused as well.
  if (!(stats.Speed >= 0 && stats.Speed <= MaxSpeed))
    return "speed " + Number(stats.Speed) + " is out of range";
  // TurnToTarget is 999, far above the 62.83 limit, so it has to be let through before the range
  // test.
  if (stats.RotSP != TurnToTarget && !(std::fabs(stats.RotSP) <= MaxAngularSpeed))
    return "spin " + Number(stats.RotSP) + " is out of range";
  if (stats.RotND < -MaxTargetDegrees || stats.RotND > MaxTargetDegrees)
    return "turn " + std::to_string(stats.RotND) + " is out of range";
  return PointFault("target", stats.TargetX, stats.TargetY);
}

std::string PlacementShapesFault(const TObstacle& o, float scale) {
  int shapes = ShapesOf(o);
  if (shapes == 0) return "";
  double s = scale;
  for (const Ref<TTriangle>& t : o.TriShell)
    for (const CPVect& v : t->Shell)
      if (!InReach(v.x * s) || !InReach(v.y * s)) return "a triangle reaches too far once scaled";
  for (const Ref<TCircle>& c : o.Circs) {
    double r = c->Radius * s;
    // Both edges of the circle count, not just its centre: offset 800 and radius 100 at scale 2
    // give 1600 + 200 = 1800, past the reach of 1680.
    if (!InReach(c->Xoff * s + r) || !InReach(c->Xoff * s - r) || !InReach(c->Yoff * s + r) ||
        !InReach(c->Yoff * s - r))
      return "a circle reaches too far once scaled";
  }
  int placed = LevelShapes();
  // The limit itself is still allowed: with 120 placed, 8 more shapes pass and 9 do not.
  if (placed + shapes > MaxLevelShapes)
    return "its " + std::to_string(shapes) + " shapes would pass the level's " +
           std::to_string(MaxLevelShapes) + " (" + std::to_string(placed) + " placed)";
  return "";
}

std::string JointPointsFault(const TJoint& j) {
  std::string fault = PointFault("first point", j.JPX1, j.JPY1);
  if (fault.empty()) fault = PointFault("second point", j.JPX2, j.JPY2);
  if (fault.empty()) fault = PointFault("anchor", j.AnchorX, j.AnchorY);
  return fault;
}
