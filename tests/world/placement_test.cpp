// Placing obstacles: mirrored and scaled shapes, material, bodies and pivots.
#include <cmath>
#include <limits>

#include "game/world/level_space.h"
#include "game/world/placement.h"
#include "loose_files.h"
#include "world_fixture.h"

namespace {

// Each case writes small template files into a loose folder, puts one into the world through
// PlaceObstacle and reads the resulting shapes, body and joints back. SetUp builds the level space
// first, because placed shapes, bodies and pivots go into it, and then writes one template for
// each mix of outline, triangles and circles. The cases share the global ObstacleList and
// LevelSpace, so Place tells a new obstacle from an older one by the length of the list.
class PlacementTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BuildLevelSpace();
    // An asymmetric triangle shows mirroring; a circle off centre shows its offset.
    TemplateFields tri{{{0, 0}, {40, 0}, {0, 20}}, {{{{0, 0}, {40, 0}, {0, 20}}}}, {{10, -5, 8}}};
    folder.Template("Tri", ObsBytes(tri), TriBytes(tri));
    TemplateFields ball{{}, {}, {{6, 0, 12}}};
    folder.Template("Ball", ObsBytes(ball), TriBytes(ball));
    folder.Template("Picture", ObsBytes({}), TriBytes({}));
    // An outline with neither triangles nor circles: there is something to weigh a body by, but
    // nothing to make a shape from.
    TemplateFields bare{{{0, 0}, {10, 0}, {0, 10}}, {}, {}};
    folder.Template("Bare", ObsBytes(bare), TriBytes(bare));
    TemplateFields line{{{0, 0}, {10, 0}, {20, 0}}, {}, {}};  // no area
    folder.Template("Line", ObsBytes(line), TriBytes(line));
  }

  // Mass and friction stay fixed at 10 and 0.5, the figures the cases later compare with; only
  // mobility and elasticity vary.
  static TObstacleStats Stats(int mobility = 0, float elasticity = 0.1f) {
    TObstacleStats s;
    s.Mobility = mobility;
    s.Mass = 10;
    s.Friction = 0.5f;
    s.Elasticity = elasticity;
    return s;
  }

  // Returns null when the list did not grow, so a refused template shows up as null even if
  // earlier obstacles are still listed. Returning the last entry regardless would hand back the
  // obstacle of the previous case.
  static Ref<TObstacle> Place(const std::string& name, const TObstacleStats& stats,
                              float scale = 1, int flipX = 0, int flipY = 0) {
    int before = ObstacleList.Count();
    PlaceObstacle("Fix\\" + name, 500, 300, 0, scale, flipX, flipY, 3, stats);
    return ObstacleList.Count() > before ? ObstacleList.Last() : nullptr;
  }

  // Finds the first circle by trying a cast on each shape; polygons fail the cast and are skipped,
  // and null means there was no circle.
  static Ref<CPCircleShape> CircleOf(const TObstacle& o) {
    for (const Ref<CPShape>& s : o.Shapes)
      if (auto c = std::dynamic_pointer_cast<CPCircleShape>(s)) return c;
    return nullptr;
  }

  LooseFolder folder;
};

