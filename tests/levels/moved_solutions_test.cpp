// A solution in the middle of its window: every level is still won with any
// one placement dropped 16 units off its spot, or any one step taken 15
// frames early or late. A case per step, so the replays spread over the
// test runner's jobs.
#include <tuple>

#include "level_replay_fixture.h"
#include "moved_solution.h"

namespace {

std::vector<SolutionStep> SolutionOf(int level) {
  std::vector<SolutionStep> steps;
  std::string error;
  ReadSolutionFile(SolutionPath(level), steps, error);
  return steps;
}

// Every step of every recorded solution: (level, index of the step).
std::vector<std::tuple<int, size_t>> SolutionSteps() {
  std::vector<std::tuple<int, size_t>> all;
  for (int level : SolvedLevels())
    for (size_t i = 0; i < SolutionOf(level).size(); ++i) all.emplace_back(level, i);
  return all;
}

class MovedSolutionTest : public LevelReplayTest,
                          public ::testing::WithParamInterface<std::tuple<int, size_t>> {};

TEST_P(MovedSolutionTest, IsStillWonWithTheStepMovedALittle) {
  const auto [level, index] = GetParam();
  std::vector<SolutionStep> steps;
  std::string error;
  ASSERT_TRUE(ReadSolutionFile(SolutionPath(level), steps, error)) << error;
  ASSERT_LT(index, steps.size());
  // Only the moves of this step.
  std::vector<SolutionStep> one = {steps[index]};
  for (MovedSolution moved : SingleMoves(one, 16, 15)) {
    std::vector<SolutionStep> whole = steps;
    whole[index] = moved.Steps[0];
    RunScore = ShownScore = ShurikensHeld = 0;
    const ReplayResult r = Replay(level, whole, EvenFrames(), ReplayEnd::Decided);
    EXPECT_TRUE(r.Won()) << r.Title << " with step " << index + 1 << " (frame " << steps[index].Frame << ") "
                         << moved.What.substr(moved.What.find(')') + 2) << ": saved " << r.Saved << " of "
                         << r.Needed;
  }
}

std::string StepCaseName(const ::testing::TestParamInfo<std::tuple<int, size_t>>& info) {
  return LevelCaseName({std::get<0>(info.param), info.index}) + "_step" + std::to_string(std::get<1>(info.param) + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, MovedSolutionTest, ::testing::ValuesIn(SolutionSteps()), StepCaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MovedSolutionTest);

}  // namespace
