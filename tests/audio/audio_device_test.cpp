// The device layer as the game sees it, over SDL's dummy driver (which runs
// the mixer but plays nothing) and with no device at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio.h"
#include "platform/audio_device.h"
#include "platform/system.h"
#include "sound_fixtures.h"

namespace {

class AudioDevice : public testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the driver's name when audio is initialised, so a device left open by an earlier
    // test must be closed before the variable is set.
    ShutdownAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    InitAudio();
  }
  void TearDown() override { ShutdownAudio(); }
};

// Waits for the device's thread to take the sound through; false on timeout.
bool StopsWithin(const Ref<TChannel>& channel, int ms) {
  for (int waited = 0; waited < ms; waited += 10) {
    if (!channel->Playing()) return true;
    SleepMilliseconds(10);
  }
  return !channel->Playing();
}

// A constant level at 44100 Hz, so 441 frames last 10 ms and 4410 last 100 ms.
Ref<TSound> Tone(int frames, bool loop = false) {
  return MakeSound(std::vector<int16_t>(static_cast<size_t>(frames), 1000), 44100, 1, loop);
}

TEST_F(AudioDevice, PlayingFollowsTheSoundsLength) {
  Ref<TChannel> channel = PlaySound(Tone(4410));
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->Playing(), 1);
  EXPECT_TRUE(StopsWithin(channel, 3000));
  EXPECT_EQ(IsChannelPlaying(channel), 0);
}

TEST_F(AudioDevice, LoopingSoundPlaysUntilStopped) {
  Ref<TChannel> channel = Tone(441, true)->Play();
  // Fifteen times the sound's 10 ms, so a sound that did not loop would have ended.
  SleepMilliseconds(150);
  EXPECT_EQ(channel->Playing(), 1);
  channel->Stop();
  EXPECT_EQ(channel->Playing(), 0) << "a stop acts at once";
}

TEST_F(AudioDevice, PlayOnAChannelCutsWhatItPlayed) {
  Ref<TChannel> channel = AllocateChannel();
  Ref<TSound> music = Tone(441, true);
  EXPECT_EQ(PlaySound(music, channel), channel);
  EXPECT_EQ(Tone(441)->Play(channel), channel);
  // The first sound never ends by itself, so the channel can fall silent only if the second one
  // took its place.
  EXPECT_TRUE(StopsWithin(channel, 3000)) << "the looping sound was replaced";
}

TEST_F(AudioDevice, NullSoundPlaysNothing) {
  Ref<TChannel> channel = AllocateChannel();
  EXPECT_EQ(PlaySound(nullptr, channel), channel);
  EXPECT_EQ(channel->Playing(), 0);
  Ref<TChannel> fresh = PlaySound(nullptr);
  ASSERT_TRUE(fresh);
  // The first channel still has a handle, so a call without a channel must get another one.
  EXPECT_NE(fresh, channel);
  EXPECT_EQ(fresh->Playing(), 0);
  EXPECT_EQ(IsChannelPlaying(nullptr), 0);
}

TEST_F(AudioDevice, SoundHeldByValueStillPlays) {
  TSound local;
  local.samples.assign(44100, 500);
  local.loop = true;
  Ref<TChannel> channel = local.Play();
  // The mixer must not depend on the caller's samples after Play: this sound is no Ref and could
  // go out of scope while it is heard.
  local.samples.clear();
  SleepMilliseconds(50);
  EXPECT_EQ(channel->Playing(), 1);
  channel->Stop();
}

TEST_F(AudioDevice, DroppedChannelPlaysOn) {
  // The channel's last handle goes at the end of this statement; the sound lasts a second, so it
  // is still playing when the next channel is allocated.
  const int dropped = Tone(44100)->Play()->id;  // fire and forget, as one-shot effects do
  EXPECT_TRUE(AudioMixer().Playing(dropped));
  EXPECT_NE(AllocateChannel()->id, dropped) << "a playing channel is not handed out again";
}

TEST(AudioWithoutDevice, EverythingIsSilentAndNothingPlays) {
  ShutdownAudio();
  // No such driver exists, so opening the device fails and the calls below must still be harmless.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  InitAudio();
  Ref<TChannel> channel = AllocateChannel();
  ASSERT_TRUE(channel);
  channel->SetVolume(0.5f);
  channel->SetRate(2.0f);
  EXPECT_EQ(PlaySound(Tone(100, true), channel), channel);
  EXPECT_EQ(channel->Playing(), 0);
  EXPECT_EQ(Tone(100)->Play()->Playing(), 0);
  channel->Stop();

  // A second shutdown in a row must do nothing.
  ShutdownAudio();
  ShutdownAudio();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  InitAudio();
  // The channel was allocated while there was no device, and its handle still works once one is
  // open.
  EXPECT_EQ(PlaySound(Tone(100, true), channel)->Playing(), 1) << "a device opens again";
  ShutdownAudio();
  EXPECT_EQ(channel->Playing(), 0);
}

}  // namespace
