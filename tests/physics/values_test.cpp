// Units at the layer's edge, and values the library would abort on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "physics/chipmunk.h"

namespace {

// Pins down what the physics layer does with numbers before they reach the library, and in which
// units and coordinates it gives them back. Bad input is met in three ways: setters on a live body
// or space ignore it, creation and material setters replace it with something usable, and joints
// that cannot be built come back as null. The later tests check static shapes after a move, visits
// to the space's shapes, reported outlines and a swinging pivot. Most of them need no stepping;
// where they step, it is to show that the values hold up in the library.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Units, AnglesInDegreesAngularVelocityInRadians) {
  Ref<CPSpace> space = CPSpace::Create();
  Ref<CPBody> body = CPBody::Create(1, 100);
  space->AddBody(body);
  body->SetAngle(90);
  EXPECT_NEAR(body->GetAngle(), 90, 1e-4);
  // The rotation is the pair of cosine and sine, which for 90 degrees is 0 and 1.
  EXPECT_NEAR(body->GetRot().x, 0, 1e-6);
  EXPECT_NEAR(body->GetRot().y, 1, 1e-6);
  // y grows downwards: +90 degrees turns the local x axis onto +y.
  CPVect p = body->Local2World({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, 10, 1e-4);
  // Rotate only turns the vector, while Local2World also adds the body's position. They agree here
  // because the body is still at the origin.
  EXPECT_NEAR(NewVect(10, 0).Rotate(body->GetRot()).y, 10, 1e-4);

  body->SetAngle(0);
  body->SetAngularVelocity(1.0f);
  // 100 steps of 0.01 at 1 radian per second turn the body by one radian, which GetAngle reports
  // as about 57.3 degrees.
  for (int i = 0; i < 100; ++i) space->DoStep(0.01f);
  EXPECT_NEAR(body->GetAngle(), 180.0 / M_PI, 0.01);  // one radian
}

TEST(BadValues, NeverReachTheLibrary) {
  Ref<CPSpace> space = CPSpace::Create();
  Ref<CPBody> body = CPBody::Create(1, 100);
  space->AddBody(body);
  body->SetPosition({5, 6});
  for (float bad : {kNaN, kInf, -kInf}) {
    // One bad component rejects the whole vector: the position stays 5, 6 and does not become 5,
    // 1.
    body->SetPosition({bad, 1});
    body->SetVelocity({1, bad});
    body->SetAngle(bad);
    body->SetAngularVelocity(bad);
    body->SetMass(bad);
    body->SetMoment(bad);
    space->SetGravity({0, bad});
    space->SetDamping(bad);
    space->DoStep(bad);
  }
  // Zero and negative masses are ignored as well, not clamped, so the body keeps its last good
  // mass of 1.
  body->SetMass(0);
  body->SetMass(-1);
  body->SetMoment(0);
  EXPECT_EQ(body->GetPosition(), NewVect(5, 6));
  EXPECT_EQ(body->GetMass(), 1);
  EXPECT_EQ(body->GetMoment(), 100);
  // Velocity, gravity and damping are not read back. Had a bad one been stored, this step would
  // carry it into the position.
  space->DoStep(0.01f);
  EXPECT_TRUE(std::isfinite(body->GetPosition().x));
}

// Only an infinite mass makes a body static, whatever its moment. An infinite moment with a finite
// mass does not: that body moves and gets a finite, positive moment in its place.
TEST(BadValues, BodiesGetUsableMassAndMoment) {
  struct Case {
    float mass, moment;
    bool isStatic;
  };
  const Case cases[] = {{kInf, kInf, true}, {kInf, 5, true},   {0, 10, false},
                        {-3, 10, false},    {kNaN, 10, false}, {2, 0, false},
                        {2, kNaN, false},   {2, -1, false},    {2, kInf, false}};
  Ref<CPSpace> space = CPSpace::Create();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mass " << c.mass << " moment " << c.moment);
    Ref<CPBody> b = CPBody::Create(c.mass, c.moment);
    EXPECT_EQ(b->IsStatic(), c.isStatic);
    if (!c.isStatic) {
      EXPECT_GT(b->GetMass(), 0);
      EXPECT_TRUE(std::isfinite(b->GetMass()));
      EXPECT_GT(b->GetMoment(), 0);
      EXPECT_TRUE(std::isfinite(b->GetMoment()));
    } else {
      // Mass and velocity belong to moving bodies only.
      b->SetMass(3);
      b->SetVelocity({1, 1});
      EXPECT_EQ(b->GetVelocity(), NewVect(0, 0));
    }
    space->AddShape(CPCircleShape::Create(b, 4, {}));
  }
  // No case sets a position, so the circles lie on top of each other and the replaced values go
  // through real contacts.
  for (int i = 0; i < 10; ++i) space->DoStep(0.001f);
}

