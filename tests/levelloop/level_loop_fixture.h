#pragma once
// The whole game loaded once on the offscreen driver, a scratch folder as
// the working directory (loose level files) and as the save folder, and a
// clock that moves 1 ms per read and lets a scripted player act on each read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/ninjas/ninja_shape.h"
#include "game/players/score_entry.h"
#include "game/startup_resources.h"
#include "game/world/joint.h"
#include "game/world/level.h"
#include "physics/chipmunk.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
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

// Thrown from the clock when a scripted run goes on far longer than it should.
struct RunTooLong : std::runtime_error {
  RunTooLong() : std::runtime_error("the game ran past its time budget") {}
};

inline void Press(int key) {
  InjectKeyEvent(key, true);
  InjectKeyEvent(key, false);
}

class LevelLoopTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 840;  // half the field: pixels are field units / 2
  static constexpr int kHeight = 525;

  static void SetUpTestSuite() {
    if (loaded_ || !HasDisplay()) return;
    ScreenWidth = kWidth;
    ScreenHeight = kHeight;
    ScreenScaleX = ScreenScaleY = ImageScale = 0.5;
    if (!OpenGraphics(kWidth, kHeight, 0, 60, 0)) return;
    SetupLetterbox(1680, 1050, 3);
    SetBlendMode(ALPHABLEND);
    PakStreamFactory = std::make_shared<PakStream>();
    PakArchive = std::make_shared<TPakGlobal>();
    OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
    NinjaOutline.assign(80, CPVect{});
    JingleChannel = AllocateChannel();
    CreateGameObjects();
    LoadGameResources();
    InitChipmunk();
    BuildNinjaShape();
    FrameTimer = TFrameTime::Create();
    loaded_ = true;
  }

  void SetUp() override {
    if (!loaded_) GTEST_SKIP() << "no video driver";
    char pattern[] = "/tmp/kagerou-levelloop-XXXXXX";
    dir_ = mkdtemp(pattern);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    std::filesystem::create_directories(dir_ / "save");
    SaveFolder = (dir_ / "save").string() + "/";
    CurrentPlayerName = "Kenji";

    SetMillisecondClockSource([this] {
      const int reading = now;
      now += 1;
      if (now - start_ > budget) throw RunTooLong();
      Record();
      if (player && !acting_) {
        acting_ = true;
        player();
        acting_ = false;
      }
      return reading;
    });
    LastFrameStamp = now - 17;
    LastRelease = 0;  // the last wave of an earlier level, long ago
    LastCounterBlip = now;
    FrameTimeScale = 1.0;
    ResetInputState();
    ClearKeyQueue();
    RunScore = ShownScore = ShurikensHeld = 0;
    BlipPitch = 0.8f;
    CurrentLevel = 0;
    LevelsExhausted = 0;
    LevelStarted = 0;
    LevelOver = 0;
    ResultShown = 0;
    NinjasSaved = 0;
    GamePaused = 0;
    for (Ref<TCountDown>* c : {&LevelTimer, &ResultSlideTimer, &TimeBonusTimer, &DiscFlashTimer}) (*c)->Reset();
    SlowMotionTimer->TimeLeft = 0;
  }

  void TearDown() override {
    if (!loaded_) return;
    player = nullptr;
    SetMillisecondClockSource(nullptr);
    ObstacleList.Clear();
    ClearNinjas();
    PowerIconList.Clear();
    JointList.Clear();
    ParticleList.Clear();
    SparkList.Clear();
    LevelSpace.reset();
    StaticBody.reset();
    DraggedIcon = nullptr;
    DraggingIcon = 0;
    ResetInputState();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  // A level file read as a loose file, since the archive lacks it.
  void WriteLevel(int number, const TLevelFile& level) const {
    std::filesystem::create_directories(dir_ / "Levels");
    char name[16];
    std::snprintf(name, sizeof name, "LV%03d.LEV", number);
    std::ofstream(dir_ / "Levels" / name, std::ios::binary) << LevelBytes(level);
  }

  static void SaveArtefact(const Ref<TPixmap>& picture, const std::string& name) {
    if (!picture) return;
    std::filesystem::create_directories(KAGEROU_ARTEFACT_DIR);
    SavePixmapPNG(picture, std::string(KAGEROU_ARTEFACT_DIR) + "/" + name + ".png");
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
    Ref<TScoreEntry> entry = TScoreEntry::Create(CurrentPlayerName, level, score);
    entry->Shurikens = shurikens;
    entry->SaveScore();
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
    start_ = now;
    frames.clear();
    captured = nullptr;
    recordedTick_ = Frames();
    try {
      EXPECT_EQ(PlayLevels(firstLevel), 0);
    } catch (const RunTooLong&) {
      player = nullptr;
      recordedTick_ = -1;
      return false;
    }
    player = nullptr;
    recordedTick_ = -1;
    return true;
  }

  // One entry per frame of the level loop, from the first frame of Play on.
  std::vector<FrameState> frames;
  // The picture of the frame with this index, as presented; set to ask for one.
  int captureFrame = -1;
  Ref<TPixmap> captured;

  int now = 1000000;
  int budget = 120 * 1000;  // clock milliseconds a run may take
  std::function<void()> player;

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

  static inline bool loaded_ = false;
  int recordedTick_ = -1;
  int start_ = 1000000;
  bool acting_ = false;
  std::filesystem::path dir_;
  std::filesystem::path old_;
};
