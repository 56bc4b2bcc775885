#pragma once
// The title screens as the game runs them: an offscreen 1680 x 1050 window,
// the generated Data.pak with every start-up resource loaded, a save folder of
// the test's own, and a clock that moves 1 ms on every read and runs a script
// of input events at given times.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/globals.h"
#include "game/players/score_entry.h"
#include "platform/audio.h"
#include "platform/audio_device.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "support/game_offscreen.h"
#include "support/player_file_bytes.h"

// Thrown from the clock to leave a screen loop once the script is done.
struct ScriptDone {};
struct ScriptTimedOut {};

class TitleTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (loaded) return;
    ASSERT_TRUE(LoadGameOffscreen(1680, 1050)) << "no offscreen graphics";
    loaded = true;
  }

  void SetUp() override {
    // A death test's child works in its parent's folder, so the parent can look.
    if (const char* inherited = getenv("KAGEROU_TITLE_TEST_FOLDER")) {
      folder = inherited;
    } else {
      std::string pattern = (std::filesystem::temp_directory_path() / "kagerou-title-XXXXXX").string();
      folder = mkdtemp(pattern.data());
      setenv("KAGEROU_TITLE_TEST_FOLDER", folder.c_str(), 1);
    }
    SaveFolder = folder.string() + "/";
    SetMillisecondClockSource([this] { return Tick(); });
    FrameTimer = TFrameTime::Create();
    FrameTimeScale = 1.0;
    LastFrameStamp = 0;
    MusicEnabled = 0;
    ScoreScroll = 0;
    ScoreTable.Clear();
    SparkList.Clear();
    CurrentPlayerName = "The Ninja with no Name!";
    CurrentEntry = TScoreEntry::Create(CurrentPlayerName, 0, 0);
    ResetInputState();
    ResetDrawState();
    SetBlendMode(ALPHABLEND);
    InjectMouseMove(1000, 20);  // on nothing
  }

  void TearDown() override {
    if (audioTakenAway) {
      ShutdownAudio();
      setenv("SDL_AUDIODRIVER", audioDriver.c_str(), 1);
      InitAudio();
    }
    SetMillisecondClockSource(nullptr);
    ResetInputState();
    ResetDrawState();
    SetBlendMode(ALPHABLEND);
    unsetenv("KAGEROU_TITLE_TEST_FOLDER");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // As on a machine whose sound cannot open: nothing plays, no channel reports playing.
  void WithoutAudioDevice() {
    const char* driver = getenv("SDL_AUDIODRIVER");
    audioDriver = driver ? driver : "dummy";
    audioTakenAway = true;
    ShutdownAudio();
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    InitAudio();
    ASSERT_FALSE(AudioDeviceOpen());
  }

  // Milliseconds since the test began.
  int64_t Elapsed() const { return now - kStart; }

  // Runs action once the clock has passed at (ms since the test began).
  void At(int64_t at, std::function<void()> action) { script.push_back({at, std::move(action), false}); }
  void Done(int64_t at) { At(at, [] { throw ScriptDone{}; }); }
  void Press(int64_t at, int key, int64_t hold = 20) {
    At(at, [key] { InjectKeyEvent(key, true); });
    At(at + hold, [key] { InjectKeyEvent(key, false); });
  }
  void Click(int64_t at, float x, float y, int64_t hold = 20) {
    At(at, [x, y] {
      InjectMouseMove(x, y);
      InjectMouseButton(1, true);
    });
    At(at + hold, [] { InjectMouseButton(1, false); });
  }
  // The clock leaps ahead, and for the next few reads the frame time scale
  // is held at 1, so that the countdowns take the whole leap at once.
  void Leap(int64_t at, int64_t ms) {
    At(at, [this, ms] {
      now += ms;
      holdFrameScale = 200;
    });
  }
  void Type(int64_t at, const std::string& upperLetters) {
    for (char c : upperLetters) {
      Press(at, c == ' ' ? static_cast<int>(KEY_SPACE) : c);
      at += 50;
    }
  }

  // A player file as the game writes it.
  void WritePlayer(const std::string& name, int level, int score, int shurikens) const {
    std::ofstream(folder / (name + ".NJA"), std::ios::binary) << PlayerFile(name, level, score, shurikens);
  }
  std::string ReadSaved(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> SavedNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static constexpr int64_t kStart = 100000;
  int64_t now = kStart;
  int64_t limit = 60000;  // ms of script time before a loop counts as hung
  std::filesystem::path folder;

 private:
  struct Event {
    int64_t at;
    std::function<void()> action;
    bool done;
  };

  int Tick() {
    now += 1;
    if (Elapsed() > limit) throw ScriptTimedOut{};
    if (holdFrameScale > 0) {
      holdFrameScale -= 1;
      FrameTimeScale = 1.0;
    }
    for (Event& e : script) {
      if (e.done || Elapsed() < e.at) continue;
      e.done = true;
      e.action();
    }
    return static_cast<int>(now);
  }

  std::vector<Event> script;
  int holdFrameScale = 0;
  bool audioTakenAway = false;
  std::string audioDriver;
  static inline bool loaded = false;
};
