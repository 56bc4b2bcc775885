#include "level_replay_fixture.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/ninjas/ninja.h"
#include "game/startup_shared.h"
#include "game/world/level_file.h"
#include "physics/chipmunk.h"
#include "platform/random.h"
#include "platform/stream.h"

namespace {

constexpr int kGameRandomStart = 4660;
constexpr int kStartClickFrame = 60;  // the fade-in is over
// Many reads to a millisecond: even the busiest frame is over before the
// pacing's 16 ms, so every frame lasts exactly 16 ms of clock.
constexpr int kReadsPerMillisecond = 64;
constexpr int kBudget = 20 * 60 * 1000;  // clock milliseconds, longer than any level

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
  auto mix = [&trace](int64_t v) { trace = (trace ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
  mix(frame);
  mix(NinjasSaved);
  mix(RunScore);
  mix(NinjaList.Count());
  for (const Ref<TNinja>& n : NinjaList) {
    const CPVect p = n->Body->GetPosition();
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

}  // namespace

ReplayResult LevelReplayTest::Replay(int level, const std::vector<SolutionStep>& steps) {
  auto result = std::make_shared<ReplayResult>();
  result->ObstaclesInFile = ObstaclesInFile(level);
  const ReplayPlayer input(steps);
  UseFrameClock();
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
    if (frame > 0 && FrameTimeScale != 1.0) ++result->LongFrames;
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
    input.Feed(frame);
  };
  const bool returned = Play(level);
  result->Finished = returned && result->EndFrame >= 0;
  return *result;
}

void LevelReplayTest::UseFrameClock() {
  auto reads = std::make_shared<int64_t>(0);
  const int origin = now;
  LastFrameStamp = now;
  SetMillisecondClockSource([this, reads, origin] {
    const int reading = origin + static_cast<int>(*reads / kReadsPerMillisecond);
    ++*reads;
    now = reading;
    if (now - origin > kBudget) throw RunTooLong();
    OnClockRead();
    return reading;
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

std::string SolutionPath(int level) {
  return std::string(KAGEROU_SOURCE_DIR) + "/tests/levels/solutions/" + LevelName(level) + ".txt";
}

std::vector<int> SolvedLevels() {
  std::vector<int> levels;
  const std::filesystem::path folder = std::string(KAGEROU_SOURCE_DIR) + "/tests/levels/solutions";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    int number = 0;
    if (std::sscanf(name.c_str(), "LV%3d.txt", &number) == 1 && name == LevelName(number) + ".txt")
      levels.push_back(number);
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::string LevelName(int level) { return "LV" + ZeroPad(level, 3); }
