// Loading levels that are damaged or name things that are not there.
#include "game/world/joint.h"
#include "level_bytes.h"
#include "loose_files.h"
#include "world_fixture.h"

namespace {

// Builds levels from two small templates: "Box", which is solid, and "Picture", which has no shape
// and so gets no body. Tests put records together with Box, Joint and Level, then Load writes them
// as a level file and starts it through the normal path.
class LevelLoadTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A 20 by 20 square cut into two triangles along the diagonal from (-10, -10) to (10, 10).
    TemplateFields box{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},
                     {{{{-10, -10}, {10, -10}, {10, 10}}}, {{{-10, -10}, {10, 10}, {-10, 10}}}},
                     {}};
    folder.Template("Box", ObsBytes(box), TriBytes(box));
    folder.Template("Picture", ObsBytes({}), TriBytes({}));
  }

  // obid is the number that joints and FindObstacle go by; it need not be unique.
  static TObstacleRecord Box(int x, int y, int obid, int mobility) {
    TObstacleRecord r = Placement("Fix\\Box", x, y);
    r.Stats.OBID = obid;
    r.Stats.Mobility = mobility;
    return r;
  }

  // Header, texts and stocks stay those of SmallLevel, which is why the tests expect
  // NinjasToRelease to be 10.
  static TLevelFile Level(std::vector<TObstacleRecord> obstacles, std::vector<TJointRecord> joints) {
    TLevelFile level = SmallLevel();
    level.Obstacles = std::move(obstacles);
    level.Joints = std::move(joints);
    return level;
  }

  // The tests use type 0 for a pivot, 1 for a pin, 2 for a slide and 3 for a groove. The anchor
  // (100, 100) is where they place their first box. Groove ends aren't set here.
  static TJointRecord Joint(int type, int ob1, int ob2) {
    TJointRecord j;
    j.JointType = type;
    j.OB1 = ob1;
    j.OB2 = ob2;
    j.AnchorX = 100;
    j.AnchorY = 100;
    return j;
  }

  // The number ties the two steps together: 901 is written to "Levels/LV901.LEV", and
  // StartLevel(901) looks it up there.
  void Load(int number, const TLevelFile& level) {
    folder.Write("Levels/LV" + std::to_string(number) + ".LEV", LevelBytes(level));
    StartLevel(number);
  }

  LooseFolder folder;
};

TEST_F(LevelLoadTest, ADamagedLevelIsRefusedAndTheWorldStaysAsItWas) {
  Load(901, Level({Box(100, 100, 1, 2), Box(200, 100, 2, 0)}, {}));
  ASSERT_EQ(CurrentLevel, 901);
  Ref<CPSpace> space = LevelSpace;
  std::string whole = LevelBytes(Level({Box(300, 300, 3, 2)}, {}));
  // Cuts inside the version number, inside the first obstacle's record, and one byte before the
  // end, in the joint count.
  for (size_t cut : {size_t{3}, size_t{30}, whole.size() - 1}) {
    folder.Write("Levels/LV902.LEV", whole.substr(0, cut));
    StartLevel(902);
    EXPECT_EQ(CurrentLevel, 901) << cut;
    // The same space object shows that nothing was torn down before the file was found to be
    // damaged.
    EXPECT_EQ(LevelSpace, space);
    EXPECT_EQ(ObstacleList.Count(), 2);
    EXPECT_EQ(NinjasToRelease, 10);
    // Keeps a failure at one cut from spoiling the check at the next.
    CurrentLevel = 901;
  }
  UpdatePhysics();
}

TEST_F(LevelLoadTest, AnotherVersionClearsTheWorldAndKeepsTheCounts) {
  Load(901, Level({Box(100, 100, 1, 2), Box(200, 100, 2, 2)}, {Joint(1, 1, 2)}));
  ASSERT_EQ(JointList.Count(), 1);
  Ref<CPSpace> space = LevelSpace;
  TLevelFile other = Level({Box(300, 300, 3, 2)}, {});
  other.Version = 2;
  // A value unlike the 10 already loaded, so taking over the header of this file would show.
  other.NinjasToRelease = 99;
  Load(903, other);
  // Unlike a damaged file, another version does move CurrentLevel and replace the space.
  EXPECT_EQ(CurrentLevel, 903);
  EXPECT_NE(LevelSpace, space);
  EXPECT_TRUE(ObstacleList.IsEmpty());
  EXPECT_TRUE(JointList.IsEmpty());
  EXPECT_EQ(NinjasToRelease, 10);
  // A new space already has four shapes before any obstacle is placed.
  EXPECT_EQ(LevelSpace->CountShapes(), 4);
  UpdatePhysics();
}

