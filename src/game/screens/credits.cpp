// The credits: a 98 s scroll over the dojo, ending in a fade to black.
#include "game/screens/credits.h"

#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/globals.h"
#include "game/screens/credits_list.h"
#include "game/screens/scene_frame.h"
#include "game/screens/title_music.h"
#include "game/startup_shared.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "text/draw_text.h"

namespace {
struct TCredits {
  Ref<TChannel> Music;
  // False when the music could not start (no audio device, no sound): the
  // credits then run for the scroll's own length.
  bool MusicStarted = false;
  Ref<TCountDown> Scroll;
  Ref<TCountDown> Fade;
  int Fading = 0;
};

void DrawCreditsBackdrop() {
  SetScaledScale(1, 1);
  SetColor(255, 255, 255);
  SetAlpha(1);
  DrawImage(DojoBackImage, 0, 0);
  DrawImage(LogoImage, 1300, 885);
  SetScaledScale(0.5f, 0.5f);
  SmallFont->DrawText(VersionText, 1580, 1020, 1);
  SetScaledScale(1, 1);
  BigFont->DrawText("Kagerou", 460, 5, 1);
  BigFont->DrawCenteredText("Credits", 820, 120, 1);
}

// One frame; false when the music stopped and the credits end at once.
bool CreditsFrame(TCredits& credits) {
  const int y0 = static_cast<int>(1000 - credits.Scroll->Percentage2(3100));
  ClearLetterboxScreen();
  // Esc first: when it was pressed, the scroll is not looked at.
  if ((WasKeyPressed(KEY_ESCAPE) || credits.Scroll->TimeLeft <= 0) && credits.Fading == 0) {
    credits.Fading = 1;
    credits.Fade->Reset();
  }
  if (MusicEnabled == 1 && credits.MusicStarted && !credits.Music->Playing()) return false;
  if (credits.Fading) {
    credits.Fade->CountDown();
    credits.Music->SetVolume(static_cast<float>(credits.Fade->Percentage(1.0)));
  }
  DrawCreditsBackdrop();

  // The lines slide under the heading, clipped above y 220.
  SetViewport(0, 220, 1680, 1050);
  SetScaledScale(1, 1);
  for (const TCreditLine& line : CreditLines()) DrawCreditLine(line.Text, 820, y0 + line.Offset);
  credits.Scroll->CountDown();
  EndSceneFrame(credits.Fading, *credits.Fade);
  return true;
}
}  // namespace

void ShowCredits() {
  TCredits credits;
  credits.Music = AllocateChannel();
  if (MusicEnabled == 1) {
    StopTitleMusic();
    Ref<TSound> music = LoadSound("pak::Music\\DJ-memories.ogg", 0);
    PlaySound(music, credits.Music);
    credits.MusicStarted = credits.Music->Playing() != 0;
  }
  credits.Scroll = TCountDown::Create(98.0f);
  credits.Fade = TCountDown::Create(1.5f);

  while (credits.Fade->TimeLeft > 0)
    if (!CreditsFrame(credits)) break;

  credits.Music->Stop();
  StartTitleMusicIfSilent();
  SetViewport(0, 0, 1680, 1050);
  ClearLetterboxScreen();
}
