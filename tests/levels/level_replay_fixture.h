#pragma once
// A level of the generated archive played through the real level loop with
// a recorded solution. The run is the same every time: the random state is
// set to the game's start value before the level loads, the clock stands
// still through each frame and the pacing's wait moves it on by the frame's
// length from a chosen pattern, and the input of each frame is fed at the
// first clock read of that frame.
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
  int OffPatternFrames = 0;  // frames whose time scale is not their pattern's
  uint64_t Trace = 14695981039346656037ull;  // every frame's ninjas and counters, hashed
  bool Won() const { return Finished && Saved >= Needed; }
};

// Frame lengths in ms, cycled: what a display or a busy machine gives.
struct FramePattern {
  std::string Name;
  std::vector<int> Lengths;
};
// 16 ms; 60 Hz vertical sync (17, 17, 16); 18 ms; 50 Hz (20); 16-20 jittered.
const std::vector<FramePattern>& FramePatterns();
const FramePattern& EvenFrames();  // every frame 16 ms

// How a replay ends.
enum class ReplayEnd {
  Played,   // the level runs until it is over
  Decided,  // given up once it is won, or can no longer be won
};

class LevelReplayTest : public LevelLoopTest {
 protected:
  // Plays `level` with `steps` until it is over, then leaves its panel.
  ReplayResult Replay(int level, const std::vector<SolutionStep>& steps,
                      const FramePattern& pattern = EvenFrames(), ReplayEnd end = ReplayEnd::Played);

  // Called at the start of every frame of a replay, before its input.
  std::function<void(int frame)> watch;

  // The clock for a replay: frames of the pattern's lengths (see the .cpp).
  // The length of the frame that ended last goes to lastLength.
  void UseFrameClock(const FramePattern& pattern, std::shared_ptr<int> lastLength);
  // The click that starts a level and touches nothing else.
  static std::vector<SolutionStep> StartClickOnly();
};

// "LV" and the level's number in three digits, as the level files are named.
std::string LevelName(int level);

// The levels that have a recorded solution in tests/levels/solutions, in order.
std::vector<int> SolvedLevels();
std::string SolutionPath(int level);
// "LV" and the level in three digits, for a table of cases by level.
std::string LevelCaseName(const ::testing::TestParamInfo<int>& info);
