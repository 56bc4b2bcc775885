// Every level with a recorded solution is won with it and lost with only the
// start click, and the settling before its first frame leaves it untouched.
#include "level_replay_fixture.h"

namespace {

class LevelSolutionTest : public LevelReplayTest, public ::testing::WithParamInterface<int> {
 protected:
  void ExpectSettledUntouched(const ReplayResult& r) const {
    EXPECT_EQ(r.FirstFrameScore, 0) << "scored during the settling";
    EXPECT_GT(r.ObstaclesInFile, 0);
    EXPECT_EQ(r.ObstaclesAtStart, r.ObstaclesInFile) << "an obstacle went during the settling";
    EXPECT_EQ(r.DeadAtStart, 0) << "eaten or collected during the settling";
    EXPECT_EQ(r.RunningAtStart, 0) << "a trigger fired during the settling";
    EXPECT_EQ(r.LongFrames, 0) << "frames over 16 ms make the run depend on the machine";
  }
};

TEST_P(LevelSolutionTest, IsWonWithItsSolution) {
  std::vector<SolutionStep> steps;
  std::string error;
  ASSERT_TRUE(ReadSolutionFile(SolutionPath(GetParam()), steps, error)) << error;
  const ReplayResult r = Replay(GetParam(), steps);
  ASSERT_TRUE(r.Finished) << "the level never ended";
  EXPECT_TRUE(r.Won()) << r.Title << ": saved " << r.Saved << " of " << r.Needed;
  ExpectSettledUntouched(r);
  std::printf("[ replay   ] %s won: saved %d of %d, over in frame %d\n", r.Title.c_str(), r.Saved,
              r.Needed, r.EndFrame);
}

TEST_P(LevelSolutionTest, IsLostWithOnlyTheStartClick) {
  const ReplayResult r = Replay(GetParam(), StartClickOnly());
  ASSERT_TRUE(r.Finished) << "the level never ended";
  EXPECT_FALSE(r.Won()) << r.Title << ": saved " << r.Saved << " of " << r.Needed;
  ExpectSettledUntouched(r);
  std::printf("[ replay   ] %s by the start click: saved %d of %d, over in frame %d\n",
              r.Title.c_str(), r.Saved, r.Needed, r.EndFrame);
}

// The random state, the clock and the input are all the replay's own: a
// second run of the solution in the same process is the same run.
TEST_P(LevelSolutionTest, GivesTheSameRunEveryTime) {
  std::vector<SolutionStep> steps;
  std::string error;
  ASSERT_TRUE(ReadSolutionFile(SolutionPath(GetParam()), steps, error)) << error;
  const ReplayResult first = Replay(GetParam(), steps);
  RunScore = ShownScore = ShurikensHeld = 0;
  const ReplayResult second = Replay(GetParam(), steps);
  ASSERT_TRUE(first.Finished && second.Finished);
  EXPECT_EQ(first.EndFrame, second.EndFrame);
  EXPECT_EQ(first.Saved, second.Saved);
  EXPECT_EQ(first.Trace, second.Trace);
}

std::string ParamName(const ::testing::TestParamInfo<int>& info) { return LevelName(info.param); }

// The levels that bring in a new power are lost with the best try that uses
// only the powers met before it.
class NewPowerLevelTest : public LevelReplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(NewPowerLevelTest, IsLostWithoutItsNewPower) {
  const std::string path = std::string(KAGEROU_SOURCE_DIR) + "/tests/levels/without_new_power/" +
                           LevelName(GetParam()) + ".txt";
  std::vector<SolutionStep> steps;
  std::string error;
  ASSERT_TRUE(ReadSolutionFile(path, steps, error)) << error;
  const ReplayResult r = Replay(GetParam(), steps);
  ASSERT_TRUE(r.Finished) << "the level never ended";
  EXPECT_FALSE(r.Won()) << r.Title << ": saved " << r.Saved << " of " << r.Needed;
}

INSTANTIATE_TEST_SUITE_P(Levels, NewPowerLevelTest, ::testing::Values(2, 4, 5), ParamName);

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolutionTest, ::testing::ValuesIn(SolvedLevels()),
                         ParamName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelSolutionTest);

}  // namespace
