// The pause inside the play frame: what ends it, and that the game goes on
// after it as if no time had passed.
#include <algorithm>
#include <utility>

#include "game/ninjas/ninja.h"
#include "game/ninjas/ninja_release.h"
#include "game/startup_shared.h"
#include "physics/chipmunk.h"
#include "level_loop_fixture.h"
#include "text/bitmap_font.h"

namespace {

// What the scripted player saw around one pause.
struct PauseLog {
  int pressedIn = -1;  // frame in which the pause began
  int pauses = 0;
  int readsPaused = 0;
  bool ended = false;
  Ref<TChannel> musicBefore, musicAfter;
};

class PauseTest : public LevelLoopTest {
 protected:
  void SetUp() override {
    LevelLoopTest::SetUp();
    if (IsSkipped()) return;
    TLevelFile level = BareLevel(3, 1, 60);
    level.Obstacles.push_back(Placement("Obstacles\\Entrance", 160, 800));
    level.Music = "Level1.ogg";
    WriteLevel(901, level);
    InjectMouseMove(840, 200);
    InjectMouseButton(1, true);  // held while the level loads: starts it in its first frame
  }

  // Pauses once two ninjas are out (or in pauseFrame), lets a minute pass
  // inside the pause, ends it with endPause, then gives the level up and
  // leaves the panel.
  std::function<void()> Player(const Ref<PauseLog>& log, std::function<void()> beginPause,
                               std::function<void()> endPause, int pauseFrame = -1,
                               std::function<void(int reads)> whilePaused = {}) {
    return [=, this] {
      const int frame = FrameIndex();
      if (frame == 2) InjectMouseButton(1, false);
      const bool due = pauseFrame < 0 ? NinjaList.Count() == 2 : frame == pauseFrame;
      if (log->pressedIn < 0 && due) {
        log->pressedIn = frame;
        log->musicBefore = LevelMusicChannel;
        beginPause();
      }
      if (GamePaused == 1) {
        if (log->readsPaused++ == 0) {
          ++log->pauses;
          now += 60000;
        }
        if (whilePaused) whilePaused(log->readsPaused);
        if (log->readsPaused == 50) endPause();
        return;
      }
      if (log->readsPaused > 0) log->ended = true;
      if (log->ended && frame == log->pressedIn + 2) log->musicAfter = LevelMusicChannel;
      if (log->ended && frame == log->pressedIn + 10) Press(KEY_ESCAPE);
      if (ResultShown == 1 && frame == log->pressedIn + 12) Press(KEY_ESCAPE);
    };
  }

