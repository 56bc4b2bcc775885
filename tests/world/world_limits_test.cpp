// Level values past the world's limits leave their placement or joint out,
// with a reason on standard error, and the rest of the level goes on.
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include "game/world/obstacle_motion.h"
#include "level_bytes.h"
#include "loose_files.h"
#include "support/time_budget.h"
#include "world_fixture.h"
#include "worst_level.h"

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
// Every ordered comparison with NaN is false, so a check that only asks whether a value is too
// small or too large would let it through. The NaN cases below guard against that.
const float NaN = std::numeric_limits<float>::quiet_NaN();
using Clock = std::chrono::steady_clock;

// Each test writes its templates and level as files, loads them through the game's own StartLevel,
// and then judges the global obstacle list, the physics space and the text on standard error.
class WorldLimitsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A square of 20 by 20 around its point, cut along the diagonal into two triangles. It
    // therefore counts as two shapes wherever a test adds shapes up.
    TemplateFields box{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},
                       {{{{-10, -10}, {10, -10}, {10, 10}}}, {{{-10, -10}, {10, 10}, {-10, 10}}}},
                       {}};
    folder.Template("Box", ObsBytes(box), TriBytes(box));
    TemplateFields wide{{{-200, 0}, {200, 0}, {0, 10}}, {{{{-200, 0}, {200, 0}, {0, 10}}}}, {}};
    folder.Template("Wide", ObsBytes(wide), TriBytes(wide));
    // Ball has neither outline nor triangles, so its reach can only be found from the circle.
    TemplateFields ball{{}, {}, {{50, 0, 100}}};
    folder.Template("Ball", ObsBytes(ball), TriBytes(ball));
    // The 64 equal triangles are half of the 128 moving shapes a level may hold, so two of these
    // templates fill it exactly.
    TemplateFields many;
    many.outline = {{0, 0}, {4, 0}, {0, 4}};
    for (int i = 0; i < 64; ++i)
      many.triangles.push_back({{{0, 0}, {4, 0}, {0, 4}}});
    folder.Template("Many", ObsBytes(many), TriBytes(many));
    worst_level::WriteTemplates(folder);  // Ground, Heap and Switch, a trigger
  }

  // The record joins trigger group "Go", which the level's switch sets off.
  static TObstacleStats& Run(TObstacleRecord& r) {
    // The stats are returned by reference so that a case can join the group and set its value in
    // one expression.
    r.Stats.Trigger = "Go";
    return r.Stats;
  }

  // obid is the number FindObstacle later looks up, so it must differ between the records of one
  // level.
  static TObstacleRecord Record(const std::string& name, int x, int y, int obid, int mobility) {
    TObstacleRecord r = Placement("Fix\\" + name, x, y);
    r.Stats.OBID = obid;
    r.Stats.Mobility = mobility;
    return r;
  }

  // Loads the level with standard error captured; returns what was said.
  std::string Load(std::vector<TObstacleRecord> obstacles, std::vector<TJointRecord> joints = {}) {
    TLevelFile level = SmallLevel();
    level.Obstacles = std::move(obstacles);
    level.Joints = std::move(joints);
    level.Music = "";  // loading these would only slow every case down
    level.Background = "";
    // The records go through a file and are read back, so the limits are tested on what the loader
    // sees and not on the structs themselves.
    folder.Write("Levels/LV960.LEV", LevelBytes(level));
    // The capture spans only the loading. Anything printed by later frames is not part of the
    // returned text.
    testing::internal::CaptureStderr();
    StartLevel(960);
    return testing::internal::GetCapturedStderr();
  }

  // Checks position and angle but not velocity; a velocity that is no number shows up here only
  // once a step has carried it into the position.
  static bool BodiesFinite() {
    for (const Ref<TObstacle>& o : ObstacleList) {
      if (!o->Body) continue;
      CPVect p = o->Body->GetPosition();
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(o->Body->GetAngle()))
        return false;
    }
    return true;
  }

  // It outlives TearDown, being a member of the fixture, so the scratch folder is still there
  // while the world is cleared.
  LooseFolder folder;
};

