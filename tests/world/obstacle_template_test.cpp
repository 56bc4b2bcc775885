// Reading the ".OBS" and ".TRI" files of an obstacle template.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "bytes.h"
#include "game/world/obstacle.h"
#include "game/world/obstacle_template.h"
#include "platform/random.h"

namespace {

// The defaults describe a template with no points, no handle and no circles, so a case spells out
// only the fields it spoils.
struct OutlineFields {
  std::vector<CPVect> points;
  int handleX = 0, handleY = 0;
  std::vector<std::array<float, 3>> circles;  // xoff, yoff, radius
};

// Writes the file in the order the reader expects: a leading word, the point count, 8 bytes a
// point, eight fixed fields, the handle, the mass, the circle count and 12 bytes a circle. The
// damage cases cut at these offsets, so a change of layout here moves them too.
Bytes Outline(const OutlineFields& s) {
  Bytes b;
  b.Int(-12345).Int(static_cast<int>(s.points.size()));
  for (const CPVect& p : s.points) b.Float(p.x).Float(p.y);
  // In order these are elasticity, friction, Mobility, ObType, Vx, Vy, Fore and SubType, which the
  // first test reads back one by one.
  b.Float(0.3f).Float(0.6f).Int(1).Int(3).Float(1.5f).Float(2.5f).Int(1).Int(2);
  b.Int(s.handleX).Int(s.handleY).Float(7.0f).Int(static_cast<int>(s.circles.size()));
  // Circle offsets are stored as whole numbers and lose any fraction, while the radius stays a
  // float.
  for (auto& c : s.circles) b.Int(static_cast<int>(c[0])).Int(static_cast<int>(c[1])).Float(c[2]);
  return b;
}

// count triangles with every corner at (v, v).
std::string Triangles(int count, float v) {
  Bytes b;
  b.Int(count);
  // A triangle is three corners of two floats, hence six values each. With all of them equal, the
  // y-first order of the file makes no difference.
  for (int i = 0; i < count * 6; ++i) b.Float(v);
  return b.str();
}

// The outline comes back last point first with the handle taken off each point: the file's last
// point (5, 6) with handle (10, -20) becomes Shell[0] = (-5, 26). The first circle stays at (7,
// 8), so code that uses both must not assume they were shifted alike.
TEST(ObstacleOutline, PointsReverseAndLoseTheHandleWhileCirclesKeepTheirOffsets) {
  OutlineFields fields{{{1, 2}, {3, 4}, {5, 6}}, 10, -20, {{7, 8, 9.5f}, {-1, -2, 3}}};
  TObstacle o;
  std::string error;
  ASSERT_TRUE(ReadObstacleOutline(*StreamOf(Outline(fields).str()), o, error)) << error;

  EXPECT_EQ(o.VectCount, 3);
  ASSERT_EQ(o.Shell.size(), 3u);
  EXPECT_EQ(o.Shell[0], NewVect(5 - 10, 6 + 20));
  EXPECT_EQ(o.Shell[1], NewVect(3 - 10, 4 + 20));
  EXPECT_EQ(o.Shell[2], NewVect(1 - 10, 2 + 20));
  EXPECT_FLOAT_EQ(o.Elasticity, 0.3f);
  EXPECT_FLOAT_EQ(o.Friction, 0.6f);
  EXPECT_EQ(o.Mobility, 1);
  EXPECT_EQ(o.ObType, 3);
  EXPECT_FLOAT_EQ(o.Vx, 1.5f);
  EXPECT_FLOAT_EQ(o.Vy, 2.5f);
  EXPECT_EQ(o.Fore, 1);
  EXPECT_EQ(o.SubType, 2);
  EXPECT_FLOAT_EQ(o.Mass, 7.0f);
  ASSERT_EQ(o.Circs.Count(), 2);
  Ref<TCircle> c = o.Circs.First();
  EXPECT_EQ(c->Xoff, 7);
  EXPECT_EQ(c->Yoff, 8);
  EXPECT_FLOAT_EQ(c->Radius, 9.5f);
}

// Zero points and zero circles are valid counts and not damage, which is why the read must succeed
// here.
TEST(ObstacleOutline, EmptyTemplateHasNoOutlineAndNoCircles) {
  TObstacle o;
  std::string error;
  ASSERT_TRUE(ReadObstacleOutline(*StreamOf(Outline({}).str()), o, error));
  EXPECT_EQ(o.VectCount, 0);
  EXPECT_TRUE(o.Circs.IsEmpty());
}

// The first pair in the file, 10 and 20, is y = 10 and x = 20. Less the handle (5, 3) it becomes
// (15, 7).
TEST(ObstacleTriangles, VerticesAreStoredYFirstAndLoseTheHandle) {
  TObstacle o;
  // The triangle file carries no handle of its own. The reader takes it from the obstacle, so it
  // has to be set before the triangles are read.
  o.HandleX = 5;
  o.HandleY = 3;
  Bytes b;
  b.Int(2);
  for (float f : {10.f, 20.f, 0.f, 0.f, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f}) b.Float(f);
  std::string error;
  ASSERT_TRUE(ReadObstacleTriangles(*StreamOf(b.str()), o, error)) << error;
  ASSERT_EQ(o.TriCount, 2);
  EXPECT_EQ(o.TriShell[0]->Shell[0], NewVect(15, 7));
  EXPECT_EQ(o.TriShell[0]->Shell[1], NewVect(-5, -3));
  EXPECT_EQ(o.TriShell[0]->Shell[2], NewVect(-3, -2));
  EXPECT_EQ(o.TriShell[1]->Shell[2], NewVect(3, 4));
}

// Every way a damaged file can lie about its size or contents is refused
// with a reason instead of reading past the data.
TEST(ObstacleOutline, DamagedFilesAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // With three points and one circle this is 92 bytes: points at 8 to 31, and the circle count
  // with its circle in the last 16. Cutting at 20 therefore ends halfway through the second point,
  // and dropping 4 bytes loses only the radius.
  std::string good = Outline({{{1, 2}, {3, 4}, {5, 6}}, 0, 0, {{1, 1, 4}}}).str();
  struct Case {
    const char* what;
    std::string data;
  };
  // A count of 1 << 28 points at 8 bytes each is 2^31 bytes, one more than a signed 32-bit int can
  // hold, so the size check must not be done in one. The values of 1681 are one past the 1680
  // limit, and 1025 points are one past 1024.
  std::vector<Case> cases = {
      {"empty", ""},
      {"only the first word", good.substr(0, 4)},
      {"cut inside the points", good.substr(0, 20)},
      {"cut before the circles", good.substr(0, good.size() - 16)},
      {"cut inside a circle", good.substr(0, good.size() - 4)},
      {"negative point count", Bytes().Int(0).Int(-1).str() + good.substr(8)},
      {"point count past the data", Bytes().Int(0).Int(1 << 28).str() + good.substr(8)},
      {"NaN point", Outline({{{nan, 2}, {3, 4}, {5, 6}}, 0, 0, {}}).str()},
      {"infinite point", Outline({{{1, 2}, {3, inf}, {5, 6}}, 0, 0, {}}).str()},
      {"negative circle count", good.substr(0, good.size() - 16) + Bytes().Int(-3).str()},
      {"circle count past the data", good.substr(0, good.size() - 16) + Bytes().Int(1000000).str()},
      {"negative radius", Outline({{}, 0, 0, {{0, 0, -2}}}).str()},
      {"NaN radius", Outline({{}, 0, 0, {{0, 0, nan}}}).str()},
      // Finite, but far past what the field can hold.
      {"radius 1e5", Outline({{}, 0, 0, {{0, 0, 1e5f}}}).str()},
      {"radius just past a field width", Outline({{}, 0, 0, {{0, 0, 1681}}}).str()},
      {"circle far off", Outline({{}, 0, 0, {{0, -1681, 5}}}).str()},
      {"point 1e6", Outline({{{1e6f, 2}, {3, 4}, {5, 6}}, 0, 0, {}}).str()},
      {"handle far off", Outline({{{1, 2}, {3, 4}, {5, 6}}, 1681, 0, {}}).str()},
      {"1025 points", Outline({std::vector<CPVect>(1025, NewVect(1, 1)), 0, 0, {}}).str()},
      {"1023 circles",
       Outline({{}, 0, 0, std::vector<std::array<float, 3>>(1023, {0, 0, 1})}).str()},
  };
  // Every case gets a fresh obstacle and an empty error, so neither a leftover shape nor an
  // earlier message can make a later case pass.
  for (const Case& c : cases) {
    TObstacle o;
    std::string error;
    EXPECT_FALSE(ReadObstacleOutline(*StreamOf(c.data), o, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(ObstacleTriangles, DamagedFilesAreRefused) {
  // One whole triangle is 28 bytes: the count and six floats. Cut to 20 bytes it keeps two corners
  // and lacks the third.
  Bytes one;
  one.Int(1);
  for (int i = 0; i < 6; ++i) one.Float(1.0f * i);
  struct Case {
    const char* what;
    std::string data;
  };
  // The case claiming two triangles carries the data of one. The 1023 and 10,000 triangle cases
  // are complete files, so it is the shape limit that must refuse them.
  std::vector<Case> cases = {
      {"empty", ""},
      {"cut inside the triangle", one.str().substr(0, 20)},
      {"negative count", Bytes().Int(-1).str()},
      {"count past the data", Bytes().Int(2).str() + one.str().substr(4)},
      {"huge count", Bytes().Int(0x7fffffff).str()},
      {"NaN vertex", Bytes().Int(1).Float(std::nanf("")).Float(0).Float(0).Float(0).Float(0).Float(0).str()},
      {"vertex 1e6", Triangles(1, 1e6f)},
      {"vertex -1e6", Triangles(1, -1e6f)},
      {"vertex just past a field width", Triangles(1, 1681)},
      {"1023 triangles", Triangles(1023, 1)},
      {"10,000 triangles", Triangles(10000, 1)},
  };
  for (const Case& c : cases) {
    TObstacle o;
    std::string error;
    EXPECT_FALSE(ReadObstacleTriangles(*StreamOf(c.data), o, error)) << c.what;
  }
}

// A template holds at most the 1022 shapes a fan of its largest outline
// (1024 points) makes, circles and triangles together, each within a field's
// width of its point.
TEST(ObstacleTriangles, TheShapeLimitCountsCirclesToo) {
  // Each circle count is tried with the triangles that just fill the limit and with one more: 1022
  // and 1023, then 1021 and 1022, then 0 and 1.
  for (int circles : {0, 1, 1022}) {
    for (int triangles : {1022 - circles, 1023 - circles}) {
      TObstacle o;
      // The circles must be on the obstacle before the triangles are read, because the reader
      // counts what is already there.
      for (int i = 0; i < circles; ++i) o.Circs.AddLast(TCircle::Create(0, 0, 1));
      std::string error;
      // Corners at 1680 lie exactly on the distance limit, so the outcome depends on the count
      // alone.
      EXPECT_EQ(ReadObstacleTriangles(*StreamOf(Triangles(triangles, 1680)), o, error),
                circles + triangles <= 1022)
          << circles << " " << triangles;
    }
  }
}

TEST(ObstacleOutline, TheLargestOutlineIsReadAndAHugeOneRefusedAtOnce) {
  std::vector<CPVect> points;
  // x runs from -1680 to -657, so every point differs and the reversed order can be checked at
  // both ends.
  for (int i = 0; i < 1024; ++i) points.push_back(NewVect(i - 1680.0f, 1680));
  TObstacle o;
  std::string error;
  ASSERT_TRUE(ReadObstacleOutline(*StreamOf(Outline({points, 0, 0, {{0, 0, 1680}}}).str()), o,
                                  error))
      << error;
  EXPECT_EQ(o.VectCount, 1024);
  EXPECT_EQ(o.Shell.front(), points.back());
  EXPECT_EQ(o.Shell.back(), points.front());

  // The file really holds its 200,000 points, about 1.6 MB, so the refusal cannot come from
  // missing data. The short time allowed requires the count to be turned down before the points
  // are worked through.
  std::string huge = Outline({std::vector<CPVect>(200000, NewVect(1, 1)), 0, 0, {}}).str();
  auto start = std::chrono::steady_clock::now();
  TObstacle refused;
  EXPECT_FALSE(ReadObstacleOutline(*StreamOf(huge), refused, error));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

// The match ignores case and finds the word anywhere in the name, as in "stormcloud", while "Clod"
// falls short of it.
TEST(CloudDrift, NamesHoldingCloudDriftAndOthersDrawNothing) {
  for (const char* name : {"Obstacles\\Cloud1", "cLoUdy", "stormcloud"}) {
    Ref<TObstacle> o = TObstacle::Create(name, 0, 0);
    ApplyCloudDrift(*o);
    EXPECT_TRUE(o->xVel == 0.08f || o->xVel == 0.09f || o->xVel == 0.10f) << name << o->xVel;
    EXPECT_TRUE(o->yVel == -0.008f || o->yVel == -0.007f) << name << o->yVel;
  }
  // Taken after the clouds have had their turn, so a difference at the end could only come from
  // creating or drifting the plain obstacle.
  int32_t before = GetRandomState();
  Ref<TObstacle> plain = TObstacle::Create("Obstacles\\Clod", 0, 0);
  ApplyCloudDrift(*plain);
  EXPECT_EQ(plain->xVel, 0);
  EXPECT_EQ(plain->yVel, 0);
  EXPECT_EQ(GetRandomState(), before);
}

// Creating with 5 and 6 leaves X at 0, so X does not hold the coordinates given to Create.
// AddPoint keeps VectCount in step with the size of Shell.
TEST(ObstacleRecord, CreateUpperCasesTheNameAndAddPointAppends) {
  Ref<TObstacle> o = TObstacle::Create("Obstacles\\Ledge", 5, 6);
  EXPECT_EQ(o->Name, "OBSTACLES\\LEDGE");
  EXPECT_EQ(o->X, 0);
  o->AddPoint(1, 1);
  o->AddPoint(2, 2);
  EXPECT_EQ(o->Shell.back(), NewVect(2, 2));
  EXPECT_EQ(o->VectCount, 2);
}

}  // namespace