// A single mirror reverses the order in which a triangle's corners run, so the first and last
// corners change places to restore it. With flipX alone (0,0), (40,0), (0,20) becomes (0,0),
// (-40,0), (0,20) and is stored as (0,20), (-40,0), (0,0). Two mirrors cancel out, so that row
// keeps the template's order.
TEST_F(PlacementTest, MirrorsAndScaleKeepTheWindingOfEveryTriangle) {
  struct Case {
    int flipX, flipY;
    float scale;
    std::array<CPVect, 3> mod;
    CPVect circle;
  };
  const Case cases[] = {
      {0, 0, 1, {{{0, 0}, {40, 0}, {0, 20}}}, {10, -5}},
      {1, 0, 1, {{{0, 20}, {-40, 0}, {0, 0}}}, {-10, -5}},
      {0, 1, 1, {{{0, -20}, {40, 0}, {0, 0}}}, {10, 5}},
      {1, 1, 1, {{{0, 0}, {-40, 0}, {0, -20}}}, {-10, 5}},
      {0, 0, 2, {{{0, 0}, {80, 0}, {0, 40}}}, {20, -10}},
      // Only 1 mirrors; other values neither mirror nor overflow a sum.
      {std::numeric_limits<int>::max(), 1, 1, {{{0, -20}, {40, 0}, {0, 0}}}, {10, 5}},
      {2, -1, 1, {{{0, 0}, {40, 0}, {0, 20}}}, {10, -5}},
  };
  for (const Case& c : cases) {
    Ref<TObstacle> o = Place("Tri", Stats(), c.scale, c.flipX, c.flipY);
    ASSERT_TRUE(o);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(o->TriShell[0]->ModShell[k], c.mod[k]) << c.flipX << c.flipY << c.scale << k;
    Ref<CPCircleShape> circle = CircleOf(*o);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->GetOffset(), c.circle);
    EXPECT_FLOAT_EQ(circle->GetRadius(), 8 * c.scale);
    // ScaleX and ScaleY carry the mirror's sign alone: the row with scale 2 still expects 1 here.
    EXPECT_EQ(o->ScaleX, c.flipX == 1 ? -1.0f : 1.0f);
    EXPECT_EQ(o->ScaleY, c.flipY == 1 ? -1.0f : 1.0f);
    EXPECT_EQ(o->ZIndex, 3);
  }
}

// The three values fall below, inside and above the range 0 to 10, so the shapes get 0, 0.3 and 10
// while the obstacle still reports -1, 0.3 and 12. The two shapes are the template's one triangle
// and one circle.
TEST_F(PlacementTest, ShapesTakeClampedElasticityWhileTheObstacleKeepsItsOwn) {
  for (float e : {-1.0f, 0.3f, 12.0f}) {
    Ref<TObstacle> o = Place("Tri", Stats(0, e));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Elasticity, e);
    EXPECT_EQ(o->Shapes.Count(), 2);
    for (const Ref<CPShape>& s : o->Shapes) {
      EXPECT_FLOAT_EQ(s->GetElasticity(), std::clamp(e, 0.0f, 10.0f));
      EXPECT_FLOAT_EQ(s->GetFriction(), 0.5f);
      EXPECT_EQ(s->GetData<TObstacle>(), o);
      EXPECT_EQ(s->GetCollisionType(), 0);
    }
  }
}

// Mobility 0 gives a static body at the placement point, and Mobility 2 one that is in the space
// with the mass from the stats.
TEST_F(PlacementTest, StaticAndMovingBodies) {
  Ref<TObstacle> still = Place("Tri", Stats(0));
  ASSERT_TRUE(still && still->Body);
  EXPECT_TRUE(still->Body->IsStatic());
  EXPECT_EQ(still->Body->GetPosition(), NewVect(500, 300));
  Ref<TObstacle> moving = Place("Tri", Stats(2));
  ASSERT_TRUE(moving && moving->Body);
  EXPECT_FALSE(moving->Body->IsStatic());
  EXPECT_TRUE(moving->Body->InSpace());
  EXPECT_FLOAT_EQ(moving->Body->GetMass(), 10);
}

// A zero in either target value means no pivot, and so does a trigger name, even with both values
// set.
TEST_F(PlacementTest, APivotOnlyForAnUntriggeredMoverWithBothTargetValues) {
  struct Case {
    int tx, ty;
    const char* trigger;
    int joints;
  };
  for (const Case& c : {Case{300, 400, "", 1}, Case{0, 400, "", 0}, Case{300, 0, "", 0},
                        Case{300, 400, "A", 0}}) {
    // A fresh space for each row, since the joint left by the first would otherwise be counted in
    // the next, which expects none.
    BuildLevelSpace();
    TObstacleStats s = Stats(1);
    s.TargetX = c.tx;
    s.TargetY = c.ty;
    s.Trigger = c.trigger;
    ASSERT_TRUE(Place("Tri", s));
    EXPECT_EQ(LevelSpace->CountJoints(), c.joints) << c.tx << "," << c.ty << " " << c.trigger;
  }
}

