// The credits on a scripted clock: Esc, the end of the scroll, the music.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/screens/credits.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "title_fixture.h"

using CreditsTest = TitleTest;

TEST_F(CreditsTest, LineAlphaFadesInFromTheBottomAndOutTowardsTheTop) {
  // Going up, a line fades in from y 950 to 800 and out from 450 to 200. Halfway, 875 gives (950 -
  // 875) / 150 = 0.5 and 325 gives (325 - 200) / 250 = 0.5.
  const std::pair<int, float> cases[] = {
      {1000, 0.0f}, {950, 0.0f}, {875, 0.5f}, {800, 1.0f}, {450, 1.0f},
      {325, 0.5f},  {200, 0.0f}, {100, 0.0f}, {99, 0.0f},
  };
  for (auto [y, alpha] : cases) {
    DrawCreditLine("Graphics", 820, y);
    // The alpha is read from the draw state that DrawCreditLine leaves behind.
    EXPECT_NEAR(GetAlpha(), alpha, 1e-4) << "y " << y;
  }
}

TEST_F(CreditsTest, EscFadesThemOut) {
  Press(300, KEY_ESCAPE);
  ShowCredits();
  EXPECT_GT(Elapsed(), 300 + 1400);
  EXPECT_LT(Elapsed(), 300 + 2200);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  // The full viewport has to be in force again for whatever is drawn next.
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 0, 1680, 1050}));
}

TEST_F(CreditsTest, TheyEndByThemselvesOnceTheScrollIsOver) {
  // Raised so that the leap to 98300 stays within the script's time limit.
  limit = 200000;
  Leap(300, 98000);  // the whole scroll at once
  ShowCredits();
  EXPECT_GT(Elapsed(), 98300 + 1400);
  EXPECT_LT(Elapsed(), 98300 + 2200);
}

TEST_F(CreditsTest, WithoutAnAudioDeviceTheyRunForTheWholeScroll) {
  MusicEnabled = 1;
  WithoutAudioDevice();
  limit = 200000;
  Leap(300, 98000);  // the whole scroll at once
  ShowCredits();
  EXPECT_GT(Elapsed(), 98300 + 1400);
  EXPECT_LT(Elapsed(), 98300 + 2200);
}

TEST_F(CreditsTest, TitleMusicIsLeftAloneWithMusicOff) {
  // Holding the old channel keeps it alive, so a new one cannot turn up at the same address and
  // compare equal.
  const Ref<TChannel> before = TitleMusicChannel;
  Press(300, KEY_ESCAPE);
  ShowCredits();
  EXPECT_EQ(TitleMusicChannel, before);

  MusicEnabled = 1;
  // The clock goes back to the start so that the press at 300 lies ahead again.
  now = kStart;
  Press(300, KEY_ESCAPE);
  ShowCredits();
  EXPECT_NE(TitleMusicChannel, before) << "with music on it starts again afterwards";
}
