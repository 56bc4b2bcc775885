// The pair callbacks against the real library: which shape comes first, the
// normal's direction, and refusing contacts for one step only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics/chipmunk.h"

namespace {

// Runs small scenes through the real library to pin down what a pair callback is given and what
// its answer does. MakeShape builds a piece from a kind and a moving flag, CollideOnce lets two of
// them overlap for one step, and the callback copies names, normal and call count into Seen.
// DropBall does the same over many steps and lets the caller choose each answer. Callbacks are
// registered before the first step, and a returned 0 drops the contacts of that step only.
struct Tag {
  std::string name;
};

struct Piece {
  CPShapeKind kind;
  bool moving;
};

// The names are indexed by the enum's value, so they must keep the order of CPShapeKind, or the
// trace of a failing pair names the wrong shapes.
std::string Describe(const Piece& p) {
  static const char* kinds[] = {"circle", "segment", "poly"};
  return std::string(p.moving ? "moving " : "static ") + kinds[static_cast<int>(p.kind)];
}

// Infinite mass and moment make the body static. The sizes are chosen so that any two pieces 3
// units apart overlap: even two segments of radius 2 reach 2 + 2 = 4.
Ref<CPShape> MakeShape(const Piece& p, CPVect at) {
  Ref<CPBody> body = p.moving ? CPBody::Create(1, 100) : CPBody::Create(INFINITY, INFINITY);
  body->SetPosition(at);
  switch (p.kind) {
    case CPShapeKind::Circle:
      return CPCircleShape::Create(body, 10, {});
    case CPShapeKind::Segment:
      return CPSegmentShape::Create(body, {-20, 0}, {20, 0}, 2);
    case CPShapeKind::Poly: {
      std::vector<CPVect> box{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
      return CPPolyShape::Create(body, box, {});
    }
  }
  return nullptr;
}

// What the callback saw. With no call the names stay empty and calls stays 0, so the count has to
// be checked before the rest is trusted.
struct Seen {
  std::string first, second;
  float normalCoef = 0;
  CPVect normal;
  int calls = 0;
};

// Two overlapping shapes of type 0, added in the order given; one step.
Seen CollideOnce(const Piece& p1, const Piece& p2) {
  Ref<CPSpace> space = CPSpace::Create();
  // Cells of 64 units are wider than the largest piece, a segment of 40 with a radius of 2 at each
  // end.
  space->ResizeStaticHash(64, 1000);
  space->ResizeActiveHash(64, 1000);
  Seen seen;
  space->AddCollisionPairFunc(
      0, 0,
      [&](const Ref<CPShape>& a, const Ref<CPShape>& b, std::span<const CPContact> contacts,
          float coef, void*) {
        seen.first = a->GetData<Tag>()->name;
        seen.second = b->GetData<Tag>()->name;
        seen.normalCoef = coef;
        if (!contacts.empty()) seen.normal = contacts[0].GetNormal();
        ++seen.calls;
        // Refusing the contacts is enough here, since only the order and the normal are of
        // interest.
        return 0;
      },
      nullptr);
  // SetData does not own the record, so these two variables must live until the step is done;
  // otherwise the callback would get null from GetData.
  auto t1 = std::make_shared<Tag>(Tag{"1"});
  auto t2 = std::make_shared<Tag>(Tag{"2"});
  // The second piece sits a little lower, so the normal has a known direction.
  Ref<CPShape> s1 = MakeShape(p1, {0, 0});
  Ref<CPShape> s2 = MakeShape(p2, {0, 3});
  s1->SetData(t1);
  s2->SetData(t2);
  space->AddShape(s1);
  space->AddShape(s2);
  space->DoStep(1.0f / 1200);
  return seen;
}

// Six pieces give 36 ordered pairs, of which the 9 with two static pieces are skipped. The other
// 27 must each meet exactly once, and running both orders of adding shows that it does not decide
// who comes first.
TEST(PairOrder, LowerKindFirstThenMovingBeforeStatic) {
  const std::vector<Piece> pieces{
      {CPShapeKind::Circle, false}, {CPShapeKind::Circle, true}, {CPShapeKind::Segment, false},
      {CPShapeKind::Segment, true}, {CPShapeKind::Poly, false},  {CPShapeKind::Poly, true}};
  for (const Piece& p1 : pieces) {
    for (const Piece& p2 : pieces) {
      if (!p1.moving && !p2.moving) continue;  // static pairs never meet
      SCOPED_TRACE(Describe(p1) + " added before " + Describe(p2));
      Seen seen = CollideOnce(p1, p2);
      ASSERT_EQ(seen.calls, 1);
      bool sameKind = p1.kind == p2.kind;
      // Placed after the check on calls, so these pairs must still meet; only their order is left
      // open.
      if (sameKind && p1.moving && p2.moving) continue;  // the library's own order
      // With equal kinds exactly one piece moves at this point, so p1.moving decides. With
      // different kinds movement does not matter: a static circle comes before a moving poly.
      bool oneFirst = sameKind ? p1.moving : p1.kind < p2.kind;
      EXPECT_EQ(seen.first, oneFirst ? "1" : "2");
      // normalCoef × normal points from the first shape to the second; piece 2 is below.
      float towardsSecond = seen.normalCoef * seen.normal.y;
      if (oneFirst)
        EXPECT_GT(towardsSecond, 0.5f);
      else
        EXPECT_LT(towardsSecond, -0.5f);
    }
  }
}

TEST(PairOrder, TypeOneShapeComesFirstWithItsNormal) {
  // A poly of type 1 above a static circle of type 0: the library itself
  // would collide the circle first.
  for (bool typeOneAddedFirst : {true, false}) {
    SCOPED_TRACE(typeOneAddedFirst ? "type 1 added first" : "type 0 added first");
    Ref<CPSpace> space = CPSpace::Create();
    Ref<CPShape> ninja = MakeShape({CPShapeKind::Poly, true}, {0, 0});
    // The box reaches 10 down and the circle 10 up, so at a distance of 18 they overlap by 2.
    Ref<CPShape> ground = MakeShape({CPShapeKind::Circle, false}, {0, 18});
    ninja->SetCollisionType(1);
    // Shapes that share a group do not collide. The ground keeps its default group, so this pair
    // still meets.
    ninja->SetGroup(1);
    int calls = 0;
    // Registering for 1, 0 fixes the order of the arguments: the type 1 shape arrives as a,
    // whatever its kind and whichever was added first. The coefficient has to follow that order,
    // so coefficient times normal still points down from the poly to the circle.
    space->AddCollisionPairFunc(
        1, 0,
        [&](const Ref<CPShape>& a, const Ref<CPShape>& b, std::span<const CPContact> contacts,
            float coef, void*) {
          ++calls;
          EXPECT_EQ(a, ninja);
          EXPECT_EQ(b, ground);
          EXPECT_FALSE(contacts.empty());
          for (const CPContact& c : contacts) EXPECT_GT(coef * c.GetNormal().y, 0.5f);
          return 1;
        },
        nullptr);
    if (typeOneAddedFirst) {
      space->AddShape(ninja);
      space->AddStaticShape(ground);
    } else {
      space->AddStaticShape(ground);
      space->AddShape(ninja);
    }
    space->DoStep(1.0f / 1200);
    EXPECT_EQ(calls, 1);
  }
}

// A ball dropped onto a static floor, with the callback's answer per step.
struct Drop {
  int calls = 0;
  float finalY = 0;
};

// Steps a ball that starts out just touching the floor, at 90 + 10 = 100, and reports where it
// ends. The answer function gets the number of the call, counted from 0.
Drop DropBall(const std::function<int(int)>& answer, int steps) {
  Ref<CPSpace> space = CPSpace::Create();
  space->SetGravity({0, 300});
  space->SetIterations(11);
  Ref<CPBody> floorBody = CPBody::Create(INFINITY, INFINITY);
  Ref<CPShape> floor = CPSegmentShape::Create(floorBody, {-500, 100}, {500, 100}, 0);
  space->AddStaticShape(floor);
  Ref<CPBody> ball = CPBody::Create(1, MomentForCircle(1, 0, 10, {}));
  ball->SetPosition({0, 90});
  space->AddShape(CPCircleShape::Create(ball, 10, {}));
  Drop drop;
  space->AddCollisionPairFunc(
      0, 0,
      [&](const Ref<CPShape>&, const Ref<CPShape>&, std::span<const CPContact>, float, void*) {
        // The old value is passed on, so the first call is number 0, and an answer of call % 2
        // begins with a refusal.
        return answer(drop.calls++);
      },
      nullptr);
  for (int i = 0; i < steps; ++i) space->DoStep(0.025f / 30);
  drop.finalY = ball->GetPosition().y;
  return drop;
}

TEST(PairCallback, RefusalIgnoresContactsForOneStepOnly) {
  const int steps = 600;
  // Every second step is refused. If a refusal lasted for the whole contact, the first one would
  // let the ball through; here the accepted steps in between must hold it up.
  Drop alternate = DropBall([](int call) { return call % 2; }, steps);
  // Called on every step while touching, not once per contact episode.
  EXPECT_GE(alternate.calls, steps - 5);
  EXPECT_LT(alternate.finalY, 95.0f) << "the ball sank through the floor";

  // 600 steps of 0.025 / 30 make half a second. Free fall under a gravity of 300 covers 300 * 0.25
  // / 2 = 37.5 units, so the ball ends near 127, well past the limit of 110.
  Drop always = DropBall([](int) { return 0; }, steps);
  EXPECT_GT(always.finalY, 110.0f) << "refusing every step lets the ball fall through";
}

// An exception must not unwind through the C library in the middle of its step, so it is held back
// and thrown from DoStep once the library has returned.
TEST(PairCallback, ErrorInCallbackIsRaisedAfterTheStep) {
  Ref<CPSpace> space = CPSpace::Create();
  Ref<CPShape> a = MakeShape({CPShapeKind::Circle, true}, {0, 0});
  Ref<CPShape> b = MakeShape({CPShapeKind::Circle, false}, {0, 5});
  space->AddShape(a);
  space->AddStaticShape(b);
  space->AddCollisionPairFunc(
      0, 0,
      [](const Ref<CPShape>&, const Ref<CPShape>&, std::span<const CPContact>, float,
         void*) -> int { throw std::runtime_error("bad record"); },
      nullptr);
  EXPECT_THROW(space->DoStep(0.001f), std::runtime_error);
  // The space is usable afterwards.
  space->AddCollisionPairFunc(
      0, 0, [](const Ref<CPShape>&, const Ref<CPShape>&, std::span<const CPContact>, float,
               void*) { return 1; },
      nullptr);
  // The circles still overlap, so the pair is called again. No throw means that the second
  // function replaced the first for the same types and that the old error was not kept.
  EXPECT_NO_THROW(space->DoStep(0.001f));
}

}  // namespace