TEST_F(LevelLoadTest, AMissingTemplateLeavesOnlyItsOwnPlacementOut) {
  TObstacleRecord missing = Placement("Fix\\Gone", 5, 5);
  Load(904, Level({Box(100, 100, 1, 2), missing, Box(200, 100, 2, 0)}, {}));
  EXPECT_EQ(ObstacleList.Count(), 2);
  // Obstacle 2 comes after the missing one in the file, so loading went on past the gap.
  EXPECT_EQ(FindObstacle(2)->X, 200);
}

TEST_F(LevelLoadTest, JointsNamingMissingOrBodilessObstaclesBuildNothing) {
  TObstacleRecord picture = Placement("Fix\\Picture", 50, 50);
  // With an id, the joints do find this obstacle, and they fail for its lack of a body.
  picture.Stats.OBID = 7;
  TJointRecord groove = Joint(3, 5, 1);  // no obstacle 5: the groove lies on the static body
  // The groove runs from (50, 100) to (150, 100), with box 1 at its middle. The zero anchor is the
  // centre of that box.
  groove.JPX1 = 50;
  groove.JPX2 = 150;
  groove.JPY1 = groove.JPY2 = 100;
  groove.AnchorX = groove.AnchorY = 0;
  TJointRecord nowhere = Joint(3, 40, 41);  // neither exists
  nowhere.JPX2 = 10;
  TJointRecord pointGroove = Joint(3, 1, 2);  // no length, no direction
  Load(905, Level({Box(100, 100, 1, 2), Box(200, 100, 2, 2), picture},
                  {Joint(1, 1, 9), Joint(0, 9, 0), Joint(0, 7, 0), Joint(1, 1, 7), groove, nowhere,
                   Joint(2, 1, 2), Joint(42, 1, 2), pointGroove}));
  std::vector<Ref<TJoint>> joints = JointList.ToArray();
  // Records stay in JointList in file order even when no physics joint could be built, so code
  // that walks the list must check Joint first.
  ASSERT_EQ(joints.size(), 9u);
  EXPECT_FALSE(joints[0]->Joint);  // pin to a missing obstacle
  EXPECT_FALSE(joints[1]->Joint);  // pivot of a missing obstacle
  EXPECT_FALSE(joints[2]->Joint);  // pivot of an obstacle without a body
  EXPECT_FALSE(joints[3]->Joint);  // pin to an obstacle without a body
  ASSERT_TRUE(joints[4]->Joint);
  // The groove's own body is A and the one sliding in it is B.
  EXPECT_EQ(joints[4]->Joint->GetBodyA(), StaticBody);
  EXPECT_EQ(joints[4]->Joint->GetBodyB(), FindObstacle(1)->Body);
  EXPECT_FALSE(joints[5]->Joint);
  EXPECT_FALSE(joints[6]->Joint);  // slide records build nothing
  EXPECT_FALSE(joints[7]->Joint);
  EXPECT_FALSE(joints[8]->Joint);
  // Neither the failed pins nor the working groove may list a partner.
  EXPECT_TRUE(FindObstacle(1)->ConnectedBodies.IsEmpty());
  EXPECT_EQ(LevelSpace->CountJoints(), 1);
  Settle();
}

// Partners are added once per pin and not merged, so code that walks ConnectedBodies must expect
// repeats.
TEST_F(LevelLoadTest, TwoPinsBetweenOnePairListEachPartnerTwice) {
  Load(906, Level({Box(100, 100, 1, 2), Box(120, 100, 2, 2)}, {Joint(1, 1, 2), Joint(1, 1, 2)}));
  EXPECT_EQ(FindObstacle(1)->ConnectedBodies.Count(), 2);
  EXPECT_EQ(FindObstacle(2)->ConnectedBodies.Count(), 2);
  EXPECT_EQ(LevelSpace->CountJoints(), 2);
}

// The list has to be cleared even when the new file has a joint count of zero.
TEST_F(LevelLoadTest, ALevelWithoutJointsDropsThePreviousRecords) {
  Load(901, Level({Box(100, 100, 1, 2), Box(120, 100, 2, 2)}, {Joint(1, 1, 2)}));
  ASSERT_EQ(JointList.Count(), 1);
  Load(907, Level({Box(100, 100, 1, 2)}, {}));
  EXPECT_TRUE(JointList.IsEmpty());
  EXPECT_EQ(LevelSpace->CountJoints(), 0);
}

// Two boxes share id 0, and the earlier placement wins. An unknown id gives an empty reference.
TEST_F(LevelLoadTest, FindObstacleGivesTheFirstWithThatId) {
  Load(908, Level({Box(100, 100, 0, 0), Box(200, 100, 0, 0), Box(300, 100, 3, 0)}, {}));
  EXPECT_EQ(FindObstacle(0)->X, 100);
  EXPECT_EQ(FindObstacle(3)->X, 300);
  EXPECT_FALSE(FindObstacle(4));
}

}  // namespace
