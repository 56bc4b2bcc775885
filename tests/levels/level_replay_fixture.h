#pragma once
// A level of the generated archive played through the real level loop with
// a recorded solution. The run is the same every time: the random state is
// set to the game's start value before the level loads, the clock moves so
// slowly per read that the pacing waits every frame out to exactly 16 ms, and
// the input of each frame is fed at the first clock read of that frame.
#include <cstdint>
#include <string>
#include <vector>

#include "levelloop/level_loop_fixture.h"
#include "replay_player.h"
#include "solution_file.h"

// What a replayed attempt came to.
struct ReplayResult {
  bool Finished = false;  // the level ended and the loop returned in time
  int Saved = 0, Needed = 0;
  int EndFrame = -1;  // the first frame found over
  std::string Title;
  // The world in the first frame, just after the settling.
  int FirstFrameScore = -1;
  int ObstaclesInFile = -1, ObstaclesAtStart = -1;
  int DeadAtStart = 0, RunningAtStart = 0;
  int LongFrames = 0;  // frames that took more than 16 ms
  uint64_t Trace = 14695981039346656037ull;  // every frame's ninjas and counters, hashed
  bool Won() const { return Finished && Saved >= Needed; }
};

class LevelReplayTest : public LevelLoopTest {
 protected:
  // Plays `level` with `steps` until it is over, then leaves its panel.
  ReplayResult Replay(int level, const std::vector<SolutionStep>& steps);

  // Called at the start of every frame of a replay, before its input.
  std::function<void(int frame)> watch;

  // The clock for a replay: a millisecond per many reads (see the .cpp).
  void UseFrameClock();
  // The click that starts a level and touches nothing else.
  static std::vector<SolutionStep> StartClickOnly();
};

// "LV" and the level's number in three digits, as the level files are named.
std::string LevelName(int level);

// The levels that have a recorded solution in tests/levels/solutions, in order.
std::vector<int> SolvedLevels();
std::string SolutionPath(int level);
