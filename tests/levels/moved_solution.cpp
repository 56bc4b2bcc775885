/*
 * Builds changed copies of a solution, each labelled with what moved, and leaves the steps passed
 * in as they were. SingleMoves puts one change in each copy, while CombinedMoves shifts every step
 * of a copy at once, drawing from one generator so that a seed fixes the whole list.
 */
#include "moved_solution.h"

#include <random>

namespace {

std::string StepName(const std::vector<SolutionStep>& steps, size_t i) {
  // The first ')' of a label must close this name: moved_solutions_test.cpp cuts "step 1 (frame
  // 60) 16 left" there to keep "16 left".
  return "step " + std::to_string(i + 1) + " (frame " + std::to_string(steps[i].Frame) + ")";
}

}  // namespace

std::vector<MovedSolution> SingleMoves(const std::vector<SolutionStep>& steps, int units, int frames) {
  std::vector<MovedSolution> moves;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].Action == SolutionStep::Place) {
      const struct {
        const char* name;
        int dx, dy;
      } ways[] = {{"left", -units, 0}, {"right", units, 0}, {"up", 0, -units}, {"down", 0, units}};
      for (const auto& way : ways) {
        MovedSolution moved{StepName(steps, i) + " " + std::to_string(units) + " " + way.name, steps};
        moved.Steps[i].X += static_cast<float>(way.dx);
        moved.Steps[i].Y += static_cast<float>(way.dy);
        moves.push_back(moved);
      }
    }
    for (int by : {-frames, frames}) {
      // A step at frame 10 with frames 15 gets only the later copy.
      if (steps[i].Frame + by < 0) continue;
      MovedSolution moved{StepName(steps, i) + " " + std::to_string(by) + " frames", steps};
      moved.Steps[i].Frame += by;
      moves.push_back(moved);
    }
  }
  return moves;
}

std::vector<MovedSolution> CombinedMoves(const std::vector<SolutionStep>& steps, int count, unsigned seed) {
  std::minstd_rand random(seed);
  // Not the standard distributions: their draws differ between libraries.
  auto between = [&random](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
  std::vector<MovedSolution> moves;
  for (int n = 0; n < count; ++n) {
    MovedSolution moved{"combined " + std::to_string(n + 1), steps};
    for (SolutionStep& s : moved.Steps) {
      if (s.Action == SolutionStep::Place) {
        const int units = between(8, 32);
        // 0 to 3 mean left, right, up, down: below 2 moves X, an even number subtracts.
        const int way = between(0, 3);
        (way < 2 ? s.X : s.Y) += static_cast<float>(way % 2 == 0 ? -units : units);
      }
      const int by = between(5, 30) * (between(0, 1) == 0 ? -1 : 1);
      // Clamped, not dropped: frame 12 moved by -20 becomes 0.
      s.Frame = s.Frame + by < 0 ? 0 : s.Frame + by;
    }
    moves.push_back(moved);
  }
  return moves;
}
