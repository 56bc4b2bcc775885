// The intro story: sky, rising text, then four pictures clicked through.
#include "game/screens/story.h"

#include <string>

#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/globals.h"
#include "game/screens/fade_overlay.h"
#include "game/screens/scene_frame.h"
#include "game/screens/title_music.h"
#include "game/startup_shared.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "text/draw_text.h"

namespace {
constexpr int kLineX = 820;
// Picture centres run from 2140, right of the 1680-wide field, to 840, and later on to -460.
constexpr double kSlideTravel = 1300.0;

// Offset is the distance below the first line, and FadeTop the height above which the line begins
// to fade as it rises.
struct TStoryLine {
  int Offset;
  double FadeTop;
  const char* Text;
};

constexpr TStoryLine kStoryLines[] = {
    {0, 50, "Greetings Prospective Ninja Master!"},
    {170, 150, "The enigmatic Ninjas of the Shadows Reach province,"},
    {225, 150, "have long served as the protectors of the people."},
    {305, 150, "By their law, every ten years a new Ninja Master must be selected"},
    {360, 150, "from among their number."},
    {440, 150, "At this time, from every corner of the land, the Ninjas must assemble at"},
    {495, 150, "the sacred Dojo, gathering their skills and wisdom as they defeat"},
    {550, 150, "the trials that beset their path."},
    {630, 150, "From among them one will rise, the one that answers the"},
    {700, 150, "Kagerou!"},
};
constexpr int kStoryLineCount = sizeof(kStoryLines) / sizeof(kStoryLines[0]);

// The state of one run of the story. Step 0 is the rising text, 1 the finished text, 2 to 5 bring
// in pictures 1 to 4, and 6 sends the last one out and starts the fade, becoming 7 at once.
struct TStory {
  Ref<TChannel> Music;
  // False when the music could not start (no audio device, no sound): the
  // story then keeps its own timing instead of ending with the music.
  bool MusicStarted = false;
  Ref<TChannel> IntroChannel;
  Ref<TImage> Figures[4];
  Ref<TCountDown> Scroll;
  Ref<TCountDown> Fade;
  Ref<TCountDown> Slide;
  Ref<TCountDown> Pulse;
  int Step = 0;
  int Fading = 0;
  int PulseDirection = 0;

