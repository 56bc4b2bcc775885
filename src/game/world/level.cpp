#include "game/world/level.h"

#include <cstdio>
#include <set>
#include <vector>

#include "archive/pak.h"
#include "game/effects/countdown.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/ninjas/ninja_release.h"
#include "game/screens/end_screen.h"
#include "game/startup_shared.h"
#include "game/world/joint.h"
#include "game/world/level_file.h"
#include "game/world/level_space.h"
#include "game/world/placement.h"
#include "game/world/runaway_bodies.h"
#include "physics/chipmunk.h"
#include "platform/system.h"

namespace {

std::string LevelFileName(int level) { return "LV" + ZeroPad(level, 3) + ".LEV"; }

void ClearWorld() {
  ObstacleList.Clear();
  ClearNinjas();
  PowerIconList.Clear();
  // A drag held through the load belongs to the old level's stock: dropped
  // here, it would add an icon to this level's.
  DraggingIcon = 0;
  DraggedIcon = nullptr;
  CollectGarbage();
  NinjasSaved = 0;
  LevelOver = 0;
  ResultShown = 0;
}

// Every template is loaded first, in file order: only the level's triggers
// tell which obstacles can ever run, and so use their speed and target.
void PlaceObstacles(const TLevelFile& level) {
  std::vector<Ref<TObstacle>> templates;
  std::set<std::string> triggers;
  for (const TObstacleRecord& r : level.Obstacles) {
    templates.push_back(TObstacle::LoadObstacle(r.Name));
    if (templates.back() && templates.back()->ObType == TObstacle::TriggerObType)
      triggers.insert(r.Stats.Trigger);
  }
  for (size_t i = 0; i < templates.size(); ++i) {
    const TObstacleRecord& r = level.Obstacles[i];
    bool mayRun = templates[i] && templates[i]->ObType != TObstacle::TriggerObType &&
                  triggers.count(r.Stats.Trigger) != 0;
    PlaceLoadedObstacle(templates[i], r.Name, static_cast<float>(r.X), static_cast<float>(r.Y),
                        r.Rotation, r.Scale, r.FlipX, r.FlipY, r.ZIndex, r.Stats, mayRun);
  }
}

void FillJointList(const TLevelFile& level) {
  JointList.Clear();
  for (const TJointRecord& r : level.Joints) {
    auto j = std::make_shared<TJoint>();
    j->OB1 = r.OB1;
    j->OB2 = r.OB2;
    j->JPX1 = r.JPX1;
    j->JPY1 = r.JPY1;
    j->JPX2 = r.JPX2;
    j->JPY2 = r.JPY2;
    j->AnchorX = r.AnchorX;
    j->AnchorY = r.AnchorY;
    j->MinDis = r.MinDis;
    j->MaxDis = r.MaxDis;
    j->JointType = r.JointType;
    JointList.AddLast(j);
  }
  if (!JointList.IsEmpty()) CreateJoints();
}

// A null stream is a missing level file.
int LoadOpenedLevel(const Ref<TStream>& stream, const std::string& fileName) {
  if (!stream) {
    // StartLevel has already set CurrentLevel, so a failed load of level 5 leaves it at 4.
    CurrentLevel -= 1;
    return 0;
  }
  TLevelFile level;
  std::string error;
  LevelReadResult read = ReadLevelFile(*stream, level, error);
  stream->Close();
  if (read == LevelReadResult::Damaged) {
    // Refused whole: the world of the previous level stays untouched.
    std::fprintf(stderr, "Level %s refused: %s\n", fileName.c_str(), error.c_str());
    CurrentLevel -= 1;
    return 0;
  }

  // Clearing comes first, so the ninjas give up their physics objects before the new space is
  // built.
  ClearWorld();
  BuildLevelSpace();
  if (read == LevelReadResult::OtherVersion) {
    std::fprintf(stderr, "Level %s: %s\n", fileName.c_str(), error.c_str());
    JointList.Clear();  // its joints went with the old space
    return 0;
  }

  NinjasToRelease = level.NinjasToRelease;
  NinjasNeeded = level.NinjasNeeded;
  LevelSeconds = level.LevelSeconds;
  // The timer counts in milliseconds, so 90 seconds become 90000. The unsigned product wraps on an
  // absurd value from the file, where a signed one would be undefined.
  LevelTimer->Time = static_cast<int32_t>(static_cast<uint32_t>(LevelSeconds) * 1000u);
  LevelTimer->Reset();

  // Obstacles must be placed before FillJointList, because the joints look up their bodies through
  // FindObstacle.
  PlaceObstacles(level);
  LevelTitle = level.Title;
  for (int i = 0; i < 5; ++i) PowerCounts[i] = level.Stocks[i];
  FillJointList(level);

  LevelMusic = level.Music.empty() ? nullptr : LoadSound("pak::Music\\" + level.Music, 1);
  // The background is anchored at its top-left corner; centring is switched back on at once for
  // the pictures loaded later.
  SetAutoCentreHandle(0);
  LevelBackground = LoadScaledImage("pak::" + level.Background, 2);
  SetAutoCentreHandle(1);
  return 0;
}

}  // namespace

void StartLevel(int level) {
  std::string name = LevelFileName(level);
  // Opened once: the check for the end of the levels reads the file it loads.
  Ref<TStream> stream = OpenPakEntry("Levels\\" + name);
  // A missing entry above level 0 means the levels are used up, and the current world is left
  // alone. For level 0 or below, LoadOpenedLevel handles the null stream.
  if (!stream && level > 0) {
    ShowGameEnd();
    LevelsExhausted = 1;
    return;
  }
  CurrentLevel = level;
  LoadOpenedLevel(stream, name);
}

int LoadLevel(const std::string& fileName) {
  return LoadOpenedLevel(OpenPakEntry("Levels\\" + fileName), fileName);
}

void ClearNinjas() {
  // The physics objects are freed while the list still holds the ninjas.
  for (const Ref<TNinja>& ninja : NinjaList) FreeNinjaPhysics(*ninja);
  NinjaList.Clear();
}

// The first match wins if an OBID occurs twice. Callers must expect null.
Ref<TObstacle> FindObstacle(int obid) {
  for (const Ref<TObstacle>& o : ObstacleList)
    if (o->OBID == obid) return o;
  return nullptr;
}

void UpdatePhysics() { StepPhysics(); }

void StepPhysics() {
  SlowMotionTimer->CountDown();
  // Thirty small steps add up to 0.025 seconds a call; in slow motion they add up to 0.00625. The
  // number of steps stays the same, so slow motion gets finer steps, not fewer.
  double dt = 0.025f / 30.0;
  if (SlowMotionTimer->TimeLeft > 0) dt *= 0.25;
  for (int i = 0; i < 30; ++i) {
    RestrainRunawayBodies();
    LevelSpace->DoStep(static_cast<float>(dt));
  }
  // The loop restrains bodies before each step, so this last call covers what the thirtieth step
  // did.
  RestrainRunawayBodies();
}