// refusal need only be the beginning of the reason, such as "speed 3e+38 is out", because it is
// searched for as a part of the output.
struct ValueCase {
  const char* what;
  std::function<void(TObstacleRecord&)> set;
  const char* refusal;  // "" when the value is within the limits
};

// Positions and targets may lie one field beyond the field on each side: x from -1680 to 3360 and
// y from -1050 to 2100. The cases take the corners themselves, which are kept, and values such as
// 3361 and -1051, which are refused.
TEST_F(WorldLimitsTest, PlacementValuesPastTheLimitsLeaveThePlacementOut) {
  const std::vector<ValueCase> cases = {
      {"scale 1e6", [](TObstacleRecord& r) { r.Scale = 1e6f; }, "scale 1e+06 is out of range"},
      {"scale 1e4", [](TObstacleRecord& r) { r.Scale = 1e4f; }, "scale 10000 is out of range"},
      {"scale 1e5", [](TObstacleRecord& r) { r.Scale = 1e5f; }, "scale 100000 is out of range"},
      {"scale -1e5", [](TObstacleRecord& r) { r.Scale = -1e5f; }, "scale -100000 is out of range"},
      {"scale 0", [](TObstacleRecord& r) { r.Scale = 0; }, "scale 0 is out of range"},
      {"scale 17", [](TObstacleRecord& r) { r.Scale = 17; }, "scale 17 is out of range"},
      {"x far right", [](TObstacleRecord& r) { r.X = 3361; }, "position (3361, 300) is outside"},
      {"y far up", [](TObstacleRecord& r) { r.Y = -1051; }, "position (300, -1051) is outside"},
      {"x 2^31-1", [](TObstacleRecord& r) { r.X = IntMax; },
       "position (2.14748e+09, 300) is outside the field"},
      {"mass 3e38", [](TObstacleRecord& r) { r.Stats.Mass = 3e38f; }, "mass 3e+38 is out of range"},
      {"mass 1e-38", [](TObstacleRecord& r) { r.Stats.Mass = 1e-38f; },
       "mass 1e-38 is out of range"},
      // The level's switch sets obstacles of trigger "Go" running.
      {"speed 3e38", [](TObstacleRecord& r) { Run(r).Speed = 3e38f; }, "speed 3e+38 is out"},
      {"speed -1", [](TObstacleRecord& r) { Run(r).Speed = -1; }, "speed -1 is out of range"},
      {"speed NaN", [](TObstacleRecord& r) { Run(r).Speed = NaN; }, "speed nan is out of range"},
      {"speed 65", [](TObstacleRecord& r) { Run(r).Speed = 65; }, "speed 65 is out of range"},
      {"static speed 3e38",
       [](TObstacleRecord& r) {
         // A static obstacle is moved too once its trigger is set off, so mobility 0 does not
         // excuse the speed.
         Run(r).Speed = 3e38f;
         r.Stats.Mobility = 0;
       },
       "speed 3e+38 is out"},
      {"spin 3e38", [](TObstacleRecord& r) { r.Stats.RotSP = 3e38f; }, "spin 3e+38 is out"},
      {"spin -3e38", [](TObstacleRecord& r) { r.Stats.RotSP = -3e38f; }, "spin -3e+38 is out"},
      {"spin NaN", [](TObstacleRecord& r) { r.Stats.RotSP = NaN; }, "spin nan is out of range"},
      {"turn 2^31-1",
       [](TObstacleRecord& r) {
         // The turn counts only together with a spin of 999. The same RotND with a spin of 1 is
         // accepted further down.
         r.Stats.RotSP = 999;
         r.Stats.RotND = IntMax;
       },
       "turn 2147483647 is out of range"},
      {"target 2^31-1",
       [](TObstacleRecord& r) {
         // No trigger is needed for this refusal: at mobility 1 the target reaches the space
         // anyway, while the static obstacle below with the same target is accepted.
         r.Stats.TargetX = IntMax;
         r.Stats.TargetY = IntMax;
       },
       "target (2147483647, 2147483647) is outside the field"},
      {"target x 3361",
       [](TObstacleRecord& r) {
         r.Stats.TargetX = 3361;
         r.Stats.TargetY = 10;
       },
       "target (3361, 10) is outside the field"},
      {"runs to a target 2^31-1",
       [](TObstacleRecord& r) {
         // The static obstacle uses its target only because it joins the running group. TargetY is
         // left alone and appears as 0 in the message.
         Run(r).TargetX = IntMax;
         r.Stats.Mobility = 0;
       },
       "target (2147483647, 0) is outside the field"},
      // Values the space never sees: a static body's mass, the speed and
      // target of an obstacle no trigger of the level sets running, the spin
      // of an obstacle that is not turned, a turn it is not asked for.
      {"static mass 3e38",
       [](TObstacleRecord& r) {
         r.Stats.Mobility = 0;
         r.Stats.Mass = 3e38f;
       },
       ""},
      {"speed 3e38, trigger nobody sets off",
       [](TObstacleRecord& r) {
         r.Stats.Speed = 3e38f;
         // The level's only switch belongs to "Go", so nothing sets this group running and its
         // speed does not matter.
         r.Stats.Trigger = "Nobody";
       },
       ""},
      {"speed NaN, no trigger", [](TObstacleRecord& r) { r.Stats.Speed = NaN; }, ""},
      {"target 2^31-1, trigger nobody sets off",
       [](TObstacleRecord& r) {
         r.Stats.Trigger = "Nobody";
         r.Stats.TargetX = IntMax;
         r.Stats.TargetY = IntMax;
       },
       ""},
      {"static target 2^31-1, no trigger",
       [](TObstacleRecord& r) {
         r.Stats.Mobility = 0;
         r.Stats.TargetX = IntMax;
         r.Stats.TargetY = IntMax;
       },
       ""},
      {"spin 3e38, mobility 2",
       [](TObstacleRecord& r) {
         r.Stats.Mobility = 2;
         r.Stats.RotSP = 3e38f;
       },
       ""},
      {"turn 2^31-1, spin 1",
       [](TObstacleRecord& r) {
         r.Stats.RotSP = 1;
         r.Stats.RotND = IntMax;
       },
       ""},
      // The limits themselves, and the values real levels use, are kept.
      {"scale 16", [](TObstacleRecord& r) { r.Scale = 16; }, ""},
      {"scale 1/64", [](TObstacleRecord& r) { r.Scale = 1.0f / 64; }, ""},
      {"corner", [](TObstacleRecord& r) { r.X = -1680, r.Y = -1050; }, ""},
      {"far corner", [](TObstacleRecord& r) { r.X = 3360, r.Y = 2100; }, ""},
      {"speed 64", [](TObstacleRecord& r) { r.Stats.Speed = 64; }, ""},
      {"mass 0.01", [](TObstacleRecord& r) { r.Stats.Mass = 0.01f; }, ""},
      {"mass 1e5", [](TObstacleRecord& r) { r.Stats.Mass = 1e5f; }, ""},
      {"spin 62", [](TObstacleRecord& r) { r.Stats.RotSP = -62; }, ""},
      {"turn to 3600",
       [](TObstacleRecord& r) {
         // The limit on the turn holds for its size in both directions, so -3600 is as valid as
         // 3600.
         r.Stats.RotSP = 999;
         r.Stats.RotND = -3600;
       },
       ""},
      {"pivot at the far corner",
       [](TObstacleRecord& r) {
         // The smallest scale is joined to the longest lever the limits allow: the pivot is 5040
         // across and 3150 down from the body, nearly 5943 units away.
         r.Scale = 1.0f / 64;
         r.X = -1680, r.Y = -1050;
         r.Stats.TargetX = 3360;
         r.Stats.TargetY = 2100;
       },
       ""},
  };
  for (const ValueCase& c : cases) {
    TObstacleRecord spoiled = Record("Box", 300, 300, 2, 1);
    // The change is made on an otherwise valid record of mobility 1, so a refusal can be blamed on
    // the value under test.
    c.set(spoiled);
    TObstacleRecord go = Record("Switch", 1000, 100, 3, 0);
    go.Stats.Trigger = "Go";
    // Loading and frames are timed together, so a value that is let in but makes the steps crawl
    // fails as well as one that is slow to load.
    Clock::time_point start = Clock::now();
    // A valid box stands before the spoiled one and the switch after it. Finding obstacle 1 later
    // shows that a refusal did not take its neighbour along.
    std::string said = Load({Record("Box", 100, 100, 1, 2), spoiled, go});
    RunFrames(20);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500)) << c.what;
    // The level must have started even when a placement is refused; if it had not, the checks
    // below would say nothing about the limits.
    ASSERT_EQ(CurrentLevel, 960) << c.what;
    EXPECT_TRUE(FindObstacle(1)) << c.what;
    EXPECT_TRUE(BodiesFinite()) << c.what;
    if (*c.refusal) {
      EXPECT_FALSE(FindObstacle(2)) << c.what;
      EXPECT_NE(said.find("Obstacle Fix\\Box left out of the level: " + std::string(c.refusal)),
                std::string::npos)
          << c.what << ": " << said;
    } else {
      EXPECT_TRUE(FindObstacle(2)) << c.what;
      // An accepted value must also be silent, so a warning without a refusal counts as a failure.
      EXPECT_EQ(said, "") << c.what;
    }
  }
}