// Negative and NaN values become 0, but there is no upper limit, so an elasticity of 10 is kept. A
// bad offset is dropped as a whole, which is why the 1 in it is lost too.
TEST(BadValues, MaterialIsClampedAtZero) {
  Ref<CPShape> s = CPCircleShape::Create(CPBody::Create(1, 1), kNaN, {kNaN, 1});
  s->SetFriction(-2);
  s->SetElasticity(kNaN);
  EXPECT_EQ(s->GetFriction(), 0);
  EXPECT_EQ(s->GetElasticity(), 0);
  s->SetElasticity(10);
  EXPECT_EQ(s->GetElasticity(), 10);
  auto* circle = static_cast<CPCircleShape*>(s.get());
  EXPECT_EQ(circle->GetRadius(), 0);
  EXPECT_EQ(circle->GetOffset(), NewVect(0, 0));
}

// A joint needs two different, living bodies, at least one of them moving, and finite points. The
// one Create call expected to succeed pairs a moving with a static body and shows that the static
// one alone is no obstacle.
TEST(BadValues, JointsThatCannotBeBuiltAreNull) {
  Ref<CPBody> s1 = CPBody::Create(kInf, kInf);
  Ref<CPBody> s2 = CPBody::Create(kInf, kInf);
  Ref<CPBody> m = CPBody::Create(1, 1);
  Ref<CPBody> freed = CPBody::Create(1, 1);
  freed->Free();
  EXPECT_EQ(CPPivotJoint::Create(s1, s2, {0, 0}), nullptr);
  EXPECT_EQ(CPGrooveJoint::Create(s1, s1, {0, 0}, {1, 0}, {}), nullptr);
  EXPECT_EQ(CPSlideJoint::Create(m, m, {}, {}, 0, 0), nullptr);
  EXPECT_EQ(CPSlideJoint::Create(m, nullptr, {}, {}, 0, 0), nullptr);
  EXPECT_EQ(CPPivotJoint::Create(m, freed, {0, 0}), nullptr);
  EXPECT_EQ(CPPivotJoint::Create(m, s1, {kNaN, 0}), nullptr);
  EXPECT_NE(CPPivotJoint::Create(m, s1, {0, 0}), nullptr);
  Ref<CPSpace> space = CPSpace::Create();
  // A null joint is ignored, so the result of Create may be passed straight to AddJoint.
  space->AddJoint(nullptr);
  EXPECT_EQ(space->CountJoints(), 0);
}

// A moment of 0 is the answer for outlines that cannot have one: points on a line, fewer than
// three points, or a NaN among them. Callers have to expect it, since 0 is not a valid moment for
// a moving body.
TEST(Moments, ZeroWhenTheOutlineHasNoArea) {
  std::vector<CPVect> line{{0, 0}, {10, 0}, {20, 0}};
  std::vector<CPVect> two{{0, 0}, {10, 0}};
  std::vector<CPVect> bad{{0, 0}, {kNaN, 0}, {0, 10}};
  EXPECT_EQ(MomentForPoly(1, line, {}), 0);
  EXPECT_EQ(MomentForPoly(1, two, {}), 0);
  EXPECT_EQ(MomentForPoly(1, {}, {}), 0);
  EXPECT_EQ(MomentForPoly(1, bad, {}), 0);
  EXPECT_EQ(MomentForCircle(kNaN, 0, 5, {}), 0);
  // Either winding gives the same positive moment.
  std::vector<CPVect> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::vector<CPVect> reversed(square.rbegin(), square.rend());
  // Mass 3 and sides of 2 give 3 * (4 + 4) / 12 = 2.
  EXPECT_NEAR(MomentForPoly(3, square, {}), 2.0f, 1e-5);  // m (w² + h²) / 12
  EXPECT_NEAR(MomentForPoly(3, reversed, {}), 2.0f, 1e-5);
  // Half the squared radius is 4.5, and the offset of 4 adds its square, 16, giving 2 * 20.5 = 41.
  EXPECT_NEAR(MomentForCircle(2, 0, 3, {4, 0}), 2 * (4.5f + 16), 1e-4);
}

