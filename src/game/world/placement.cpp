/*
 * Turns a loaded obstacle template and its level settings into a listed obstacle, with a body and
 * shapes in LevelSpace when it has an outline or circles. The limit checks run before anything is
 * changed, so a refused obstacle leaves no trace in the world. Settings are then copied, the body
 * is created and positioned, triangles and circles are attached to it, and the obstacle is
 * appended to ObstacleList. Later limit checks count shapes through that list, so the order of
 * placing decides which obstacles still find room.
 */
#include "game/world/placement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "game/effects/frame_pacing.h"
#include "game/globals.h"
#include "game/world/placement_limits.h"
#include "game/world/world_limits.h"
#include "physics/chipmunk.h"

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

bool UsableMoment(float m) { return std::isfinite(m) && m > 0; }

// No body turns more easily than a disc of the smallest turning radius.
float AtLeastDisc(float moment, float mass) {
  constexpr float r = world_limits::MinTurningRadius;
  // mass * r * r / 2 is the moment of a solid disc. This floor keeps a small or thin body from
  // being spun up wildly by a light push.
  return std::max(moment, mass * r * r / 2);
}

// A moving outline without area (or with absurd coordinates) still needs a
// moment the library accepts: that of a disc as wide as the outline.
float FallbackMoment(float mass, const std::vector<CPVect>& shell) {
  // Starting at 1 keeps the moment above zero for an empty outline. With mass 10 and the farthest
  // point 20 away, the result is 10 * 400 / 2 = 2000; an overflow falls back to 1.
  float reach = 1;
  for (const CPVect& p : shell)
    if (std::isfinite(p.Length())) reach = std::max(reach, p.Length());
  float m = mass * reach * reach / 2;
  return UsableMoment(m) ? m : 1.0f;
}

float UsableMass(float mass) { return std::isfinite(mass) && mass > 0 ? mass : 1.0f; }

void Dress(const Ref<CPShape>& shape, const Ref<TObstacle>& o, float elasticity, float friction) {
  shape->SetElasticity(elasticity);
  shape->SetFriction(friction);
  // Collision callbacks get from a shape back to its obstacle through this pointer.
  shape->SetData(o);
  // Group 0 means no group in Chipmunk, so these shapes are not exempt from colliding with one
  // another.
  shape->SetGroup(0);
  shape->SetCollisionType(0);
  o->Shapes.AddFirst(shape);
}

}  // namespace

CPVect FlipScaleVect(CPVect v, float scale, int flipX, int flipY) {
  // Only the exact value 1 mirrors. The vector (10, 4) with scale 2 and flipX 1 becomes (-20, 8).
  float sx = flipX == 1 ? -1.0f : 1.0f;
  float sy = flipY == 1 ? -1.0f : 1.0f;
  return NewVect(v.x * sx * scale, v.y * sy * scale);
}

void PlaceObstacle(const std::string& name, float x, float y, int rotation, float scale,
                   int flipX, int flipY, int zIndex, const TObstacleStats& stats) {
  Ref<TObstacle> o = TObstacle::LoadObstacle(name);
  bool mayRun = o && o->ObType != TObstacle::TriggerObType;
  PlaceLoadedObstacle(o, name, x, y, rotation, scale, flipX, flipY, zIndex, stats, mayRun);
}