  void ExpectPlayWentOnWhereItStood(const PauseLog& log) {
    ASSERT_TRUE(log.ended);
    EXPECT_EQ(log.pauses, 1);
    const int p = log.pressedIn;
    ASSERT_GT(static_cast<int>(frames.size()), p + 10);
    EXPECT_EQ(frames[0].started, 1);  // the button held during the load
    // The minute inside the pause is not taken off the level's time.
    EXPECT_LT(frames[p].timeLeft - frames[p + 1].timeLeft, 500);
    EXPECT_GT(frames[p + 1].timeLeft, 50000);
    // The release glows live on; nothing ended the level.
    EXPECT_GT(frames[p + 1].particles, 0);
    // The next wave comes when it was due, not at once: the game's time stood
    // still through the pause.
    for (int i = p; i < p + 10; ++i) EXPECT_EQ(frames[i].toRelease, 1) << "frame " << i;
    for (int i = p; i < p + 10; ++i) EXPECT_EQ(frames[i].over, 0) << "frame " << i;
    EXPECT_EQ(frames[p + 11].over, 1);  // the Esc after the pause gives up
    // The music starts again on a channel of its own.
    EXPECT_TRUE(log.musicAfter);
    EXPECT_NE(log.musicAfter, log.musicBefore);
  }
};

struct EndKeys {
  std::vector<int> keys;
  const char* name;
};

class PauseEndTest : public PauseTest, public ::testing::WithParamInterface<EndKeys> {};

TEST_P(PauseEndTest, APauseEndsOnItsKeyAndNothingPressedInItReachesTheGame) {
  auto log = std::make_shared<PauseLog>();
  const std::vector<int> keys = GetParam().keys;
  player = Player(log, [] { Press(KEY_P); }, [keys] {
    for (int key : keys) Press(key);
  });
  ASSERT_TRUE(Play(901));
  ExpectPlayWentOnWhereItStood(*log);
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseEndTest,
                         ::testing::Values(EndKeys{{KEY_P}, "P"}, EndKeys{{KEY_ESCAPE}, "Esc"},
                                           EndKeys{{KEY_SPACE}, "Space"},
                                           EndKeys{{KEY_P, KEY_ESCAPE}, "PThenEsc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseTest, LosingTheWindowPausesUntilAKeyEndsIt) {
  auto log = std::make_shared<PauseLog>();
  player = Player(log, [] { InjectSuspended(true); }, [] {
    InjectSuspended(false);
    Press(KEY_P);
  });
  ASSERT_TRUE(Play(901));
  ExpectPlayWentOnWhereItStood(*log);
}

TEST_F(PauseTest, ThePausePictureDimsTheFrozenScene) {
  auto log = std::make_shared<PauseLog>();
  auto picture = std::make_shared<Ref<TPixmap>>();
  player = Player(
      log, [] { Press(KEY_P); },
      [picture] {
        *picture = ReadFramePixels();  // the last pause frame, as presented
        Press(KEY_P);
      },
      80);
  captureFrame = 79;
  ASSERT_TRUE(Play(901));
  ASSERT_TRUE(*picture && captured);
  SaveArtefact(*picture, "paused");
  // The sky, at half brightness under the overlay.
  const uint32_t before = captured->ReadPixel(600, 60);
  const uint32_t paused = (*picture)->ReadPixel(600, 60);
  for (int shift : {16, 8, 0}) {
    const int b = static_cast<int>(before >> shift & 0xFF);
    EXPECT_NEAR(static_cast<int>(paused >> shift & 0xFF), b / 2, 12) << "channel " << shift;
  }
}

TEST_F(PauseTest, FrozenNinjasFaceTheWayTheyMoveUnlessTheyHardlyMove) {
  struct Case {
    float vx;
    int direction, expected;
  };
  const std::vector<Case> cases = {{-10, 0, 1}, {12, 1, 0}, {3, 1, 1}, {-5, 0, 0}, {5, 1, 1}};
  auto seen = std::make_shared<std::vector<int>>();
  auto ninjas = std::make_shared<std::vector<Ref<TNinja>>>();
  auto log = std::make_shared<PauseLog>();
  player = Player(
      log, [] { Press(KEY_P); }, [] { Press(KEY_P); }, 80,
      [=](int reads) {
        if (reads == 1) {
          // Five ninjas of the field, each set moving and facing as the case says.
          for (const Case& c : cases) {
            NinjasToRelease = 1;
            SpawnNinja(400, 700);
            Ref<TNinja> ninja = NinjaList.Last();
            ninja->Body->SetVelocity(NewVect(c.vx, 0));
            ninja->Direction = c.direction;
            ninjas->push_back(ninja);
          }
        }
        if (reads == 45)
          for (const Ref<TNinja>& ninja : *ninjas) seen->push_back(ninja->Direction);
      });
  ASSERT_TRUE(Play(901));
  ASSERT_EQ(seen->size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ((*seen)[i], cases[i].expected) << "vx " << cases[i].vx;
}

// Left and right ends of the light pixels of a band of rows, in pixels.
std::pair<int, int> LightExtent(const Ref<TPixmap>& picture, int y0, int y1) {
  int left = picture->width, right = -1;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < picture->width; ++x) {
      const uint32_t c = picture->ReadPixel(x, y);
      if ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF) < 600) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  return {left, right};
}

TEST_F(PauseTest, TheCaptionKeepsItsSizeOnAScreenSmallerThanTheField) {
  auto log = std::make_shared<PauseLog>();
  auto picture = std::make_shared<Ref<TPixmap>>();
  player = Player(log, [] { Press(KEY_P); }, [picture] {
    *picture = ReadFramePixels();
    Press(KEY_P);
  });
  ASSERT_TRUE(Play(901));
  ASSERT_TRUE(*picture);

  // The same words as every other screen draws its texts.
  SetClearColor(0, 0, 0);
  ClearLetterboxScreen();
  SetScaledScale(1, 1);
  BigFont->DrawCenteredText("Paused...", 840, 450, 1);
  Ref<TPixmap> reference = ReadFramePixels();
  SetScale(1, 1);

  const auto [refLeft, refRight] = LightExtent(reference, 215, 275);
  const auto [left, right] = LightExtent(*picture, 215, 275);
  ASSERT_GT(refRight - refLeft, 100);
  EXPECT_NEAR(right - left, refRight - refLeft, 4);
  EXPECT_NEAR(left, refLeft, 4);
}

}  // namespace
