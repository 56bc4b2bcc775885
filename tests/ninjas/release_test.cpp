// Putting ninjas into the space and taking them out again.
#include <cmath>

#include "ninja_fixture.h"

namespace {

using NinjaRelease = NinjaTest;

constexpr double kPi = 3.14159265358979323846;

TEST_F(NinjaRelease, NothingLeftToReleaseChangesNothing) {
  NinjasToRelease = 0;
  SpawnNinja(100, 100);
  EXPECT_EQ(NinjasToRelease, 0);
  EXPECT_EQ(NinjaList.Count(), 0);
  EXPECT_EQ(LevelSpace->CountBodies(), 0);
}

TEST_F(NinjaRelease, OneLeftReleasesOneIntoTheSpace) {
  NinjasToRelease = 1;
  SpawnNinja(120, 90);
  SpawnNinja(120, 90);
  ASSERT_EQ(NinjaList.Count(), 1);
  EXPECT_EQ(NinjasToRelease, 0);

  Ref<TNinja> ninja = NinjaList.First();
  EXPECT_EQ(ninja->Body->GetPosition().x, 120);
  EXPECT_EQ(ninja->Body->GetPosition().y, 90);
  EXPECT_FLOAT_EQ(ninja->Body->GetMass(), 0.2f);
  // The moment stays the one of mass 1. The outline is a regular 12-gon
  // stretched to half-axes 8 and 16; a regular n-gon of mass 1 and corner
  // radius 1 has the moment (1 + 2 cos^2(pi / n)) / 6 about its centre, and
  // the stretch takes the mean of the squared half-axes.
  const double cosine = std::cos(kPi / 12);
  const double expected = (8.0 * 8.0 + 16.0 * 16.0) / 2 * (1 + 2 * cosine * cosine) / 6;
  EXPECT_NEAR(ninja->Body->GetMoment(), expected, expected * 1e-5);
  EXPECT_EQ(ninja->Body->GetData<TNinja>(), ninja);
  EXPECT_FALSE(ninja->shape->HasData());
  EXPECT_EQ(ninja->shape->GetCollisionType(), 1);
  EXPECT_EQ(ninja->shape->GetGroup(), 1);
  EXPECT_FLOAT_EQ(ninja->shape->GetElasticity(), 1.0f);
  EXPECT_FLOAT_EQ(ninja->shape->GetFriction(), 1.0f);
  EXPECT_EQ(LevelSpace->CountBodies(), 1);
  EXPECT_EQ(LevelSpace->CountShapes(), 1);
}

TEST_F(NinjaRelease, ReleasedNinjaStartsRunningWithoutPowers) {
  Ref<TNinja> ninja = Spawn();
  EXPECT_EQ(ninja->Anim->AName, "RUN");
  EXPECT_NE(ninja->Anim, RunAnim);  // its own copy
  EXPECT_EQ(ninja->Dashing->TimeLeft, 0);
  EXPECT_EQ(ninja->WaterRunning->TimeLeft, 0);
  EXPECT_EQ(ninja->Vanished->TimeLeft, 0);
  EXPECT_EQ(ninja->Collide, 0);
}

TEST_F(NinjaRelease, NinjasPassThroughEachOther) {
  Ref<TNinja> a = Spawn(300, 300);
  Ref<TNinja> b = Spawn(306, 300);
  for (int i = 0; i < 10; ++i) LevelSpace->DoStep(1.0f / 60);
  // Overlapping shapes that collided would be pushed apart sideways.
  EXPECT_FLOAT_EQ(a->Body->GetPosition().x, 300);
  EXPECT_FLOAT_EQ(b->Body->GetPosition().x, 306);
}

TEST_F(NinjaRelease, DestroyTakesTheNinjaOutOnce) {
  Ref<TNinja> first = Spawn();
  Ref<TNinja> second = Spawn();
  DestroyNinja(first);
  EXPECT_EQ(NinjaList.Count(), 1);
  EXPECT_EQ(NinjaList.First(), second);
  EXPECT_EQ(LevelSpace->CountBodies(), 1);
  EXPECT_TRUE(first->Body->IsFreed());
  EXPECT_TRUE(first->shape->IsFreed());
  EXPECT_FALSE(first->Body->HasData());

  // Put back on the list by hand: an already freed ninja is left alone.
  NinjaList.AddLast(first);
  DestroyNinja(first);
  EXPECT_EQ(NinjaList.Count(), 2);
  EXPECT_EQ(LevelSpace->CountBodies(), 1);
}

}  // namespace
