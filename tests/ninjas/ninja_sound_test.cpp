// Which channels the leaving ninjas use: one voice at a time, and one cry on
// the quiet channel when the level ends.
#include "ninja_fixture.h"
#include "platform/audio.h"

namespace {

class NinjaSound : public NinjaTest {
 protected:
  void SetUp() override {
    NinjaTest::SetUp();
    InitAudio();
    Ref<TChannel> probe = PlaySound(Quiet(1), nullptr);
    if (!probe->Playing()) GTEST_SKIP() << "no audio device";
    probe->Stop();
    NinjaVoices.assign(6, nullptr);
    for (int i = 0; i < 5; ++i) NinjaVoices[i] = Quiet(5);
    HutSound = Quiet(5);
    HutChannel = AllocateChannel();
    VoiceChannel = AllocateChannel();
  }
  void TearDown() override {
    if (HutChannel) HutChannel->Stop();
    if (VoiceChannel) VoiceChannel->Stop();
    NinjaTest::TearDown();
  }

  // Seconds of silence: long enough to still play when the test looks.
  static Ref<TSound> Quiet(int seconds) {
    auto sound = std::make_shared<TSound>();
    sound->samples.assign(static_cast<size_t>(sound->sampleRate) * seconds, 0);
    return sound;
  }
};

TEST_F(NinjaSound, HomecomingWaitsForTheLastVoiceToEnd) {
  PlaySound(Quiet(5), VoiceChannel);
  Ref<TChannel> speaking = VoiceChannel;
  Walker()->Home = 1;
  UpdateNinjas();
  EXPECT_EQ(VoiceChannel, speaking);

  VoiceChannel->Stop();
  Walker()->Home = 1;
  UpdateNinjas();
  EXPECT_NE(VoiceChannel, speaking);
}

TEST_F(NinjaSound, HomecomingIsSilentAboutOneTimeInSix) {
  int silent = 0, spoken = 0;
  for (int i = 0; i < 120; ++i) {
    if (VoiceChannel) VoiceChannel->Stop();
    Walker()->Home = 1;
    UpdateNinjas();
    (VoiceChannel->Playing() ? spoken : silent) += 1;
  }
  // One outcome in six is silence.
  EXPECT_GT(silent, 8);
  EXPECT_LT(silent, 35);
  EXPECT_EQ(silent + spoken, 120);
}

TEST_F(NinjaSound, LevelEndCriesOnTheQuietChannel) {
  Spawn(100, 300);
  Spawn(200, 300);
  LevelOver = 1;
  UpdateNinjas();
  EXPECT_TRUE(HutChannel->Playing());
}

}  // namespace