  // Fade is counted down only while Fading is set, and its end closes the story loop.
  void StartFade() {
    Fading = 1;
    Fade->Reset();
  }
};

void DrawStoryText(int y0) {
  for (int i = 0; i < kStoryLineCount; ++i) {
    const TStoryLine& line = kStoryLines[i];
    if (i == 0 || i == kStoryLineCount - 1)
      DrawStoryTitle(line.Text, kLineX, y0 + line.Offset, line.FadeTop);
    else
      DrawStoryLine(line.Text, kLineX, y0 + line.Offset, line.FadeTop);
  }
}

// Figures are numbered 1 to 4; 0 or 5 draw nothing.
void DrawFigure(const TStory& story, int figure, double x) {
  if (figure < 1 || figure > 4) return;
  SetScaledScale(1, 1);
  DrawImage(story.Figures[figure - 1], static_cast<float>(x), 525);
}

// Each click moves one picture out to the left and the next one in from the right.
void DrawPictureStep(TStory& story) {
  const double done = story.Slide->Percentage2(kSlideTravel);
  const int step = story.Step;
  if (step == 1) {
    // A click during the rise lands here and jumps the text to its final place.
    story.Scroll->TimeLeft = 0;
    return;
  }
  if (step < 2 || step > 7) return;
  if (step == 2 && story.IntroChannel->Playing()) story.IntroChannel->Stop();
  DrawFadeOverlay(0.5f);
  // At step 5 picture 3 leaves and 4 enters. Step 7 still moves picture 4 out, because step 6
  // lasts a single frame.
  const int leaving = step == 7 ? 4 : step - 2;
  DrawFigure(story, leaving, 840 - done);
  DrawFigure(story, step - 1, 840 + kSlideTravel - done);
  if (step == 6) {
    story.StartFade();
    story.Step = 7;
  }
}

void DrawClickHint(TStory& story) {
  // Both ways the alpha runs between 0.3 and 1.0: rising in direction 0, falling in direction 1.
  const double pulse = story.PulseDirection == 0 ? story.Pulse->Percentage2(0.7) : story.Pulse->Percentage(0.7);
  SetAlpha(static_cast<float>(0.3 + pulse));
  SmallFont->DrawCenteredText("Click your Mouse....", 840, 950, 1);
  story.Pulse->CountDown();
  if (story.Pulse->TimeLeft <= 0) {
    story.PulseDirection = 1 - story.PulseDirection;
    story.Pulse->Reset();
  }
}

// One frame; false when the music stopped and the story ends at once.
bool StoryFrame(TStory& story) {
  // The first line rises from y 950 to 100, which leaves the last one, 700 below, at 800, where
  // the bottom fade is over.
  const int y0 = static_cast<int>(950 - story.Scroll->Percentage2(850));
  ClearLetterboxScreen();
  // The Fading test keeps a second Esc from starting the fade over.
  if (WasKeyPressed(KEY_ESCAPE) && story.Fading == 0) story.StartFade();
  if (MusicEnabled == 1 && story.MusicStarted && !story.Music->Playing()) return false;
  if (story.Fading) {
    story.Fade->CountDown();
    story.Music->SetVolume(static_cast<float>(story.Fade->Percentage(1.0)));
  }
  SetScaledScale(1, 1);
  SetColor(255, 255, 255);
  SetAlpha(1);
  DrawImage(NightSkyImage, 0, 0);
  SetScaledScale(1, 1);
  DrawStoryText(y0);

  if (WasMouseButtonPressed(1)) {
    story.Step += 1;
    story.Slide->Reset();
    if (story.Step >= 2 && story.Step <= 6) PlaySound(WhipSound);
  }
  // Text that finished by itself counts as step 1, so the next click brings the first picture.
  if (story.Scroll->TimeLeft == 0 && story.Step == 0) story.Step = 1;
  DrawPictureStep(story);
  story.Slide->CountDown();
  if (story.Scroll->TimeLeft == 0) DrawClickHint(story);
  story.Scroll->CountDown();

  EndSceneFrame(story.Fading, *story.Fade);
  return true;
}
}  // namespace

void ShowIntroStory(int restartTitleMusic) {
  TStory story;
  Ref<TSound> introSound = LoadSound("pak::Music\\Intro1.ogg", 0);
  story.Music = AllocateChannel();
  StopTitleMusic();
  Ref<TSound> music = LoadSound("pak::Music\\IntroMusic.ogg", 1);
  PlaySound(music, story.Music);
  // Asked right after the start, so StoryFrame can tell music that has ended from music that never
  // played.
  story.MusicStarted = story.Music->Playing() != 0;

  story.Scroll = TCountDown::Create(35.0f);
  story.Fade = TCountDown::Create(1.5f);
  for (int i = 0; i < 4; ++i)
    story.Figures[i] = LoadScaledImage("pak::Extras\\Fig" + std::to_string(i + 1) + ".png", 2);

  FadePicture(0, 0, NightSkyImage, 4.0f, 1, nullptr);

  story.Slide = TCountDown::Create(0.5f);
  story.Pulse = TCountDown::Create(1.0f);
  story.IntroChannel = AllocateChannel();
  PlaySound(introSound, story.IntroChannel);
  // Set back to full here, so the text starts at the bottom however long the opening fade took.
  story.Scroll->Reset();

  while (story.Fade->TimeLeft > 0)
    if (!StoryFrame(story)) break;

  // Both ways out of the loop pass here, so the story's sounds are stopped before the title music
  // returns.
  story.Music->Stop();
  story.IntroChannel->Stop();
  if (restartTitleMusic == 1) StartTitleMusicIfSilent();
  SetViewport(0, 0, 1680, 1050);
  ClearLetterboxScreen();
}
