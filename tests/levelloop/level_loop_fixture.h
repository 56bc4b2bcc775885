#pragma once
// The whole game run from a scratch folder (loose level files, a save folder
// inside), the scripted player acting on every clock read and each frame's
// state recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/startup_shared.h"
#include "game/players/score_entry.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "support/artefact.h"
#include "support/player_file_bytes.h"
#include "support/temp_folder.h"
#include "support/whole_game_fixture.h"
#include "world/level_bytes.h"

// What a frame left behind: the state at the last clock read of the frame.
struct FrameState {
  int ninjas = 0, toRelease = 0, saved = 0;
  int started = 0, over = 0, resultShown = 0, paused = 0;
  int level = 0, shownScore = 0, runScore = 0;
  int64_t timeLeft = 0;
  int64_t clock = 0;  // ms at the frame's end
  int particles = 0, sparks = 0;
};

inline void Press(int key) {
  InjectKeyEvent(key, true);
  InjectKeyEvent(key, false);
}

// The game runs from the scratch folder (loose level files), saving into its
// "save" folder, and every frame is recorded.
class LevelLoopTest : public WholeGameTest {
 protected:
  static void SetUpTestSuite() {
    if (LoadWholeGame()) JingleChannel = AllocateChannel();
  }

  void SetUp() override {
    WholeGameTest::SetUp();
    if (IsSkipped()) return;
    inFolder_.emplace(folder.Path());
    std::filesystem::create_directories(folder / "save");
    SaveFolder = folder / "save/";
    CurrentPlayerName = "Kenji";
    LastRelease = GameTime - 1000;  // the last wave of an earlier level, long ago
    BlipPitch = 0.8f;
    LevelOver = 0;
    ResultShown = 0;
    NinjasSaved = 0;
  }

  void TearDown() override {
    WholeGameTest::TearDown();
    inFolder_.reset();
  }

  void OnClockRead() override {
    Record();
    Act();
  }

  // A level file read as a loose file, since the archive lacks it.
  void WriteLevel(int number, const TLevelFile& level) const {
    folder.Write("Levels/LV" + ZeroPad(number, 3) + ".LEV", LevelBytes(level));
  }

  // A bare level: a ground, a title, and nobody to release unless asked.
  static TLevelFile BareLevel(int toRelease, int needed, int seconds) {
    TLevelFile level;
    level.Version = TLevelFile::CurrentVersion;
    level.NinjasToRelease = toRelease;
    level.NinjasNeeded = needed;
    level.LevelSeconds = seconds;
    TObstacleRecord ground = Placement("Obstacles\\Ledge", 840, 964);
    ground.Scale = 4.2f;
    level.Obstacles.push_back(ground);
    level.Background = "Backgrounds\\Garden.png";
    level.Title = "Bare";
    return level;
  }

  void WritePlayerFile(int level, int score, int shurikens) const {
    folder.Write("save/" + CurrentPlayerName + ".NJA", ::PlayerFile(CurrentPlayerName, level, score, shurikens));
  }
  // The player file as read back; empty values when there is none.
  TScoreEntry PlayerFile() const {
    TScoreEntry entry;
    ReadScoreFile(SaveFolder + CurrentPlayerName + ".NJA", entry);
    return entry;
  }

  static int Frames() { return FrameTimer->TickCount; }
  // Index in frames of the frame running now.
  int FrameIndex() const { return static_cast<int>(frames.size()) - 1; }

  // PlayLevels with the scripted player; false when it overran its budget.
  bool Play(int firstLevel) {
    frames.clear();
    captured = nullptr;
    recordedTick_ = Frames();
    const bool finished = Run([firstLevel] { EXPECT_EQ(PlayLevels(firstLevel), 0); });
    recordedTick_ = -1;
    return finished;
  }

  // One entry per frame of the level loop, from the first frame of Play on.
  std::vector<FrameState> frames;
  // The picture of the frame with this index, as presented; set to ask for one.
  int captureFrame = -1;
  Ref<TPixmap> captured;

 private:
  void Record() {
    if (!FrameTimer || recordedTick_ < 0) return;
    const int tick = Frames();
    if (tick == recordedTick_ && frames.empty()) return;  // before the first frame
    if (tick != recordedTick_) {
      frames.emplace_back();
      recordedTick_ = tick;
    }
    FrameState& f = frames.back();
    f.ninjas = NinjaList.Count();
    f.toRelease = NinjasToRelease;
    f.saved = NinjasSaved;
    f.started = LevelStarted;
    f.over = LevelOver;
    f.resultShown = ResultShown;
    f.paused = GamePaused;
    f.level = CurrentLevel;
    f.shownScore = ShownScore;
    f.runScore = RunScore;
    f.timeLeft = LevelTimer->TimeLeft;
    f.clock = now;
    f.particles = ParticleList.Count();
    f.sparks = SparkList.Count();
    // The last read of a frame comes after it was presented.
    if (static_cast<int>(frames.size()) - 1 == captureFrame) captured = ReadFramePixels();
  }

  int recordedTick_ = -1;
  std::optional<InFolder> inFolder_;
};
