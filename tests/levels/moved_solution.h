#pragma once
// A recorded solution with its steps moved: a placement dropped a few units
// off its spot, a step taken a few frames early or late.
#include <string>
#include <vector>

#include "solution_file.h"

struct MovedSolution {
  std::string What;  // which step moved, and how
  std::vector<SolutionStep> Steps;
};

// One change each: every placement moved `units` left, right, up and down,
// and every step `frames` earlier and later (a step that would come before
// the level's first frame is left out).
std::vector<MovedSolution> SingleMoves(const std::vector<SolutionStep>& steps, int units, int frames);

// `count` solutions with every placement moved 8-32 units in a random
// direction and every step 5-30 frames either way, from a fixed seed.
std::vector<MovedSolution> CombinedMoves(const std::vector<SolutionStep>& steps, int count, unsigned seed);