void PlaceLoadedObstacle(const Ref<TObstacle>& o, const std::string& name, float x, float y,
                         int rotation, float scale, int flipX, int flipY, int zIndex,
                         const TObstacleStats& stats, bool mayRun) {
  // A scale that is not a finite number would put NaN into every shape.
  float s = std::isfinite(scale) ? scale : 1.0f;
  // The raw scale is checked here, while the shapes use s, so a scale that is not finite passes
  // and is built at size 1.
  std::string fault = PlacementValuesFault(x, y, scale, stats, mayRun);
  if (o && fault.empty()) fault = PlacementShapesFault(*o, s, stats.Mobility);
  if (!o || !fault.empty()) {
    if (!fault.empty()) fault = ": " + fault;
    std::fprintf(stderr, "Obstacle %s left out of the level%s\n", name.c_str(), fault.c_str());
    return;
  }
  o->Rotation = rotation;
  o->Scale = scale;
  o->Mass = stats.Mass;
  o->Friction = stats.Friction;
  o->Mobility = stats.Mobility;
  o->TargetX = stats.TargetX;
  o->TargetY = stats.TargetY;
  o->RotND = stats.RotND;
  o->RotSP = stats.RotSP;
  o->Fore = stats.ForeGround;
  o->Trigger = stats.Trigger;
  o->Speed = stats.Speed;
  o->OBID = stats.OBID;
  o->Elasticity = stats.Elasticity;  // kept unclamped: below 0 the rules ignore it

  Ref<CPBody> body;
  // An obstacle with neither outline points nor circles gets no body, yet it is still listed, with
  // Body null.
  if (o->VectCount != 0 || !o->Circs.IsEmpty()) {
    float elasticity = ClampFloat(stats.Elasticity, 0, 10);
    // A friction the file spoils becomes none rather than reaching the library.
    float friction = std::isfinite(stats.Friction) && stats.Friction > 0 ? stats.Friction : 0;
    bool moving = stats.Mobility != 0;
    float mass = UsableMass(stats.Mass);

    if (moving) {
      float moment = MomentForPoly(mass, o->Shell, NewVect(0, 0));
      body = CPBody::Create(
          mass, AtLeastDisc(UsableMoment(moment) ? moment : FallbackMoment(mass, o->Shell), mass));
    } else {
      // Infinite mass and moment make the body immovable. It is never added to the space; only its
      // static shapes are.
      body = CPBody::Create(Infinity, Infinity);
    }
    // Position and angle must be set before the joint and the shapes are added: the pivot is
    // turned into body coordinates, and static shapes get their bounds, from the body's placement
    // at that time.
    body->SetPosition(NewVect(x, y));
    body->SetAngle(static_cast<float>(rotation));

    // An obstacle with a trigger uses its target as a destination instead, so it gets no pivot. A
    // target with either coordinate 0 counts as none.
    if (moving && stats.Trigger.empty() && stats.TargetX != 0 && stats.TargetY != 0) {
      LevelSpace->AddJoint(CPPivotJoint::Create(
          body, StaticBody,
          NewVect(static_cast<float>(stats.TargetX), static_cast<float>(stats.TargetY))));
    }

    // Polygon shapes need one fixed winding, so after a single mirror the corners are stored as 2,
    // 1, 0. Two mirrors amount to a half turn and keep the order.
    bool reverse = (flipX == 1) != (flipY == 1);  // one mirror turns the winding round
    for (const Ref<TTriangle>& t : o->TriShell) {
      for (int k = 0; k < 3; ++k)
        t->ModShell[reverse ? 2 - k : k] = FlipScaleVect(t->Shell[k], s, flipX, flipY);
      Ref<CPShape> shape = CPPolyShape::Create(body, t->ModShell, NewVect(0, 0));
      if (!shape) continue;
      Dress(shape, o, elasticity, friction);
      if (moving) LevelSpace->AddShape(shape);
      else LevelSpace->AddStaticShape(shape);
    }
    for (const Ref<TCircle>& c : o->Circs) {
      CPVect offset = FlipScaleVect(
          NewVect(static_cast<float>(c->Xoff), static_cast<float>(c->Yoff)), s, flipX, flipY);
      Ref<CPShape> shape = CPCircleShape::Create(body, c->Radius * s, offset);
      if (!shape) continue;
      Dress(shape, o, elasticity, friction);
      if (moving) {
        LevelSpace->AddShape(shape);
        // The last circle decides the moment, whatever the outline gave.
        float moment = MomentForCircle(mass, c->Radius, c->Radius * s,
                                       NewVect(static_cast<float>(c->Xoff),
                                               static_cast<float>(c->Yoff)));
        // An unusable circle moment leaves the body with the one it already has.
        if (UsableMoment(moment)) body->SetMoment(AtLeastDisc(moment, mass));
      } else {
        LevelSpace->AddStaticShape(shape);
      }
    }
    if (moving) LevelSpace->AddBody(body);
  }

  o->X = x;
  o->Y = y;
  o->Body = body;
  if (flipX == 1) o->ScaleX = -1.0f;
  if (flipY == 1) o->ScaleY = -1.0f;
  o->ZIndex = zIndex;
  ObstacleList.AddLast(o);
}