// Of the arguments, 10 is the mass from Stats and 24 is the circle's radius 12 at scale 2; the
// other radius, 12, and the offset of 6 go in as the template gives them, unscaled.
TEST_F(PlacementTest, AMoverMadeOfCirclesTakesItsMomentFromTheLastCircle) {
  Ref<TObstacle> o = Place("Ball", Stats(2), 2);
  ASSERT_TRUE(o && o->Body);
  EXPECT_FLOAT_EQ(o->Body->GetMoment(), MomentForCircle(10, 12, 24, NewVect(6, 0)));
}

// A picture alone is still listed at its place, but has no body. Code that walks ObstacleList must
// therefore check Body before using it.
TEST_F(PlacementTest, BodiesOnlyForObstaclesWithAnOutlineOrCircles) {
  Ref<TObstacle> picture = Place("Picture", Stats(2));
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->Body);
  EXPECT_TRUE(picture->Shapes.IsEmpty());
  EXPECT_EQ(picture->X, 500);
  Ref<TObstacle> bare = Place("Bare", Stats(2));
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->Body);
  EXPECT_TRUE(bare->Shapes.IsEmpty());
}

// Values the library would abort on get a usable stand-in instead.
TEST_F(PlacementTest, UnusableNumbersFromTheLevelDoNotReachTheLibrary) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  Ref<TObstacle> line = Place("Line", Stats(2));  // an outline without area
  ASSERT_TRUE(line && line->Body);
  EXPECT_TRUE(std::isfinite(line->Body->GetMoment()) && line->Body->GetMoment() > 0);
  // Zero, negative, not a number and infinite each have to end as a finite mass above zero. The
  // friction and the scale are spoiled in the same placement, so the moment worked out from the
  // scaled outline is put to the test too.
  for (float mass : {0.0f, -5.0f, nan, inf}) {
    TObstacleStats s = Stats(2);
    s.Mass = mass;
    s.Friction = nan;
    Ref<TObstacle> o = Place("Tri", s, nan);
    ASSERT_TRUE(o && o->Body) << mass;
    EXPECT_TRUE(std::isfinite(o->Body->GetMass()) && o->Body->GetMass() > 0) << mass;
    EXPECT_TRUE(std::isfinite(o->Body->GetMoment()) && o->Body->GetMoment() > 0) << mass;
  }
  // The five bodies placed above are stepped together, because a bad number may only do harm once
  // the space uses it.
  for (int i = 0; i < 10; ++i) UpdatePhysics();
}

TEST_F(PlacementTest, MissingOrDamagedTemplatesAreLeftOut) {
  folder.Write("Fix/Short.OBS", Bytes().Int(0).Int(5).str());
  folder.Write("Fix/Short.TRI", Bytes().Int(0).str());
  TemplateFields tri{{{0, 0}, {40, 0}, {0, 20}}, {{{{0, 0}, {40, 0}, {0, 20}}}}, {}};
  // Both data files are complete here, so the absent picture is the one reason left to refuse the
  // template.
  folder.Write("Fix/NoPicture.OBS", ObsBytes(tri));
  folder.Write("Fix/NoPicture.TRI", TriBytes(tri));
  folder.Template("NoTriangles", ObsBytes(tri), "");
  // Template has written an empty file, and removing it turns the case into a missing one. The
  // relative path finds it only while the loose folder is the working directory.
  std::filesystem::remove("Fix/NoTriangles.TRI");
  for (const char* name : {"Nothing", "Short", "NoPicture", "NoTriangles"})
    EXPECT_FALSE(Place(name, Stats(2))) << name;
  EXPECT_TRUE(ObstacleList.IsEmpty());
  EXPECT_EQ(LevelSpace->CountShapes(), 4);  // the borders only
}

// Needs no fixture, as the function works on its arguments alone. The results are exact in a
// float, which is why plain equality will do.
TEST(FlipScaleVect, MirrorsEachAxisAndScales) {
  EXPECT_EQ(FlipScaleVect(NewVect(2, 3), 1.5f, 0, 0), NewVect(3, 4.5f));
  EXPECT_EQ(FlipScaleVect(NewVect(2, 3), 1, 1, 0), NewVect(-2, 3));
  EXPECT_EQ(FlipScaleVect(NewVect(2, 3), 2, 1, 1), NewVect(-4, -6));
  EXPECT_EQ(FlipScaleVect(NewVect(2, 3), 1, 2, 0), NewVect(2, 3));  // only 1 mirrors
}

}  // namespace
