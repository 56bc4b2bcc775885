// Freeing bodies, shapes and joints, and dropping a space that still holds them.
#include <gtest/gtest.h>

#include <vector>

#include "physics/chipmunk.h"

namespace {

// Checks who outlives whom in the physics layer: what freeing a body, shape or joint takes along,
// when a free during a step takes effect, and what remains of handles once their space is gone.
// World supplies a space, a static ground body and balls, and goes out of scope with its test or
// block, taking the space with it. Freed objects are never null here: the handle stays usable and
// reports IsFreed. Data links are the opposite case, since they do not keep their record alive.
struct Record {
  int id = 0;
};

// The ground is created but not added to the space, so it is not counted until a joint brings it
// in. Infinite mass and moment make it static.
struct World {
  Ref<CPSpace> space = CPSpace::Create();
  Ref<CPBody> ground = CPBody::Create(INFINITY, INFINITY);

  // Creates a ball of mass 1 and radius 5 with shape and body both in the space. The shape is
  // handed out only when the caller asks for it, and a body still counts once although both calls
  // concern it.
  Ref<CPBody> Ball(CPVect at, Ref<CPShape>* shape = nullptr) {
    Ref<CPBody> b = CPBody::Create(1, MomentForCircle(1, 0, 5, {}));
    b->SetPosition(at);
    Ref<CPShape> s = CPCircleShape::Create(b, 5, {});
    space->AddShape(s);
    space->AddBody(b);
    if (shape) *shape = s;
    return b;
  }
};

TEST(Lifecycle, FreeOfABodyTakesItsShapesAndJointsAlongAndIsSafeTwice) {
  World w;
  Ref<CPShape> shape;
  Ref<CPBody> ball = w.Ball({100, 100}, &shape);
  Ref<CPBody> other = w.Ball({130, 100});
  Ref<CPJoint> pin = CPSlideJoint::Create(ball, other, {}, {}, 0, 0);
  Ref<CPJoint> pivot = CPPivotJoint::Create(ball, w.ground, {100, 50});
  w.space->AddJoint(pin);
  w.space->AddJoint(pivot);
  ASSERT_EQ(w.space->CountJoints(), 2);
  ASSERT_EQ(w.space->CountBodies(), 3);  // the ground came in with the pivot

  // The freed ball takes along its own shape and both joints, even though each joint has a second,
  // living body. The other ball and the ground remain, hence one shape and two bodies.
  ball->Free();
  EXPECT_TRUE(ball->IsFreed());
  EXPECT_TRUE(shape->IsFreed());
  EXPECT_TRUE(pin->IsFreed());
  EXPECT_TRUE(pivot->IsFreed());
  EXPECT_EQ(w.space->CountJoints(), 0);
  EXPECT_EQ(w.space->CountShapes(), 1);
  EXPECT_EQ(w.space->CountBodies(), 2);

  ball->Free();
  shape->Free();
  pin->Free();
  // A freed body still answers, and ignores changes.
  EXPECT_EQ(ball->GetPosition(), NewVect(100, 100));
  ball->SetPosition({5, 5});
  // Adding a freed shape does nothing, so the count stays at the other ball's one shape.
  w.space->AddShape(shape);
  EXPECT_EQ(w.space->CountShapes(), 1);
  // A pointer to a freed object left behind in the space would be used in these steps.
  for (int i = 0; i < 10; ++i) w.space->DoStep(0.001f);
}

// Ownership runs one way: a body takes its shapes along, but a shape leaves its body in place.
TEST(Lifecycle, FreeOfAShapeLeavesTheBodyInTheSpace) {
  World w;
  Ref<CPShape> shape;
  Ref<CPBody> ball = w.Ball({0, 0}, &shape);
  shape->Free();
  shape->Free();
  EXPECT_EQ(w.space->CountShapes(), 0);
  EXPECT_EQ(w.space->CountBodies(), 1);
  EXPECT_FALSE(ball->IsFreed());
}

TEST(Lifecycle, FreeInsideACallbackWaitsForTheEndOfTheStep) {
  World w;
  Ref<CPShape> floor = CPSegmentShape::Create(w.ground, {-100, 10}, {100, 10}, 0);
  w.space->AddStaticShape(floor);
  // The ball reaches down to 6 + 5 = 11 and the floor lies at 10, so they touch in the very first
  // step.
  Ref<CPBody> ball = w.Ball({0, 6});
  bool inSpaceDuringCallback = false;
  w.space->AddCollisionPairFunc(
      0, 0,
      [&](const Ref<CPShape>& a, const Ref<CPShape>&, std::span<const CPContact>, float, void*) {
        // The circle comes before the segment in a pair, so a is the ball. The space is in the
        // middle of its step, so the body must stay in it until the step ends; taking it out at
        // once would pull it from under the running collision pass.
        a->GetBody()->Free();
        inSpaceDuringCallback = a->GetBody()->InSpace();
        return 1;
      },
      nullptr);
  w.space->DoStep(0.001f);
  EXPECT_TRUE(inSpaceDuringCallback);
  EXPECT_FALSE(ball->InSpace());
  EXPECT_TRUE(ball->IsFreed());
  EXPECT_EQ(w.space->CountShapes(), 1);
}

TEST(Lifecycle, DroppingASpaceFreesEverythingAndLeavesHandlesSafe) {
  std::vector<Ref<CPJoint>> jointList;  // as a level's joint records keep them
  Ref<CPBody> kept;
  Ref<CPShape> keptShape;
  {
    World w;
    // These handles are declared outside the block, so they live on after the space is dropped
    // with World.
    kept = w.Ball({10, 10}, &keptShape);
    Ref<CPBody> b = w.Ball({40, 10});
    jointList.push_back(CPGrooveJoint::Create(w.ground, kept, {0, 10}, {100, 10}, {}));
    jointList.push_back(CPSlideJoint::Create(kept, b, {}, {}, 0, 0));
    jointList.push_back(CPPivotJoint::Create(b, w.ground, {40, 0}));
    for (auto& j : jointList) w.space->AddJoint(j);
    for (int i = 0; i < 30; ++i) w.space->DoStep(0.001f);
  }
  for (auto& j : jointList) {
    // The handle itself is not cleared, only the joint behind it is freed, so callers must ask
    // IsFreed and not test for null.
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->IsFreed());
    j->Free();
  }
  EXPECT_TRUE(kept->IsFreed());
  EXPECT_TRUE(keptShape->IsFreed());
  kept->Free();
  keptShape->Free();
  // The handles of the dropped space cannot join a new one.
  Ref<CPSpace> next = CPSpace::Create();
  next->AddShape(keptShape);
  next->AddJoint(jointList[1]);
  EXPECT_EQ(next->CountShapes(), 0);
  EXPECT_EQ(next->CountJoints(), 0);
}

// A link answers only for the type it was set with and only while someone else owns the record.
// Asking for another type gives null and no reinterpreted memory.
TEST(DataLink, GivesTheRecordOfItsOwnTypeWhileItLives) {
  Ref<CPBody> body = CPBody::Create(1, 1);
  EXPECT_EQ(body->GetData<Record>(), nullptr);
  auto rec = std::make_shared<Record>();
  body->SetData(rec);
  EXPECT_EQ(body->GetData<Record>(), rec);
  EXPECT_EQ(body->GetData<int>(), nullptr);  // another type
  body->SetData(nullptr);
  EXPECT_FALSE(body->HasData());
  body->SetData(rec);
  rec.reset();  // the link does not own the record
  EXPECT_EQ(body->GetData<Record>(), nullptr);
  EXPECT_FALSE(body->HasData());
}

}  // namespace
