// Reading ".LEV" level files, whole or not at all.
#include <gtest/gtest.h>

#include "level_bytes.h"

namespace {

// Written by LevelBytes and read by ReadLevelFile, so a failure here can come from either side.
// The values checked reach to the last stock and the last int of the joint, which would be wrong
// if an earlier section were read at the wrong length.
TEST(LevelFile, ReadsEverySectionInFileOrder) {
  TLevelFile level;
  std::string error;
  ASSERT_EQ(ReadLevelFile(*StreamOf(LevelBytes(SmallLevel())), level, error), LevelReadResult::Ok)
      << error;
  EXPECT_EQ(level.NinjasToRelease, 10);
  EXPECT_EQ(level.NinjasNeeded, 4);
  EXPECT_EQ(level.LevelSeconds, 90);
  ASSERT_EQ(level.Obstacles.size(), 2u);
  const TObstacleRecord& a = level.Obstacles[0];
  EXPECT_EQ(a.Name, "Obstacles\\Plank");
  EXPECT_EQ(a.X, 300);
  EXPECT_EQ(a.Rotation, 30);
  EXPECT_FLOAT_EQ(a.Scale, 1.5f);
  EXPECT_EQ(a.FlipX, 1);
  EXPECT_EQ(a.ZIndex, 7);
  EXPECT_EQ(a.Stats.ForeGround, 1);
  EXPECT_EQ(a.Stats.Mobility, 2);
  EXPECT_FLOAT_EQ(a.Stats.RotSP, 999);
  EXPECT_EQ(a.Stats.TargetY, 12);
  EXPECT_EQ(a.Stats.OBID, 5);  // stored before the trigger line
  EXPECT_EQ(a.Stats.Trigger, "A");
  EXPECT_EQ(level.Obstacles[1].Name, "Obstacles\\Ledge");
  EXPECT_EQ(level.Background, "Backgrounds\\Garden.png");
  EXPECT_EQ(level.Music, "Level1.ogg");
  EXPECT_EQ(level.Title, "Small");
  EXPECT_EQ(level.Stocks[4], 5);
  ASSERT_EQ(level.Joints.size(), 1u);
  EXPECT_EQ(level.Joints[0].AnchorY, 6);
  EXPECT_EQ(level.Joints[0].MaxDis, 8);
  EXPECT_EQ(level.Joints[0].JointType, 1);
}

TEST(LevelFile, LinesDropCarriageReturns) {
  TLevelFile small = SmallLevel();
  small.Title = "Small\r";
  TLevelFile level;
  std::string error;
  ASSERT_EQ(ReadLevelFile(*StreamOf(LevelBytes(small)), level, error), LevelReadResult::Ok);
  EXPECT_EQ(level.Title, "Small");
}

// A file cut anywhere is refused as a whole: no prefix of a good file reads.
TEST(LevelFile, EveryTruncationIsRefused) {
  std::string whole = LevelBytes(SmallLevel());
  // Starts with an empty file and ends one byte short of the whole. A cut inside the version
  // number must also count as Damaged, not as OtherVersion.
  for (size_t n = 0; n < whole.size(); ++n) {
    TLevelFile level;
    std::string error;
    EXPECT_EQ(ReadLevelFile(*StreamOf(whole.substr(0, n)), level, error), LevelReadResult::Damaged)
        << "cut at " << n << " of " << whole.size();
  }
}

TEST(LevelFile, CountsThatDoNotFitAreRefused) {
  std::string whole = LevelBytes(SmallLevel());
  // Overwrites four bytes in a copy, so the length and all other fields stay good and the count
  // alone is wrong.
  auto withInt = [&](size_t offset, int value) {
    std::string copy = whole;
    std::string v = Bytes().Int(value).str();
    copy.replace(offset, 4, v);
    return copy;
  };
  // Steps back over the single joint (11 ints, 44 bytes) and the count itself (4 bytes). This
  // holds while SmallLevel has exactly one joint.
  size_t jointCount = whole.size() - 44 - 4;
  struct Case {
    const char* what;
    std::string data;
  };
  // The obstacle count is at offset 16, after four header ints. A count of 3 makes the reader take
  // the bytes after the second obstacle for a third. 50000000 joints of 44 bytes would need 2.2e9
  // bytes, more than a signed 32-bit int holds.
  std::vector<Case> cases = {
      {"negative obstacle count", withInt(16, -1)},
      {"huge obstacle count", withInt(16, 0x7fffffff)},
      {"one obstacle too many", withInt(16, 3)},
      {"negative joint count", withInt(jointCount, -2)},
      {"huge joint count", withInt(jointCount, 50000000)},
  };
  for (const Case& c : cases) {
    TLevelFile level;
    std::string error;
    EXPECT_EQ(ReadLevelFile(*StreamOf(c.data), level, error), LevelReadResult::Damaged) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// The rest of the file is well formed, yet no obstacle may be read from it. The result must differ
// from Damaged because the loader treats the two differently: another version clears the world, a
// damaged file leaves it alone.
TEST(LevelFile, OtherVersionsStopAfterTheVersion) {
  for (int version : {0, 2, -1}) {
    TLevelFile small = SmallLevel();
    small.Version = version;
    TLevelFile level;
    std::string error;
    EXPECT_EQ(ReadLevelFile(*StreamOf(LevelBytes(small)), level, error),
              LevelReadResult::OtherVersion);
    EXPECT_TRUE(level.Obstacles.empty());
  }
}

}  // namespace
