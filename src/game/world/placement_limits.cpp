/*
 * Checks a level record against the world's limits before anything is built from it, returning a
 * readable reason or an empty string. Values are checked only where the obstacle's mobility,
 * trigger or joint type makes them count, so an unused odd number does not cost the level an
 * obstacle. The shape check also depends on what is already placed, since it counts the shapes of
 * ObstacleList.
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

// Shapes of the level's moving, or static, obstacles.
int LevelShapes(bool moving) {
  int n = 0;
  for (const Ref<TObstacle>& o : ObstacleList)
    if ((o->Mobility != 0) == moving) n += o->Shapes.Count();
  return n;
}

}  // namespace

std::string PlacementValuesFault(float x, float y, float scale, const TObstacleStats& stats,
                                 bool mayRun) {
  if (!InField(x, y)) return "position (" + Number(x) + ", " + Number(y) + ") is outside the field";
  if (std::isfinite(scale) && !(scale >= MinScale && scale <= MaxScale))
    return "scale " + Number(scale) + " is out of range";
  // Masses that are no number at all, or not above 0, get a stand-in when placed.
  bool standIn = !std::isfinite(stats.Mass) || stats.Mass <= 0;
  if (MassReachesSpace(stats.Mobility) && !standIn &&
      !(stats.Mass >= MinMass && stats.Mass <= MaxMass))
    return "mass " + Number(stats.Mass) + " is out of range";
  // NaN fails both comparisons, so the negated form refuses it; the spin test below works the same
  // way.
  if (mayRun && !(stats.Speed >= 0 && stats.Speed <= MaxSpeed))
    return "speed " + Number(stats.Speed) + " is out of range";
  // TurnToTarget is a marker, not a speed, so it is exempt from the spin limit.
  if (SpinReachesSpace(stats.Mobility) && stats.RotSP != TurnToTarget &&
      !(std::fabs(stats.RotSP) <= MaxAngularSpeed))
    return "spin " + Number(stats.RotSP) + " is out of range";
  if (TurnReachesSpace(stats.Mobility, stats.RotSP) &&
      (stats.RotND < -MaxTargetDegrees || stats.RotND > MaxTargetDegrees))
    return "turn " + std::to_string(stats.RotND) + " is out of range";
  bool pivot = PivotsAtTarget(stats.Mobility, !stats.Trigger.empty(), stats.TargetX, stats.TargetY);
  // The target is ignored unless the obstacle may travel to it or hangs from it as a pivot.
  if (!mayRun && !pivot) return "";
  return PointFault("target", stats.TargetX, stats.TargetY);
}

std::string PlacementShapesFault(const TObstacle& o, float scale, int mobility) {
  int shapes = ShapesOf(o);
  if (shapes == 0) return "";
  // Working in double keeps a large coordinate times the scale from overflowing float before it is
  // tested.
  double s = scale;
  for (const Ref<TTriangle>& t : o.TriShell)
    for (const CPVect& v : t->Shell)
      if (!InReach(v.x * s) || !InReach(v.y * s)) return "a triangle reaches too far once scaled";
  for (const Ref<TCircle>& c : o.Circs) {
    // Both edges are tested on each axis. An Xoff of 30 and a radius of 10 at scale 2 reach from
    // 40 to 80.
    double r = c->Radius * s;
    if (!InReach(c->Xoff * s + r) || !InReach(c->Xoff * s - r) || !InReach(c->Yoff * s + r) ||
        !InReach(c->Yoff * s - r))
      return "a circle reaches too far once scaled";
  }
  bool moving = mobility != 0;
  int most = moving ? MaxMovingShapes : MaxStaticShapes;
  int placed = LevelShapes(moving);
  // Reaching the limit exactly is allowed. Moving and static shapes have separate limits, so a
  // crowd of one kind takes no room from the other.
  if (placed + shapes > most)
    return "its " + std::to_string(shapes) + (moving ? " moving" : " static") +
           " shapes would pass the level's " + std::to_string(most) + " (" +
           std::to_string(placed) + " placed)";
  return "";
}

std::string JointPointsFault(const TJoint& j) {
  std::string fault;
  if (JointUsesPoints(j.JointType)) {
    fault = PointFault("first point", j.JPX1, j.JPY1);
    if (fault.empty()) fault = PointFault("second point", j.JPX2, j.JPY2);
  }
  // The anchor is tested only when the points passed, so the first fault found is the one
  // reported.
  if (fault.empty() && JointUsesAnchor(j.JointType)) fault = PointFault("anchor", j.AnchorX, j.AnchorY);
  return fault;
}