TEST_F(WorldLimitsTest, ShapesReachingPastAFieldWidthOnceScaledAreLeftOut) {
  struct Case {
    const char* name;
    float scale;
    bool placed;
  };
  // Wide is 400 across, Ball a 100 radius circle 50 off its point.
  for (const Case& c : {Case{"Wide", 8.4f, true}, Case{"Wide", 8.5f, false},
                        Case{"Ball", 11.2f, true}, Case{"Ball", 11.3f, false}}) {
    TObstacleRecord scaled = Record(c.name, 800, 500, 1, 2);
    // Reach is measured from the obstacle's point and not across the shape. Wide reaches 200, so
    // 8.4 gives 1680 and 8.5 gives 1700; Ball reaches 50 + 100 = 150, so 11.2 gives 1680 and 11.3
    // gives 1695.
    scaled.Scale = c.scale;
    std::string said = Load({scaled, Record("Box", 100, 100, 2, 2)});
    RunFrames(5);
    EXPECT_EQ(FindObstacle(1) != nullptr, c.placed) << c.name << " " << c.scale;
    EXPECT_TRUE(FindObstacle(2)) << c.name;
    EXPECT_EQ(said.find("reaches too far once scaled") != std::string::npos, !c.placed)
        << c.name << " " << c.scale << ": " << said;
  }
}

