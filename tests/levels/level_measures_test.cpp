// Measures for ordering the levels by difficulty, not run by default (run with
// --gtest_also_run_disabled_tests and a filter): how much of each solution's
// neighbourhood still wins, how wide each step's window is, and how many
// single placements on a grid over the field win on their own.
#include <cstdio>
#include <set>

#include "game/world/level_file.h"
#include "level_replay_fixture.h"
#include "moved_solution.h"
#include "platform/stream.h"

namespace {

class LevelMeasure : public LevelReplayTest, public ::testing::WithParamInterface<int> {
 protected:
  std::vector<SolutionStep> Solution() const {
    std::vector<SolutionStep> steps;
    std::string error;
    EXPECT_TRUE(ReadSolutionFile(SolutionPath(GetParam()), steps, error)) << error;
    return steps;
  }
  bool Wins(const std::vector<SolutionStep>& steps) {
    RunScore = ShownScore = ShurikensHeld = 0;
    return Replay(GetParam(), steps, EvenFrames(), ReplayEnd::Decided).Won();
  }
  int CountWins(const std::vector<MovedSolution>& moves) {
    int won = 0;
    for (const MovedSolution& m : moves) won += Wins(m.Steps) ? 1 : 0;
    return won;
  }
};

// The share of single and combined changes of the solution that still win.
TEST_P(LevelMeasure, DISABLED_MovedSolutionsThatStillWin) {
  const std::vector<SolutionStep> steps = Solution();
  int singles = 0, singleWins = 0;
  for (int units : {8, 16, 24, 32}) {
    for (const MovedSolution& m : SingleMoves(steps, units, 0)) {
      if (m.What.find(" frames") != std::string::npos) continue;  // placements only
      ++singles;
      singleWins += Wins(m.Steps) ? 1 : 0;
    }
  }
  for (int frames : {5, 10, 15, 20, 25, 30}) {
    for (const MovedSolution& m : SingleMoves(steps, 0, frames)) {
      if (m.What.find(" frames") == std::string::npos) continue;  // steps in time only
      ++singles;
      singleWins += Wins(m.Steps) ? 1 : 0;
    }
  }
  const std::vector<MovedSolution> combined = CombinedMoves(steps, 20, 1000u + GetParam());
  const int combinedWins = CountWins(combined);
  std::printf("[ measure  ] LV%03d single %d/%d combined %d/%zu\n", GetParam(), singleWins, singles,
              combinedWins, combined.size());
}

// Each placement's window: the offsets (x, y in units; time in frames) at
// which the solution still wins with only that step moved.
TEST_P(LevelMeasure, DISABLED_WindowOfEachStep) {
  const std::vector<SolutionStep> steps = Solution();
  for (size_t i = 0; i < steps.size(); ++i) {
    auto scan = [&](const char* what, int low, int high, int by, auto move) {
      std::string line;
      for (int d = low; d <= high; d += by) {
        std::vector<SolutionStep> moved = steps;
        if (!move(moved[i], d)) continue;
        line += Wins(moved) ? "#" : ".";
      }
      std::printf("[ window   ] LV%03d step %zu %s %d..%d by %d: %s\n", GetParam(), i + 1, what, low, high, by,
                  line.c_str());
    };
    if (steps[i].Action == SolutionStep::Place) {
      scan("x", -96, 96, 8, [](SolutionStep& s, int d) { return s.X += d, true; });
      scan("y", -96, 96, 8, [](SolutionStep& s, int d) { return s.Y += d, true; });
    }
    scan("frame", -60, 60, 5, [](SolutionStep& s, int d) { return s.Frame + d >= 0 && (s.Frame += d, true); });
  }
}

// Single placements of each power the level stocks, on a grid over the
// field, dropped just after the start click: how many win alone.
TEST_P(LevelMeasure, DISABLED_WinningSinglePlacements) {
  Ref<TStream> stream = OpenUrlForReading(std::string("pak::Levels\\") + LevelCaseName({GetParam(), 0}) + ".LEV");
  ASSERT_TRUE(stream);
  TLevelFile file;
  std::string error;
  ASSERT_EQ(ReadLevelFile(*stream, file, error), LevelReadResult::Ok) << error;
  const char* names[] = {"flip", "dash", "waterrun", "vanish", "tower"};
  int total = 0, tried = 0;
  std::string perPower;
  for (int power = 0; power < 5; ++power) {
    if (file.Stocks[power] <= 0) continue;
    int won = 0;
    for (int y = 100; y <= 880; y += 120) {
      for (int x = 40; x <= 1640; x += 80) {
        std::vector<SolutionStep> steps = StartClickOnly();
        SolutionStep place;
        place.Frame = steps[0].Frame + 10;
        place.Action = SolutionStep::Place;
        place.Power = power;
        place.X = static_cast<float>(x);
        place.Y = static_cast<float>(y);
        steps.push_back(place);
        ++tried;
        if (Wins(steps)) {
          ++won;
          std::printf("[ single   ] LV%03d %s at %d %d wins\n", GetParam(), names[power], x, y);
        }
      }
    }
    total += won;
    perPower += std::string(" ") + names[power] + " " + std::to_string(won);
  }
  std::printf("[ measure  ] LV%03d winning single placements %d of %d:%s\n", GetParam(), total, tried,
              perPower.c_str());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMeasure, ::testing::ValuesIn(SolvedLevels()), LevelCaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelMeasure);

}  // namespace
