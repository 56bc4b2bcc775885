#include "level_replay_fixture.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>

#include "game/effects/game_clock.h"
#include "game/ninjas/ninja.h"
#include "game/startup_shared.h"
#include "game/world/level_file.h"
#include "physics/chipmunk.h"
#include "platform/random.h"
#include "platform/stream.h"

namespace {

constexpr int kGameRandomStart = 4660;
constexpr int kStartClickFrame = 60;  // the fade-in is over
// The clock stands still for this many reads, then moves on to the frame's end.
// Even the busiest frame reads it far fewer times, so the move comes in the
// pacing's wait; a frame that read it more would last two lengths, and the
// replay counts it as off its pattern.
constexpr int kReadsPerFrame = 1024;
// 1,200,000 ms, or 75,000 frames of 16 ms. A level that never ends is cut off here by RunTooLong.
constexpr int kBudget = 20 * 60 * 1000;  // clock milliseconds, longer than any level

// Counts the obstacles straight from the archive, as a measure for the loaded world. A level that
// can't be opened or read gives -1.
int ObstaclesInFile(int level) {
  Ref<TStream> stream = OpenUrlForReading("pak::Levels\\" + LevelName(level) + ".LEV");
  if (!stream) return -1;
  TLevelFile file;
  std::string error;
  if (ReadLevelFile(*stream, file, error) != LevelReadResult::Ok) return -1;
  return static_cast<int>(file.Obstacles.size());
}

// Folds the frame's ninjas and counters into the run's trace.
void TraceFrame(uint64_t& trace, int frame) {
  // Multiplying after each xor makes the order of the values count. The unsigned product may wrap.
  auto mix = [&trace](int64_t v) { trace = (trace ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
  mix(frame);
  mix(NinjasSaved);
  mix(RunScore);
  mix(NinjaList.Count());
  for (const Ref<TNinja>& n : NinjaList) {
    const CPVect p = n->Body->GetPosition();
    // Positions go in as whole hundredths, cut off: 12.347 becomes 1234.
    mix(static_cast<int64_t>(p.x * 100));
    mix(static_cast<int64_t>(p.y * 100));
  }
}

void LookAtSettledWorld(ReplayResult& r) {
  r.FirstFrameScore = RunScore;
  r.ObstaclesAtStart = ObstacleList.Count();
  for (const Ref<TObstacle>& o : ObstacleList) {
    r.DeadAtStart += o->Dead != 0;
    r.RunningAtStart += o->Running != 0;
  }
}

// Given up (Esc) once the saved ninjas are enough, or once those saved, on
// the field and to come are too few. Judged on the state a frame ended in:
// the first clock read of a frame can come in the middle of a release.
bool Decided(const FrameState& last) {
  return last.saved >= NinjasNeeded || last.saved + last.ninjas + last.toRelease < NinjasNeeded;
}

}  // namespace

const std::vector<FramePattern>& FramePatterns() {
  static const std::vector<FramePattern> patterns = [] {
    std::vector<FramePattern> all = {
        {"16ms", {16}}, {"60Hz", {17, 17, 16}}, {"18ms", {18}}, {"50Hz", {20}}, {"Jitter", {}}};
    std::minstd_rand random(20270102);  // fixed: the same jitter every run
    for (int i = 0; i < 101; ++i) all.back().Lengths.push_back(16 + static_cast<int>(random() % 5));
    return all;
  }();
  return patterns;
}

const FramePattern& EvenFrames() { return FramePatterns().front(); }

ReplayResult LevelReplayTest::Replay(int level, const std::vector<SolutionStep>& steps,
                                     const FramePattern& pattern, ReplayEnd end) {
  auto result = std::make_shared<ReplayResult>();
  result->ObstaclesInFile = ObstaclesInFile(level);
  const ReplayPlayer input(steps);
  auto lastLength = std::make_shared<int>(kFrameMilliseconds);
  UseFrameClock(pattern, lastLength);
  SetRandomState(kGameRandomStart);
  InjectMouseMove(840, 40);
  // The frame timer's reset keeps its tick count: frames count from here.
  const int firstTick = FrameTimer->TickCount + 1;
  auto lastTick = std::make_shared<int>(firstTick - 1);
  player = [=, this] {
    const int tick = FrameTimer->TickCount;
    if (tick == *lastTick || CurrentLevel != level) return;
    *lastTick = tick;
    const int frame = tick - firstTick;
    if (frame == 0) LookAtSettledWorld(*result);
    if (watch) watch(frame);
    const double scale = *lastLength > kFrameMilliseconds ? 16.0 / *lastLength : 1.0;
    if (frame > 0 && FrameTimeScale != scale) ++result->OffPatternFrames;
    TraceFrame(result->Trace, frame);
    if (LevelOver == 1) {
      if (result->EndFrame < 0) {
        result->EndFrame = frame;
        result->Saved = NinjasSaved;
        result->Needed = NinjasNeeded;
        result->Title = LevelTitle;
        ResetInputState();
        Press(KEY_ESCAPE);  // leaves the panel
      }
      return;
    }
    if (end == ReplayEnd::Decided && frames.size() >= 2 && frames[frames.size() - 2].started == 1 &&
        Decided(frames[frames.size() - 2])) {
      Press(KEY_ESCAPE);  // gives the level up: the panel comes next frame
      return;
    }
    input.Feed(frame);
  };
  const bool returned = Play(level);
  result->Finished = returned && result->EndFrame >= 0;
  return *result;
}

void LevelReplayTest::UseFrameClock(const FramePattern& pattern, std::shared_ptr<int> lastLength) {
  struct Clock {
    int reads = 0;
    size_t next = 0;
  };
  auto clock = std::make_shared<Clock>();
  const int origin = now;
  LastFrameStamp = now;
  SetMillisecondClockSource([this, clock, origin, lengths = pattern.Lengths, lastLength] {
    if (++clock->reads >= kReadsPerFrame) {
      clock->reads = 0;
      *lastLength = lengths[clock->next];
      clock->next = (clock->next + 1) % lengths.size();
      now += *lastLength;
    }
    if (now - origin > kBudget) throw RunTooLong();
    OnClockRead();
    return now;
  });
}

std::vector<SolutionStep> LevelReplayTest::StartClickOnly() {
  SolutionStep click;
  click.Frame = kStartClickFrame;
  click.Action = SolutionStep::Click;
  click.X = 840;
  click.Y = 40;
  return {click};
}

std::string LevelCaseName(const ::testing::TestParamInfo<int>& info) { return LevelName(info.param); }

std::string SolutionPath(int level) {
  return std::string(KAGEROU_SOURCE_DIR) + "/tests/levels/solutions/" + LevelName(level) + ".txt";
}

std::vector<int> SolvedLevels() {
  std::vector<int> levels;
  const std::filesystem::path folder = std::string(KAGEROU_SOURCE_DIR) + "/tests/levels/solutions";
  std::error_code error;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    int number = 0;
    // The scan alone would also take LV3.txt as level 3. Building the name again lets only
    // LV003.txt through.
    if (std::sscanf(name.c_str(), "LV%3d.txt", &number) == 1 && name == LevelName(number) + ".txt")
      levels.push_back(number);
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::string LevelName(int level) { return "LV" + ZeroPad(level, 3); }