TEST_F(WorldLimitsTest, ALevelBuildsNoMoreThanItsShapeLimit) {
  std::vector<TObstacleRecord> records;
  // The first two take 64 shapes each and reach 128, so the third is refused whole and not cut
  // down to fit.
  for (int i = 0; i < 3; ++i) records.push_back(Record("Many", 100 + 300 * i, 500, i + 1, 2));
  records.push_back(Record("Box", 100, 100, 20, 2));  // two more shapes do not fit either
  std::string said = Load(records);
  EXPECT_EQ(ObstacleList.Count(), 2);
  EXPECT_FALSE(FindObstacle(3));
  EXPECT_FALSE(FindObstacle(20));
  EXPECT_NE(said.find("its 64 moving shapes would pass the level's 128 (128 placed)"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("its 2 moving shapes would pass the level's 128 (128 placed)"),
            std::string::npos)
      << said;
  // The space holds 4 shapes besides those of the placed obstacles, and the other shape counts in
  // this file add the same 4.
  EXPECT_EQ(LevelSpace->CountShapes(), 4 + 128);
  Clock::time_point start = Clock::now();
  // The triangles of each heap lie exactly on one another, which gives the collision search many
  // overlapping pairs in a small place.
  RunFrames(10);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
}

TEST_F(WorldLimitsTest, NoBodyTurnsMoreEasilyThanADiscOfOneUnit) {
  // With legs of 0.01, shrunk another 64 times, the triangle's own moment would be almost zero,
  // and a tiny force at the far pivot would spin it without bound.
  TemplateFields speck{{{0, 0}, {0.01f, 0}, {0, 0.01f}}, {{{{0, 0}, {0.01f, 0}, {0, 0.01f}}}}, {}};
  folder.Template("Speck", ObsBytes(speck), TriBytes(speck));
  TObstacleRecord r = Record("Speck", -1680, -1050, 1, 1);
  r.Scale = 1.0f / 64;
  r.Stats.Mass = 4;
  r.Stats.TargetX = 3360;  // a pivot as far off as a level may put it
  r.Stats.TargetY = 2100;
  Load({r});
  Ref<TObstacle> o = FindObstacle(1);
  ASSERT_TRUE(o && o->Body);
  // A disc of radius 1 has the moment m * r * r / 2, so a mass of 4 gives the floor of 2. The
  // floor grows with the mass and is not one fixed number.
  EXPECT_FLOAT_EQ(o->Body->GetMoment(), 4.0f / 2);
  RunFrames(20);
  EXPECT_TRUE(BodiesFinite());
}

// Unrestrained, a runaway body's next step never ends (the spatial hash walks
// its cells out to infinity): the frames run first in a child with a budget.
TEST_F(WorldLimitsTest, ARunawayBodyIsHeldToTheWorldsSpeedAndSpin) {
  Load({Record("Box", 800, 500, 1, 2)});
  Ref<CPBody> body = FindObstacle(1)->Body;
  // The speeds are put straight on the body, past every limit on level values, so only the physics
  // step can hold them back.
  auto fling = [&body](CPVect v, float w) {
    body->SetVelocity(v);
    body->SetAngularVelocity(w);
    UpdatePhysics();
  };
  TimedRun run = RunWithinTime(std::chrono::seconds(10), [&] {
    // Squared, 3e38 overflows a float to infinity while 1e9 gives 1e18 and fits, so a limit that
    // works with the squared length would meet both cases.
    fling(NewVect(3e38f, -3e38f), -3e38f);
    fling(NewVect(1e9f, 0), 1e9f);
    return 0;
  });
  ASSERT_TRUE(run.finished) << "two frames of a runaway body took over 10 s";
  ASSERT_EQ(run.exitCode, 0);
  // What the child did to the body stays in the child, so the flings are repeated here, where the
  // results can be read. They are known by now to end.
  fling(NewVect(3e38f, -3e38f), -3e38f);
  EXPECT_TRUE(BodiesFinite());
  fling(NewVect(1e9f, 0), 1e9f);
  EXPECT_LE(body->GetVelocity().Length(), 1680 * 40 + 10);
  EXPECT_LE(body->GetAngularVelocity(), 1000);
  // The lower bound shows that the spin is cut down to the cap and not simply set to zero.
  EXPECT_GT(body->GetAngularVelocity(), 900);
  EXPECT_LT(body->GetPosition().x, 800 + 1680 + 1);  // one frame at a field a frame
}

// Values each within the limits, yet a groove the solver cannot hold: it
// once left no number in a static body's velocity, and moving that body
// aborted the library.
TEST_F(WorldLimitsTest, ABodyTheSolverSpoilsIsStoppedInsteadOfAborting) {
  // Many values sit right on their limits, such as scale 16, the corner (3360, 2100), speed 64 and
  // a turn of -3600. The trouble comes from their combination, so changing one may leave the test
  // passing without testing anything.
  TObstacleRecord still = Placement("Obstacles\\Crate", 3360, 2100);
  still.Rotation = 3;
  still.Scale = 16;
  still.FlipX = 1;
  still.Stats.Mass = 1;
  still.Stats.RotSP = 999;
  still.Stats.RotND = -3600;
  still.Stats.Speed = 64;
  still.Stats.TargetY = 2100;
  still.Stats.OBID = 1;
  TObstacleRecord mover = Placement("Obstacles\\Crate", 1, -1050);
  // Rotation has no limit of its own, so even the smallest int must be taken.
  mover.Rotation = IntMin;
  mover.Scale = 16;
  mover.Stats.Mobility = 2;
  mover.Stats.Mass = 0.02f;
  mover.Stats.Friction = 0;
  mover.Stats.RotSP = 62.8f;
  mover.Stats.Speed = 1e-30f;
  mover.Stats.TargetX = -1680;
  mover.Stats.TargetY = -1050;
  mover.Stats.OBID = 2;
  TJointRecord groove;
  groove.JointType = 3;
  groove.OB1 = 1;
  groove.OB2 = 2;
  groove.JPX1 = 0, groove.JPY1 = 2100, groove.JPX2 = -1680, groove.JPY2 = -1050;
  groove.AnchorX = 3360, groove.AnchorY = 0;
  std::string said = Load({still, mover}, {groove});
  // Both obstacles and both joints must really be in the space; had one been refused, the frames
  // below would run without the groove that upsets the solver.
  ASSERT_EQ(ObstacleList.Count(), 2) << said;
  ASSERT_EQ(LevelSpace->CountJoints(), 2);  // the groove and the mover's pivot
  RunFrames(30);
  EXPECT_TRUE(BodiesFinite());
}

TEST_F(WorldLimitsTest, JointPointsPastTheLimitsLeaveTheJointOut) {
  // points holds the first point, the second point and the anchor, each as x then y. Type 0 is a
  // pivot, 1 a pin and 3 a groove.
  auto joint = [](int type, int ob1, int ob2, std::array<int, 6> points) {
    TJointRecord j;
    j.JointType = type;
    j.OB1 = ob1;
    j.OB2 = ob2;
    j.JPX1 = points[0], j.JPY1 = points[1], j.JPX2 = points[2], j.JPY2 = points[3];
    j.AnchorX = points[4], j.AnchorY = points[5];
    return j;
  };
  struct Case {
    const char* what;
    TJointRecord joint;
    const char* refusal;
  };
  // Which fields are checked depends on the type: a pivot answers for its anchor alone, a pin for
  // its two points, and a groove for its anchor as well as its points.
  const Case cases[] = {
      {"pivot anchor at the int limits", joint(0, 1, 0, {0, 0, 0, 0, IntMax, IntMin}),
       "anchor (2147483647, -2147483648) is outside the field"},
      {"far groove", joint(3, 0, 1, {-2000000000, 0, 2000000000, 0, 0, 0}),
       "first point (-2000000000, 0) is outside the field"},
      {"far pin", joint(1, 1, 2, {0, 0, 0, 1000000000, 0, 0}),
       "second point (0, 1000000000) is outside the field"},
      {"groove anchor far off", joint(3, 0, 1, {0, 0, 10, 0, IntMax, 0}),
       "anchor (2147483647, 0) is outside the field"},
      {"pivot at the far corner", joint(0, 1, 0, {0, 0, 0, 0, 3360, 2100}), ""},
      {"groove across the field", joint(3, 0, 1, {-1680, 0, 3360, 0, 0, 0}), ""},
      // Fields the joint type does not use never reach the space.
      {"pivot with far points", joint(0, 1, 0, {IntMax, IntMin, IntMin, IntMax, 300, 300}), ""},
      {"pin with a far anchor", joint(1, 1, 2, {0, 0, 0, 0, IntMax, IntMin}), ""},
  };
  for (const Case& c : cases) {
    // A valid pin between the two boxes comes first, so one joint left means that only the bad one
    // was dropped, and two mean that both were built.
    std::string said = Load({Record("Box", 300, 300, 1, 2), Record("Box", 400, 300, 2, 2)},
                            {joint(1, 1, 2, {0, 0, 0, 0, 0, 0}), c.joint});
    RunFrames(20);
    EXPECT_EQ(ObstacleList.Count(), 2) << c.what;
    EXPECT_EQ(LevelSpace->CountJoints(), *c.refusal ? 1 : 2) << c.what;
    EXPECT_TRUE(BodiesFinite()) << c.what;
    // The message names the joint's OB1, which is 0 for the grooves, where no obstacle has that
    // number.
    if (*c.refusal)
      EXPECT_NE(said.find("Joint of obstacle " + std::to_string(c.joint.OB1) +
                          " left out of the level: " + c.refusal),
                std::string::npos)
          << c.what << ": " << said;
    else
      EXPECT_EQ(said, "") << c.what;
  }
}

// A slide record builds nothing, whatever its numbers.
TEST_F(WorldLimitsTest, ASlideRecordIsNeverLeftOut) {
  // Both obstacles exist, so the missing joint cannot be explained by a number that leads nowhere.
  TJointRecord slide;
  slide.JointType = 2;
  slide.OB1 = 1;
  slide.OB2 = 2;
  slide.JPX1 = slide.JPY2 = IntMax;
  slide.AnchorX = slide.AnchorY = IntMin;
  std::string said = Load({Record("Box", 300, 300, 1, 2), Record("Box", 400, 300, 2, 2)}, {slide});
  // The record is passed over in silence: its wild numbers give no message, and no joint is built.
  EXPECT_EQ(said, "");
  EXPECT_EQ(LevelSpace->CountJoints(), 0);
}

// Static shapes do not count against the moving shapes' cap: a ground
// outline of the most points a template may have, under a full heap of
// moving shapes, loads whole and runs.
TEST_F(WorldLimitsTest, AGroundOfTheLargestOutlineLoadsUnderAFullHeap) {
  std::vector<TObstacleRecord> records = {Record("Ground", 840, 900, 1, 0)};
  // Two times 64 fills the moving cap to the last shape. If the ground counted against it, one of
  // the three would be left out.
  for (int i = 0; i < 2; ++i) records.push_back(Record("Many", 400 + 600 * i, 500, i + 2, 2));
  std::string said = Load(records);
  EXPECT_EQ(said, "");
  ASSERT_TRUE(FindObstacle(1));
  // A fan over n points makes n - 2 triangles, so the 1024 points of the outline give 1022 shapes.
  EXPECT_EQ(FindObstacle(1)->Shapes.Count(), 1022);
  EXPECT_EQ(ObstacleList.Count(), 3);
  EXPECT_EQ(LevelSpace->CountShapes(), 4 + 1022 + 128);
  RunFrames(20);
  EXPECT_TRUE(BodiesFinite());
}

// Static shapes have a cap of their own. Laid over one another they once made
// every rehash of them quadratic: a second a frame for one ground set running.
TEST_F(WorldLimitsTest, StaticShapesHaveACapAndAHeapOfThemMovesQuickly) {
  // Two grounds make 2044 static shapes. Only 4 places remain up to 2048, so the next ground of
  // 1022 is refused as a whole.
  std::string said = Load(worst_level::Records());
  EXPECT_NE(said.find("Obstacle Fix\\Ground left out of the level: its 1022 static shapes would "
                      "pass the level's 2048 (2044 placed)"),
            std::string::npos)
      << said;
  EXPECT_EQ(LevelSpace->CountShapes(), 4 + 2044 + 128 + 2);

  // Loading again without the 128 moving shapes leaves the static ones alone to account for the
  // time.
  Load(worst_level::Records(worst_level::Grounds, 0));
  ASSERT_EQ(LevelSpace->CountShapes(), 4 + 2044 + 2);
  Clock::time_point start = Clock::now();
  RunFrames(10);
  // Ten frames in two seconds allow 200 ms a frame, well under the second a frame of the quadratic
  // case and loose enough for a slow machine.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  CPVect p = FindObstacle(1)->Body->GetPosition();
  EXPECT_TRUE(p.x == 840 || p.x == 842) << p.x;
}

}  // namespace
