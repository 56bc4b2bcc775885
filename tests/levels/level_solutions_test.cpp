// Every level with a recorded solution is won with it and lost with only the
// start click at every frame pattern a display gives, and the settling before
// its first frame leaves it untouched.
#include <tuple>

#include "level_replay_fixture.h"

namespace {

void ExpectSettledUntouched(const ReplayResult& r) {
  EXPECT_EQ(r.FirstFrameScore, 0) << "scored during the settling";
  EXPECT_GT(r.ObstaclesInFile, 0);
  EXPECT_EQ(r.ObstaclesAtStart, r.ObstaclesInFile) << "an obstacle went during the settling";
  EXPECT_EQ(r.DeadAtStart, 0) << "eaten or collected during the settling";
  EXPECT_EQ(r.RunningAtStart, 0) << "a trigger fired during the settling";
  EXPECT_EQ(r.OffPatternFrames, 0) << "frames off the pattern make the run depend on the machine";
}

std::vector<SolutionStep> SolutionOf(int level) {
  std::vector<SolutionStep> steps;
  std::string error;
  EXPECT_TRUE(ReadSolutionFile(SolutionPath(level), steps, error)) << error;
  return steps;
}

// A level and an index into FramePatterns().
class LevelAtFramesTest : public LevelReplayTest, public ::testing::WithParamInterface<std::tuple<int, size_t>> {
 protected:
  int Level() const { return std::get<0>(GetParam()); }
  const FramePattern& Pattern() const { return FramePatterns()[std::get<1>(GetParam())]; }
  // Even frames play the level out; the others stop once it is decided, which
  // is as sure and far shorter.
  ReplayEnd End() const { return &Pattern() == &EvenFrames() ? ReplayEnd::Played : ReplayEnd::Decided; }
};

TEST_P(LevelAtFramesTest, IsWonWithItsSolution) {
  const std::vector<SolutionStep> steps = SolutionOf(Level());
  ASSERT_FALSE(steps.empty());
  const ReplayResult r = Replay(Level(), steps, Pattern(), End());
  ASSERT_TRUE(r.Finished) << "the level never ended";
  EXPECT_TRUE(r.Won()) << r.Title << ": saved " << r.Saved << " of " << r.Needed;
  ExpectSettledUntouched(r);
  std::printf("[ replay   ] %s at %s won: saved %d of %d, over in frame %d\n", r.Title.c_str(),
              Pattern().Name.c_str(), r.Saved, r.Needed, r.EndFrame);
}

TEST_P(LevelAtFramesTest, IsLostWithOnlyTheStartClick) {
  const ReplayResult r = Replay(Level(), StartClickOnly(), Pattern(), End());
  ASSERT_TRUE(r.Finished) << "the level never ended";
  EXPECT_FALSE(r.Won()) << r.Title << ": saved " << r.Saved << " of " << r.Needed;
  ExpectSettledUntouched(r);
  std::printf("[ replay   ] %s at %s by the start click: saved %d of %d, over in frame %d\n",
              r.Title.c_str(), Pattern().Name.c_str(), r.Saved, r.Needed, r.EndFrame);
}

std::string LevelAndPatternName(const ::testing::TestParamInfo<std::tuple<int, size_t>>& info) {
  return LevelCaseName({std::get<0>(info.param), info.index}) + "_" + FramePatterns()[std::get<1>(info.param)].Name;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelAtFramesTest,
                         ::testing::Combine(::testing::ValuesIn(SolvedLevels()),
                                            ::testing::Range<size_t>(0, FramePatterns().size())),
                         LevelAndPatternName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelAtFramesTest);

class LevelSolutionTest : public LevelReplayTest, public ::testing::WithParamInterface<int> {};

// The random state, the clock and the input are all the replay's own, and
// the world keeps the game's time, not the clock's: a second run of the
// solution in the same process, with jittered frames, is the same run.
TEST_P(LevelSolutionTest, GivesTheSameRunEveryTimeAtAnyFrameLength) {
  const std::vector<SolutionStep> steps = SolutionOf(GetParam());
  const ReplayResult first = Replay(GetParam(), steps);
  RunScore = ShownScore = ShurikensHeld = 0;
  const ReplayResult second = Replay(GetParam(), steps, FramePatterns().back());
  ASSERT_TRUE(first.Finished && second.Finished);
  EXPECT_EQ(first.EndFrame, second.EndFrame);
  EXPECT_EQ(first.Saved, second.Saved);
  EXPECT_EQ(first.Trace, second.Trace);
}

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

INSTANTIATE_TEST_SUITE_P(Levels, NewPowerLevelTest, ::testing::Values(2, 4, 5), LevelCaseName);

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolutionTest, ::testing::ValuesIn(SolvedLevels()),
                         LevelCaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelSolutionTest);

}  // namespace
