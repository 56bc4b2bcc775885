/*
 * Both functions work on TitleMusicChannel: one repeats the stop until silence is reported, the
 * other replaces the channel before playing.
 */
#include "game/screens/title_music.h"

#include "game/globals.h"
#include "platform/audio.h"

void StopTitleMusic() {
  if (!TitleMusicChannel) return;
  do TitleMusicChannel->Stop();
  while (TitleMusicChannel->Playing());
}

void StartTitleMusicIfSilent() {
  if (IsChannelPlaying(TitleMusicChannel) || MusicEnabled != 1) return;
  TitleMusicChannel = AllocateChannel();
  PlaySound(TitleMusic, TitleMusicChannel);
}
