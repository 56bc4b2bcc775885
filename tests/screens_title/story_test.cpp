// The intro story driven by clicks and Esc on a scripted clock.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/screens/story.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "title_fixture.h"

class StoryTest : public TitleTest {
 protected:
  // The first click cuts the night sky's fade short, so the story starts at once.
  void SkipSkyFade() { Click(20, 1000, 20, 10); }
  // Clicks every 200 ms from start on.
  void Clicks(int64_t start, int count) {
    for (int i = 0; i < count; ++i) Click(start + 200 * i, 1000, 20, 10);
  }
};

TEST_F(StoryTest, LineAlphaFadesAtTheEdges) {
  struct Case {
    int y;
    double fadeTop;
    float alpha;
  };
  const Case cases[] = {
      {0, 150, 0.25f}, {-1, 150, 0.245f}, {150, 150, 1.0f}, {400, 150, 1.0f}, {800, 150, 1.0f},
      {875, 150, 0.5f}, {950, 150, 0.0f}, {1000, 150, 0.0f}, {25, 50, 0.75f}, {-60, 50, 0.0f},
  };
  for (const Case& c : cases) {
    DrawStoryLine("Ninja", 820, c.y, c.fadeTop);
    EXPECT_NEAR(GetAlpha(), c.alpha, 1e-4) << "line at " << c.y << ", fade top " << c.fadeTop;
    DrawStoryTitle("Ninja", 820, c.y, c.fadeTop);
    EXPECT_NEAR(GetAlpha(), c.alpha, 1e-4) << "title at " << c.y << ", fade top " << c.fadeTop;
  }
}

TEST_F(StoryTest, NothingIsDrawnAboveTheScreen) {
  for (int y : {-1, 0}) {
    SetClearColor(0, 0, 0);
    ClearScreen();
    SetColor(255, 255, 255);
    DrawStoryTitle("Greetings", 820, y, 150);
    const Ref<TPixmap> frame = ReadFramePixels();
    ASSERT_TRUE(frame);
    int ink = 0;
    for (int py = 0; py < 120; ++py)
      for (int px = 400; px < 1300; ++px) ink += (frame->ReadPixel(px, py) & 0xFFFFFF) != 0;
    if (y < 0)
      EXPECT_EQ(ink, 0);
    else
      EXPECT_GT(ink, 100);
  }
}

TEST_F(StoryTest, TheFifthClickAfterTheScrollEndsTheStory) {
  SkipSkyFade();
  Clicks(400, 6);  // jump to the end of the scroll, four pictures, the last one out
  ShowIntroStory(0);
  const int64_t lastClick = 400 + 200 * 5;
  EXPECT_GT(Elapsed(), lastClick + 1400) << "the 1.5 s fade ran";
  EXPECT_LT(Elapsed(), lastClick + 2200);
}

TEST_F(StoryTest, WithoutTheLastClickThePicturesStay) {
  limit = 3500;
  SkipSkyFade();
  Clicks(400, 5);
  EXPECT_THROW(ShowIntroStory(0), ScriptTimedOut);
}

TEST_F(StoryTest, EscFadesOutAndASecondEscDoesNotRestartTheFade) {
  SkipSkyFade();
  Press(500, KEY_ESCAPE);
  Press(1500, KEY_ESCAPE);
  ShowIntroStory(0);
  EXPECT_GT(Elapsed(), 500 + 1400);
  EXPECT_LT(Elapsed(), 500 + 2200);
}

TEST_F(StoryTest, TheClickThatSendsTheLastPictureOutRestartsAnEscFade) {
  SkipSkyFade();
  Press(300, KEY_ESCAPE);
  Clicks(400, 6);  // the sixth at 1400, while the Esc fade still runs
  ShowIntroStory(0);
  EXPECT_GT(Elapsed(), 1400 + 1400);
}

TEST_F(StoryTest, AClickDuringTheScrollShowsTheWholeText) {
  SkipSkyFade();
  // The first line rises from the bottom; after the click it stands at y 100.
  int inkBefore = 0, inkAfter = 0;
  auto inkNearTop = [] {
    const Ref<TPixmap> frame = ReadFramePixels();
    int ink = 0;
    for (int py = 110; py < 150; ++py)
      for (int px = 500; px < 1150; ++px) ink += (frame->ReadPixel(px, py) >> 16 & 0xFF) > 200;
    return ink;
  };
  // Several looks, so that one of them falls after a finished frame.
  for (int t = 300; t < 400; t += 7) At(t, [&] { inkBefore = std::max(inkBefore, inkNearTop()); });
  Click(450, 1000, 20, 10);
  for (int t = 600; t < 700; t += 7) At(t, [&] { inkAfter = std::max(inkAfter, inkNearTop()); });
  Press(800, KEY_ESCAPE);
  ShowIntroStory(0);
  EXPECT_LT(inkBefore, 20);
  EXPECT_GT(inkAfter, 200);
}

TEST_F(StoryTest, TitleMusicComesBackOnlyWhenAsked) {
  MusicEnabled = 1;
  for (int restart : {0, 1}) {
    TitleMusicChannel = AllocateChannel();
    PlaySound(TitleMusic, TitleMusicChannel);
    const Ref<TChannel> before = TitleMusicChannel;
    SkipSkyFade();
    Press(300, KEY_ESCAPE);
    ShowIntroStory(restart);
    if (restart) {
      EXPECT_NE(TitleMusicChannel, before) << "a new channel plays the title music";
    } else {
      EXPECT_EQ(TitleMusicChannel, before);
      EXPECT_EQ(TitleMusicChannel->Playing(), 0);
    }
    now = kStart;  // the script starts over
  }
}

TEST_F(StoryTest, WithoutAnAudioDeviceItRunsAsItWouldWithMusic) {
  MusicEnabled = 1;
  WithoutAudioDevice();
  SkipSkyFade();
  Clicks(400, 6);  // jump to the end of the scroll, four pictures, the last one out
  ShowIntroStory(1);
  const int64_t lastClick = 400 + 200 * 5;
  EXPECT_GT(Elapsed(), lastClick + 1400) << "the pictures and the 1.5 s fade ran";
  EXPECT_LT(Elapsed(), lastClick + 2200);
}