TEST(StaticBodies, MovedShapesCollideWhereTheyNowAre) {
  Ref<CPSpace> space = CPSpace::Create();
  space->ResizeStaticHash(64, 1000);
  Ref<CPBody> wall = CPBody::Create(kInf, kInf);
  std::vector<CPVect> box{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
  space->AddStaticShape(CPPolyShape::Create(wall, box, {}));
  Ref<CPBody> ball = CPBody::Create(1, 10);
  ball->SetPosition({500, 0});
  space->AddShape(CPCircleShape::Create(ball, 5, {}));
  int calls = 0;
  space->AddCollisionPairFunc(
      0, 0,
      [&](const Ref<CPShape>&, const Ref<CPShape>&, std::span<const CPContact>, float, void*) {
        ++calls;
        return 0;
      },
      nullptr);
  space->DoStep(0.001f);
  ASSERT_EQ(calls, 0);
  wall->SetPosition({500, 0});
  // The library keeps static shapes where they were last hashed. Without this call the wall would
  // still be looked up at the origin and the ball at 500 would not meet it.
  space->RehashStatic();
  space->DoStep(0.001f);
  EXPECT_EQ(calls, 1);
}

// The two lists never mix: the ball appears only among the active shapes and the four segments
// only among the static ones. Returning 0 does not end a visit, as all four segments are reached.
TEST(SpaceHash, VisitsMovingAndStaticShapesSeparately) {
  Ref<CPSpace> space = CPSpace::Create();
  Ref<CPBody> ground = CPBody::Create(kInf, kInf);
  for (int i = 0; i < 4; ++i)
    space->AddStaticShape(CPSegmentShape::Create(ground, {0, float(i)}, {10, float(i)}, 0));
  Ref<CPBody> ball = CPBody::Create(1, 1);
  space->AddShape(CPCircleShape::Create(ball, 3, {}));
  std::vector<CPShapeKind> active, statics;
  space->GetActiveShapes().ForEach(
      [&](const Ref<CPShape>& s, void*) {
        active.push_back(s->Kind());
        // The visited shape is freed in the middle of the visit, which leaves 5 - 1 = 4 shapes at
        // the end.
        s->Free();  // visiting tolerates freeing
        return 0;
      },
      nullptr);
  space->GetStaticShapes().ForEach(
      [&](const Ref<CPShape>& s, void*) {
        statics.push_back(s->Kind());
        return 0;
      },
      nullptr);
  EXPECT_EQ(active, std::vector<CPShapeKind>{CPShapeKind::Circle});
  EXPECT_EQ(statics, std::vector<CPShapeKind>(4, CPShapeKind::Segment));
  EXPECT_EQ(space->CountShapes(), 4);
}

}  // namespace

namespace {

TEST(Geometry, ShapesReportTheirOutlinesInBodyAndWorldCoordinates) {
  Ref<CPBody> body = CPBody::Create(1, 1);
  body->SetPosition({100, 50});
  body->SetAngle(90);
  auto circle = CPCircleShape::Create(body, 4, {10, 0});
  // The offset 10, 0 turned by 90 degrees becomes 0, 10, and adding the position 100, 50 gives
  // 100, 60.
  CPVect c = circle->GetTransformedCenter();
  EXPECT_NEAR(c.x, 100, 1e-3);
  EXPECT_NEAR(c.y, 60, 1e-3);

  // The outline repeats its first point, as the ninja's does; the hull drops it.
  std::vector<CPVect> tri{{0, 0}, {10, 0}, {0, 10}, {0, 0}};
  auto poly = CPPolyShape::Create(body, tri, {5, 5});
  std::vector<CPVect> verts = poly->GetVerts();
  ASSERT_EQ(verts.size(), 3u);
  // The hull may start at another corner or run the other way round, so each corner is searched
  // for and no order is assumed. The offset of 5, 5 is already included.
  for (CPVect want : {NewVect(5, 5), NewVect(15, 5), NewVect(5, 15)})
    EXPECT_TRUE(std::find(verts.begin(), verts.end(), want) != verts.end()) << want.x << "," << want.y;

  auto seg = CPSegmentShape::Create(body, {1, 2}, {3, 4}, 0);
  // End points come back in the body's own coordinates, untouched by its position and its turn of
  // 90 degrees. The groove below behaves the same.
  EXPECT_EQ(seg->GetEndPointA(), NewVect(1, 2));
  EXPECT_EQ(seg->GetEndPointB(), NewVect(3, 4));

  Ref<CPBody> other = CPBody::Create(1, 1);
  auto groove = CPGrooveJoint::Create(body, other, {0, 0}, {20, 0}, {1, 1});
  ASSERT_TRUE(groove);
  EXPECT_EQ(groove->GetGrooveA(), NewVect(0, 0));
  EXPECT_EQ(groove->GetGrooveB(), NewVect(20, 0));
  EXPECT_EQ(groove->GetAnchor(), NewVect(1, 1));
}

TEST(Joints, APivotHoldsABodyToItsWorldPoint) {
  Ref<CPSpace> space = CPSpace::Create();
  space->SetGravity({0, 300});
  Ref<CPBody> ground = CPBody::Create(kInf, kInf);
  Ref<CPBody> bar = CPBody::Create(1, MomentForCircle(1, 0, 20, {}));
  bar->SetPosition({100, 100});
  space->AddShape(CPCircleShape::Create(bar, 20, {}));
  space->AddJoint(CPPivotJoint::Create(bar, ground, {130, 100}));
  // It swings about the pivot: the distance holds, and it drops below it.
  float lowest = 0;
  // 1200 steps of 0.025 / 30 make one second, enough for the bar to swing from level with the
  // pivot to below it.
  for (int i = 0; i < 1200; ++i) {
    space->DoStep(0.025f / 30);
    CPVect p = bar->GetPosition();
    ASSERT_NEAR(p.Sub({130, 100}).Length(), 30, 0.5) << "step " << i;
    // y grows downwards, so the largest y is the lowest point. Hanging straight down would be 100
    // + 30 = 130, and 125 leaves room for the joint's give.
    lowest = std::max(lowest, p.y);
  }
  EXPECT_GT(lowest, 125);
}

}  // namespace
