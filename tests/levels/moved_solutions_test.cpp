// A solution in the middle of its window: every level is still won with any
// one placement dropped 16 units off its spot, or any one step taken 15
// frames early or late.
#include "level_replay_fixture.h"
#include "moved_solution.h"

namespace {

class MovedSolutionTest : public LevelReplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(MovedSolutionTest, IsStillWonWithAnyStepMovedALittle) {
  std::vector<SolutionStep> steps;
  std::string error;
  ASSERT_TRUE(ReadSolutionFile(SolutionPath(GetParam()), steps, error)) << error;
  for (const MovedSolution& moved : SingleMoves(steps, 16, 15)) {
    RunScore = ShownScore = ShurikensHeld = 0;
    const ReplayResult r = Replay(GetParam(), moved.Steps, EvenFrames(), ReplayEnd::Decided);
    EXPECT_TRUE(r.Won()) << r.Title << " with " << moved.What << ": saved " << r.Saved << " of "
                         << r.Needed;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, MovedSolutionTest, ::testing::ValuesIn(SolvedLevels()), LevelCaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MovedSolutionTest);

}  // namespace
